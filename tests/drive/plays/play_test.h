/// The fixture of the tests that play the real game against a real server, and the stretches of
/// script that they share.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "tests/drive/plays/fault_proxy.h"
#include "tests/drive/plays/process.h"
#include "tests/support/temp_folder.h"

namespace Drive {

inline const std::string kLogIn = R"(
  wait StartPage 60
  press OnLoginWithZarvo
)";

inline const std::string kAcceptNickname = R"(
  wait SignInNicknameWindow
  press OnBtnSureClick
  wait HomePage
  gone SignInNicknameWindow
  gone StartPage
)";

inline const std::string kOpenEditor = R"(
  press OnBtnSurviveModeClick
  wait EditorPanel
  gone HomePage
)";

inline const std::string kConfirmDesign = R"(
  press OnConfirmButtonClick
  gone EditorPanel
)";

inline const std::string kReachPlay = R"(
  wait GamingPanel 60
  press OnFocusTargetChange
)";

inline const std::string kOpenReedit = R"(
  press OnReeditBodyButtonClick
  wait EditorPanel
  gone GamingPanel
)";

inline const std::string kLeaveSummary = R"(
  wait SummaryPage 90
  texts
  press OnBtnCompleteClick
  wait HomePage
)";

/// Drags a part from the catalogue to a point of the window.
std::string DragPart(const std::string& part, const std::string& to);

/// Game numbers under which nobody dies, and under which a species without a mouth soon does.
inline const std::string kImmortal = R"({"health": {"ibase": 100000}})";
inline const std::string kHungry = R"({"consume": {"ibase": 10}, "energy": {"healthRate": 2}})";

/// What a lost connection logs: the connection's own lines, the requests that it ends, and those
/// that the game asks to send before its reboot, which find no connection. A regular expression.
inline const std::string kErrorsOfALoss =
    R"(\[Socket\]|错误码:30|失败原因:\[TcpSession not connected|发送失败 data\.type)";

/// Seconds since midnight, from the first line of the game's log that matches `pattern`.
double TimeOfLine(const std::string& output, const std::string& pattern);

class PlayTest : public testing::Test {
 protected:
  PlayTest();
  /// Fails the test unless the server stops cleanly, having written nothing but where it listens.
  ~PlayTest() override;

  /// Starts the server, with seasons of that length, behind the proxy. Unless it is the device's
  /// first start, the tutorials and the editor's help count as seen.
  void Serve(int seasonSeconds, const std::string& gameNumbers, bool isFirstStart = false);

  /// Plays a script to its end, and returns what the game printed. A failed step, a sanitizer's
  /// report and an error in the log that `expectedErrors` does not match each fail the test.
  std::string Play(const std::string& script);
  /// The same for a script whose game should end with that status.
  std::string Run(const std::string& script, int expectedStatus);
  /// Kills the game when the script reaches `Signal()`.
  void PlayUntilKilled(const std::string& script);

  /// The step that calls `onSignal`.
  std::string Signal() const { return "shot " + SignalFile().string() + "\n"; }

  std::function<void()> onSignal;
  /// A regular expression.
  std::string expectedErrors = "^$";
  Testing::TempFolder folder;
  std::optional<Process> server;
  std::optional<FaultProxy> proxy;

 private:
  std::filesystem::path SignalFile() const { return folder.Path() / "signal.png"; }

  std::optional<Process> _game;
};

}  // namespace Drive
