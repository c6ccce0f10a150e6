/// The transform of a rectangle that is laid out inside its parent's.
#pragma once

#include <array>

#include "engine/math/shapes.h"
#include "engine/scene/transform.h"

namespace Engine {

/// The anchors are two points of the parent's rectangle, as fractions from its lower left corner.
/// The size is their distance plus `SizeDelta`. The pivot, a fraction of its own rectangle, is its
/// origin, and lies `AnchoredPosition` away from the same fraction between the anchors.
class RectTransform final : public Transform {
 public:
  static void Describe(TypeBuilder<RectTransform>& type);

  Vector2 AnchorMin() const { return _layout.anchorMin; }
  void SetAnchorMin(Vector2 anchor) { Change(_layout.anchorMin, anchor); }
  Vector2 AnchorMax() const { return _layout.anchorMax; }
  void SetAnchorMax(Vector2 anchor) { Change(_layout.anchorMax, anchor); }
  Vector2 Pivot() const { return _layout.pivot; }
  void SetPivot(Vector2 pivot) { Change(_layout.pivot, pivot); }
  Vector2 AnchoredPosition() const { return _layout.position; }
  void SetAnchoredPosition(Vector2 position) { Change(_layout.position, position); }
  Vector2 SizeDelta() const { return _layout.sizeDelta; }
  void SetSizeDelta(Vector2 size) { Change(_layout.sizeDelta, size); }

  /// Sets the lower left and upper right corners, each from its anchor.
  void SetOffsets(Vector2 min, Vector2 max);

  /// Gives it this size with its current anchors.
  void SetSize(Vector2 size);

  /// The rectangle in its own space.
  const Rect& GetRect() const {
    LocalToWorld();
    return _rect;
  }
  /// Lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> WorldCorners() const;

  Vector3 LocalPosition() const override;
  void SetLocalPosition(Vector3 position) override;

 private:
  struct Layout {
    Vector2 anchorMin{0.5F};
    Vector2 anchorMax{0.5F};
    Vector2 pivot{0.5F};
    Vector2 position;
    Vector2 sizeDelta{100};
  };

  void Refresh() const override;
  void CopyPose(const Transform& original) override;
  void KeepWorldPose(const std::function<void()>& move) override;

  void Change(Vector2& field, Vector2 value);
  /// The rectangle between the anchors, in the parent's space.
  Rect AnchorRect() const;
  Vector2 AnchorPoint() const;

  Layout _layout;
  mutable Rect _rect;
};

}  // namespace Engine
