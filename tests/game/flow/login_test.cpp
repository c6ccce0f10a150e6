#include "engine/core/application.h"
#include "engine/localization/localization.h"
#include "engine/scene/scene.h"
#include "engine/system/settings.h"
#include "engine/text/formats.h"
#include "engine/ui/canvas.h"
#include "game/body/robot/robot_body_generator.h"
#include "game/flow/dialogs/dialog_box.h"
#include "game/flow/home/home_page.h"
#include "game/flow/home/tutorial.h"
#include "game/flow/login/start_page.h"
#include "game/flow/nickname/nickname_window.h"
#include "game/net/cache/client_cache.h"
#include "tests/game/flow/flow_fixture.h"

namespace Ovanta::UI {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::Not;

class LoginTest : public FlowTest {
 protected:
  void ExpectDialog(std::string_view term) {
    EXPECT_EQ(WaitFor<DialogBox>()->Content(), Localization::FindTranslation(term));
    Press("DialogBox/Frame/Button");
    Play(1.5F);
  }
};

TEST_F(LoginTest, NothingHappensUntilTheButtonAndANewAccountIsNamedOnItsWayHome) {
  EXPECT_THAT(TextAt("StartPage/Tip"), IsEmpty());
  Play(3.2F);
  EXPECT_THAT(TextAt("StartPage/Tip"), Not(IsEmpty()));
  EXPECT_EQ(Shown<StartPage>()->Progress(), 0);
  EXPECT_THAT(server->counts, IsEmpty());

  LogIn();
  const Ref<NicknameWindow> window = WaitFor<NicknameWindow>();
  EXPECT_EQ(Shown<StartPage>()->Progress(), 1);
  EXPECT_THAT(window->SpeciesName(), Not(IsEmpty()));
  window->SetSpeciesName("");
  Press("Frame/Name");
  player.Type(" Sea!，(Star)* ");
  Press("Frame/Confirm");
  WaitFor<HomePage>();
  Play(0.5F);
  EXPECT_EQ(TextAt("Account/Nickname"), "SeaStar*");
  EXPECT_EQ(TextAt("Account/Points"), "0");
  EXPECT_EQ(OverlayGroup()->Count(), 1);
  EXPECT_TRUE(ParseDateTime(Settings::GetString("ServerStopTime")));
}

TEST_F(LoginTest, ARefusedLoginIsSentAgainUntilItSucceeds) {
  server->refusals[Command::Login] = 1001;
  LogIn();
  PlayUntil([&] { return server->counts[Command::Login] >= 3; });
  server->refusals.clear();
  WaitFor<NicknameWindow>();
  Play(1);
  EXPECT_EQ(OverlayGroup()->Count(), 2);
  log.TakeErrors();
}

TEST_F(LoginTest, AnUnreachableServerMeansAnotherTryUntilItsStopTime) {
  server.reset();
  // The built-in stop time, which stands in for an unreadable one, is far away.
  Settings::SetString("ServerStopTime", "soon");
  LogIn();
  ExpectDialog("connection_lost");
  EXPECT_EQ(OverlayGroup()->Count(), 1);
  EXPECT_FALSE(Shown<StartPage>()->IsDone());
  EXPECT_FALSE(Application::Instance().IsQuitRequested());

  Settings::SetString("ServerStopTime", FormatDateTime(DateTimeNow() - 1h));
  LogIn();
  ExpectDialog("connection_stop");
  EXPECT_TRUE(Application::Instance().IsQuitRequested());
  log.TakeErrors();
}

TEST_F(LoginTest, AnAddressThatGivesNoOutcomeFailsAfterTwelveSeconds) {
  Settings::SetString("Server_IP", "not an address");
  LogIn();
  Play(11.5F);
  EXPECT_FALSE(OverlayGroup()->Exists<DialogBox>());
  ExpectDialog("connection_lost");
  log.TakeErrors();
}

TEST_F(LoginTest, AnErrorForTheClockOrTheConfigurationCountsAsAFailedConnection) {
  for (const Command refused : {Command::ServerSetting, Command::ClientConfigGet}) {
    server->refusals = {{refused, 1103}};
    LogIn();
    ExpectDialog("connection_lost");
    EXPECT_FALSE(Settings::HasKey("ServerStopTime"));
    EXPECT_FALSE(Application::Instance().IsQuitRequested());
  }
  log.TakeErrors();
}

TEST_F(LoginTest, AConnectionLostAtTheNicknameLeavesNothingOfThatLogin) {
  LogIn();
  WaitFor<NicknameWindow>();
  const std::weak_ptr generator = Game::Make<Body::RobotBodyGenerator>().Shared();
  server->Drop();
  ExpectToast("connection_lost");
  EXPECT_FALSE(OverlayGroup()->Exists<NicknameWindow>());
  SignUp();
  EXPECT_TRUE(generator.expired());
  EXPECT_EQ(server->counts[Command::NameChange], 1);
  log.TakeErrors();
}

TEST_F(LoginTest, TheHomePageShowsANewNameOnlyWhenTheServerTakesIt) {
  SignUp();
  const auto rename = [&](const char* name) {
    Press("HomePage/Account");
    WaitFor<NicknameWindow>()->SetSpeciesName(name);
    Press("Frame/Confirm");
    Play(1);
  };
  rename("Kelpie");
  EXPECT_EQ(TextAt("Account/Nickname"), "Kelpie");
  server->refusals[Command::NameChange] = 1102;
  rename("Selkie");
  ExpectToast("nickname_refused");
  EXPECT_EQ(TextAt("Account/Nickname"), "Kelpie");
  EXPECT_EQ(Game::Cache()->accountInfo.accountName, "Kelpie");
  log.TakeErrors();
}

TEST_F(LoginTest, TheHomeTutorialLiftsTheButtonsOnceAndAnyTapEndsIt) {
  Settings::DeleteKey("tuto_home");
  SignUp();
  const Ref<SceneObject> modes = Scene::Instance().Find("HomePage/Modes");
  ASSERT_TRUE(Shown<TutoHome>());
  EXPECT_EQ(modes->GetComponent<Canvas>()->sortingOrder, 2);
  EXPECT_EQ(Scene::Instance().Find("Front/ModeMark")->GetTransform().LossyScale(),
            modes->GetTransform().LossyScale());
  Press("Survival/Play");
  Play(0.5F);
  EXPECT_FALSE(modes->GetComponent<Canvas>());
  TutoMgr::Instance().OnMsg(TutoMsgType::Home, {});
  Play(0.5F);
  EXPECT_EQ(OverlayGroup()->Count(), 1);
}

using NameFilterTest = Testing::EngineTest;

TEST_F(NameFilterTest, TypingStopsAtSixteenWithWideCharactersCountingTwice) {
  struct Case {
    std::string text;
    char16_t added;
    bool isAccepted;
  };
  for (const auto& [text, added, isAccepted] : std::vector<Case>{{"一二三四五六七八", u'a', false},
                                                                 {"一二三四五六七Ａ", u'a', false},
                                                                 {"abcdefghijklmno", u'鱼', true},
                                                                 {"", u'*', true},
                                                                 {"", u'\\', false},
                                                                 {"", u'（', false},
                                                                 {"", u'\xD83D', false},
                                                                 {"", u'\x1B', false},
                                                                 {"", u'\n', false},
                                                                 {"", u'\x85', false},
                                                                 {"", u'\u202E', false},
                                                                 {"", u'\u2066', false},
                                                                 {"", u'\u2069', false}}) {
    EXPECT_EQ(NicknameWindow::OnValidateInput(text, 0, added) != 0, isAccepted)
        << text << int{added};
  }
}

}  // namespace
}  // namespace Ovanta::UI
