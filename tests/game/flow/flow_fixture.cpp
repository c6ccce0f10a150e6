/*
 * Runs the game and a scripted server side by side, one step at a time, until a condition holds.
 * The constructor leaves the game on its open start page, and the helpers that wait all go through
 * PlayUntil, so the server keeps answering while they wait.
 */
#include "tests/game/flow/flow_fixture.h"

#include "engine/core/time.h"
#include "engine/localization/localization.h"
#include "engine/scene/scene.h"
#include "engine/system/settings.h"
#include "game/body/editor/biology_editor.h"
#include "game/flow/dialogs/ui_toast.h"
#include "game/flow/home/home_page.h"
#include "game/flow/login/start_page.h"
#include "game/game_types.h"
#include "toolkit/fsm/procedure_state_machine.h"

namespace Ovanta::UI {

FlowTest::FlowTest(const std::string& gameJson, int roundTime) {
  server.emplace(
      fmt::format(R"({{"roundTime": {}, "waitGamerJoinSecs": 2, "waitGameBeginSecs": 2}})",
                  roundTime),
      gameJson);
  // The server has to exist first, since its port is read from it, and the game has to find the
  // port in the settings before it logs in.
  Settings::SetInt("Server_Port", server->Port());
  for (const char* key : {"tuto_home", "tuto_pool", "EditorPanelHelp"}) Settings::SetInt(key, 1);
  Localization::SetCurrentLanguage("en");
  // From here the heartbeat's clock goes with the frames.
  Time::SetNow(std::chrono::system_clock::now());
  Time::SetSteadyNow(std::chrono::steady_clock::now());
  RegisterGameTypes();
  Scene::Instance().LoadNow("Game");
  Step();
  WaitFor<StartPage>();
}

void FlowTest::PlayUntil(const std::function<bool()>& condition, float seconds) {
  // The server takes its turn before the condition is checked. A test may have reset it to play on
  // without one.
  const auto step = [&] {
    if (server) server->Step();
    return condition();
  };
  if (!StepUntil(step, seconds)) throw std::runtime_error("The game never got there");
}

void FlowTest::Play(float seconds) {
  // The end is fixed once, and the limit lies a second beyond it: Play(3.2) has a limit of 4.2.
  PlayUntil([end = Time::Seconds() + seconds] { return Time::HasReached(end); }, seconds + 1);
}

void FlowTest::Press(std::string_view path) {
  SCOPED_TRACE(path);
  // The path is looked up again at each step, because the object may appear late or its view may
  // still be opening.
  PlayUntil([path] {
    const Ref<SceneObject> object = Scene::Instance().Find(path);
    return object && object->GetComponentInParent<IUiView>()->Status().IsOpened();
  });
  player.Click(path);
}

std::string FlowTest::TextAt(std::string_view path) {
  return Scene::Instance().Find(path)->GetComponent<Text>()->text;
}

void FlowTest::ExpectToast(std::string_view term) {
  EXPECT_EQ(WaitFor<UiToast>()->Content(), Localization::FindTranslation(term));
}

std::vector<std::string> FlowTest::ToastsUntilTheStartPage() {
  std::vector<std::string> seen;
  std::optional<double> startPageSince;
  PlayUntil([&] {
    // Returning false for every view keeps the search going, so toasts shown together are all
    // seen.
    OverlayGroup()->Find([&](IUiView& view) {
      const auto* toast = dynamic_cast<UiToast*>(&view);
      if (toast != nullptr && std::ranges::find(seen, toast->Content()) == seen.end()) {
        seen.push_back(toast->Content());
      }
      return false;
    });
    if (!Shown<StartPage>()) return false;
    // Set only once: a page first seen at 12.0 ends the wait at 13.0.
    if (!startPageSince) startPageSince = Time::Seconds();
    return Time::HasReached(*startPageSince + 1);
  });
  return seen;
}

GameProcedure FlowTest::Procedure() {
  return Game::Instance()->GameProcedureController().CurrentState();
}

void FlowTest::SignUp() {
  LogIn();
  Press("SignInNicknameWindow/Frame/Confirm");
  WaitFor<HomePage>();
  Play(0.5F);
}

void FlowTest::JoinSurvival() {
  Press("Survival/Play");
  Play(1);
  Game::Make<EditMode::BiologyEditor>()->FinishEditBody(true);
}

}  // namespace Ovanta::UI
