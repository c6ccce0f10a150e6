/*
 * Polls the pointer once in each input phase and finds the topmost graphic under it. Hover, press,
 * drag and release follow from that object in this order, and the world's colliders come last,
 * reached only when no graphic took the pointer. A press fixes who will hear of its click, its
 * drag and its end, so later frames use those stored objects rather than whatever lies under the
 * pointer by then.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/streams.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/notify.h"

namespace Engine {
namespace {

/// In the window system's points.
constexpr float kDragThreshold = 6;

// Climbs from `start` to the root and stops at the first object with an active, enabled component
// that is a `T`. A disabled handler is passed over, so the event goes to one further up. Gives
// null for a null start.
template <class T>
Ref<SceneObject> NearestWith(const Ref<SceneObject>& start) {
  for (const Transform* at = start ? &start->GetTransform() : nullptr; at != nullptr;
       at = at->Parent()) {
    for (const auto& component : at->GetSceneObject().Components()) {
      if (component->IsActiveAndEnabled() && dynamic_cast<T*>(component.get()) != nullptr) {
        return at->GetSceneObject();
      }
    }
  }
  return nullptr;
}

bool Covers(const Graphic& graphic, Vector2 screen) {
  const RectTransform& rect = graphic.GetRectTransform();
  // What is scaled to nothing would find every point at its origin.
  const Vector3 scale = rect.LossyScale();
  return scale.x != 0 && scale.y != 0 && rect.GetRect().Contains(ScreenToLocalPoint(rect, screen));
}

}  // namespace

EventSystem::EventSystem() {
  // Made first, so that its step comes first.
  Input::Instance();
  _steps.Add(Every(Phase::Input, [this] { Update(); }));
  _steps.Add(Every(Phase::BeforeDraw, &Canvas::UpdateAll));
}

Ref<Graphic> EventSystem::Raycast(Vector2 screen) {
  const std::vector<Canvas::Entry> entries = Canvas::AllGraphics();
  // Searched from the back, so that of several graphics at one point the last entry wins.
  const auto hit = std::find_if(entries.rbegin(), entries.rend(), [&](const Canvas::Entry& entry) {
    const auto& [graphic, state] = entry;
    return graphic->raycastTarget && state.takesPointer &&
           (!state.clip || state.clip->Contains(screen)) && Covers(*graphic, screen);
  });
  return hit != entries.rend() ? hit->graphic : nullptr;
}

void EventSystem::Update() {
  const Input& input = Input::Instance();
  // Taken before the position is overwritten, or it would be zero in every frame.
  _event.delta = input.MousePosition() - _event.position;
  _event.position = input.MousePosition();
  const Ref<Graphic> graphic = input.IsPointerPresent() ? Raycast(_event.position) : nullptr;
  const Ref<SceneObject> under = graphic ? Ref(graphic->GetSceneObject()) : nullptr;
  const bool isOnUi = static_cast<bool>(under);
  if (input.MouseWentDown()) _pressBeganOnUi = isOnUi;

  Hover(under);
  if (input.MouseWentDown()) {
    Press(under);
  } else if (input.IsMouseHeld() || input.MouseWentUp()) {
    Drag();
  }
  if (input.MouseWentUp()) Release(under);
  _colliders.Update(input.IsPointerPresent() && !isOnUi);
}

void EventSystem::Hover(const Ref<SceneObject>& under) {
  std::vector<Ref<SceneObject>> chain;
  for (const Transform* at = under ? &under->GetTransform() : nullptr; at != nullptr;
       at = at->Parent()) {
    chain.emplace_back(at->GetSceneObject());
  }
  // The new chain is stored before any handler is called. Objects in both chains hear nothing, so
  // moving between two children of a panel leaves the panel entered and notifies only the
  // children.
  const auto before = std::exchange(_hovered, chain);
  for (const Ref<SceneObject>& object : before) {
    if (std::ranges::count(chain, object) == 0) {
      Notify(object, &IPointerHoverHandler::OnPointerExit, _event);
    }
  }
  for (const Ref<SceneObject>& object : chain) {
    if (std::ranges::count(before, object) == 0) {
      Notify(object, &IPointerHoverHandler::OnPointerEnter, _event);
    }
  }
}

// The three targets are looked up separately and may differ: a press on a button in a scrolling
// list can have the button as its click target and the list as its drag target.
void EventSystem::Press(const Ref<SceneObject>& under) {
  _event.pressPosition = _event.position;
  _event.delta = {};
  _pressed = NearestWith<IPointerDownHandler>(under);
  _clicked = NearestWith<IPointerClickHandler>(under);
  _dragged = NearestWith<IDragHandler>(under);
  Notify(_pressed, &IPointerDownHandler::OnPointerDown, _event);
}

void EventSystem::Drag() {
  if (!_dragged || _event.delta == Vector2(0)) return;
  if (!_dragging) {
    // At a pixel density of 2 the pointer has to be 12 pixels from where it was pressed.
    const float threshold = kDragThreshold * Screen::Instance().PixelDensity();
    if (glm::distance(_event.position, _event.pressPosition) < threshold) return;
    _dragging = true;
    // Dragging another object takes the press away from the first one: its click is dropped, and
    // it hears its `OnPointerUp` now. Clearing `_pressed` keeps Release from sending that a second
    // time.
    if (_clicked != _dragged) _clicked = nullptr;
    if (_pressed != _dragged) {
      Notify(std::exchange(_pressed, nullptr), &IPointerDownHandler::OnPointerUp, _event);
    }
    Notify(_dragged, &IDragHandler::OnBeginDrag, _event);
  }
  Notify(_dragged, &IDragHandler::OnDrag, _event);
}

void EventSystem::Release(const Ref<SceneObject>& under) {
  Notify(_pressed, &IPointerDownHandler::OnPointerUp, _event);
  // Compares handlers, not graphics, so a press on a button's label and a release on its icon
  // still make a click.
  if (NearestWith<IPointerClickHandler>(under) == _clicked) {
    Notify(_clicked, &IPointerClickHandler::OnPointerClick, _event);
  }
  if (std::exchange(_dragging, false)) Notify(_dragged, &IDragHandler::OnEndDrag, _event);
}

}  // namespace Engine
