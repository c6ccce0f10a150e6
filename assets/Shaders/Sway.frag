// A tinted texture that waves in the current, the more the further from its root. The root is the
// bottom edge, or with _Hanging at 1 the top.

uniform sampler2D _MainTex;
uniform float _Hanging;

void main() {
  float reach = abs(vUv.y - _Hanging);
  float bend = sin(uTime * 1.1 - reach * 6.0 + vPosition.x) * reach * reach * 0.06;
  fragColor = texture(_MainTex, vUv + vec2(bend, 0.0)) * Premultiply(vColor);
}
