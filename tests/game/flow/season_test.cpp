/*
 * Plays seasons against a scripted local server and checks what the player sees from joining,
 * through preparation, play and re-editing, to the summary and back home. SeasonTest signs an
 * account up before a test begins, and its helpers wait for the page they lead to, so that they
 * can be chained. Tests act through buttons or page handlers, let time pass with Play, PlayUntil
 * and WaitFor, and cause failures by filling the server's refusals, drops and withheld lists. What
 * the client did is then read from the server's counts, the toasts, the log and the pages on
 * screen.
 */
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/localization/localization.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/slider.h"
#include "game/body/body_controller.h"
#include "game/body/editor/biology_editor.h"
#include "game/body/editor/biology_editor_helper.h"
#include "game/body/robot/robot_body_generator.h"
#include "game/body/shown_extent.h"
#include "game/core/config/client_config.h"
#include "game/flow/dialogs/dialog_box.h"
#include "game/flow/dialogs/new_attach_unlock_tip.h"
#include "game/flow/dialogs/ui_toast.h"
#include "game/flow/home/home_page.h"
#include "game/flow/hud/gaming_panel.h"
#include "game/flow/login/start_page.h"
#include "game/flow/nickname/nickname_window.h"
#include "game/flow/play/play_watchers.h"
#include "game/flow/prepare/preparation_area_page.h"
#include "game/flow/summary/extinct_window.h"
#include "game/flow/summary/summary_page.h"
#include "game/flow/widgets/body_stand.h"
#include "game/net/cache/client_cache.h"
#include "game/world/drivers/actor_data_driver.h"
#include "game/world/playground/play_ground_controller.h"
#include "game/world/properties/property_template.h"
#include "tests/game/flow/flow_fixture.h"
#include "tests/game/support/hud_checks.h"

namespace Ovanta::UI {
namespace {

using namespace std::chrono_literals;

std::size_t BodiesIn(const Component& page) {
  return page.GetSceneObject().GetComponentsInChildren<Body::BodyController>().size();
}

/// Whether every creature of the page is drawn inside the room of its card.
bool BodiesKeepToTheirCards(const Component& page) {
  for (const auto& body : page.GetSceneObject().GetComponentsInChildren<Body::BodyController>()) {
    // A body stands in a slot, and the slot's parent is the card in which Room is found.
    const Transform& slot = *body->GetTransform().Parent();
    const auto corners = slot.Parent()->Find("Room").As<RectTransform>()->WorldCorners();
    const Vector2 centre(body->Position());
    const auto [low, high] =
        Body::ShownExtent(body->GetSceneObject().GetComponentsInChildren<Renderer>(), centre);
    // The extent is measured from the body's centre, so the centre is added back before comparing.
    // Corner 0 serves as the lower left and corner 2 as the upper right.
    if (glm::any(glm::lessThan(centre + low, Vector2(corners[0]))) ||
        glm::any(glm::greaterThan(centre + high, Vector2(corners[2])))) {
      return false;
    }
  }
  // A page without bodies passes as well, so the tests make sure that bodies are there before they
  // trust this answer.
  return true;
}

bool IsEditorOpen() { return Game::Make<EditMode::BiologyEditorHelper>()->IsOpening(); }

class SeasonTest : public FlowTest {
 protected:
  /// Nobody can hurt anybody, so that the bare body lasts the season.
  explicit SeasonTest(const std::string& gameJson = R"({"attack": {"max": 0}})", int roundTime = 10)
      : FlowTest(gameJson, roundTime) {
    SignUp();
  }

