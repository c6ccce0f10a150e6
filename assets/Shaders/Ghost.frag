// A creature that is still on its way: a clear shape with a glowing edge and a pulse running down it.

uniform vec4 _Color;

const vec2 kEye = vec2(0.55, 1.7);

void main() {
  if (vPosition.z > 0.02) discard;  // The far side.
  vec3 normal = normalize(vNormal);
  float edge = 1.0 - abs(normal.z);
  float pulse = 0.5 + 0.5 * sin(vPosition.y * 1.3 + uTime * 4.0);
  float opacity = 0.14 + 0.16 * pulse + 0.7 * edge * edge;
  float eyes = 1.0 - smoothstep(0.24, 0.32, distance(vec2(abs(vPosition.x), vPosition.y), kEye));
  fragColor = Premultiply(vec4(_Color.rgb, _Color.a * max(opacity, 0.85 * eyes)));
}
