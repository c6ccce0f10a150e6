/// What the tests of bodies share: the hub with a table of parts, and robots to build from.
#pragma once

#include "game/body/attach/attach_controller.h"
#include "game/body/body_controller.h"
#include "tests/game/support/game_test.h"

namespace Ovanta::Body {

class BodyTest : public Testing::GameWindowTest {
 protected:
  BodyTest();

  /// A robot's description, from each part's kind and angle. The ids count from 1.
  static std::shared_ptr<Metadata::BodyMetadata> Robot(
      const std::vector<std::pair<std::string, float>>& parts, std::vector<float> shape = {},
      int seed = 1);
  static Ref<BodyController> BuildForPlay(const Metadata::BodyMetadata& data);

  /// The parts and mirror copies that are shown.
  static std::vector<Ref<AttachEntry>> Shown(const BodyController& body);
  /// Their positions in the body's own space.
  static std::vector<Vector3> Places(const BodyController& body);
  /// The largest distance of any of them from the skin as it is drawn, in the same space.
  static float WidestGap(const BodyController& body);
};

}  // namespace Ovanta::Body
