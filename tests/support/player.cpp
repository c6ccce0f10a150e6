/*
 * Builds every gesture from `Send`, which returns once the input queue is empty, so each part of a
 * click or drag has been taken before the next is sent.
 */
#include "tests/support/player.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace Testing {

using namespace Engine;

Vector2 ScreenPointOf(const SceneObject& object) {
  // Brings the layout up to date first, as the object may have changed since the last frame.
  Canvas::UpdateAll();
  return ScreenRectOf(*object.GetComponent<RectTransform>()).Center();
}

void Player::Send(std::initializer_list<InputEvent> events) {
  Input& input = Input::Instance();
  for (const InputEvent& event : events) input.Send(event);
  while (input.HasPendingEvents()) _runtime.Step(1.0F / 30);
}

void Player::Press(Vector2 point) { Send({MouseMoved{point}, MouseButtonChanged{true}}); }

void Player::Click(Vector2 point) {
  Press(point);
  Release();
}

void Player::Click(std::string_view path) {
  const Ref<SceneObject> object = Scene::Instance().Find(path);
  if (!object) throw std::invalid_argument("There is no " + std::string(path) + " to click");
  Click(ScreenPointOf(*object));
}

void Player::Drag(Vector2 from, Vector2 to, int frames) {
  Press(from);
  for (int frame = 1; frame <= frames; ++frame) {
    // From 0 to 100 in four frames the pointer visits 25, 50, 75 and 100, so it reaches `to`
    // before the release.
    MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  Release();
}

}  // namespace Testing
