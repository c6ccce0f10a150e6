/*
 * Finds the object whose collider lies under the pointer and turns changes in it, and in the mouse
 * button, into handler calls. Handlers count themselves in and out as they are enabled and
 * disabled, and a ray is cast only while that shared count is above zero.
 */
#include "engine/ui/collider_pointer.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/notify.h"

namespace Engine {
namespace {

struct Listeners {
  int count = 0;
};

Ref<SceneObject> ObjectAt(Vector2 screen) {
  // Casting a ray in every frame is only worth it while somebody listens.
  const Ref<Camera> camera = Service<Listeners>().count > 0 ? Camera::Main() : nullptr;
  if (!camera) return nullptr;
  const auto hit = Physics::Raycast(camera->ScreenPointToRay(screen));
  return hit ? Ref(hit->collider->GetSceneObject()) : nullptr;
}

}  // namespace

void ColliderPointerHandler::OnEnable() { ++Service<Listeners>().count; }

void ColliderPointerHandler::OnDisable() { --Service<Listeners>().count; }

void ColliderPointer::Update(bool reachesWorld) {
  using Handler = ColliderPointerHandler;
  const Input& input = Input::Instance();
  const Ref<SceneObject> under = reachesWorld ? ObjectAt(input.MousePosition()) : nullptr;
  if (under != _hovered) {
    // The old object is swapped out before its handlers run, and hears its exit before the new one
    // hears its enter.
    Notify(std::exchange(_hovered, under), &Handler::OnMouseExit);
    Notify(under, &Handler::OnMouseEnter);
  }
  Notify(under, &Handler::OnMouseOver);

  if (input.MouseWentDown()) {
    _pressed = under;
    Notify(_pressed, &Handler::OnMouseDown);
  } else if (input.IsMouseHeld()) {
    Notify(_pressed, &Handler::OnMouseDrag);
  } else if (input.MouseWentUp()) {
    // Both may be null, which Notify ignores.
    if (_pressed == under) Notify(_pressed, &Handler::OnMouseUpAsButton);
    Notify(std::exchange(_pressed, nullptr), &Handler::OnMouseUp);
  }
}

}  // namespace Engine
