/*
 * Makes a sprite from an image and, for an SVG, takes its border, pivot and scale from data
 * attributes. Settings that are left out keep the sprite's defaults, as they do for a PNG or JPEG.
 */
#include "engine/render/sprite.h"

#include "engine/assets/resources.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/svg_root.h"
#include "engine/system/files.h"

namespace Engine {
namespace {

/// Empty, or `count` numbers, for which a single one may stand.
std::vector<float> Setting(const SvgRoot& root, const std::string& name, std::size_t count) {
  std::vector<float> numbers = root.Numbers(name);
  // A `data-border` of 8 becomes 8, 8, 8, 8, while two numbers there are an error.
  if (numbers.size() == 1) numbers.resize(count, numbers.front());
  if (numbers.size() != count && !root.Text(name).empty()) {
    throw std::runtime_error(name + " needs " + std::to_string(count) + " numbers");
  }
  return numbers;
}

std::shared_ptr<Asset> Import(const std::filesystem::path& file, const std::string& path) {
  const auto sprite = std::make_shared<Sprite>(Resources::Load<Texture>(path));
  if (file.extension() != ".svg") return sprite;

  const SvgRoot root(ReadFile(file));
  if (const auto n = Setting(root, "data-border", 4); !n.empty()) {
    sprite->border = {n[0], n[1], n[2], n[3]};
  }
  if (const auto n = Setting(root, "data-pivot", 2); !n.empty()) sprite->pivot = {n[0], n[1]};
  if (const auto n = Setting(root, "data-pixels-per-unit", 1); !n.empty()) {
    sprite->pixelsPerUnit = n[0];
  }
  return sprite;
}

}  // namespace

void Sprite::Describe(TypeBuilder<Sprite>& type) {
  type.Base<Asset>().Attribute(Importer({".svg", ".png", ".jpg"}, Import));
}

Rect Sprite::WorldRect() const {
  // A picture of 200 by 100 pixels at 100 per unit, with its pivot at 0.5, 0.5, reaches from -1,
  // -0.5 to 1, 0.5.
  const Vector2 size = Size() / pixelsPerUnit;
  return Rect::FromCorners(-pivot * size, (1.0F - pivot) * size);
}

}  // namespace Engine