  void StartPlaying() {
    JoinSurvival();
    WaitFor<GamingPanel>();
  }
  // Needs the gaming panel on screen. It waits until the helper reports the editor open, so a
  // FinishEditBody that follows has an editor to finish.
  void OpenEditor() {
    const Ref<GamingPanel> panel = Shown<GamingPanel>();
    panel->OnReeditBodyButtonClick();
    // A second press must do nothing.
    panel->OnReeditBodyButtonClick();
    PlayUntil(IsEditorOpen);
    Play(0.5F);
  }
  // May be called while the season still runs, even with the editor open, since it first waits for
  // the summary to come.
  void LeaveSummary() {
    WaitFor<SummaryPage>();
    Play(1);
    // The summary must be the one view left in both groups; a toast, dialog or editor page still
    // open there would fail this.
    EXPECT_EQ(OverlayGroup()->Count() + CameraGroup()->Count(), 1);
    Press("SummaryPage/Continue");
    WaitFor<HomePage>();
    EXPECT_FALSE(Game::Cache()->joinInfo);
    EXPECT_EQ(Application::Instance().screenSleep, ScreenSleep::SystemSetting);
  }
  // Stops at the start page; a test that wants to go on has to call LogIn itself.
  void Reboot() {
    Game::Instance()->SoftRebootMenu();
    WaitFor<StartPage>();
  }
};

// The plain course without failures: six seats are filled, the progress bar runs up, one edit is
// made during play, and the season ends by itself.
TEST_F(SeasonTest, ASeasonRunsFromTheSeatsThroughAnEditToTheSummary) {
  JoinSurvival();
  const auto seats = WaitFor<UiPreparationAreaPage>();
  EXPECT_EQ(Application::Instance().screenSleep, ScreenSleep::Never);
  // The bodies may come some frames after the page, and the check of the cards would pass on empty
  // seats.
  PlayUntil([&] { return BodiesIn(*seats) == 6; });
  EXPECT_EQ(TextAt("Seat1/Name"), Game::Cache()->accountInfo.accountName);
  Play(1);
  EXPECT_TRUE(BodiesKeepToTheirCards(*seats));
  PlayUntil([] {
    const Ref<SceneObject> bar = Scene::Instance().Find("Progress/Bar");
    return bar && bar->GetComponent<Slider>()->Value() > 0.9F;
  });

  WaitFor<GamingPanel>();
  OpenEditor();
  Game::Make<EditMode::BiologyEditor>()->FinishEditBody(true);
  WaitFor<GamingPanel>();
  // Finishing with true uploads the edited body, and does so once.
  EXPECT_EQ(server->counts[Command::BodyUpload], 1);

  const auto summary = WaitFor<SummaryPage>();
  // One body from the start of the season and one from the edit.
  EXPECT_EQ(BodiesIn(*summary), 2);
  Play(2);
  EXPECT_TRUE(BodiesKeepToTheirCards(*summary));
  EXPECT_EQ(TextAt("Time/Value"), "The whole season");
  // Read now, because leaving closes the page that shows it.
  const std::string award = TextAt("SummaryPage/Score");
  LeaveSummary();
  // The account is new and has no points before this season, so its total equals the award but for
  // the plus sign.
  EXPECT_EQ("+" + TextAt("Account/Points"), award);
}

// The playground can exist before it is shown, so being found is not enough; it must also be
// active.
bool IsPlayShown() {
  const auto grounds = Scene::Instance().FindComponents<GamePlay::PlayGroundController>();
  return !grounds.empty() && grounds.front()->active;
}

TEST_F(SeasonTest, ThePanelComesWithTheSeaAndLeavesFiguresThatAreNotKnownBlank) {
  // No creature's body can be had, so none of the followed creature's figures is known.
  server->refusals[Command::BodyGet] = 1004;
  // Measures the gap between the sea and its panel. Half a second is allowed, so a panel that
  // waited for the refused bodies would be caught.
  const auto panelFollowsTheSea = [&] {
    PlayUntil(IsPlayShown);
    const double shown = Time::Seconds();
    PlayUntil([] { return static_cast<bool>(Shown<GamingPanel>()); });
    EXPECT_LT(Time::Seconds() - shown, 0.5);
  };
  JoinSurvival();
  panelFollowsTheSea();
  // Sixty frames of a thirtieth make two seconds, in which the blanks must not appear for even one
  // frame.
  for (int frame = 0; frame < 60; ++frame) {
    SCOPED_TRACE(fmt::format("In the panel's frame {}", frame));
    for (const char* blank : {"Creature/Count", "Creature/Figures", "Alive/Bars"}) {
      EXPECT_FALSE(Scene::Instance().Find(blank)) << blank;
    }
    EXPECT_NE(TextAt("Clock/Time"), "00:00");
    Play(1.0F / 30);
  }

  // Nor does the panel wait after a re-edit.
  Shown<GamingPanel>()->OnReeditBodyButtonClick();
  // The re-edit needs the body that is refused, so it ends in a toast, and play comes back as it
  // did at first.
  ExpectToast("reedit_unavailable");
  panelFollowsTheSea();
  log.TakeErrors();
}

// With the clock's push withheld, the procedure enters play but has nothing to show. It has to
// give up within 7 seconds, name the clock in the log and leave the playground hidden.
TEST_F(SeasonTest, PlayThatNeverGetsTheSeasonsClockGivesUp) {
  server->withheld.insert(Command::SyncMemberBase);
  JoinSurvival();
  PlayUntil([] { return Procedure() == GameProcedure::GamePlay; });
  const double entered = Time::Seconds();
  ExpectToast("flow_failed");
  EXPECT_LT(Time::Seconds() - entered, 7);
  EXPECT_THAT(log.TakeErrors(), testing::Contains("The season's clock has not come"));
  EXPECT_FALSE(IsPlayShown());
}

TEST_F(SeasonTest, ThePreparationPageStaysUntilPlayIsShownBeneathIt) {
  JoinSurvival();
  WaitFor<UiPreparationAreaPage>();
  // Looks at every frame, as a gap of a single one would be seen as a flicker. The bound is 1800
  // frames, a minute of play, so that a panel that never comes fails the test rather than hanging
  // it.
  for (int frame = 0; !Shown<GamingPanel>(); ++frame) {
    ASSERT_TRUE(Shown<UiPreparationAreaPage>()) << "Only the sea shows in frame " << frame;
    ASSERT_LT(frame, 30 * 60) << "Play never comes";
    Play(1.0F / 30);
  }
  EXPECT_TRUE(IsPlayShown());
  PlayUntil([] { return !Scene::Instance().FindComponent<UiPreparationAreaPage>(); }, 2);
}

/// The figures of the creature that the playground follows, as its panel should show them; empty
/// until its body is known.
std::map<std::string, float> FiguresOfTheFollowed() {
  // Needs a playground in the scene, as front() of an empty list is undefined; callers wait for
  // IsPlayShown first.
  const auto ground = Scene::Instance().FindComponents<GamePlay::PlayGroundController>().front();
  const auto actor = Game::DataBuffer()->GetDataModel<GamePlay::DataDriven::ActorDataModel>(
      ground->focusingAvatar);
  // The way to the body leads from the avatar followed to its actor, the player who owns it, and
  // that player's body of the actor's index. Each link may be missing while data is still
  // arriving, and then the answer is empty.
  const auto owner = actor ? Game::Cache()->Players().Find(actor->clientId) : nullptr;
  if (!owner || !owner->biologyInfos.contains(actor->bodyIndex)) return {};
  const auto body = owner->biologyInfos.at(actor->bodyIndex)->bodyMetadata;
  if (!body) return {};
  // The figures are computed anew from the body, not read from the panel, so that the two can be
  // compared.
  const GamePlay::PropertyTemplate figures(ground->gameMode, body, false);
  return {{"Attack", figures.attack.Value()},
          {"Speed", figures.speed.Value()},
          {"Defence", figures.defence.Value()},
          {"Size", static_cast<float>(figures.size.Value())},
          {"Consume", figures.basicConsume.Value()}};
}

/// A Battle, in a window of that size and in that language.
class FirstFramesTest : public SeasonTest,
                        public testing::WithParamInterface<std::pair<Vector2Int, const char*>> {
 protected:
  // Empty settings change nothing, so creatures can be hurt here, unlike in SeasonTest by default.
  FirstFramesTest() : SeasonTest("{}") {}
};

TEST_P(FirstFramesTest, FromTheFirstFrameOfPlayNoFigureReadsZeroAndEveryLabelIsWholeAndClear) {
  const auto [window, language] = GetParam();
  // Size and language are set before Battle is entered, so that the pages opened from there on are
  // laid out for them.
  Screen::Instance().Resize(window);
  Localization::SetCurrentLanguage(language);
  Press("Battle/Play");
  // The budget that the season gives first.
  Press("EditorPanelDna/Frame/Design");
  Play(1);
  Game::Make<EditMode::BiologyEditor>()->FinishEditBody(true);
  // Play is drawn beneath the preparation page until its panel is up, and only then seen.
  PlayUntil(IsPlayShown);
  while (!Shown<GamingPanel>()) {
    ASSERT_TRUE(Shown<UiPreparationAreaPage>()) << "Play is seen without its panel";
    // The condition is false when first asked and true the second time, so the wait ends after a
    // single step and no frame goes unseen.
    PlayUntil([stepped = false]() mutable { return std::exchange(stepped, true); });
  }

  const double start = Time::Seconds();
  int labels = 0;
  // Stays empty if the figures never show, and an empty optional does not equal 0, so the check at
  // the end catches that case as well as a late start.
  std::optional<int> firstWithFigures;
  std::set<std::string> names;
  // Creatures shown in the sea, bodies or their placeholders; one out of view shows nothing.
  const auto creaturesInTheSea = [] {
    const auto ground = Scene::Instance().FindComponents<GamePlay::PlayGroundController>().front();
    return std::ranges::count_if(ground->Drivers(), [](const auto& entry) {
      const auto actor =
          std::dynamic_pointer_cast<GamePlay::DataDriven::ActorDataDriver>(entry.second);
      // Drivers of other kinds fail the cast and are not counted. A view scaled to 0 is there but
      // cannot be seen.
      return actor != nullptr && actor->view && actor->view->Scale().x > 0;
    });
  };
  for (int frame = 0; !Time::HasReached(start + 3); ++frame) {
    const auto panels = Scene::Instance().FindComponents<GamingPanel>();
    SCOPED_TRACE(fmt::format("In frame {} of play", frame));
    // Every frame of play, from its first, shows its panel with the season's clock over a sea that
    // holds creatures.
    ASSERT_THAT(panels, testing::Not(testing::IsEmpty())) << "Play is shown without its panel";
    EXPECT_GT(creaturesInTheSea(), 0) << "The sea is empty";
    const Testing::LabelsSeen seen = Testing::LookAtLabels(*panels.front(), Vector2(window));
    // Added up over all frames. Without the total, a run in which no label was found would also
    // report no faults.
    labels += seen.shown;
    EXPECT_THAT(seen.faults, testing::IsEmpty());
    EXPECT_THAT(TextAt("Clock/Time"), testing::MatchesRegex("[0-9][0-9]:[0-9][0-9]"));
    EXPECT_NE(TextAt("Clock/Time"), "00:00");
    // The pattern has to match the whole text, so "5 / 0" is caught while "5 / 100" passes.
    EXPECT_THAT(TextAt("Dna/Amount"), testing::Not(testing::MatchesRegex(".*/ *0")));
    const bool figuresShown = static_cast<bool>(Scene::Instance().Find("Creature/Figures"));
    // Checked in both directions: no figures before the body is known, and no delay once it is.
    EXPECT_EQ(figuresShown, !FiguresOfTheFollowed().empty()) << "The figures show once known";
    if (figuresShown) {
      if (!firstWithFigures) firstWithFigures = frame;
      const auto figures = FiguresOfTheFollowed();
      ASSERT_THAT(figures, testing::SizeIs(5)) << "Shown before the body is known";
      for (const auto& [figure, value] : figures) {
        const std::string shown = TextAt(figure + "/Value");
        char* end = nullptr;
        const float read = std::strtof(shown.c_str(), &end);
        // The number must reach to the end of the text. An empty text would also leave end at the
        // terminator, hence the separate test for it.
        EXPECT_TRUE(!shown.empty() && *end == '\0') << figure << " reads \"" << shown << '"';
        // Leaves room for a figure shown with one decimal: 3.25 shown as 3.3 is off by 0.05, and
        // the rest covers float error.
        EXPECT_NEAR(read, value, 0.051F) << figure;
      }
      for (const char* place : {"Count/Index", "Count/Total"}) EXPECT_NE(TextAt(place), "0");
      const Ref<SceneObject> health = Scene::Instance().Find("Bars/Health");
      ASSERT_TRUE(health) << "The health of a creature alive is shown with its figures";
      EXPECT_GT(health->GetComponent<Slider>()->Value(), 0);
      EXPECT_GT(Scene::Instance().Find("Bars/Energy")->GetComponent<Slider>()->Value(), 0);
    }
    // Gathered over all frames, since players may enter the cache at different times.
    for (const auto& [id, member] : Game::Cache()->Players()) names.insert(member->playerName);
    PlayUntil([stepped = false]() mutable { return std::exchange(stepped, true); });
  }
  // The followed creature's body is fetched before play is shown.
  EXPECT_EQ(firstWithFigures, 0) << "The figures come with the first frame";
  EXPECT_GT(labels, 90) << "Labels are shown at all";
  if (std::string_view(language) == "zh") {
    EXPECT_TRUE(std::ranges::any_of(names, [](const std::string& name) {
      // In UTF-8 each byte of a character outside ASCII has its high bit set, so one such byte
      // tells a Chinese name from a plain English one.
      return std::ranges::any_of(name, [](char byte) { return (byte & 0x80) != 0; });
    })) << "A Chinese name is among the labels";
  }
}

// Two windows of almost the same shape, about 0.562 wide to 1 high, and a broader one of 3 to 4,
// which is also the one in Chinese.
INSTANTIATE_TEST_SUITE_P(Windows, FirstFramesTest,
                         testing::Values(std::pair(Vector2Int{529, 942}, "en"),
                                         std::pair(Vector2Int{540, 960}, "en"),
                                         std::pair(Vector2Int{600, 800}, "zh")));

TEST_F(SeasonTest, ACreatureTooWideForItsCardIsDrawnSmallerAndCentred) {
  JoinSurvival();
  const auto seats = WaitFor<UiPreparationAreaPage>();
  PlayUntil([&] { return BodiesIn(*seats) == 6; });
  // Spouts and fins on the widest rings of a swollen body, all grown.
  Body::Metadata::RobotBodyStructure structure{.bodyBlendShape = {{100, 100, 100, 100, 100, 100}}};
  int id = 0;
  // Each part comes as a mirrored pair, at 60 and at 100 degrees to either side, so the body grows
  // wide both ways.
  for (const auto& [type, angle] : std::vector<std::pair<std::string, float>>{
           {"penzui", 60}, {"penzui", -60}, {"qi", 100}, {"qi", -100}}) {
    structure.attaches.push_back({++id, type, angle});
  }
  const auto wide = Body::RobotBodyGenerator().Generate(structure);
  // Doubled to make sure that the body exceeds its card.
  for (auto& part : wide->attacheMetas) part.scale *= 2.0F;
  Transform& slot = *seats->GetSceneObject()
                         .GetComponentsInChildren<Body::BodyController>()
                         .front()
                         ->GetTransform()
                         .Parent();
  const Ref<Body::BodyController> body = StandBody(slot, GameMode::Survival, wide);
  // Proves that the body really is too wide before the page has had a frame to shrink it;
  // otherwise the checks below would show nothing.
  EXPECT_FALSE(BodiesKeepToTheirCards(*seats)) << "As it stands, it spills out of its card";
  // At every frame of its strokes and of a frolic, and of everybody else's.
  for (const auto& standing :
       seats->GetSceneObject().GetComponentsInChildren<Body::BodyController>()) {
    standing->Animator().SetTrigger("frolic");
  }
  // A second and a half of frames, each checked, because moving parts can reach further in one
  // pose than in another.
  for (int frame = 0; frame < 45; ++frame) {
    Play(1.0F / 30);
    ASSERT_TRUE(BodiesKeepToTheirCards(*seats)) << "frame " << frame;
  }
  body->Recovery();
}

TEST_F(SeasonTest, LeavingTheEditorOrARefusedJoinLeadsBackHome) {
  Press("Survival/Play");
  Play(1);
  // Finishing with false gives the body up, so the player comes home without any join being sent.
  Game::Make<EditMode::BiologyEditor>()->FinishEditBody(false);
  WaitFor<HomePage>();
  EXPECT_EQ(server->counts[Command::Join], 0);

  server->refusals[Command::Join] = 1101;
  JoinSurvival();
  ExpectToast("join_refused");
  WaitFor<HomePage>();
  EXPECT_FALSE(Game::Cache()->joinInfo);
  log.TakeErrors();
}

TEST_F(SeasonTest, AModeWithoutBudgetsOrARefusedStreamReboots) {
  // A copy is changed and imported; clearing the shipped entry in place is not possible through
  // this access alone.
  Config::ClientConfig battle = *(*Game::Config())[GameMode::Battle];
  battle.seasonSetting.seasonInitDNAs.clear();
  Game::Config()->ImportConfigs({battle});
  Press("Battle/Play");
  ExpectToast("flow_failed");
  EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));

