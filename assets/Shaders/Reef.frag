// The rocks around the map: three ridges, each darker than the one inside it.

// Half the map's side.
uniform float _Extent;

vec4 Ridge(vec4 below, vec3 color, float opacity, float depth) {
  float cover = smoothstep(0.0, 0.025, depth) * opacity;
  vec3 lit = color + vec3(0.04, 0.13, 0.15) * (1.0 - smoothstep(0.0, 0.3, depth));
  return mix(below, vec4(lit, 1.0), cover);
}

void main() {
  float outside = max(abs(vPosition.x), abs(vPosition.y)) - _Extent;
  float along = vPosition.x + vPosition.y;
  vec3 humps = abs(sin(along * vec3(2.3, 1.5, 1.05) + vec3(0.0, 1.3, 2.9)));
  vec3 depth = outside - vec3(0.75, 1.6, 2.7) + humps * vec3(0.32, 0.45, 0.6) +
               sin(along * vec3(0.9, 0.6, 0.4)) * 0.18;

  vec4 reef = Premultiply(vec4(0.02, 0.1, 0.22, 0.3 * smoothstep(-0.8, 0.8, outside)));
  reef = Ridge(reef, vec3(0.035, 0.25, 0.4), 0.85, depth.x);
  reef = Ridge(reef, vec3(0.027, 0.17, 0.31), 0.92, depth.y);
  fragColor = Ridge(reef, vec3(0.02, 0.11, 0.22), 0.96, depth.z);
}
