/*
 * Steps a camera with a brain through shots set by virtual cameras and compares position and size
 * in one vector. The brain blends linearly over one second, which is 30 steps here.
 */
#include "engine/camera_rig/virtual_camera.h"
#include "engine/render/camera.h"
#include "tests/support/engine_test.h"
#include "tests/support/near.h"

namespace Engine {
namespace {

using Testing::Near;

class CameraRigTest : public Testing::EngineTest {
 protected:
  /// The camera's position and size.
  Vector4 Shot() const { return {camera->GetTransform().Position(), camera->orthographicSize}; }

  Ref<Camera> camera = Spawn(R"({"position": [0, 1, -20], "Camera": {"orthographicSize": 2},
      "CameraBrain": {"defaultBlend": {"style": "Linear", "duration": 1}}})")
                           ->GetComponent<Camera>();
};

TEST_F(CameraRigTest, TheCameraTrailsTheTargetAndReturnsWhenTheLastVirtualCameraGoes) {
  const auto rig = Spawn(R"({"children": {"Aim": {"position": [5, 0, 0]},
      "Eye": {"VirtualCamera": {"follow": "Aim", "damping": 1, "orthographicSize": 6}}}})");
  Step();
  // The first virtual camera is taken at once, with no blend, at a distance of 10 from its target.
  EXPECT_TRUE(Near(Shot(), {5, 0, -10, 6}));
  rig->GetTransform().Find("Aim")->SetPosition({5, 1, 0});
  VirtualCamera::Live()->orthographicSize = 7;
  Step(30);
  // After one second at a damping of 1 the camera has covered 1 - 1/e of the way, about 0.63,
  // while the size follows without delay.
  EXPECT_TRUE(Near(Shot(), {5, 1 - std::exp(-1.0F), -10, 7}));
  DestroyImmediate(rig);
  Step();
  EXPECT_TRUE(Near(Shot(), {0, 1, -20, 2}));
}

TEST_F(CameraRigTest, ANewerVirtualCameraTakesOverInABlend) {
  Spawn(R"({"VirtualCamera": {"orthographicSize": 4}})");
  Step();
  const auto newer = Spawn(R"({"position": [8, 0, 0], "VirtualCamera": {"orthographicSize": 6}})");
  Step(15);
  EXPECT_TRUE(Near(Shot(), {4, 0, 0, 5}));
  DestroyImmediate(newer);
  Step(15);
  // The way back starts from the shot reached halfway, x 4 and size 5, so half a second later it
  // is at 2 and 4.5.
  EXPECT_TRUE(Near(Shot(), {2, 0, 0, 4.5F}));
}

}  // namespace
}  // namespace Engine
