/// The fixture of UI tests without a window: an overlay canvas whose units are pixels.
#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "tests/support/engine_test.h"
#include "tests/support/player.h"

namespace Engine {

class UiTest : public Testing::EngineTest {
 protected:
  static constexpr Vector2 kMiddle{270, 480};

  /// Puts the template in `json` on the canvas.
  Ref<SceneObject> Show(std::string_view json) {
    const Ref<SceneObject> object = Spawn(json, canvas->GetTransform());
    Step();
    return object;
  }

  template <class T>
  static Ref<T> Find(std::string_view path) {
    return Scene::Instance().Find(path)->GetComponent<T>();
  }
  static Rect RectOf(std::string_view path) { return ScreenRectOf(*Find<RectTransform>(path)); }

  Ref<SceneObject> canvas = Spawn(R"({"rect": {}, "Canvas": {"referenceSize": [540, 960]}})");
  Testing::Player player{*runtime};
};

}  // namespace Engine