  // The failure has rebooted to the start page, so the second half needs a login of its own.
  LogIn();
  JoinSurvival();
  PlayUntil([&] { return server->counts[Command::AnySyncSwitch] == 1; });
  server->refusals[Command::AnySyncSwitch] = 1103;
  WaitFor<StartPage>();
  ExpectToast("flow_failed");
  EXPECT_THAT(log.TakeErrors(), testing::Contains("开启同步推流失败，流程中断"));
}

// A request that the loss ends is no refusal, and the reboot alone tells the player of it.
TEST_F(SeasonTest, ARequestCutOffByALostConnectionSaysNothingOfItsOwn) {
  // Makes the server close the connection on one command, starts that request, and expects exactly
  // one toast up to the start page. A second message from the request itself would make the list
  // longer and fail.
  const auto cutAt = [&](Command command, const std::function<void()>& ask) {
    SCOPED_TRACE(static_cast<int>(command));
    server->drops = {command};
    ask();
    EXPECT_THAT(ToastsUntilTheStartPage(),
                testing::ElementsAre(Localization::FindTranslation("connection_lost")));
    // Cleared before the login, which may send the same request again, as it does for the summary.
    server->drops.clear();
    LogIn();
  };
  cutAt(Command::NameChange, [&] {
    Press("HomePage/Account");
    WaitFor<NicknameWindow>()->SetSpeciesName("Selkie");
    Press("Frame/Confirm");
  });
  WaitFor<HomePage>();
  cutAt(Command::Join, [&] { JoinSurvival(); });
  StartPlaying();
  cutAt(Command::BodyUpload, [&] {
    OpenEditor();
    Game::Make<EditMode::BiologyEditor>()->FinishEditBody(true);
  });
  // Nothing needs to be asked here: the login after the last cut has rejoined play, and the
  // season's end fetches the summary by itself.
  cutAt(Command::SummaryGet, [] {});
  // LeaveSummary counts every open overlay, so a toast still showing would fail it.
  PlayUntil([] { return !OverlayGroup()->Exists<UiToast>(); });
  LeaveSummary();
  // The one that was cut off and the one that the next login sent.
  EXPECT_EQ(server->counts[Command::SummaryGet], 2);
  log.TakeErrors();
}

