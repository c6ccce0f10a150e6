#include <thread>

#include <httplib.h>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/input/system_input.h"
#include "engine/localization/localization.h"
#include "engine/scene/scene.h"
#include "engine/system/settings.h"
#include "engine/text/formats.h"
#include "engine/text/unicode.h"
#include "engine/ui/canvas.h"
#include "game/body/robot/robot_body_generator.h"
#include "game/core/global_events.h"
#include "game/core/text/localize_content.h"
#include "game/flow/dialogs/dialog_box.h"
#include "game/flow/dialogs/ui_toast.h"
#include "game/flow/home/home_page.h"
#include "game/flow/home/tutorial.h"
#include "game/flow/login/start_page.h"
#include "game/flow/nickname/name_filter.h"
#include "game/flow/nickname/nickname_window.h"
#include "game/net/cache/client_cache.h"
#include "game/net/game_client_connector.h"
#include "tests/game/flow/flow_fixture.h"
#include "tests/support/gate.h"
#include "tests/support/https_service.h"
#include "tests/support/name_cases.h"

namespace Ovanta::UI {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using Testing::Gate;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Lt;
using testing::Not;

/// The check service on the loopback address. Its token, and its verdict that a name is clean,
/// each wait at their gate.
class GatedCensor {
 public:
  explicit GatedCensor(const std::filesystem::path& trusted) : _service(trusted) {
    _service.server.Post("/oauth/2.0/token",
                         [this](const httplib::Request&, httplib::Response& out) {
                           token.Pass();
                           out.body = R"({"access_token": "T0KEN"})";
                         });
    _service.server.Post("/rest/2.0/solution/v1/text_censor/v2/user_defined",
                         [this](const httplib::Request&, httplib::Response& out) {
                           check.Pass();
                           out.body = R"({"conclusionType": 1})";
                         });
    setenv("OVANTA_CENSOR_HOST", _service.Start().c_str(), 1);
  }

  ~GatedCensor() {
    token.Open();
    check.Open();
    unsetenv("OVANTA_CENSOR_HOST");
    unsetenv("SSL_CERT_FILE");
  }

  Gate token;
  Gate check;

 private:
  Testing::HttpsService _service;
};

class LoginTest : public FlowTest {
 protected:
  /// What the game logs as it sends a login, and as it connects again for one.
  static constexpr std::string_view kLoginSent = "正在登陆";
  static constexpr std::string_view kReconnecting = "正在重新连接";

  /// Plays the server, and not the game, until the game's side has seen the connection close, so
  /// that the game's next frame takes all that came before the close together with it.
  void SettleTheClose() {
    const auto giveUpAt = std::chrono::steady_clock::now() + 5s;
    while (Game::Connector()->IsConnected() && std::chrono::steady_clock::now() < giveUpAt) {
      server->Step();
    }
    ASSERT_FALSE(Game::Connector()->IsConnected());
  }

