// A creature that is still on its way: a clear shape with a glowing edge and a pulse running down it.

uniform vec4 _Color;

void main() {
  vec3 normal = normalize(vNormal);
  float edge = 1.0 - abs(normal.z);
  float pulse = 0.5 + 0.5 * sin(vPosition.y * 1.3 + uTime * 4.0);
  float opacity = 0.14 + 0.16 * pulse + 0.7 * edge * edge;
  fragColor = Premultiply(vec4(_Color.rgb, _Color.a * opacity * step(normal.z, 0.0)));
}