// A loss that follows a stream falling behind is told as a link too slow for the game. (The same
// loss on a stream that keeps up is a lost connection, as a request cut off in play shows.)
TEST_F(SeasonTest, ALossAfterTheStreamFellBehindSaysTheConnectionIsTooSlow) {
  StartPlaying();
  // The server makes one frame for every three of the game's, so each comes later than the one
  // before it, by a second every 1.5 s.
  for (int frame = 0; frame * kFrame < 6; ++frame) {
    if (frame % 3 == 0) server->Step();
    Step();
  }
  server->Drop();
  EXPECT_THAT(ToastsUntilTheStartPage(),
              testing::ElementsAre(Localization::FindTranslation("connection_slow")));
  EXPECT_THAT(log.TakeWarnings(), testing::Contains(testing::HasSubstr("it is too slow")));
  log.TakeErrors();
}

// Cut off while the summary is fetched at the season's end, and while it is acknowledged at the
// next login, the flow goes no further: neither the home page nor the summary opens during the
// reboot, and the summary is still there for a login after it.
TEST_F(SeasonTest, ASummaryCutOffByALostConnectionLeavesTheScreenToTheReboot) {
  StartPlaying();
  // The first round cuts the fetch at the season's end. Its login fetches the summary again, and
  // the second round cuts the acknowledgement.
  for (const Command cut : {Command::SummaryGet, Command::SummaryEnd}) {
    SCOPED_TRACE(static_cast<int>(cut));
    server->drops = {cut};
    // A view that takes its time to close keeps the reboot from the login for some frames.
    OverlayGroup()->Open<DialogBox>().Forget();
    bool wentOn = false;
    bool isLostTold = false;
    // The condition also keeps a record at every step, since a page that opened and closed again
    // would be missed by one look at the end. It holds once the toast has been shown and is gone,
    // with the start page up and the request sent exactly once.
    PlayUntil([&] {
      wentOn |= Procedure() == GameProcedure::Home || CameraGroup()->Exists<SummaryPage>();
      isLostTold |= OverlayGroup()->Exists<UiToast>();
      return isLostTold && server->counts[cut] == 1 && Procedure() == GameProcedure::Login &&
             Shown<StartPage>() && !OverlayGroup()->Exists<UiToast>();
    });
    EXPECT_FALSE(wentOn);
    EXPECT_TRUE(isLostTold);
    server->drops.clear();
    LogIn();
  }
  LeaveSummary();
  // Once cut off and once answered, the second time when the summary is left for good.
  EXPECT_EQ(server->counts[Command::SummaryEnd], 2);
  log.TakeErrors();
}

