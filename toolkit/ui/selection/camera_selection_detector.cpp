/*
 * Turns the mouse or a single finger into a selection in the world. With `PointerDown`, `OnUpdate`
 * picks at the press; otherwise `FollowPress` remembers the press across frames and picks at the
 * release. Both ways cast a ray and end in `Pick`, which decides between selecting, clearing and
 * leaving things as they are.
 */
#include "toolkit/ui/selection/camera_selection_detector.h"

#include "engine/input/input.h"
#include "engine/input/platform.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/event_system.h"
#include "toolkit/ui/selection/selection_provider.h"

namespace BrumelToolkit::Selection {
namespace {

struct Pointer {
  Vector2 position;
  bool wentDown = false;
  bool wentUp = false;
};

/// On a phone the only finger, if there is exactly one; elsewhere the mouse.
std::optional<Pointer> SinglePointer() {
  const Input& input = Input::Instance();
  if (!IsMobilePlatform()) {
    return Pointer{input.MousePosition(), input.MouseWentDown(), input.MouseWentUp()};
  }
  if (input.Touches().size() != 1) return std::nullopt;
  const Touch& touch = input.Touches().front();
  return Pointer{touch.position, touch.phase == TouchPhase::Began,
                 touch.phase == TouchPhase::Ended};
}

}  // namespace

void CameraSelectionDetector::Describe(TypeBuilder<CameraSelectionDetector>& type) {
  type.Base<Component>()
      .Field("triggerType", &CameraSelectionDetector::triggerType)
      .Field("unselectOnClickBlank", &CameraSelectionDetector::unselectOnClickBlank)
      .Field("unselectOnClickLast", &CameraSelectionDetector::unselectOnClickLast)
      .Field("dragLimit", &CameraSelectionDetector::dragLimit);
}

void CameraSelectionDetector::OnStart() { _cam = GetComponent<Camera>(); }

void CameraSelectionDetector::OnUpdate() {
  if (triggerType == TriggerType::PointerUpAsButton) return FollowPress();
  const auto pointer = SinglePointer();
  if (!pointer || !pointer->wentDown || Engine::EventSystem::Instance().PressBeganOnUi()) return;
  const Ref<ISelection> hit = RayCast(pointer->position);
  // Passing the hit twice makes the comparison in `Pick` hold, as there is no earlier press to
  // match.
  Pick(hit, hit);
}

void CameraSelectionDetector::FollowPress() {
  const auto pointer = SinglePointer();
  if (!pointer) {
    // No finger, or a second one, abandons the press. Going back to one finger does not resume it,
    // because only a new `wentDown` sets the flag.
    _isSingleMouseDown = false;
  } else if (pointer->wentDown) {
    _isSingleMouseDown = !Engine::EventSystem::Instance().PressBeganOnUi();
    _isDrag = false;
    _pointerPressPosition = pointer->position;
    // Kept for the release, which selects only if it hits the same object.
    _mouseDownObj = RayCast(pointer->position);
  }
  // Also guards the dereferences below: an empty `pointer` has just cleared the flag.
  if (!_isSingleMouseDown) return;

  if (!pointer->wentUp) {
    // Once set, this holds until the next press. With a limit of 10, moving 12 pixels away and
    // back is still a drag; with 0, any movement is.
    _isDrag = _isDrag || glm::distance(_pointerPressPosition, pointer->position) > dragLimit;
  } else if (!_isDrag) {
    Pick(RayCast(pointer->position), _mouseDownObj);
  }
}

void CameraSelectionDetector::Pick(const Ref<ISelection>& hit,
                                   const Ref<ISelection>& expected) const {
  // Clearing does not look at `expected`. With both options off, a click on nothing reaches
  // neither branch and the selection stays.
  if (hit ? unselectOnClickLast && IsSelected(hit) : unselectOnClickBlank) {
    Select(nullptr);
  } else if (hit && hit == expected) {
    Select(hit);
  }
}

Ref<ISelection> CameraSelectionDetector::RayCast(Vector2 screen) const {
  const auto hit = Physics::Raycast(_cam->ScreenPointToRay(screen));
  if (!hit) return nullptr;
  // A selectable on the collider's own object wins over one that a `SelectionProvider` points to.
  if (const auto own = hit->collider->GetComponent<ISelection>()) return own;
  const auto provider = hit->collider->GetComponent<SelectionProvider>();
  return provider && provider->target ? provider->target->GetComponent<ISelection>() : nullptr;
}

}  // namespace BrumelToolkit::Selection
