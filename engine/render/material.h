/// A shader with values for its properties.
#pragma once

#include <map>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Engine {

///     { "asset": "Material", "shader": "Shaders/Lit", "colors": { "_Color": "#f07168" },
///       "floats": { "_Rim": 0.5 }, "textures": { "_MainTex": "Others/Textures/Sand" } }
///
/// A colour is a `vec4` with straight opacity. Colours and textures that are not set are white,
/// and numbers 0.
class Material final : public Asset {
 public:
  static constexpr std::string_view kMainColor = "_Color";
  /// Sprites, particles and the UI supply this one themselves.
  static constexpr std::string_view kMainTexture = "_MainTex";

  static void Describe(TypeBuilder<Material>& type);

  /// Draws a tinted texture: what is used where no material is given.
  static const std::shared_ptr<Material>& Default();

  /// A copy that can be changed without touching the others who use this one.
  std::shared_ptr<Material> Clone() const;

  /// "Shaders/Sprite" unless one was given.
  const Shader& GetShader() const;
  bool HasProperty(std::string_view name) const { return GetShader().HasProperty(name); }

  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { floats[std::string(name)] = value; }
  Color GetColor(std::string_view name = kMainColor) const;
  void SetColor(std::string_view name, Color value) { colors[std::string(name)] = value; }
  void SetColor(Color value) { SetColor(kMainColor, value); }
  /// Null when it is not set.
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> value);

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  std::shared_ptr<Shader> shader;
  ByName<float> floats;
  ByName<Color> colors;
  ByName<std::shared_ptr<Texture>> textures;
};

}  // namespace Engine
