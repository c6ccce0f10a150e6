/// The handles by which the player swells and slims the stretches of a body.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "toolkit/ui/selection/selection.h"

namespace Engine {
class BoxCollider;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Engine {
struct MeshData;
}  // namespace Engine

namespace Ovanta::Body {

class BodyController;

/// While it is selected, the zoom axis changes its blend shape, and less so the shapes beside it.
class BodyScaleHandle final : public Component, public Selection::ISelection {
 public:
  static void Describe(TypeBuilder<BodyScaleHandle>& type);

  void Init(Ref<BodyController> body);
  /// Makes its own mesh and collider as wide as the body's shape asks.
  void UpdateBlendShapeValue();
  /// The same, with the body's skin as it is drawn now, baked once for all the handles.
  void UpdateBlendShapeValue(const MeshData& bakedBody);
  void SetScale(float delta);

  void OnClick() { onClick(*this); }
  void OnSelect() override { Paint(selectColor); }
  void OnDeselect() override { Paint(defaultColor); }

  Event<BodyScaleHandle&> onValueChanged;
  Event<BodyScaleHandle&> onClick;

 private:
  void OnUpdate() override;
  void Paint(Color color) const;
  /// Of the body's skin along this handle's line, in the handle's own terms.
  float HalfWidthOfTheBody(const MeshData& bakedBody) const;
  /// The weight of its own shape that puts its knobs that far out.
  float WeightToReach(float reach) const;

  int blendShapeIndex = 0;
  float scaleFactor = 5;
  /// The share of a change that reaches a shape, by its distance.
  std::vector<float> transferFactor{1, 0.35F, 0.2F, 0.1F, 0, 0};
  /// The collider's width at weight 0 and at 100.
  Vector2 colliderScaleRange;
  Color defaultColor;
  Color selectColor;
  Ref<BoxCollider> boxCollider;

  Ref<SkinnedMeshRenderer> _mesh;
  Ref<BodyController> _body;
};

class BodyScaleHandleGroup final : public Component {
 public:
  static void Describe(TypeBuilder<BodyScaleHandleGroup>& type);

  void Init(const Ref<BodyController>& body);
  /// Showing the handles selects the one clicked last, or else the first.
  void SetActive(bool active);
  void OnValueChanged();

 private:
  /// When it is empty, all that lie below.
  std::vector<Ref<BodyScaleHandle>> items;

  Ref<BodyScaleHandle> _lastSelected;
  Ref<BodyController> _body;
};

}  // namespace Ovanta::Body
