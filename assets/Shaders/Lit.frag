// A solid surface in soft light from the upper left.
#pragma opaque

uniform vec4 _Color;

const vec3 kToLight = vec3(-0.36, 0.48, -0.8);

void main() {
  float light = 0.7 + 0.3 * dot(normalize(vNormal), kToLight);
  fragColor = vec4(vColor.rgb * _Color.rgb * light, 1.0);
}
