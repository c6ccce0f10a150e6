// A creature's skin: dyed between two colours, softly lit, wet, and bright at the rim.
#pragma opaque

uniform vec4 _Color1;
uniform vec4 _Color2;
uniform float _Brightness;
uniform sampler2D _DyeTex;
// How much of the first colour there is at the start of each lathe, and at its end.
uniform float _DyeStart;
uniform float _DyeEnd;
// 1 where the texture is a pattern, whose black and white stand for shades of the dye. Otherwise
// it is painted on as it is.
uniform float _Patterned;
uniform float _Gloss;
uniform float _Rim;

const vec3 kToLight = vec3(-0.36, 0.48, -0.8);
const vec3 kHalfway = vec3(-0.27, 0.38, -0.885);
const vec3 kWater = vec3(0.45, 0.85, 1.0);
const float kBodyLength = 6.0;
const float kTurnsPerRadian = 0.15915494;

// Within a fiftieth of a sine, at a fraction of its cost.
vec2 Sine(vec2 radians) { return 2.0 * Wave(radians * kTurnsPerRadian - 0.25) - 1.0; }

void main() {
  vec3 normal = normalize(vNormal);
  vec3 dye = mix(_Color2.rgb, _Color1.rgb, smoothstep(0.0, 1.0, mix(_DyeStart, _DyeEnd, vUv.y)));

  // A swelling body uncovers more of its pattern, and stretches it only a little.
  vec2 uv = vec2(mix(vUv.x, 0.5 + vPosition.x / kBodyLength, 0.75 * _Patterned), vUv.y);
  vec4 mark = texture(_DyeTex, uv);
  vec3 deep = _Color2.rgb * mix(_Color2.rgb, vec3(0.8, 0.8, 1.0), 0.5) * 0.92;
  vec3 pale = mix(_Color1.rgb, vec3(1.0), 0.62);
  vec3 ink = mix(mark.rgb, deep * (mark.a - mark.r) + pale * mark.r, _Patterned);
  vec3 skin = mix(dye, vColor.rgb, vColor.a) * (1.0 - mark.a) + ink;

  // Shadows grow richer and cooler, never grey, as light that has passed through the flesh does.
  float light = smoothstep(-0.15, 1.0, dot(normal, kToLight));
  vec3 shadow = skin * mix(skin, vec3(0.72, 0.8, 1.0), 0.55) * 0.86;
  vec3 color = mix(shadow, skin * 1.04, light);

  // Light from the waves overhead wanders across it.
  vec2 wave = vPosition.xy * 1.9 + 0.9 * Sine(vPosition.yx * 1.4 + uTime * vec2(0.9, 0.7));
  vec2 swell = Sine(wave + uTime * vec2(0.5, 0.8));
  float ripple = 1.0 - abs(swell.x + swell.y) * 0.5;
  color += (1.0 - color) * 0.1 * _Patterned * light * ripple * ripple * ripple;

  float facing = dot(normal, kHalfway);
  float sheen = smoothstep(0.86, 1.0, facing);
  float glint = smoothstep(mix(0.94, 0.974, _Gloss), 0.99, facing);
  color += (1.0 - color) * _Gloss * (0.3 * sheen * sheen + 0.7 * glint);

  float edge = 1.0 - abs(normal.z);
  color += kWater * 0.12 * edge * edge * (1.0 - light);
  color = mix(color, mix(pale, vec3(1.0), 0.3), _Rim * smoothstep(0.45, 0.85, edge));

  // Brightening leans towards white, so that a selected part keeps its shading.
  fragColor = vec4(1.0 - (1.0 - min(color, 1.0)) / max(_Brightness, 0.01), 1.0);
}
