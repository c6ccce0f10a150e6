#include "tests/drive/plays/play_test.h"

namespace Drive {
namespace {

constexpr int kLoginRequest = 1001;
constexpr int kUploadRequest = 1006;
constexpr int kSummaryRequest = 1010;
constexpr int kNameRequest = 1014;

const std::string kToEditor = kLogIn + kAcceptNickname + kOpenEditor;
const std::string kToPlay = kToEditor + kConfirmDesign + kReachPlay;

/// The game reads a closed socket at once; the patience is for a loaded machine.
const std::string kStartOver = "wait UiToast 90\n texts" + kLogIn;

class FaultTest : public PlayTest {
 protected:
  /// Cuts the connection between two stretches of script; the second starts after a new login.
  /// `errorsOfTheCut` are those that the requests it cuts short may bring, depending on when it
  /// comes.
  void CutBetween(const std::string& before, const std::string& after,
                  const std::string& errorsOfTheCut = "") {
    Serve(300, kImmortal);
    onSignal = [this] { proxy->Cut(); };
    PlayThroughLoss(before + "\n" + Signal() + kStartOver + after, errorsOfTheCut);
  }

  void PlayThroughLoss(const std::string& script, const std::string& errorsOfTheCut = "") {
    expectedErrors = kErrorsOfALoss + (errorsOfTheCut.empty() ? "" : "|" + errorsOfTheCut);
    const std::string shown = Play(script);
    EXPECT_THAT(shown, testing::HasSubstr("No connection to the server"));
    // A request that the loss ends is no refusal, and the reboot alone speaks of it.
    for (const char* refusal : {"not accept", "was not accepted"}) {
      EXPECT_THAT(shown, testing::Not(testing::HasSubstr(refusal)));
    }
  }
};

TEST_F(FaultTest, CutInTheLogin) {
  Serve(300, kImmortal);
  proxy->CutAt(kLoginRequest);
  PlayThroughLoss(kLogIn + kStartOver + kAcceptNickname + kOpenEditor + kConfirmDesign +
                  kReachPlay);
}

TEST_F(FaultTest, CutInTheEditor) {
  CutBetween(kToEditor,
             "wait HomePage\n gone StartPage" + kOpenEditor + kConfirmDesign + kReachPlay);
}

TEST_F(FaultTest, CutInThePreparation) {
  // The season starts two seconds after the page opens. On a loaded machine the cut can come
  // after that, and cut short the stream's switch and the fetches of the players and their
  // bodies, which say so: a cut at the switch itself shows them all.
  CutBetween(kToEditor + kConfirmDesign + "wait UiPreparationAreaPage", kReachPlay,
             "获取.*失败|开启同步推流失败");
}

// Creatures that come into view have their players and bodies fetched, and a cut that ends those
// fetches is told by the reboot alone.
TEST_F(FaultTest, CutInPlay) { CutBetween(kToPlay, kReachPlay); }

TEST_F(FaultTest, CutInAReedit) {
  CutBetween(kToPlay + kOpenReedit, kReachPlay + kOpenReedit + kConfirmDesign + kReachPlay);
}

TEST_F(FaultTest, CutAtTheFirstNickname) {
  Serve(300, kImmortal);
  proxy->CutAt(kNameRequest);
  // A second after the press, a refusal's toast would be up beside the reboot's.
  PlayThroughLoss(kLogIn + "wait SignInNicknameWindow\n press OnBtnSureClick\n sleep 1\n" +
                  kStartOver + kAcceptNickname);
}

TEST_F(FaultTest, CutAtTheUpload) {
  Serve(300, kImmortal);
  proxy->CutAt(kUploadRequest);
  PlayThroughLoss(kToPlay + kOpenReedit + DragPart("zui1", "0.5 0.38") + kConfirmDesign +
                  "sleep 1\n" + kStartOver + kReachPlay);
}

TEST_F(FaultTest, CutAtTheSummary) {
  Serve(8, kImmortal);
  proxy->CutAt(kSummaryRequest);
  PlayThroughLoss(kToPlay + kStartOver + kLeaveSummary + "gone SummaryPage" + kOpenEditor +
                  kConfirmDesign + kReachPlay);
}

TEST_F(FaultTest, EveryRequestIsRefusedOnce) {
  Serve(60, kImmortal);
  // All but the two requests that the game never sends.
  for (const int command :
       {1001, 1002, 1004, 1005, 1006, 1007, 1008, 1010, 1011, 1012, 1013, 1014, 1015}) {
    proxy->Refuse(command);
  }
  expectedErrors = "1999|获取.*失败|开启同步推流失败";
  const std::string dismissDialog = "wait DialogBox\n press OnBtnCompleteClick\n gone DialogBox";
  const std::string readToast = "wait UiToast 60\n gone UiToast\n";

  // The server's time, the configuration, the login, the nickname and the account.
  std::string script =
      kLogIn + dismissDialog + kLogIn + dismissDialog + kLogIn + kAcceptNickname + readToast;
  // The join; then the season, a member, a body and the stream.
  script += kOpenEditor + kConfirmDesign + readToast + kOpenEditor + kConfirmDesign;
  // That takes a rejoin, by an account that still has no name.
  script += kLogIn + "wait SignInNicknameWindow\n press OnBtnSureClick" + kReachPlay;
  // The upload, and the summary, which is then still there at the next login.
  script +=
      kOpenReedit + DragPart("zui1", "0.5 0.38") + kConfirmDesign + kReachPlay + "wait HomePage 90";
  Play(script);

  // Its acknowledgement.
  Play(kLogIn + kLeaveSummary + "gone SummaryPage" + kOpenEditor + kConfirmDesign + kReachPlay);
  EXPECT_EQ(proxy->PendingFaults(), 0);
}

}  // namespace
}  // namespace Drive