// The refusal stays in place for the whole test, so asking again cannot help and the flow has to
// end by itself.
TEST_F(SeasonTest, ASeasonThatTheServerKeepsDenyingIsNotWaitedForForEver) {
  server->refusals[Command::SeasonInfo] = 1003;
  JoinSurvival();
  WaitFor<StartPage>();
  ExpectToast("flow_failed");
  EXPECT_THAT(log.TakeErrors(), testing::Contains("The season's status is unknown"));
}

TEST_F(SeasonTest, ARebootInThePreparationLeavesNothingBehindAndTheLoginRejoins) {
  JoinSurvival();
  WaitFor<UiPreparationAreaPage>();
  Reboot();
  LogIn();
  WaitFor<GamingPanel>();
  EXPECT_EQ(Game::Context().gameplayParam.joinType, Ovanta::Procedure::JoinType::Rejoin);
  EXPECT_EQ(Game::Context().gameplayParam.mode, GameMode::Survival);
  // One for the first join and one for the rejoin; the reboot must not add another.
  EXPECT_EQ(server->counts[Command::AnySyncSwitch], 2);
  // The preparation of the rejoin closes over play once it shows.
  PlayUntil([] { return !Scene::Instance().FindComponent<UiPreparationAreaPage>(); }, 2);
  EXPECT_EQ(CameraGroup()->Count(), 0);
}

