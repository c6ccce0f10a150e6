// The water behind everything: darker with depth, and crossed by slow shafts of light. It is
// painted across the window, wherever the camera is.
#pragma opaque

const vec3 kSurface = vec3(0.102, 0.651, 0.769);
const vec3 kMiddle = vec3(0.047, 0.392, 0.588);
const vec3 kDeep = vec3(0.027, 0.137, 0.290);

void main() {
  vec2 at = (gl_FragCoord.xy - vec2(0.5 * uViewport.x, 0.0)) / uViewport.y;
  vec3 water = mix(mix(kDeep, kMiddle, min(at.y * 2.0, 1.0)), kSurface, max(at.y * 2.0 - 1.0, 0.0));

  // The shafts fan out from a sun above the window, a little to the right.
  float across = (at.x - 0.55) / (3.0 - at.y);
  vec3 waves = Wave(across * vec3(17.0, 29.0, 7.3) + uTime * vec3(0.021, -0.034, 0.013));
  float shaft = smoothstep(0.42, 0.9, dot(waves, vec3(0.5, 0.28, 0.22)));
  fragColor = vec4(water + vec3(0.17, 0.17, 0.13) * shaft * at.y * at.y, 1.0);
}
