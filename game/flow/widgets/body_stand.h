/// Creatures that stand in a page of the camera canvas.
#pragma once

#include "engine/scene/rect_transform.h"
#include "game/body/body_controller.h"
#include "game/prelude.h"

namespace Ovanta::UI {

/// On a slot, keeps the creature that stands there inside a room of the card, as the editor
/// keeps its own: drawn smaller where it would spill out, and with what it shows centred.
class BodyStand final : public Component {
 public:
  static void Describe(TypeBuilder<BodyStand>& type);

  void Hold(Ref<Body::BodyController> body);

 private:
  /// Late, in its first frame, once its parts have been posed.
  void OnLateUpdate() override;

  Ref<RectTransform> room;

  Ref<Body::BodyController> _body;
  bool _isPlaced = false;
};

/// Stands `body` in front of `slot`, whose place and scale it keeps when the window is resized.
void StandIn(Transform& slot, Transform& body);

/// A play body that swims on the spot in front of `slot`. The caller recycles it.
Ref<Body::BodyController> StandBody(Transform& slot, GameMode mode,
                                    const Body::Metadata::SharedBody& metadata);

}  // namespace Ovanta::UI
