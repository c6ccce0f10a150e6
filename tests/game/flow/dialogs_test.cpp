/*
 * Opens dialogs, toasts and small widgets on the overlay group and checks their text, their
 * lifetime and their answer to clicks. Views are opened through the group or by their own static
 * calls, while single widgets are spawned from JSON under the same group. Awaiting an opening
 * gives a reference that turns false once the view is destroyed, and several tests use that to see
 * it close. Lifetimes are bracketed by stepping to just before and just after the expected end.
 */
#include "engine/core/application.h"
#include "engine/localization/localize.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "game/flow/dialogs/dialog_box.h"
#include "game/flow/dialogs/dna_tip_toast.h"
#include "game/flow/dialogs/new_attach_unlock_tip.h"
#include "game/flow/dialogs/ui_toast.h"
#include "game/flow/widgets/click_trigger.h"
#include "game/flow/widgets/control_followers.h"
#include "game/flow/widgets/countdown_label.h"
#include "game/flow/widgets/localization_parameter_set.h"
#include "tests/game/support/game_test.h"
#include "tests/support/player.h"
#include "toolkit/ui/binding/boxed.h"

namespace Ovanta::UI {
namespace {

using namespace std::chrono_literals;

class DialogsTest : public Testing::GameTest {
 protected:
  // Spawns under the overlay, so a "fill" rect covers the overlay's area and receives the player's
  // clicks.
  Ref<SceneObject> Show(std::string_view json) { return Spawn(json, overlay->GetTransform()); }

