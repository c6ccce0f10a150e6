// A tinted texture: sprites, particles, text and the UI.

uniform sampler2D _MainTex;
uniform vec4 _Color;

// Leaning to the larger mipmap keeps pictures crisp at sizes between two.
const float kMipmapBias = -0.4;

void main() { fragColor = texture(_MainTex, vUv, kMipmapBias) * Premultiply(vColor * _Color); }
