/*
 * Plays the debug scenes and the frame-rate label the way a player would and checks what they
 * show. The two scene tests go through Open, which loads a scene by name into a temporary data
 * folder, and then fetch components from whatever scene is current. The frame-rate test loads none
 * and sets up a hub, a config and a connector instead. Time passes only through the steps that a
 * test asks for, so a held press acts for exactly the seconds that follow it.
 */
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/system/data_folder.h"
#include "game/body/body_controller.h"
#include "game/core/config/server_config.h"
#include "game/flow/debug/debug_body_vertex_viewer.h"
#include "game/flow/debug/fps_displayer.h"
#include "game/game_types.h"
#include "game/net/game_client_connector.h"
#include "tests/game/support/game_test.h"
#include "tests/support/near.h"
#include "tests/support/player.h"

namespace Ovanta::GameDebug {
namespace {

using Testing::Near;

class DebugToolsTest : public Testing::WindowTest {
 protected:
  // The folder is opened and the game's types are registered before the load, so both are in place
  // when the scene's components come to life.
  void Open(std::string_view scene) {
    DataFolder::Open(data.Path());
    RegisterGameTypes();
    Scene::Instance().LoadNow(scene);
    Step(2);
  }

  template <class T>
  static Ref<T> The() {
    return Scene::Instance().FindComponent<T>();
  }

  Testing::TempFolder data;
  Testing::Player player{*runtime};
};

TEST_F(DebugToolsTest, ThreeClicksInTheCornerToggleTheFrameRateWithTheBuffersState) {
  Testing::StartHub(*runtime);
  IOC::WithSingleton(Game::Context(), std::make_shared<Config::ServerConfig>());
  Game::Connector()->Initialize();
  Game::Connector()->SetIsEnableFrameBuffered(true);
  Step();
  const auto display = The<FpsDisplayer>();
  // Three clicks on one point make a single toggle, so the first call shows the label and the
  // second hides it again.
  const auto clickThrice = [&] {
    for (int i = 0; i < 3; ++i) player.Click(Vector2(5, 5));
  };
  EXPECT_FALSE(display->Enabled());
  clickThrice();
  EXPECT_EQ(display->Label(), "FPS:0");
  Step(40);
  // The pattern has to match the whole label, hence the escaped parentheses. Either 30 or 31
  // frames will do.
  EXPECT_THAT(display->Label(),
              testing::MatchesRegex("FPS:3[01],帧缓存：\\(0/60\\)\nIN:0,G:0,D:0\nInRate:0/s"));
  Screenshot("frame-rate");
  clickThrice();
  EXPECT_FALSE(display->Enabled());
}

TEST_F(DebugToolsTest, TheAnimationSceneWorksOnAFreshDataFolder) {
  Open("AnimationTest");
  const auto body = The<Body::BodyController>();
  ASSERT_EQ(body->Attaches().size(), 5);
  const auto animator = body->GetComponent<Animator>();
  // The press is never released, so the body goes on turning toward the right through the two
  // seconds below.
  player.Press({500, 480});
  EXPECT_NEAR(animator->GetFloat("direction"), 1.2F, 1e-3F);
  StepSeconds(2);
  EXPECT_TRUE(Near(body->GetTransform().Up(), kRight, 0.01F));
  EXPECT_EQ(Scene::Instance().Find("Rate")->GetComponent<Text>()->text, "30.00");
  Screenshot("animation-test");

  // D ends the lunge within the loop, so S is tried from rest as A was.
  for (const Key key : {Key::A, Key::S}) {
    player.Hit(key);
    EXPECT_TRUE(animator->GetCurrentStateInfo(2).IsName("Lunge"));
    player.Hit(Key::D);
    EXPECT_FALSE(animator->GetCurrentStateInfo(2).IsName("Lunge"));
  }
  player.Hit(Key::F);
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Dead"));
}

TEST_F(DebugToolsTest, TheInspectorNamesAVertexAndItsOppositeAndLeadsToTheSteeringScene) {
  Open("VertexInspector");
  player.Press({330, 620});
  // Only the start of the text is compared: the vertex number and the first digits of x, whose
  // sign flips for the opposite vertex.
  EXPECT_THAT(The<DebugBodyVertexViewer>()->outputVert, testing::StartsWith("349 : (0.6"));
  EXPECT_THAT(The<DebugBodyVertexViewer>()->outMirrorVert, testing::StartsWith("347 : (-0.6"));
  Screenshot("vertex-inspector");
  player.Release();

  player.Click("Next");
  Step(5);
  const Transform& swimmer = Scene::Instance().Find("Swimmer")->GetTransform();
  EXPECT_EQ(swimmer.Position(), Vector3(0));
  player.Press({20, 480});
  StepSeconds(2);
  // Turning alone would leave the swimmer at the origin, so its way to the left is checked as
  // well.
  EXPECT_TRUE(Near(swimmer.Up(), -kRight, 0.1F));
  EXPECT_LT(swimmer.Position().x, -1);
  Screenshot("steering-test");
}

}  // namespace
}  // namespace Ovanta::GameDebug
