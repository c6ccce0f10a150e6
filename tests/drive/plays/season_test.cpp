/*
 * Plays whole seasons by script, from the login to the summary, and checks the texts that the game
 * printed and the events in its analytics file. A test calls Serve once and then plays; a second
 * Play starts a new game against the same server and data folder, which is how rejoining and a
 * summary left waiting are tested. The season's length is chosen to suit the waits in the script.
 */
#include <regex>

#include <fmt/core.h>

#include "engine/system/files.h"
#include "tests/drive/plays/play_test.h"

namespace Drive {
namespace {

using testing::HasSubstr;

const std::string kMouth = DragPart("zui1", "0.5 0.38");
const std::string kEyes = DragPart("eye", "0.45 0.46");
const std::string kFeelers = DragPart("chujiao", "0.37 0.55");

using SeasonTest = PlayTest;

TEST_F(SeasonTest, ANewPlayerPlaysSurvivalAndEvolves) {
  // The summary has to come within the 90 seconds that kLeaveSummary waits, yet the season must
  // leave time for both visits to the editor.
  Serve(60, kImmortal, /*isFirstStart=*/true);
  // The newline in front ends a step that the script before it left open, such as the wait for
  // UiPreparationAreaPage.
  const auto dismiss = [](const std::string& view) {
    return "\nwait " + view + " 60\n press OnBtnCloseClick\n gone " + view + "\n";
  };
  std::string script = kLogIn + kAcceptNickname + dismiss("TutoHome");
  script +=
      kOpenEditor + dismiss("EditPanelHelperPage") + kMouth + kEyes + "texts" + kConfirmDesign;
  script += "wait UiPreparationAreaPage" + dismiss("TutoPool") + kReachPlay;
  script += kOpenReedit + kFeelers + kConfirmDesign + kReachPlay;
  // The editor now starts from the body that the server has stored.
  script += kOpenReedit + "texts\n press OnCancelButtonClick" + kReachPlay + kLeaveSummary;

  const std::string shown = Play(script);
  // The newlines make the whole printed line match, so 1210/300 would not do.
  EXPECT_THAT(shown, HasSubstr("\n210/300\n")) << "A mouth and a pair of eyes cost 90";
  EXPECT_THAT(shown, HasSubstr("\n1.1\nSpeed\n")) << "The feelers add to a speed of 0.9";
  EXPECT_THAT(shown, HasSubstr("\nThe whole season\n"));
  EXPECT_THAT(
      Engine::ReadFile(folder.Path() / "game/analytics.jsonl"),
      AllOf(HasSubstr("register"), HasSubstr("survival_start"), HasSubstr("survival_result")));
}

TEST_F(SeasonTest, ABattleStartsWithItsBudget) {
  Serve(12, kImmortal);
  const std::string shown = Play(kLogIn + kAcceptNickname + R"(
      press OnBtnBattleModeClick
      wait EditorPanelDna
      texts
      press OnBtnCompleteClick
      gone EditorPanelDna
    )" + DragPart("zui2", "0.5 0.38") +
                                 "texts" + kConfirmDesign + kReachPlay + kLeaveSummary);
  std::smatch budget;
  ASSERT_TRUE(std::regex_search(shown, budget, std::regex("\nYour DNA\n([0-9]+)\n"))) << shown;
  // The budget is read from the output rather than fixed here; with 400, the check below would
  // look for 310/400.
  const int dna = std::stoi(budget.str(1));
  EXPECT_GT(dna, 300) << "More than a survival season's";
  EXPECT_THAT(shown, HasSubstr(fmt::format("\n{}/{}\n", dna - 90, dna))) << "A mouth costs 90";
  EXPECT_THAT(Engine::ReadFile(folder.Path() / "game/analytics.jsonl"), HasSubstr("brawl_result"));
}

TEST_F(SeasonTest, AnExtinctPlayerSpectatesLeavesAndExitsTheNextTime) {
  Serve(300, kHungry);
  // No mouth is placed, so under kHungry the species dies out. The stretch starts at the home
  // page, which is where kLeaveSummary ends, so it can be played twice.
  const std::string dieOut = kOpenEditor + kConfirmDesign + "wait ExtinctWindow 90\n";
  const std::string shown =
      Play(kLogIn + kAcceptNickname + dieOut + R"(
      press OnBtnSpectateClick
      gone ExtinctWindow
      sleep 1
      press OnBtnQuitSpectateClick)" +
           kLeaveSummary + "gone SummaryPage" + dieOut + "press OnBtnExitClick" + kLeaveSummary);
  EXPECT_THAT(shown, HasSubstr("Extinct"));
}

TEST_F(SeasonTest, AKilledGameRejoins) {
  Serve(300, kImmortal);
  PlayUntilKilled(kLogIn + kAcceptNickname + kOpenEditor + kMouth + kConfirmDesign + kReachPlay);
  // The script has no editor step: the login itself must lead back into the running season.
  Play(kLogIn + kReachPlay);
}

TEST_F(SeasonTest, ASummaryWaitsForTheNextLoginAndIsShownOnce) {
  Serve(6, kImmortal);
  Play(kLogIn + kAcceptNickname + kOpenEditor + kConfirmDesign + "wait UiPreparationAreaPage");
  // Ten seconds cover the two waits of 2 that Serve configures and the season of 6, so it is over
  // before this login.
  Play("sleep 10" + kLogIn + kLeaveSummary);
  Play(kLogIn + "wait HomePage");
}

}  // namespace
}  // namespace Drive
