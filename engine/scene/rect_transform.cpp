/*
 * Derives a rectangle and a local position from the layout fields and the parent's rectangle.
 * Setters go through Change, which invalidates only when a value differs; GetRect asks for
 * LocalToWorld first, so that Refresh can bring `_rect` up to date. The base class keeps only z of
 * the position, while x and y follow from the layout.
 */
#include "engine/scene/rect_transform.h"

#include "engine/reflect/type_builder.h"

namespace Engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
  using Self = RectTransform;
  type.Base<Transform>()
      .Property("anchorMin", &Self::AnchorMin, &Self::SetAnchorMin)
      .Property("anchorMax", &Self::AnchorMax, &Self::SetAnchorMax)
      .Property("pivot", &Self::Pivot, &Self::SetPivot)
      .Property("anchoredPosition", &Self::AnchoredPosition, &Self::SetAnchoredPosition)
      .Property("sizeDelta", &Self::SizeDelta, &Self::SetSizeDelta);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  // Offsets of (10, 10) and (-10, -10) give a size delta of (-20, -20) and, with a centred pivot,
  // a position of (0, 0).
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + (max - min) * _layout.pivot);
}

// With anchors 300 apart, a width of 100 needs a delta of -200.
void RectTransform::SetSize(Vector2 size) { SetSizeDelta(size - AnchorRect().Size()); }

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Vector2 min = GetRect().Min();
  const Vector2 max = GetRect().Max();
  return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
          TransformPoint({max.x, min.y, 0})};
}

Vector3 RectTransform::LocalPosition() const {
  return {AnchorPoint() + _layout.position, Transform::LocalPosition().z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
  SetAnchoredPosition(Vector2(position) - AnchorPoint());
  Transform::SetLocalPosition({0, 0, position.z});
}

void RectTransform::Refresh() const {
  const Vector2 size = AnchorRect().Size() + _layout.sizeDelta;
  // The origin is the pivot: a width of 200 with pivot 0.25 starts at -50.
  _rect = {-size.x * _layout.pivot.x, -size.y * _layout.pivot.y, size.x, size.y};
  Transform::Refresh();
}

void RectTransform::CopyPose(const Transform& original) {
  // The cast is unchecked, so `original` must be a RectTransform as well.
  _layout = static_cast<const RectTransform&>(original)._layout;
  Transform::CopyPose(original);
}

void RectTransform::KeepWorldPose(const std::function<void()>& move) {
  // Taken before the move, because under another parent the same size delta can give another size.
  const Vector2 size = GetRect().Size();
  Transform::KeepWorldPose(move);
  SetSize(size);
}

void RectTransform::Change(Vector2& field, Vector2 value) {
  if (std::exchange(field, value) != value) Invalidate();
}

Rect RectTransform::AnchorRect() const {
  const auto* parent = dynamic_cast<const RectTransform*>(Parent());
  // With no rectangle to lie in, both anchors fall on one point and the size is the size delta
  // alone.
  if (parent == nullptr) return {};
  const Rect& area = parent->GetRect();
  return Rect::FromCorners(area.Min() + area.Size() * _layout.anchorMin,
                           area.Min() + area.Size() * _layout.anchorMax);
}

Vector2 RectTransform::AnchorPoint() const {
  const Rect anchors = AnchorRect();
  return anchors.Min() + anchors.Size() * _layout.pivot;
}

}  // namespace Engine
