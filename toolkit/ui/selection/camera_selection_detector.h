/// Selects what the pointer picks in the world, as the camera beside it sees it.
#pragma once

#include <boost/describe/enum.hpp>

#include "engine/render/camera.h"
#include "toolkit/ui/selection/selection.h"

namespace BrumelToolkit::Selection {

/// A press that began on the UI is none of its business.
class CameraSelectionDetector final : public Component {
 public:
  static void Describe(TypeBuilder<CameraSelectionDetector>& type);

  /// At the press, or at a release on the object that was pressed, without a drag in between.
  enum class TriggerType { PointerDown = 0, PointerUpAsButton = 1 };
  BOOST_DESCRIBE_NESTED_ENUM(TriggerType, PointerDown, PointerUpAsButton)

  TriggerType triggerType = TriggerType::PointerUpAsButton;
  /// Whether a click on nothing selectable, or one on the current selection, clears the selection.
  bool unselectOnClickBlank = false;
  bool unselectOnClickLast = false;
  /// The pixels that the pointer may move before a press is a drag.
  float dragLimit = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void FollowPress();
  /// `expected` is the only new selection that is accepted.
  void Pick(const Ref<ISelection>& hit, const Ref<ISelection>& expected) const;
  Ref<ISelection> RayCast(Vector2 screen) const;

  Ref<Camera> _cam;
  bool _isSingleMouseDown = false;
  Ref<ISelection> _mouseDownObj;
  bool _isDrag = false;
  Vector2 _pointerPressPosition;
};

}  // namespace BrumelToolkit::Selection