  Ref<UiGroup> overlay = OverlayGroup();
  Testing::Player player{*runtime};
};

TEST_F(DialogsTest, ADialogCompletesOnItsButtonAndStaysOpen) {
  const Ref<DialogBox> dialog = Await(overlay->Open<DialogBox>());
  EXPECT_EQ(dialog->BtnText(), Localization::Translate("dialog_ok"));
  EXPECT_FALSE(dialog->IsDone());
  player.Click("DialogBox/Frame/Button");
  StepSeconds(1);
  // The dialog is still read here, a second after its button was clicked: completing ends the wait
  // for it, not the view.
  EXPECT_TRUE(dialog->IsDone());
}

TEST_F(DialogsTest, AViewOpenedUntilATokenEndsWithItOrNeverAppears) {
  // With 0 the token is cancelled before a single frame has run, with 2 soon after the start, and
  // with 30 much later.
  for (const int frames : {0, 2, 30}) {
    const CancellationSource source;
    OpenUntil<DialogBox>(source.Token()).Forget();
    Step(frames);
    source.Cancel();
    StepSeconds(1);
    EXPECT_EQ(overlay->Count(), 0) << frames;
  }
}

TEST_F(DialogsTest, TheRebootClosesEveryViewAndExplainsOnlyALostConnection) {
  for (const std::string reason : {"", "other", "connection_slow", "connection_lost"}) {
    const Ref<DialogBox> dialog = Await(overlay->Open<DialogBox>());
    Await(Game::Instance()->SoftReboot(reason));
    Step(2);
    // The reference was taken before the reboot, so it turns false only if this very dialog is
    // gone.
    EXPECT_FALSE(dialog);
    // The empty reason and "other" lack the prefix and must leave no toast.
    const bool isTold = reason.starts_with("connection_");
    EXPECT_EQ(overlay->Exists<UiToast>(), isTold) << reason;
    if (isTold) EXPECT_EQ(overlay->Find<UiToast>()->Content(), Localization::Translate(reason));
    // The toast of this round has to be gone before the next, or Find could return it in place of
    // the one for "connection_lost". Six seconds are enough, as the checks after the loop put the
    // end of a toast between 4.5 and 5.5 seconds.
    if (reason == "connection_slow") StepSeconds(6);
  }
  EXPECT_EQ(overlay->Find<UiToast>()->Content(), Localization::Translate("connection_lost"));
  StepSeconds(4.5F);
  EXPECT_TRUE(overlay->Exists<UiToast>());
  StepSeconds(1);
  EXPECT_FALSE(overlay->Exists<UiToast>());
}

// As when the server beside the game is stopped with it: the connection goes in the same moment
// as the window, and the reboot that it starts meets a scene that is being torn down.
TEST_F(DialogsTest, ARebootThatTheGameQuitsInTheMiddleOfIsNoError) {
  Await(overlay->Open<DialogBox>());
  const Task<> reboot = Game::Instance()->SoftReboot("connection_lost");
  Step();
  // If the reboot were already over, quitting would interrupt nothing and the test would prove
  // nothing.
  ASSERT_FALSE(reboot.IsDone());
  Engine::Application::Instance().Quit();
  runtime.reset();
  EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
  // What broke it is still told, should it be a real fault.
  EXPECT_THAT(log.TakeInfos(),
              testing::Contains(testing::MatchesRegex(".*in the middle of a soft reboot: .+")));
}

TEST_F(DialogsTest, DnaToastsRiseFromTheirOwnPointsAndClose) {
  DnaTipToast::ShowAtScreenPosition({100, 200}, 0);
  DnaTipToast::ShowAtWorldPosition({}, -7);
  Step(2);
  const auto toasts = overlay->GetSceneObject().GetComponentsInChildren<DnaTipToast>();
  ASSERT_EQ(toasts.size(), 2);
  // Zero carries a plus sign and the colour of a gain.
  EXPECT_EQ(toasts[0]->label->text, "+0");
  EXPECT_EQ(toasts[0]->label->color, Color(0, 1, 0, 1));
  EXPECT_EQ(toasts[1]->label->text, "-7");
  // Sub shows its own amount and does not add it up: after -7, Sub(5) reads "-5" and not "-12".
  EXPECT_EQ(toasts[1]->Sub(5).label->text, "-5");
  StepSeconds(0.5F);
  // Only the height changes: x stays at 100 while y climbs from 200 past 220 in half a second.
  EXPECT_NEAR(toasts[0]->labelTransform->Position().x, 100, 0.1);
  EXPECT_GT(toasts[0]->labelTransform->Position().y, 220);
  EXPECT_NEAR(toasts[1]->labelTransform->Position().x, 270, 0.1);
  StepSeconds(1.5F);
  EXPECT_EQ(overlay->Count(), 0);
}

TEST_F(DialogsTest, TheUnlockTipShowsAnIconForEachPartForTwoSeconds) {
  using Names = std::vector<std::string>;
  const auto tip = Await(overlay->Open<NewAttachUnlockTip, Names>(Names{"qi", "unknown"}));
  const auto icons =
      tip->GetTransform().Find("Frame/Row")->GetSceneObject().GetComponentsInChildren<Image>();
  // The name without a picture still gets its icon, with a null sprite, so the row has one icon
  // per name.
  ASSERT_EQ(icons.size(), 2);
  EXPECT_NE(icons[0]->sprite, nullptr);
  EXPECT_EQ(icons[1]->sprite, nullptr);
  StepSeconds(2.2F);
  EXPECT_FALSE(tip);
}

TEST_F(DialogsTest, ACountdownDropsLargerUnitsAndTheSign) {
  using enum CountdownLabel::Style;
  const auto label = Show(R"({"rect": "center", "Text": {}, "CountdownLabel": {}})")
                         ->GetComponent<CountdownLabel>();
  label->Reset();
  // 3907 s is 1 h 5 min 7 s. Minutes drops the hour and gives "05:07", Seconds keeps "07" alone,
  // and -7 s reads like 7 s. The first row spells out the tuple so that the braced rows can take
  // its type.
  for (const auto& [style, time, text] : {std::tuple(Minutes, 3907s, "05:07"),
                                          {Minutes, -7s, "00:07"},
                                          {Hour, 3907s, "01:05:07"},
                                          {Seconds, 3907s, "07"},
                                          {General, 0s, "time out"}}) {
    label->style = style;
    label->SetTime(time);
    EXPECT_EQ(label->target->text, text);
  }
}

TEST_F(DialogsTest, ABoundParameterIsFormattedIntoTheTranslation) {
  AddAsset("Localization/" + Localization::CurrentLanguage() + "/test.json",
           R"({"speed": "{[VALUE]} knots{[OTHER]}"})");
  const auto object = Show(
      R"({"rect": "center", "Text": {}, "Localize": {"term": "speed"}, "LocalizationParameterSet": {}})");
  const auto parameter = object->GetComponent<LocalizationParameterSet>();
  parameter->AcceptArg(Boxed(std::string("fmt_float(F1)")));
  // The call names its base because the set tracks a float and an int separately. F1 rounds 2.27
  // to "2.3", the int 4 below stays without decimals, and the unbound OTHER leaves no text behind.
  parameter->ValueTracker<float>::SetTrackingValue(2.27F);
  EXPECT_EQ(object->GetComponent<Text>()->text, "2.3 knots");
  parameter->ValueTracker<int>::SetTrackingValue(4);
  EXPECT_EQ(object->GetComponent<Text>()->text, "4 knots");
}

TEST_F(DialogsTest, EveryThirdClickOnAnInvisibleAreaTriggers) {
  const auto area = Show(R"({"rect": "fill", "InvisibleGraphicArea": {}, "ClickTrigger": {}})");
  int raised = 0;
  area->GetComponent<ClickTrigger>()->onClickReached.Add([&raised] { ++raised; });
  for (int click = 1; click <= 7; ++click) {
    player.Click(Vector2(50));
    // Integer division gives the expected count: 0 after clicks 1 and 2, 1 after 3 to 5, and 2
    // after 6 and 7.
    EXPECT_EQ(raised, click / 3);
  }
}

TEST_F(DialogsTest, FollowersShowAButtonsFlagAndAPageMakesRoomForANotch) {
  Screen::Instance().SetSafeArea(Rect::FromCorners({}, {540, 900}));
  const auto object = Show(R"({
    "rect": "fill", "Image": {"color": [1, 1, 1, 0.5]}, "Button": {}, "CanvasGroup": {},
    "FollowColor": {"self": ".", "follow": ".", "disableColor": [0, 0, 0, 0.25]},
    "AlphaWithInterractable": {"selectable": ".", "target": "."},
    "SpecialShapedScreenAdapter": {}})");
  Step();
  // A filling rect measures its size against its parent, so -30 means 30 units shorter than the
  // parent.
  EXPECT_EQ(object->GetComponent<RectTransform>()->SizeDelta().y, -30);
  // The button is disabled first, so enabling it has to bring back the white that the image
  // started with.
  for (const bool interactable : {false, true}) {
    object->GetComponent<Button>()->interactable = interactable;
    Step();
    EXPECT_EQ(object->GetComponent<Image>()->color.r, interactable ? 1 : 0);
    EXPECT_EQ(object->GetComponent<CanvasGroup>()->alpha, interactable ? 0.5F : 0.25F);
  }
}

}  // namespace
}  // namespace Ovanta::UI