  /// Plays the game until the server has had `count` requests of `command`, then has the server
  /// answer them and close, and settles the close, so that the game's next frame takes the answer
  /// and the loss together.
  void AnswerAndCloseInOneFrameAfter(Command command, int count) {
    PlayUntil([&] {
      if (server->counts[command] < count) return false;
      for (int i = 0; i < 20; ++i) {
        server->Step();
        std::this_thread::sleep_for(2ms);
      }
      server->Drop();
      SettleTheClose();
      return true;
    });
  }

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

TEST_F(LoginTest, RefusedLoginsComeFurtherApartTheThirdIsToldAndASuccessStillLogsIn) {
  server->refusals[Command::Login] = 1001;
  LogIn();
  // Each wait runs from the frame that takes the refusal to the frame that sends the next login,
  // so that what the sockets take is no part of it.
  std::vector<double> refusedAt;
  std::vector<double> sentAt;
  std::vector<bool> isToldAt;
  PlayUntil([&] {
    for (const std::string& line : log.TakeErrors()) {
      if (line.find("1001") != std::string::npos) refusedAt.push_back(Time::Seconds());
    }
    for (const std::string& line : log.TakeInfos()) {
      if (line.find(kLoginSent) == std::string::npos) continue;
      sentAt.push_back(Time::Seconds());
      isToldAt.push_back(OverlayGroup()->Exists<DialogBox>());
    }
    return sentAt.size() == 6;
  });
  ASSERT_GE(refusedAt.size(), 5);
  std::vector<double> gaps;
  for (std::size_t i = 1; i < sentAt.size(); ++i) gaps.push_back(sentAt[i] - refusedAt[i - 1]);
  EXPECT_THAT(gaps, ElementsAre(DoubleNear(1, 0.2), DoubleNear(2, 0.2), DoubleNear(4, 0.2),
                                DoubleNear(8, 0.2), DoubleNear(8, 0.2)));
  EXPECT_THAT(isToldAt, ElementsAre(false, false, false, true, true, true));
  EXPECT_THAT(Shown<DialogBox>()->Content(), HasSubstr("1001"));
  EXPECT_EQ(Shown<DialogBox>()->Content(),
            std::string(Util::LocalizeContent("login_refused").SetValue(1001)));

  server->refusals.clear();
  WaitFor<NicknameWindow>();
  Play(1);
  EXPECT_FALSE(OverlayGroup()->Exists<DialogBox>());
  EXPECT_EQ(OverlayGroup()->Count(), 2);
  log.TakeErrors();
}

TEST_F(LoginTest, TheRefusalDialogLeadsBackToTheStartPageAndNoMoreLoginsAreSent) {
  server->refusals[Command::Login] = 1001;
  LogIn();
  Press("DialogBox/Frame/Button");
  Play(10);
  EXPECT_EQ(server->counts[Command::Login], 3);
  EXPECT_EQ(OverlayGroup()->Count(), 1);
  EXPECT_FALSE(Shown<StartPage>()->IsDone());
  EXPECT_EQ(Shown<StartPage>()->Progress(), 0);

  server->refusals.clear();
  SignUp();
  log.TakeErrors();
}

// After a refusal the login keeps the connection in its own hands: the next attempt connects
// anew, and a loss is neither a refusal nor a reason to reboot.
TEST_F(LoginTest, AfterARefusalALostConnectionIsMadeAnewByTheNextLogin) {
  server->refusals[Command::Login] = 1001;
  LogIn();
  PlayUntil([&] { return server->counts[Command::Login] == 1; });
  server->refusals.clear();
  server->drops = {Command::Login};
  PlayUntil([&] {
    if (server->counts[Command::Login] < 2) return false;
    SettleTheClose();
    return true;
  });
  server->drops.clear();
  // The next frame takes the loss; the wait runs from there to the frame that connects anew.
  const double lostAt = Time::Seconds();
  std::optional<double> reconnectAt;
  bool isAnythingTold = false;
  PlayUntil([&] {
    for (const std::string& line : log.TakeInfos()) {
      if (!reconnectAt && line.find(kReconnecting) != std::string::npos) {
        reconnectAt = Time::Seconds();
      }
    }
    isAnythingTold |= OverlayGroup()->Exists<DialogBox>() || OverlayGroup()->Exists<UiToast>();
    return static_cast<bool>(Shown<NicknameWindow>());
  });
  EXPECT_FALSE(isAnythingTold);
  // It waited as after one refusal, not two, and logged in on its second connection.
  ASSERT_TRUE(reconnectAt);
  EXPECT_THAT(*reconnectAt - lostAt, AllOf(Ge(1), Lt(1.5)));
  EXPECT_EQ(server->counts[Command::ServerSetting], 2);
  EXPECT_EQ(server->counts[Command::Login], 3);
  // The login is done with the connection: a later loss reboots.
  server->Drop();
  ExpectToast("connection_lost");
  WaitFor<StartPage>();
  log.TakeErrors();
}

// The answer to a login after a refusal, and the close right behind it, reach the game in one
// frame: the server has answered and closed, and the game's side has seen the close, before the
// game plays on.
TEST_F(LoginTest, ALoginAnsweredAndLostInOneFrameAfterARefusalStillReboots) {
  server->refusals[Command::Login] = 1001;
  LogIn();
  PlayUntil([&] { return server->counts[Command::Login] == 1; });
  server->refusals.clear();
  AnswerAndCloseInOneFrameAfter(Command::Login, 2);
  EXPECT_THAT(ToastsUntilTheStartPage(),
              ElementsAre(Localization::FindTranslation("connection_lost")));
  EXPECT_FALSE(OverlayGroup()->Exists<NicknameWindow>());
  SignUp();
  log.TakeErrors();
}

// The configuration's answer and the close right behind it reach the game in one frame: the
// connection failed before the configuration was in, so it is told by the one dialog, not by the
// reboot's toast, and no login is sent on the closed connection.
TEST_F(LoginTest, AConfigurationAnsweredAndLostInOneFrameIsToldByTheDialog) {
  LogIn();
  AnswerAndCloseInOneFrameAfter(Command::ClientConfigGet, 1);
  bool isToasted = false;
  PlayUntil([&] {
    isToasted |= OverlayGroup()->Exists<UiToast>();
    return isToasted || Shown<DialogBox>();
  });
  ASSERT_FALSE(isToasted);
  ExpectDialog("connection_lost");
  EXPECT_THAT(ToastsUntilTheStartPage(), IsEmpty());
  EXPECT_EQ(server->counts[Command::Login], 0);
  log.TakeErrors();
}

TEST_F(LoginTest, TheRefusalDialogOutlastsALostConnectionUntilItIsPressed) {
  server->refusals[Command::Login] = 1001;
  LogIn();
  WaitFor<DialogBox>();
  server->Drop();
  PlayUntil([&] { return server->counts[Command::Login] == 5; });
  EXPECT_EQ(server->counts[Command::ServerSetting], 2);
  EXPECT_FALSE(OverlayGroup()->Exists<UiToast>());
  Press("DialogBox/Frame/Button");
  WaitFor<StartPage>();
  EXPECT_FALSE(OverlayGroup()->Exists<DialogBox>());
  log.TakeErrors();
}

TEST_F(LoginTest, BehindTheRefusalDialogAFailedReconnectIsTriedAgainUntilALoginGetsThrough) {
  server->refusals[Command::Login] = 1001;
  LogIn();
  WaitFor<DialogBox>();
  // Nothing listens on this address, so that each attempt fails to connect.
  Settings::SetString("Server_IP", "127.0.0.2");
  server->refusals.clear();
  server->Drop();
  Play(10);
  EXPECT_EQ(server->counts[Command::Login], 3);
  EXPECT_TRUE(OverlayGroup()->Exists<DialogBox>());

  Settings::SetString("Server_IP", "127.0.0.1");
  WaitFor<NicknameWindow>();
  Play(1);
  EXPECT_FALSE(OverlayGroup()->Exists<DialogBox>());
  EXPECT_FALSE(OverlayGroup()->Exists<UiToast>());
  EXPECT_EQ(server->counts[Command::Login], 4);
  log.TakeErrors();
}

TEST_F(LoginTest, AServerGoneAfterARefusalEndsInTheFailedConnectionsDialog) {
  server->refusals[Command::Login] = 1001;
  LogIn();
  PlayUntil([&] { return server->counts[Command::Login] == 1; });
  server.reset();
  ExpectDialog("connection_lost");
  WaitFor<StartPage>();
  EXPECT_FALSE(OverlayGroup()->Exists<UiToast>());
  log.TakeErrors();
}

TEST_F(LoginTest, ARebootAskedForDuringAnotherIsDroppedAndTheBarStartsEmpty) {
  SignUp();
  int reboots = 0;
  const ScopedDisposable counting(EventSystem::Subscribe<>(
      *Game::Events(), Events::GlobalEvents::Keys::OnSoftReboot, [&] { ++reboots; }));
  const Task<> first = Game::Instance()->SoftReboot();
  Play(0.1F);
  const Task<> second = Game::Instance()->SoftReboot();
  WaitFor<StartPage>();
  Play(3);
  EXPECT_TRUE(first.IsDone() && second.IsDone());
  EXPECT_EQ(reboots, 1);
  EXPECT_EQ(Shown<StartPage>()->Progress(), 0);
  EXPECT_EQ(OverlayGroup()->Count(), 1);

  LogIn();
  WaitFor<HomePage>();
  const Task<> later = Game::Instance()->SoftReboot();
  PlayUntil([&] { return later.IsDone(); });
  EXPECT_EQ(reboots, 2);
  WaitFor<StartPage>();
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

// A connection that closes before the configuration is in is told by the dialog, which keeps the
// loss to itself. When the game goes with the dialog up, the loss is left with the game: no reboot
// starts on a game that is being torn down.
TEST_F(LoginTest, AGameTornDownWithTheNoConnectionDialogUpLogsNoError) {
  server->drops = {Command::ClientConfigGet};
  LogIn();
  EXPECT_EQ(WaitFor<DialogBox>()->Content(), Localization::FindTranslation("connection_lost"));
  ASSERT_TRUE(Game::Connector()->isConnectionLoss);
  log.TakeErrors();
  runtime.reset();
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

// Past the stop time the same dialog's button quits the game, and the loss stays standing as the
// game is torn down.
TEST_F(LoginTest, AGameThatQuitsPastTheStopTimeAfterALostConnectionLogsNoError) {
  Settings::SetString("ServerStopTime", FormatDateTime(DateTimeNow() - 1h));
  server->drops = {Command::ClientConfigGet};
  LogIn();
  ExpectDialog("connection_stop");
  ASSERT_TRUE(Application::Instance().IsQuitRequested());
  ASSERT_TRUE(Game::Connector()->isConnectionLoss);
  log.TakeErrors();
  runtime.reset();
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(LoginTest, AnAddressThatGivesNoOutcomeFailsAfterTwelveSeconds) {
  Settings::SetString("Server_IP", "not an address");
  LogIn();
  Play(11.5F);
  EXPECT_FALSE(OverlayGroup()->Exists<DialogBox>());
  ExpectDialog("connection_lost");
  log.TakeErrors();
}

// However the connection fails before the login, refused, closed or silent, the player is told by
// the one dialog, and its button leads to the start page with nothing else.
TEST_F(LoginTest, EveryFailureBeforeTheLoginIsToldByTheOneDialogAndNoToast) {
  for (const Command command : {Command::ServerSetting, Command::ClientConfigGet}) {
    for (const std::string_view way : {"refused", "closed", "silent"}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(command) << " " << way);
      server->refusals.clear();
      server->drops.clear();
      server->silences.clear();
      if (way == "refused") server->refusals = {{command, 1103}};
      if (way == "closed") server->drops = {command};
      if (way == "silent") server->silences = {command};
      LogIn();
      bool isToasted = false;
      PlayUntil([&] {
        isToasted |= OverlayGroup()->Exists<UiToast>();
        return static_cast<bool>(Shown<DialogBox>());
      });
      EXPECT_FALSE(isToasted);
      ExpectDialog("connection_lost");
      EXPECT_THAT(ToastsUntilTheStartPage(), IsEmpty());
      EXPECT_FALSE(Settings::HasKey("ServerStopTime"));
      EXPECT_FALSE(Application::Instance().IsQuitRequested());
    }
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

// The service gives its token only when the test lets it, and never answers the check.
TEST_F(LoginTest, TheNameIsCheckedWhileTheWindowDrawsOnAndGoesOnTrimmedFiveSecondsAfterThePress) {
  GatedCensor censor(assets.Path() / "certificate.pem");
  LogIn();
  const Ref<NicknameWindow> window = WaitFor<NicknameWindow>();
  window->SetSpeciesName("  Kelp Eel ");
  Press("Frame/Confirm");
  const auto pressedAt = Time::SteadyNow();
  const auto playUntil = [&](std::chrono::milliseconds time) {
    PlayUntil([&] { return Time::SteadyNow() - pressedAt >= time; });
  };
  ASSERT_TRUE(censor.token.AwaitArrivals(1));

  playUntil(4500ms);
  EXPECT_TRUE(window->IsChecking());
  EXPECT_EQ(TextAt("SignInNicknameWindow/Frame/Confirm/Label"), "Checking…");
  Press("Frame/Confirm");
  window->OnBtnSureClick();
  censor.token.Open();
  ASSERT_TRUE(censor.check.AwaitArrivals(1));

  playUntil(4900ms);
  EXPECT_FALSE(window->IsDone());
  PlayUntil([&] { return window->IsDone(); });
  EXPECT_THAT(Time::SteadyNow() - pressedAt, AllOf(Ge(5000ms), Lt(5100ms)));
  WaitFor<HomePage>();
  Play(0.5F);
  EXPECT_EQ(TextAt("Account/Nickname"), "Kelp Eel");
  EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("no answer within 5 s")));
  EXPECT_EQ(censor.token.Arrivals(), 1);
  EXPECT_EQ(censor.check.Arrivals(), 1);
}

// The service holds the check until the player has closed the window.
TEST_F(LoginTest, ClosingTheEditWindowDuringTheCheckGivesItUpAndKeepsTheName) {
  GatedCensor censor(assets.Path() / "certificate.pem");
  censor.token.Open();
  SignUp();
  const std::string name = Game::Cache()->accountInfo.accountName;
  const int renames = server->counts[Command::NameChange];
  Press("HomePage/Account");
  const Ref<NicknameWindow> window = WaitFor<NicknameWindow>();
  window->SetSpeciesName("Selkie");
  Press("Frame/Confirm");
  ASSERT_TRUE(censor.check.AwaitArrivals(1));

  Press("Frame/Close");
  EXPECT_FALSE(window->IsChecking());
  censor.check.Open();
  PlayUntil([&] { return !window; });
  Play(1);
  EXPECT_EQ(server->counts[Command::NameChange], renames);
  EXPECT_EQ(Game::Cache()->accountInfo.accountName, name);
  EXPECT_EQ(TextAt("Account/Nickname"), name);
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

std::vector<char32_t> CharactersOf(const std::string& text) {
  std::vector<char32_t> characters;
  const std::u16string units = ToUtf16(text);
  for (std::size_t at = 0; at < units.size(); ++at) {
    const bool isPair = units[at] >= 0xD800 && units[at] < 0xDC00 && at + 1 < units.size();
    characters.push_back(isPair ? 0x10000 + ((units[at] - 0xD800) << 10) + (units[at + 1] - 0xDC00)
                                : units[at]);
    at += isPair ? 1 : 0;
  }
  return characters;
}

TEST_F(NameFilterTest, TypingStopsAtSixteenWithWideCharactersCountingTwice) {
  struct Case {
    std::string text;
    char32_t added;
    bool isAccepted;
  };
  for (const auto& [text, added, isAccepted] : std::vector<Case>{{"一二三四五六七八", U'a', false},
                                                                 {"一二三四五六七Ａ", U'a', false},
                                                                 {"abcdefghijklmno", U'鱼', true},
                                                                 {"", U'*', true},
                                                                 {"", U'\\', false},
                                                                 {"", U'!', false},
                                                                 {"", U'（', false},
                                                                 {"", U'\U0001F41F', true}}) {
    EXPECT_EQ(NicknameWindow::OnValidateInput(text, 0, added) != 0, isAccepted)
        << text << static_cast<int>(added);
  }
}

/// The name goes in one character at a time, as it is typed, and is confirmed trimmed.
TEST_F(NameFilterTest, OnlyNamesThatTheServerStoresCanBeTypedAndConfirmed) {
  for (const auto& [name, isShowable] : Testing::kNameCases) {
    std::string typed;
    bool isWhole = true;
    for (const char32_t character : CharactersOf(name)) {
      const auto end = static_cast<int>(ToUtf16(typed).size());
      const std::string added = ToUtf8(ToUtf16(character));
      const bool isAccepted = NicknameWindow::OnValidateInput(typed, end, character) != 0 &&
                              NicknameWindow::OnValidateEntry(typed, end, added);
      isWhole = isWhole && isAccepted;
      if (isAccepted) typed += added;
    }
    EXPECT_EQ(isWhole && NameFilter::IsShowable(Trim(typed)), isShowable) << name;
  }
  EXPECT_FALSE(NicknameWindow::OnValidateEntry("\U0001F468\u200D\U0001F467", 2, "a"))
      << "It would part a joiner from the emoji before it";
}

// In the window itself: edits in the middle, whole emoji, and an old name that holds a character
// refused since.
TEST_F(LoginTest, TheNameIsEditedAWholeCharacterAtATimeAnywhereInIt) {
  const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
  const std::string coder = "\U0001F469\U0001F3FD\u200D\U0001F4BB";
  LogIn();
  const Ref<NicknameWindow> window = WaitFor<NicknameWindow>();
  window->SetSpeciesName("AB");
  Press("Frame/Name");
  const auto hit = [&](Key key) { player.Hit(key); };
  hit(Key::End);
  hit(Key::Left);
  player.Type(family);
  EXPECT_EQ(window->SpeciesName(), "A" + family + "B") << "Composed as one";
  SetClipboardText(coder);
  hit(Key::Paste);
  EXPECT_EQ(window->SpeciesName(), "A" + family + coder + "B") << "Pasted as one";
  player.Type("\u200D");
  player.Type("a\u200Db");
  EXPECT_EQ(window->SpeciesName(), "A" + family + coder + "B") << "A joiner before a letter";

  hit(Key::Left);
  hit(Key::Backspace);
  EXPECT_EQ(window->SpeciesName(), "A" + coder + "B") << "A whole emoji goes";
  hit(Key::Right);
  hit(Key::Backspace);
  player.Type("x");
  EXPECT_EQ(window->SpeciesName(), "AxB");

  window->SetSpeciesName("Ann\u2060");
  hit(Key::Home);
  player.Type("\u2060");
  player.Type("K");
  hit(Key::End);
  player.Type("a");
  EXPECT_EQ(window->SpeciesName(), "KAnn\u2060a") << "Typing goes on, but adds nothing refused";
  hit(Key::Left);
  hit(Key::Backspace);
  Press("Frame/Confirm");
  WaitFor<HomePage>();
  Play(0.5F);
  EXPECT_EQ(TextAt("Account/Nickname"), "KAnna");
}

}  // namespace
}  // namespace Ovanta::UI
