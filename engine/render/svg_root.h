/// The attributes of an SVG document's root, which carry its size and how the game uses it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace Engine {

class SvgRoot {
 public:
  /// Throws when `svg` is no SVG document.
  explicit SvgRoot(std::string_view svg);

  /// Empty when the attribute is absent.
  std::string Text(const std::string& name) const;
  std::vector<float> Numbers(const std::string& name) const;
  /// Its width and height, or else those of its view box. Throws when it has neither.
  Vector2 Size() const;

 private:
  std::map<std::string, std::string> _attributes;
};

}  // namespace Engine
