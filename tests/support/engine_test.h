/// The fixture of every test that needs a scene or frames. It has no window and no GL context.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace Testing {

class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0F / 30;

  void Step(int frames = 1);
  void StepSeconds(float seconds);
  /// Steps until `condition` holds, and tells whether it did within that many seconds of frames.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 30);

  /// Steps until the task has ended, and returns or throws as it did.
  template <class T>
  T Await(const Engine::Task<T>& task) {
    EXPECT_TRUE(StepUntil([&] { return task.IsDone(); })) << "The task never ended";
    return task.Result();
  }

  /// Adds a file ("UI/Page.json") to the assets, for this test only.
  void AddAsset(const std::string& file, std::string_view content);
  /// An instance of the template in `json`.
  Engine::Ref<Engine::SceneObject> Spawn(std::string_view json,
                                         const Engine::Ref<Engine::Transform>& parent = {});

  LogCapture log;
  TempFolder assets;
  /// Reset it to test what happens at shutdown.
  std::optional<Engine::Runtime> runtime{std::in_place};

 private:
  int _spawned = 0;
};

}  // namespace Testing
