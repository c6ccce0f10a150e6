/*
 * Runs scripts against a served game to test the player itself: a failed step is reported and ends
 * the script, and typed text reaches the field under the pointer.
 */
#include "tests/drive/plays/play_test.h"

namespace Drive {
namespace {

using DriverTest = PlayTest;

TEST_F(DriverTest, AFailedStepEndsTheScriptWithItsLineAndTheOpenViews) {
  Serve(300, kImmortal);
  const struct {
    std::string steps;
    std::string complaint;
  } cases[] = {
      {"press OnNoSuchHandler",
       R"(Line 4, "press OnNoSuchHandler": No visible control is wired to OnNoSuchHandler)"},
      {"press OnBtnSettingsClick\n wait GameSettingWindow\n press OnLoginWithZarvo",
       R"(Line 6, "press OnLoginWithZarvo": [A-Za-z]+ is covered by GameSettingWindow)"},
      {"wait HomePage 0.5", R"(Line 4, "wait HomePage 0.5": The time is up)"},
      {"jump", R"(Line 4, "jump": There is no such step)"},
  };
  const std::filesystem::path shot = folder.Path() / "after.png";
  for (const auto& [steps, complaint] : cases) {
    SCOPED_TRACE(steps);
    const std::string output =
        Run("wait StartPage 60\n# Neither this nor the empty line counts.\n\n" + steps + "\nshot " +
                shot.string() + "\n",
            1);
    EXPECT_THAT(output, testing::ContainsRegex(complaint + "[^\n]*\nOpen views:[^\n]* StartPage"));
    EXPECT_FALSE(std::filesystem::exists(shot)) << "The script went on";
  }
}

TEST_F(DriverTest, TypedTextGoesIntoTheFieldOfTheName) {
  Serve(300, kImmortal);
  const std::string shown = Play(kLogIn + R"(
      wait SignInNicknameWindow
      point SignInNicknameWindow/Frame/Name
      down
      up
      type Qzx
      key Backspace
      texts
    )");
  // "Qzx" less one Backspace is "Qz", and the line break shows that nothing follows it.
  EXPECT_THAT(shown, testing::HasSubstr("Qz\n")) << "After the suggested name, less the x";
}

}  // namespace
}  // namespace Drive
