/// Dyes a body or a part.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/body/looks/color_scheme.h"
#include "game/body/looks/pattern_scheme.h"

namespace Engine {
class Material;
}

namespace Ovanta::Body {

/// Unless it is given materials, it takes those below it whose shader is an "AttachDye".
class ColorableMaterial final : public Component {
 public:
  using Materials = std::vector<std::shared_ptr<Material>>;

  static void Describe(TypeBuilder<ColorableMaterial>& type) { type.Base<Component>(); }

  void SetMaterial(Materials materials) { _materials = std::move(materials); }

  const ColorScheme& Color() const { return _color; }
  /// A scheme with one black colour shows the other alone. Selection makes no difference.
  void SetColor(const ColorScheme& scheme, bool isSelect = false);
  const PatternScheme& Pattern() const { return _pattern; }
  void SetPattern(const PatternScheme& scheme);
  float Brightness() const { return _brightness; }
  void SetBrightness(float brightness);

 private:
  void OnStart() override { Gathered(); }
  const Materials& Gathered();

  std::optional<Materials> _materials;
  ColorScheme _color;
  PatternScheme _pattern;
  float _brightness = 1;
};

/// Something that is dyed, and wants to hear of it.
class IColorableTextureProvider {
 public:
  virtual ~IColorableTextureProvider() = default;

  virtual Ref<Body::ColorableMaterial> ColorableMaterial() const = 0;
  virtual void OnSetColor() = 0;
  virtual void OnSetPattern() = 0;
};

/// A key names an entry of the built-in set; an unknown one means the set's default.
void SetColor(IColorableTextureProvider& provider, const ColorScheme& scheme);
void SetColor(IColorableTextureProvider& provider, std::string_view key);
void SetPattern(IColorableTextureProvider& provider, const PatternScheme& scheme);
void SetPattern(IColorableTextureProvider& provider, std::string_view key);

}  // namespace Ovanta::Body
