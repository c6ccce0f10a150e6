/*
 * Writes dye colours, pattern and brightness to a set of materials that is gathered once and then
 * kept. Each setter remembers its value and passes it on at once. The free functions change the
 * provider's material first and notify the provider afterwards, and those that take a key look up
 * the scheme and then go the same way.
 */
#include "game/body/looks/colorable_material.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "game/core/config/look_data_sets.h"
#include "toolkit/assets/asset.h"

namespace Ovanta::Body {

const ColorableMaterial::Materials& ColorableMaterial::Gathered() {
  // A list that was set or found empty counts as gathered too, so the search through the children
  // runs at most once.
  if (_materials) return *_materials;
  _materials.emplace();
  for (const auto& renderer : GetSceneObject().GetComponentsInChildren<Renderer>(true)) {
    if (renderer->SharedMaterial()->GetShader().Name().find("AttachDye") != std::string::npos) {
      _materials->push_back(renderer->GetMaterial());
    }
  }
  return *_materials;
}

void ColorableMaterial::SetColor(const ColorScheme& scheme, bool /*isSelect*/) {
  _color = scheme;
  // Black stands for "no colour" here: black and red give red twice, and so do red and black.
  // `second` falls back on `first`, so `first` has to be worked out before it. Two blacks stay
  // black, and `_color` keeps the scheme as it was given.
  const Engine::Color first = scheme.from == kBlack ? scheme.to : scheme.from;
  const Engine::Color second = scheme.to == kBlack ? first : scheme.to;
  for (const auto& material : Gathered()) {
    material->SetColor("_Color1", first);
    material->SetColor("_Color2", second);
  }
}

void ColorableMaterial::SetPattern(const PatternScheme& scheme) {
  _pattern = scheme;
  for (const auto& material : Gathered()) material->SetTexture("_DyeTex", scheme.patternTexture);
}

void ColorableMaterial::SetBrightness(float brightness) {
  _brightness = brightness;
  for (const auto& material : Gathered()) material->SetFloat("_Brightness", brightness);
}

void SetColor(IColorableTextureProvider& provider, const ColorScheme& scheme) {
  provider.ColorableMaterial()->SetColor(scheme);
  provider.OnSetColor();
}

void SetColor(IColorableTextureProvider& provider, std::string_view key) {
  SetColor(provider, AssetManagement::Asset::Load<Config::ColorDataSet>()->Find(key));
}

void SetPattern(IColorableTextureProvider& provider, const PatternScheme& scheme) {
  provider.ColorableMaterial()->SetPattern(scheme);
  provider.OnSetPattern();
}

void SetPattern(IColorableTextureProvider& provider, std::string_view key) {
  SetPattern(provider, AssetManagement::Asset::Load<Config::PatternDataSet>()->Find(key));
}

}  // namespace Ovanta::Body
