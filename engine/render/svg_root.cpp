/*
 * Parses an SVG once and keeps its root's attributes as text, which the other methods turn into
 * numbers on each call.
 */
#include "engine/render/svg_root.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

namespace Engine {

SvgRoot::SvgRoot(std::string_view svg) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(svg.data(), svg.size());
  if (!parsed) throw std::runtime_error(parsed.description());
  for (const pugi::xml_attribute& attribute : document.child("svg").attributes()) {
    // Copied into strings, since the document and its buffers end with the constructor.
    _attributes[attribute.name()] = attribute.value();
  }
}

std::string SvgRoot::Text(const std::string& name) const {
  const auto found = _attributes.find(name);
  return found != _attributes.end() ? found->second : "";
}

std::vector<float> SvgRoot::Numbers(const std::string& name) const {
  std::string text = Text(name);
  // Both "0,0,24,32" and "0 0 24 32" give four numbers. Reading stops at the first thing that is
  // no number, so "auto" gives an empty list.
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  return {std::istream_iterator<float>(stream), std::istream_iterator<float>()};
}

Vector2 SvgRoot::Size() const {
  const std::vector<float> width = Numbers("width");
  const std::vector<float> height = Numbers("height");
  const std::vector<float> box = Numbers("viewBox");
  Vector2 size;
  // The third and fourth numbers are the extent, so "0 0 24 32" is 24 by 32. Width and height
  // replace it only when both can be read.
  if (box.size() == 4) size = {box[2], box[3]};
  if (!width.empty() && !height.empty()) size = {width[0], height[0]};
  if (size.x < 1 || size.y < 1) throw std::runtime_error("the picture has no size");
  return size;
}

}  // namespace Engine
