/*
 * Keeps a shader's values in maps by property name and answers lookups with a default when one is
 * missing, down to the shader itself, which falls back to that of the shared default material.
 */
#include "engine/render/material.h"

#include "engine/assets/resources.h"
#include "engine/core/service.h"
#include "engine/reflect/type_builder.h"

namespace Engine {
namespace {

// The maps compare with `std::less<>`, so the lookup builds no string.
template <class Map>
Map::mapped_type ValueOr(const Map& map, std::string_view name, typename Map::mapped_type absent) {
  const auto found = map.find(name);
  return found != map.end() ? found->second : absent;
}

}  // namespace

void Material::Describe(TypeBuilder<Material>& type) {
  type.Base<Asset>()
      .Field("shader", &Material::shader)
      .Field("floats", &Material::floats)
      .Field("colors", &Material::colors)
      .Field("textures", &Material::textures);
}

const std::shared_ptr<Material>& Material::Default() {
  struct Holder {
    Holder() {
      material->shader = Resources::Load<Shader>("Shaders/Sprite");
      // Stops here, since `GetShader` dereferences this shader without a check.
      if (!material->shader) throw AssetError("Shaders/Sprite.frag is missing");
    }

    std::shared_ptr<Material> material = std::make_shared<Material>();
  };
  return Service<Holder>().material;
}

// The copy has maps of its own but shares the shader and the textures themselves.
std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>();
  copy->SetName(Name());
  copy->shader = shader;
  copy->floats = floats;
  copy->colors = colors;
  copy->textures = textures;
  return copy;
}

const Shader& Material::GetShader() const { return shader ? *shader : *Default()->shader; }

float Material::GetFloat(std::string_view name) const { return ValueOr(floats, name, 0); }

Color Material::GetColor(std::string_view name) const { return ValueOr(colors, name, kWhite); }

// `Painter` binds a white texture for null.
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  return ValueOr(textures, name, nullptr);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
  textures[std::string(name)] = std::move(value);
}

}  // namespace Engine
