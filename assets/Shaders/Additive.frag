// A tinted texture that lights up what is behind it: glows and sparks.
#pragma additive

uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() { fragColor = texture(_MainTex, vUv) * Premultiply(vColor * _Color); }
