#include <chrono>

#include "tests/drive/plays/play_test.h"

namespace Drive {
namespace {

using Clock = std::chrono::steady_clock;
using testing::AllOf;
using testing::Gt;
using testing::HasSubstr;
using testing::Lt;
using testing::Not;

constexpr int kServerSettingsRequest = 1013;
constexpr int kLoginRequest = 1001;

class LivenessTest : public PlayTest {
 protected:
  LivenessTest() { Serve(300, kImmortal); }

  /// Plays `before`, has the server fall silent with `fallSilent`, and plays `after` once the game
  /// has given up, told the player by `toldBy` and started over. Returns the seconds from the
  /// silence to the telling.
  double GiveUpBetween(const std::string& before, const std::function<void()>& fallSilent,
                       const std::string& after, const std::string& toldBy = "UiToast") {
    std::vector<Clock::time_point> signals;
    onSignal = [&] {
      signals.push_back(Clock::now());
      if (signals.size() == 1 && fallSilent) fallSilent();
    };
    expectedErrors = kErrorsOfALoss;
    // The dialog's button leads back to the start page, whose texts are printed again.
    const std::string pressed =
        toldBy == "DialogBox"
            ? "press OnBtnCompleteClick\n gone DialogBox\n wait StartPage\n sleep 1\n texts\n"
            : "";
    shown = Play(before + Signal() + "wait " + toldBy + " 30\n" + Signal() + "texts\n" + pressed +
                 after);
    EXPECT_THAT(shown, HasSubstr("No connection to the server"));
    if (signals.size() != 2) {
      ADD_FAILURE() << "The game never gave up";
      return 0;
    }
    return std::chrono::duration<double>(signals[1] - signals[0]).count();
  }

  std::string shown;
};

/// Fifteen seconds of silence, and a reboot that takes no more than a few frames.
const auto kAfterASilence = AllOf(Gt(14.5), Lt(20.0));

// Before the login, a connection that closes or falls silent has failed as one never made, and is
// told by the same dialog.
TEST_F(LivenessTest, AServerThatFallsSilentOrClosesBeforeTheLoginIsToldByTheDialog) {
  const auto toldOnce = [this] {
    const std::string told = "No connection to the server";
    EXPECT_EQ(shown.find(told), shown.rfind(told)) << "a toast followed the dialog";
  };
  proxy->MuteAt(kServerSettingsRequest);
  EXPECT_THAT(GiveUpBetween(kLogIn, {}, kLogIn + kAcceptNickname, "DialogBox"), kAfterASilence);
  toldOnce();
  // The account has its name by now.
  proxy->CutAt(kServerSettingsRequest);
  EXPECT_THAT(GiveUpBetween(kLogIn, {}, kLogIn + "wait HomePage 30\n", "DialogBox"), Lt(5.0));
  toldOnce();
}

TEST_F(LivenessTest, AServerThatFallsSilentInPlayIsGivenUp) {
  const std::string toPlay = kLogIn + kAcceptNickname + kOpenEditor + kConfirmDesign + kReachPlay;
  EXPECT_THAT(
      GiveUpBetween(toPlay, [this] { proxy->Mute(); }, kLogIn + kReachPlay), kAfterASilence);
}

// The bound is where the first ping would go; no step of the heartbeat may come into it.
TEST_F(LivenessTest, AServerThatClosesInPlayIsLeftAtOnce) {
  const std::string toPlay = kLogIn + kAcceptNickname + kOpenEditor + kConfirmDesign + kReachPlay;
  EXPECT_THAT(GiveUpBetween(toPlay, [this] { proxy->Cut(); }, kLogIn + kReachPlay), Lt(5.0));
  EXPECT_THAT(shown, Not(HasSubstr("[Heart Beat][10秒] Timeout")));
}

TEST_F(LivenessTest, AnAnswerThatFindsNoRequestIsWaitedForAsLongAsASilence) {
  proxy->Mistoken(kLoginRequest);
  EXPECT_THAT(GiveUpBetween(kLogIn, {}, kLogIn + kAcceptNickname), kAfterASilence);
  EXPECT_EQ(proxy->PendingFaults(), 0);
}

TEST_F(LivenessTest, ALoginTooLongToSendIsRefusedWithoutWaiting) {
  // An id that no frame can carry: each login fails at once, as a refusal that the player is told.
  folder.Write("game/device-id", std::string(20 << 20, 'x'));
  expectedErrors =
      R"(buff length not enough send\[20971616\]>\[102400\]|data\.type =\[1001\]|错误码:11)";
  const std::string toldOfRefusal = "wait DialogBox 30\n texts\n";
  const std::string shown =
      Play(kLogIn + toldOfRefusal + "press OnBtnCompleteClick\n gone DialogBox\n" + kLogIn +
           toldOfRefusal);
  EXPECT_THAT(shown, HasSubstr("(code 11)"));
  // Far sooner than the silence that a login sent and never answered would wait for. Reading and
  // packing 20 MB takes about a second under the sanitizers on a loaded machine.
  EXPECT_LT(TimeOfLine(shown, "错误码:11") - TimeOfLine(shown, "正在登陆"), 5);
}

}  // namespace
}  // namespace Drive
