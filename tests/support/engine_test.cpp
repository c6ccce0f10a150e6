/*
 * Turns seconds into frames of fixed length, so waiting in a test depends on frames run and not on
 * the clock.
 */
#include "tests/support/engine_test.h"

#include <cmath>

#include "engine/assets/resources.h"

namespace Testing {

using namespace Engine;

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) runtime->Step(kFrame);
}

void EngineTest::StepSeconds(float seconds) {
  Step(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is checked before each frame and once after the last: 30 seconds allow 900
  // frames and 901 checks.
  for (long frames = std::lround(seconds / kFrame); !condition(); --frames) {
    if (frames == 0) return false;
    Step();
  }
  return true;
}

void EngineTest::AddAsset(const std::string& file, std::string_view content) {
  assets.Write(file, content);
  Resources::Mount(assets.Path());
}

Ref<SceneObject> EngineTest::Spawn(std::string_view json, const Ref<Transform>& parent) {
  // A new name for each call keeps templates from overwriting one another.
  const std::string path = "Spawned" + std::to_string(++_spawned);
  AddAsset(path + ".json", json);
  return Instantiate(*Resources::Load<SceneObject>(path), parent);
}

}  // namespace Testing
