/// Plays the player in a test: each action sends input events and runs the frames that take them.
#pragma once

#include <string>

#include "engine/core/runtime.h"
#include "engine/input/input_event.h"
#include "engine/scene/scene_object.h"

namespace Testing {

/// The middle of a rectangle below a canvas, in pixels of the screen.
Engine::Vector2 ScreenPointOf(const Engine::SceneObject& object);

class Player {
 public:
  explicit Player(Engine::Runtime& runtime) : _runtime(runtime) {}

  /// Runs frames until all have been taken: one, unless a press or a release is followed by more.
  void Send(std::initializer_list<Engine::InputEvent> events);

  void MoveTo(Engine::Vector2 point) { Send({Engine::MouseMoved{point}}); }
  void Press(Engine::Vector2 point);
  void Release() { Send({Engine::MouseButtonChanged{false}}); }
  void Click(Engine::Vector2 point);
  /// On the active object at a path of names, as `Scene::Find` takes it. Throws when there is none.
  void Click(std::string_view path);
  void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames = 4);
  void Type(std::string text) { Send({Engine::TextEntered{std::move(text)}}); }
  void Hit(Engine::Key key) {
    Send({Engine::KeyChanged{key, true}, Engine::KeyChanged{key, false}});
  }

 private:
  Engine::Runtime& _runtime;
};

}  // namespace Testing