// Without frames play cannot begin, so the summary has to open straight from the preparation, as
// the procedure shows.
TEST_F(SeasonTest, ASeasonThatEndsBeforeItsFramesComeGoesToTheSummary) {
  server->withheld.insert(Command::SyncFrame);
  JoinSurvival();
  WaitFor<SummaryPage>();
  EXPECT_EQ(Procedure(), GameProcedure::Prepare);
  LeaveSummary();
}

TEST_F(SeasonTest, ASummaryThatCannotBeFetchedIsKeptForTheNextLogin) {
  server->refusals[Command::SummaryGet] = 1103;
  StartPlaying();
  ExpectToast("summary_unavailable");
  WaitFor<HomePage>();
  // A summary that was not shown must not be acknowledged, or the server would have no reason to
  // keep it.
  EXPECT_EQ(server->counts[Command::SummaryEnd], 0);
  log.TakeErrors();

  // Lifted before the login, which fetches the summary again.
  server->refusals.clear();
  Reboot();
  LogIn();
  // Waits for the overlays to close too, because LeaveSummary expects the summary alone.
  PlayUntil([] { return Shown<SummaryPage>() && OverlayGroup()->Count() == 0; });
  LeaveSummary();
  EXPECT_EQ(server->counts[Command::SummaryEnd], 1);
}

