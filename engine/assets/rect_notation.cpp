/*
 * Places a rectangle from an anchor name alone or from an object of keys. Both forms go through
 * `SetAnchors`, which also writes the pivot and the size, so the other keys are applied after it
 * whatever their order in the JSON.
 */
#include "engine/assets/rect_notation.h"

#include "engine/reflect/codec.h"

namespace Engine {
namespace {

/// Minimum x and y, then maximum x and y.
const std::map<std::string, Vector4> kAnchors{
    {"top-left", {0, 1, 0, 1}},        {"top", {0.5, 1, 0.5, 1}},
    {"top-right", {1, 1, 1, 1}},       {"left", {0, 0.5, 0, 0.5}},
    {"center", {0.5, 0.5, 0.5, 0.5}},  {"right", {1, 0.5, 1, 0.5}},
    {"bottom-left", {0, 0, 0, 0}},     {"bottom", {0.5, 0, 0.5, 0}},
    {"bottom-right", {1, 0, 1, 0}},    {"fill", {0, 0, 1, 1}},
    {"fill-top", {0, 1, 1, 1}},        {"fill-middle", {0, 0.5, 1, 0.5}},
    {"fill-bottom", {0, 0, 1, 0}},     {"fill-left", {0, 0, 0, 1}},
    {"fill-center", {0.5, 0, 0.5, 1}}, {"fill-right", {1, 0, 1, 1}},
};

// With "fill-top" the minimum is (0, 1) and the maximum (1, 1): x differs, so the width becomes 0,
// while y is equal and the height stays.
void SetAnchors(const JsonReader& json, RectTransform& rect) {
  Vector4 anchors;
  if (json.IsString()) {
    const auto named = kAnchors.find(json.String());
    if (named == kAnchors.end()) throw JsonError("unknown anchor \"" + json.String() + "\"");
    anchors = named->second;
  } else {
    LoadValue(anchors, json);
    // Two numbers give a point: [0.5, 1] becomes 0.5, 1, 0.5, 1.
    if (json.Elements().size() == 2) anchors = {anchors.x, anchors.y, anchors.x, anchors.y};
  }
  const Vector2 min(anchors.x, anchors.y);
  const Vector2 max(anchors.z, anchors.w);
  rect.SetAnchorMin(min);
  rect.SetAnchorMax(max);
  // A named anchor puts the pivot at its middle, (1, 1) for "top-right" and (0, 0.5) for
  // "fill-left"; numbers put it at the centre.
  rect.SetPivot(json.IsString() ? (min + max) * 0.5F : Vector2(0.5F));
  // Along an axis on which it stretches, it starts flush with its anchors.
  rect.SetSizeDelta(rect.SizeDelta() * Vector2(glm::equal(min, max)));
}

}  // namespace

void ApplyRectNotation(const JsonReader& json, RectTransform& rect) {
  if (json.IsString()) return SetAnchors(json, rect);

  // Every key is checked before the first change, so an unknown one leaves the rectangle as it
  // was.
  for (const auto& [key, value] : json.Members()) {
    if (key != "anchor" && key != "pivot" && key != "at" && key != "size" && key != "inset") {
      throw JsonError("a rect has no \"" + std::string(key) + "\"");
    }
  }
  if (const auto anchor = json.Find("anchor")) SetAnchors(*anchor, rect);
  for (const auto& [key, set] : {std::pair("pivot", &RectTransform::SetPivot),
                                 std::pair("at", &RectTransform::SetAnchoredPosition),
                                 std::pair("size", &RectTransform::SetSizeDelta)}) {
    if (const auto entry = json.Find(key)) {
      Vector2 value;
      LoadValue(value, *entry);
      (rect.*set)(value);
    }
  }
  if (const auto entry = json.Find("inset")) {
    Vector4 inset;  // Left, top, right, bottom.
    LoadValue(inset, *entry);
    // Insets count inwards, so the right and top ones turn negative: [10, 20, 30, 40] gives the
    // offsets (10, 40) and (-30, -20).
    rect.SetOffsets({inset.x, inset.w}, {-inset.z, -inset.y});
  }
}

}  // namespace Engine