TEST_F(SeasonTest, AFailedReeditReturnsToPlayAndTheSeasonsEndClosesTheEditor) {
  StartPlaying();
  server->refusals[Command::MemberGet] = 1103;
  Shown<GamingPanel>()->OnReeditBodyButtonClick();
  ExpectToast("reedit_unavailable");
  log.TakeErrors();
  server->refusals.clear();
  WaitFor<GamingPanel>();
  OpenEditor();
  // The editor is left open on purpose: the season's end has to close it, and the unfinished edit
  // must not be uploaded.
  LeaveSummary();
  EXPECT_FALSE(IsEditorOpen());
  EXPECT_EQ(server->counts[Command::BodyUpload], 0);
}

TEST_F(SeasonTest, EachUnlockedPartIsAnnouncedOnce) {
  int dna = 0;
  std::vector<Config::AttachDataEntity> locked(2);
  locked[0].name = "qi";
  locked[0].unlockDNA = 100;
  locked[1].name = "ci";
  locked[1].unlockDNA = 200;
  // The watcher asks for the amount through the callback, so changing dna below is all it takes to
  // move it.
  OperationHelper::CheckAttachUnlock watcher([&dna] { return dna; }, locked);
  watcher.Invoke();
  // At 99 nothing is reached, and 100 announces the first part. Falling to 0 and rising to 199
  // passes 100 again without a second tip, and 200 announces the other part.
  for (const auto& [figure, isAnnounced] :
       {std::pair(99, false), {100, true}, {0, false}, {199, false}, {200, true}}) {
    dna = figure;
    Play(1.5F);
    EXPECT_EQ(OverlayGroup()->Exists<NewAttachUnlockTip>(), isAnnounced) << figure;
    // Lets a tip close before the next figure is tried, so that it is not taken for a new one.
    Play(2.5F);
  }
}

TEST_F(SeasonTest, TheSummaryShowsAsMuchOfAnyHistoryAsItCan) {
  const std::string body = Body::Metadata::BodyMetadata().ToJson();
  Body::Metadata::BodyMetadata swollen;
  swollen.blendShapeWeights.assign(6, 100);
  GamePlay::SeasonSummaryInfo info{.mode = GameMode::Survival,
                                   .isDead = true,
                                   .endTime = kZeroDateTime + 1h + 2min + 5s,
                                   .totalBorn = 10,
                                   .totalDeadByBattle = 2,
                                   .totalDeadByLifeEnd = 3,
                                   .totalDeadByHungry = 1,
                                   .bodyHistory = {body, body, "{broken", "", swollen.ToJson()}};
  // Closes the previous page first, then opens one on whatever info holds at that moment, which
  // lets the Battle case below reuse it.
  const auto open = [&] {
    Await(CameraGroup()->CloseAll());
    return Await(CameraGroup()->Open<SummaryPage, GamePlay::SeasonSummaryInfo>(info));
  };
  const auto page = open();
  // Of five entries one body stands, the last, in the third place. The two good ones at the front
  // have no place, and the broken and the empty text leave theirs bare with one error between
  // them.
  EXPECT_EQ(BodiesIn(*page), 1);
  EXPECT_TRUE(Scene::Instance().Find("Third/Body")->GetComponentInChildren<Body::BodyController>());
  Play(1);
  EXPECT_TRUE(BodiesKeepToTheirCards(*page)) << "The swollen creature is drawn smaller";
  EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
  EXPECT_EQ(TextAt("SummaryPage/Outcome"), "Extinct");
  // The end lies 1 h 2 min 5 s after zero, and the text gives minutes and seconds without the
  // hour.
  EXPECT_EQ(TextAt("Time/Value"), "02:05");
  // Every one born is still swimming or has one way of dying.
  for (const auto& [row, figure] : {std::pair("Born", "10"),
                                    {"Alive", "4"},
                                    {"Starved", "1"},
                                    {"Fallen", "2"},
                                    {"Aged", "3"}}) {
    // The number alive is not in the info but follows from it: 10 born less 2, 3 and 1 dead leaves
    // 4.
    EXPECT_EQ(TextAt(std::string(row) + "/Value"), figure) << row;
  }

  info = {.mode = GameMode::Battle, .rank = 3, .bodyHistory = {body}};
  open();
  EXPECT_EQ(TextAt("SummaryPage/Outcome"), "Rank 3");
  EXPECT_TRUE(
      Scene::Instance().Find("Second/Body")->GetComponentInChildren<Body::BodyController>());
  // A single body takes the second place, and the first is not even created.
  EXPECT_FALSE(Scene::Instance().Find("Bodies/First"));
}

/// A body without a mouth starves within seconds.
class FamineTest : public SeasonTest {
 protected:
  // These settings take the place of the default ones, and the round of 120 outlasts the famine,
  // so that extinction comes before the season's end.
  FamineTest() : SeasonTest(R"({"consume": {"ibase": 10}, "energy": {"healthRate": 2}})", 120) {}
};

TEST_F(FamineTest, ExtinctionOffersAWayOut) {
  StartPlaying();
  Press("ExtinctWindow/Frame/Exit");
  LeaveSummary();
}

TEST_F(FamineTest, SpectatingEndsAnEditAndIsLeftOnlyOnce) {
  StartPlaying();
  OpenEditor();
  // Extinction comes while the editor is open, and choosing to watch has to close it.
  Press("ExtinctWindow/Frame/Spectate");
  const auto panel = WaitFor<GamingPanel>();
  Play(0.2F);
  EXPECT_FALSE(IsEditorOpen());
  EXPECT_TRUE(panel->Template()->isSpectateMode.Value());
  panel->OnBtnQuitSpectateClick();
  // The second press comes before the first has taken effect, and must not fetch the summary
  // again.
  panel->OnBtnQuitSpectateClick();
  LeaveSummary();
  EXPECT_EQ(server->counts[Command::SummaryGet], 1);
  EXPECT_EQ(server->counts[Command::BodyUpload], 0);
}

}  // namespace
}  // namespace Ovanta::UI
