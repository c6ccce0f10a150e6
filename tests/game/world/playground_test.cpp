/*
 * Runs the playground's views and HUD against a season on a server in the same process, and checks
 * what a player would see in a window that starts at 540 by 960 pixels. In PlaygroundTest a model
 * goes through AddActor or AddFood into the shared buffer, the next frame links it to a driver
 * with a view, and the test then reads the driver, the scene or the panel. A change to a model
 * shows after a Step, while an event sent to its handler can act at once. Pixel positions depend
 * on where the camera stands at the moment of the call. The last test leaves the models to the
 * server's stream.
 */
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/body/body_controller.h"
#include "game/body/fake_body.h"
#include "game/core/effects/particle_controller.h"
#include "game/core/global_events.h"
#include "game/flow/hud/floating_text_layer.h"
#include "game/flow/hud/name_colors.h"
#include "game/flow/hud/rank_list.h"
#include "game/flow/operations/get_biology_info.h"
#include "game/flow/widgets/screen_areas.h"
#include "game/world/drivers/actor_data_driver.h"
#include "game/world/drivers/food_data_driver.h"
#include "game/world/water/bubbles.h"
#include "game/world/water/jelly_fish.h"
#include "tests/game/support/hud_checks.h"
#include "tests/game/world/world_fixture.h"
#include "tests/support/near.h"

namespace Ovanta::GamePlay {
namespace {

using namespace DataDriven;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::Near;
using testing::SizeIs;

// The list is a snapshot: components made or destroyed later do not change it, so a count has to
// be asked for anew after stepping.
template <class T>
std::vector<Ref<T>> InScene() {
  return Scene::Instance().FindComponents<T>();
}

/// The test makes the models and their events itself.
class PlaygroundTest : public WorldTest {
 protected:
  // WorldTest has joined the season by now, so these requests can be answered. The rival's record
  // has to be cached before he owns a creature: an actor whose owner has no record is reported and
  // not linked.
  PlaygroundTest() {
    Await(OperationHelper::GetBiologyInfo(LocalId(), 0, SeasonId()).Fetch());
    Await(OperationHelper::GetPlayerData(RivalId(), SeasonId()).Fetch());
    buffer->seasonTimeLeft = std::chrono::minutes(4);
    OpenViews();
  }

  // Any owner is accepted here, even one without a cached record; that failure comes later, when
  // the playground tries to link the model.
  std::shared_ptr<ActorDataModel> AddActor(int id, int owner, Vector2 position) {
    const auto actor = std::make_shared<ActorDataModel>(std::make_shared<ActorEventHandler>());
    actor->clientId = owner;
    actor->direction = kUp;
    actor->health = 5;
    return Add(actor, id, position);
  }

  std::shared_ptr<FoodDataModel> AddFood(int id, Config::FoodType type, Vector2 position) {
    const auto food = std::make_shared<FoodDataModel>(std::make_shared<FoodEventHandler>());
    food->foodType = type;
    return Add(food, id, position);
  }

  template <class T = ActorDataDriver>
  std::shared_ptr<T> DriverOf(int id) const {
    // Null both for an id without a driver and for a driver of another type, so a check for null
    // also serves as the check for "not linked".
    return std::dynamic_pointer_cast<T>(ground->FindDriver(id));
  }

  static std::vector<std::string> Effects() {
    std::vector<std::string> names;
    for (const auto& effect : InScene<Util::ParticleController>()) names.push_back(effect->Name());
    return names;
  }

  static Vector2 OnScreen(Vector2 world) { return Camera::Main()->WorldToScreenPoint({world, 0}); }
  Vector3 Aim() const { return ground->cameraAimTarget->GetTransform().Position(); }
  UI::GamingPanel::ViewModel& Shown() const { return *panel->Template(); }

 private:
  template <class T>
  std::shared_ptr<T> Add(std::shared_ptr<T> model, int id, Vector2 position) {
    // The id is set before the model enters the buffer, because models and drivers are looked up
    // by it.
    model->id = id;
    model->position = {position, 0};
    buffer->Add(model);
    return model;
  }
};

TEST_F(PlaygroundTest, FocusGoesThroughOwnCreaturesByIdAndTheCameraFollows) {
  // The order of adding differs from the order of the ids, so a focus that went by insertion would
  // fail. Each creature's x equals its id, which is why {expected, 1} below is its place.
  for (const int id : {12, 5, 9}) AddActor(id, LocalId(), {id, 1});
  AddActor(7, RivalId(), {});
  // The fourth pair is the wrap from 12 back to 5. The loop clicks once more after its last check,
  // so it leaves the focus on 9.
  for (const auto& [expected, place] : {std::pair(5, 1), {9, 2}, {12, 3}, {5, 1}}) {
    StepSeconds(2.5F);
    EXPECT_EQ(ground->focusingAvatar, expected);
    EXPECT_EQ(Shown().focusIndex.Value(), place);
    EXPECT_TRUE(Near(OnScreen({expected, 1}), {270, 480}, 1));
    player.Click("Next");
  }
  EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, 5.5F);
  EXPECT_EQ(Shown().actorCount.Value(), 3);

  // The next one after a death is the first, and the panel says so.
  StepSeconds(1);
  // This is 9, from the loop's last click. With 5 and 12 left, the focus goes to 5, place 1 of 2,
  // and not on to 12, the next id.
  const int dead = ground->focusingAvatar;
  buffer->Remove(dead);
  // A frame passes between the two removals, so the views meet the first before the second is
  // made.
  Step();
  buffer->RemoveImmediately(dead);
  StepSeconds(1);
  EXPECT_EQ(Shown().agentState.EnumValue(), UI::AgentState::Dead);
  EXPECT_EQ(Shown().focusIndex.Value(), 1);
  EXPECT_EQ(Shown().actorCount.Value(), 2);

  // Bodies and labels must be gone two frames after the disposal, while the scenery object stays
  // in the scene.
  ground->Dispose();
  Step(2);
  EXPECT_THAT(InScene<Body::BodyController>(), IsEmpty());
  EXPECT_THAT(InScene<UI::FloatingTextView>(), IsEmpty());
  EXPECT_TRUE(Scene::Instance().Find("Shallows"));
}

TEST_F(PlaygroundTest, AModelThatCannotBeLinkedIsReportedOnceAndHoldsNoOtherBack) {
  // Player 999 has no record and the first food has no type. Both stay in the buffer for five
  // frames and yield one error each, and the valid food, added after them, still gets its driver.
  const auto stranger = AddActor(1, 999, {});
  AddFood(2, Config::FoodType::None, {});
  AddFood(3, Config::FoodType::Grass, {});
  Step(5);
  EXPECT_THAT(ground->Drivers(), ElementsAre(testing::Key(3)));
  EXPECT_THAT(log.TakeErrors(),
              testing::UnorderedElementsAre(HasSubstr("未找到玩家(999)数据"), HasSubstr("type")));
  // The model is corrected in place and links in the next frame, so one that failed has to be
  // tried again and not dropped for good.
  stranger->clientId = LocalId();
  Step();
  EXPECT_TRUE(DriverOf(1));
}

TEST_F(PlaygroundTest, ACreatureThatKeepsLeavingTheViewInMidFetchStillGetsItsBody) {
  const auto rival = AddActor(1, RivalId(), {15, 0});
  Step();
  EXPECT_TRUE(DriverOf(1)->view.As<Body::FakeBody>());
  // 15.01 and 15 lie on either side of the view's limit and take turns, one frame each. The last
  // round is number 8, an even one, so the creature stops at 15.01, outside, where a scale of 0
  // and no label are expected.
  for (int crossing = 0; crossing < 9; ++crossing) {
    rival->position.x = crossing % 2 == 0 ? 15.01F : 15;
    Step();
  }
  EXPECT_EQ(DriverOf(1)->Scaler(), 0);
  EXPECT_THAT(InScene<UI::FloatingTextView>(), IsEmpty());

  rival->position.x = 1;
  // The body comes from a fetch of no fixed length, so the test waits for it and does not count
  // frames. One more frame lets the placeholder go.
  EXPECT_TRUE(StepUntil([&] { return !!DriverOf(1)->view.As<Body::BodyController>(); }));
  Step();
  EXPECT_THAT(InScene<Body::FakeBody>(), IsEmpty());
  const auto labels = InScene<UI::FloatingTextView>();
  ASSERT_THAT(labels, SizeIs(1));
  EXPECT_EQ(labels[0]->Content(), cache->Players().Find(RivalId())->playerName);
  EXPECT_EQ(labels[0]->Generation(), "-1");

  // OnScreen is evaluated after the resize, so a label that kept its old pixel position would
  // fail.
  Screen::Instance().Resize({900, 500});
  Step(2);
  EXPECT_TRUE(Near(Vector2(labels[0]->GetTransform().Position()), OnScreen({1, 0}), 0.1F));
}

TEST_F(PlaygroundTest, CrowdedLabelsGiveWayToTheFollowedOneAndNoneShowsThroughAPanel) {
  // Sixteen wide letters make an uncut label of more than 300 pixels, which sets the followed
  // creature's apart from those cut to 180 or less.
  const std::string longest(16, 'W');
  cache->Players().Find(LocalId())->playerName = longest;
  cache->Players().Find(RivalId())->playerName = longest;
  AddActor(1, LocalId(), {0, 0});
  AddActor(2, RivalId(), {0.3F, 0.1F});
  AddActor(3, RivalId(), {1.5F, -4.8F});  // Its label falls on the creature's panel.
  AddActor(4, RivalId(), {0, -2.4F});     // These two crowd each other, clear of the followed.
  AddActor(5, RivalId(), {0.3F, -2.3F});
  AddActor(6, RivalId(), {3, 2.2F});  // At the window's edge, clear of the others.
  const auto width = [](const Ref<UI::FloatingTextView>& label) {
    return label->text->GetRectTransform().GetRect().width;
  };
  // An ASSERT inside the lambda returns from the lambda only: a wrong number of labels ends this
  // check, but not the test.
  const auto check = [&](const std::string& when) {
    const auto labels = InScene<UI::FloatingTextView>();
    ASSERT_THAT(labels, SizeIs(6)) << when;
    for (const auto& label : labels) {
      const Rect shown = label->ScreenRect();
      EXPECT_GE(shown.x, 0) << when;
      EXPECT_LE(shown.Max().x, 540) << when;
      const float y = label->GetTransform().Position().y;
      // EnableToken() tells the followed creature's label from the others, here and in the tests
      // below.
      if (label->EnableToken()) {
        EXPECT_EQ(label->Alpha(), 1) << "The followed creature's stays whole, " << when;
        EXPECT_GT(width(label), 300);
        EXPECT_EQ(label->GetTransform().SiblingIndex(),
                  label->GetTransform().Parent()->ChildCount() - 1);
      } else {
        EXPECT_LE(width(label), 180) << "Cut to about a creature's width";
        // On the panel, over the followed label, the later of the pair that crowd each other,
        // and the one at the edge.
        const bool isAlone = (y > 275 && y < 400) || label->GetTransform().Position().x > 450;
        // A unit is about 87 pixels (480 / 5.5). Creature 5 at y = -2.3 lies at 279 and creature 6
        // at x = 3 lies at 532, so both are shown. Creature 4 at y = -2.4 lies at 271, just below
        // the limit of 275, creature 2 at 489 and creature 3 at 61, so these expect an alpha of 0.
        // Whoever moves a creature has to work out these limits again.
        EXPECT_EQ(label->Alpha(), isAlone ? 1 : 0) << "At " << y << ", " << when;
      }
    }
  };
  // The first check falls in the very frame in which the sixth label appears, so overlaps must be
  // settled by then and not a frame later.
  ASSERT_TRUE(StepUntil([] { return InScene<UI::FloatingTextView>().size() == 6; }));
  check("in the first frame");
  StepSeconds(3);
  check("later");
}

TEST_F(PlaygroundTest, ALabelAtTheWindowsSideIsWholeInsideOrNotShown) {
  cache->Players().Find(LocalId())->playerName = "I";
  AddActor(1, LocalId(), {0, 0});
  // Screen x of each creature, on rows of their own so that none crowds another.
  const std::vector<float> columns = {-20, 0, 540, 560, -400, 940};
  // The conversion uses the camera as it stands, hence the wait for the own creature's label
  // before the loop that calls this.
  const auto place = [&](int id, float x, float row) {
    const Vector3 world = Camera::Main()->ScreenToWorldPoint({x, row, 0});
    AddActor(id, RivalId(), Vector2(world));
  };
  ASSERT_TRUE(StepUntil([] { return InScene<UI::FloatingTextView>().size() == 1; }));
  for (size_t i = 0; i < columns.size(); ++i) {
    // Ids start at 2, after the own creature's, and the rows run from 250 to 750.
    place(static_cast<int>(i) + 2, columns[i], 250 + (static_cast<float>(i) * 100));
  }
  // Five are the own label and those of the four near columns. The creatures at -400 and 940 need
  // not have a label at all.
  ASSERT_TRUE(StepUntil([&] { return InScene<UI::FloatingTextView>().size() >= 5; }));
  StepSeconds(1);
  const Rect window = Rect::FromCorners({}, {540, 960});
  int near = 0;
  for (const auto& label : InScene<UI::FloatingTextView>()) {
    const Rect shown = label->ScreenRect();
    // The far sides get half a pixel of slack, the near sides none.
    const bool isWhole =
        window.Contains(shown.Min()) && shown.Max().x <= 540.5F && shown.Max().y <= 960.5F;
    // An alpha above 0 already counts as shown, so a label that is fading must be whole too. The
    // count below takes full ones only, and leaves out the followed creature's.
    if (label->Alpha() > 0) {
      EXPECT_TRUE(isWhole) << label->Content() << " at " << shown.x << ", " << shown.y;
    }
    if (isWhole && label->Alpha() == 1 && !label->EnableToken()) ++near;
  }
  // The creatures at the edge or a little past it keep their names in sight; the far ones do not.
  EXPECT_EQ(near, 4);
}

TEST_F(PlaygroundTest, InEveryFrameALabelIsWholeInsideTheWindowAndClearOfThePanelsOrNotShown) {
  // Long names, one of them in the fallback font, a rank list that fills in the middle, and
  // creatures that swim across the window's edges, under the rank list, the clock and the
  // creature's panel.
  cache->Players().Find(LocalId())->playerName = "ProudWhale";
  cache->Players().Find(RivalId())->playerName = "狡猾螃蟹ProudWhale";
  AddActor(1, LocalId(), {0, 0});
  struct Swimmer {
    Vector2 from;  ///< Screen pixels.
    Vector2 pixelsPerFrame;
  };
  const std::vector<Swimmer> swimmers = {
      {{500, 500}, {2, 0}}, {{40, 620}, {-2, 0}},  {{440, 880}, {0, 1.5F}},
      {{120, 900}, {0, 2}}, {{300, 120}, {0, -2}}, {{470, 820}, {1, 1}},
      {{60, 180}, {-1, 1}}, {{270, 950}, {0, 1}},  {{530, 300}, {1, -1}},
      {{400, 640}, {0, 2}}, {{100, 700}, {0, 2}},  {{480, 760}, {-1, 1.5F}},
  };
  std::vector<std::shared_ptr<DataDriven::ActorDataModel>> actors;
  const auto world = [](Vector2 screen) {
    return Vector2(Camera::Main()->ScreenToWorldPoint({screen, 0}));
  };
  ASSERT_TRUE(StepUntil([] { return InScene<UI::FloatingTextView>().size() == 1; }));
  for (size_t i = 0; i < swimmers.size(); ++i) {
    actors.push_back(AddActor(static_cast<int>(i) + 2, RivalId(), world(swimmers[i].from)));
  }
  int seen = 0;
  for (int frame = 0; frame < 90; ++frame) {
    // The ranks arrive while labels are already on the screen, so the list takes its room from
    // labels that were placed without it. The own player is second, and the scores run from 19
    // down to 14.
    if (frame == 30) {
      for (int rank = 1; rank <= 6; ++rank) {
        cache->ranks.push_back({rank == 2 ? LocalId() : RivalId(), "ProudWhale", rank, 20 - rank});
      }
    }
    // Each place comes from the frame number and not from the last place, so no error adds up. The
    // swimmer from {40, 620} at -2 a frame is at x = 0 in frame 20 and at -138 in frame 89.
    for (size_t i = 0; i < actors.size(); ++i) {
      const Vector2 at =
          swimmers[i].from + (swimmers[i].pixelsPerFrame * static_cast<float>(frame));
      actors[i]->position = {world(at), 0};
    }
    Step();
    // The look is taken after every single step, since a label that is wrong for one frame would
    // escape a check at the end.
    const Testing::LabelsSeen labels = Testing::LookAtLabels(*panel, {540, 960});
    seen += labels.shown;
    EXPECT_THAT(labels.faults, IsEmpty()) << "In frame " << frame;
  }
  // Hiding all labels would satisfy the loop above. More than 90 over 90 frames means more than
  // one label a frame on average.
  EXPECT_GT(seen, 90) << "Labels are shown at all";
  EXPECT_THAT(InScene<UI::RankListItem>(), SizeIs(6));
}

// Names are drawn over every creature: where one lies under a label, the label's letters still show
// on it as densely as on the open sea beside it. The pictures are of one moment, with the label,
// then without it, then without the creature too.
TEST_F(PlaygroundTest, LabelsAreDrawnOverTheCreatures) {
  cache->Players().Find(RivalId())->playerName = "WWWWWWWW";
  AddActor(1, LocalId(), {0, 0});
  AddActor(2, RivalId(), {0, -3});
  // Finds the first full label that is not the followed one, so it means creature 2 only while
  // there is no third. The text is therefore held in a Ref before creature 3 is added.
  const auto labelOf2 = [&]() -> Ref<UI::FloatingTextView> {
    for (const auto& label : InScene<UI::FloatingTextView>()) {
      if (!label->EnableToken() && label->Alpha() == 1) return label;
    }
    return nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(labelOf2()); }));
  const Ref<Text> text = labelOf2()->text;
  // A third creature beneath the label, its own label well above it.
  const Vector2 labelAt = Testing::InkOnTheScreen(*text).Center();
  AddActor(3, RivalId(), Vector2(Camera::Main()->ScreenToWorldPoint({labelAt, 0})));
  ASSERT_TRUE(StepUntil([&] { return DriverOf(3) && static_cast<bool>(DriverOf(3)->view); }));
  StepSeconds(1);
  // Measured again, because the label may have moved since creature 3 was placed by its center.
  const Rect ink = Testing::InkOnTheScreen(*text);
  auto* under = dynamic_cast<Component*>(DriverOf(3)->view.Get());
  ASSERT_NE(under, nullptr);

  // No Step comes between the pictures. Otherwise the creatures and the water could move, and a
  // pixel would differ for other reasons than what was switched off.
  const Bitmap withAll = Capture();
  text->SetEnabled(false);
  const Bitmap withoutTheLabel = Capture();
  const auto renderers = under->GetSceneObject().GetComponentsInChildren<Renderer>();
  for (const auto& renderer : renderers) renderer->SetEnabled(false);
  const Bitmap theSeaAlone = Capture();
  // Both are switched on again for the screenshot at the end.
  for (const auto& renderer : renderers) renderer->SetEnabled(true);
  text->SetEnabled(true);

  // Adds up the differences in red, green and blue and leaves out alpha. A sum of 0.15 or less
  // counts as no change.
  const auto differ = [](const Bitmap& a, const Bitmap& b, int x, int y) {
    const Color one = a.At(x, y).ToColor();
    const Color other = b.At(x, y).ToColor();
    return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) >
           0.15F;
  };
  int creature = 0;
  int letterOnCreature = 0;
  int sea = 0;
  int letterOnSea = 0;
  for (int y = static_cast<int>(ink.y); y < static_cast<int>(ink.Max().y); ++y) {
    for (int x = static_cast<int>(ink.x); x < static_cast<int>(ink.Max().x); ++x) {
      const bool letter = differ(withAll, withoutTheLabel, x, y);
      // The two pictures without the label decide whether the creature or the sea lies at this
      // pixel; the two with the creature decide whether a letter does.
      if (differ(withoutTheLabel, theSeaAlone, x, y)) {
        ++creature;
        letterOnCreature += letter ? 1 : 0;
      } else {
        ++sea;
        letterOnSea += letter ? 1 : 0;
      }
    }
  }
  // These minimums keep both divisors below well above zero and the shares from resting on a
  // handful of pixels.
  ASSERT_GT(creature, 100) << "The creature lies under the label";
  ASSERT_GT(sea, 100);
  ASSERT_GT(letterOnSea, 20);
  // Shares are compared and not counts, since the two areas differ in size. If 300 of 1000 sea
  // pixels carry a letter, the share is 0.3, and the creature's must be above 0.15. A letter pixel
  // close in color to the creature is not seen by differ, so the shares need not be equal.
  EXPECT_GT(static_cast<float>(letterOnCreature) / static_cast<float>(creature),
            0.5F * static_cast<float>(letterOnSea) / static_cast<float>(sea))
      << letterOnCreature << " of " << creature << " on the creature, " << letterOnSea << " of "
      << sea << " on the sea";
  Screenshot("world-label-over-a-creature");
}

TEST_F(PlaygroundTest, ABodyThatCannotBeBuiltLeavesThePlaceholder) {
  // The empty record is in place before the creature is added, so its body is never built from the
  // fetched one. Three frames yield one error, not one each.
  cache->Players().Find(RivalId())->biologyInfos[0] = std::make_shared<BiologyInfo>();
  AddActor(1, RivalId(), {});
  Step(3);
  EXPECT_TRUE(DriverOf(1)->view.As<Body::FakeBody>());
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST_F(PlaygroundTest, AViewClosesASixthOfItsWayInEachFrame) {
  const auto actor = AddActor(1, LocalId(), {});
  Step(2);
  // The two frames before this give the view its start at the origin, facing up. One frame then
  // covers 6 / 6 = 1 unit, and of the turn of -90 degrees to the right -90 / 6 = -15.
  actor->position = {6, 0, 0};
  actor->direction = kRight;
  Step();
  EXPECT_TRUE(Near(DriverOf(1)->view->Position(), {1, 0, 0}));
  EXPECT_NEAR(SignedAngle(kUp, DriverOf(1)->view->Rotation() * kUp, kForward), -15, 0.01F);
}

TEST_F(PlaygroundTest, MeatGrowsAndBreaksUpWhenAMouthClosesOnIt) {
  const auto actor = AddActor(1, LocalId(), {});
  AddFood(2, Config::FoodType::Meat, {0, 1});
  AddFood(3, Config::FoodType::Grass, {1, 1});
  Step();
  // Meat starts at under a fifth of its size and must be full after another 0.7 seconds.
  EXPECT_LT(DriverOf<FoodDataDriver>(2)->view->Scale().x, 0.2F);
  StepSeconds(0.7F);
  EXPECT_EQ(DriverOf<FoodDataDriver>(2)->view->Scale().x, 1);

  // The last is a meal of food that this client never saw, as after skipped frames.
  AvatarEvent::EatEvent eat;
  // Mouth 1 is the part with id 1 in the body that the fixture joined with, so the first meal is a
  // normal one. Part 77 does not exist on the creature and food 404 has no model: each logs an
  // error and makes no effect.
  for (const auto& [food, mouth] : {std::pair(2, 1), std::pair(3, 77), std::pair(404, 1)}) {
    eat.foodId = food;
    eat.mouthId = mouth;
    buffer->Remove(food);
    actor->eventHandler->OnEventReceived(eat);
  }
  Step(2);
  EXPECT_THAT(Effects(), ElementsAre(HasSubstr("meat_des")));
  // The actor's driver is the one left: the grass goes too, although the mouth that ate it was not
  // found.
  EXPECT_THAT(ground->Drivers(), SizeIs(1));
  EXPECT_THAT(log.TakeErrors(), testing::UnorderedElementsAre(
                                    "没有在对象1找到指定的嘴部件77",
                                    testing::StartsWith("Target(404) not found, event aborted")));
}

TEST_F(PlaygroundTest, AWoundBleedsOnlyWhenItsAttackerIsKnownAndADeathIsShownOnce) {
  const auto victim = AddActor(1, LocalId(), {});
  AddActor(2, LocalId(), {2, 0});
  Step(3);
  AvatarEvent::AttackedEvent attacked;
  // Attacker 404 has no model, so the single bleed must come from the second event.
  for (const int attacker : {404, 2}) {
    attacked.attackerId = attacker;
    victim->eventHandler->OnEventReceived(attacked);
  }
  EXPECT_THAT(Effects(), ElementsAre(HasSubstr("bleed")));
  // Two seconds outlast the bleed, so the next list of effects holds the death alone.
  StepSeconds(2);

  victim->eventHandler->OnEventReceived(AvatarEvent::DeadEvent());
  // The driver stays for a while after the death: it is there at 0.4 seconds and gone at 0.6. The
  // test does not remove the model itself, so a driver made anew from it would fail the check.
  StepSeconds(0.4F);
  EXPECT_THAT(Effects(), ElementsAre(HasSubstr("dead")));
  EXPECT_TRUE(DriverOf(1));
  StepSeconds(0.2F);
  EXPECT_FALSE(DriverOf(1));
  EXPECT_EQ(Shown().agentState.EnumValue(), UI::AgentState::Dead);
  EXPECT_EQ(Shown().hp.Value().first, 0);
  Screenshot("world-dead");
}

TEST_F(PlaygroundTest, AbsurdNumbersFromTheServerDoNoLastingHarm) {
  // About the farthest that a frame may place anything.
  constexpr float kHuge = 1.3e19F;
  const auto actor = AddActor(1, LocalId(), {});
  const auto attacker = AddActor(2, LocalId(), {1, 0});
  Step(3);
  // With x and y at 1.3e19 the squared length is 3.38e38, just under a float's limit of about
  // 3.4e38. The energy is multiplied once more and becomes infinite, of either sign, or 0 in the
  // last round.
  for (const float extreme : {kHuge, -kHuge, 0.0F}) {
    // Attacker and victim share one place, so the vector between them is zero. In the last round
    // the direction is zero too and has no length to divide by.
    actor->position = attacker->position = actor->direction = {extreme, extreme, 0};
    actor->health = std::numeric_limits<float>::quiet_NaN();
    actor->energy = extreme * kHuge * kHuge;
    Step(2);
    AvatarEvent::AttackedEvent attacked;
    attacked.attackerId = 2;
    attacked.isBack = true;
    attacked.attackDir = {extreme, 0};
    actor->eventHandler->OnEventReceived(attacked);
    Step();
  }
  // Good values come last. A NaN kept in a smoothed position or in the camera would pass from
  // frame to frame and never fade, so arriving at {3, 4} shows that none was kept.
  actor->position = {3, 4, 0};
  actor->direction = kUp;
  for (int frame = 0; frame < 20; ++frame) runtime->Step(1);
  EXPECT_TRUE(Near(DriverOf(1)->view->Position(), {3, 4, 0}, 0.01F));
  EXPECT_TRUE(Near(OnScreen({3, 4}), {270, 480}, 1));
}

TEST_F(PlaygroundTest, DraggingFreesTheCameraWithinTheMapAndATapOnAnOwnCreatureTakesItBack) {
  AddActor(1, LocalId(), {});
  AddActor(2, LocalId(), {1.5F, 1});
  AddActor(3, RivalId(), {-1.5F, 1});
  StepSeconds(1);
  // The map follows the pointer, so a drag to the left moves the aim to the right.
  player.Drag({270, 480}, {170, 480}, 1);
  EXPECT_TRUE(Near(Aim(), {1.4F, 0, 0})) << "The move that begins a drag counts twice";
  EXPECT_EQ(Shown().agentState.EnumValue(), UI::AgentState::UnFocus);
  StepSeconds(1);

  // Neither of these takes the camera back: the first is a tap on a rival's creature, and the
  // second starts on an own one but moves by 0.6 pixels, which makes it a drag and not a tap.
  player.Click(OnScreen({-1.5F, 1}));
  player.Drag(OnScreen({1.5F, 1}), OnScreen({1.5F, 1}) + Vector2(0.6F, 0), 1);
  EXPECT_TRUE(panel->IsFreeAimMode());
  player.Click(OnScreen({1.5F, 1}));
  EXPECT_EQ(ground->focusingAvatar, 2);
  EXPECT_FALSE(panel->IsFreeAimMode());

  // At about 87 pixels a unit, 14 sweeps of 400 pixels come to some 64 units on each axis. The aim
  // still ends at exactly 30, the map's limit.
  for (int sweep = 0; sweep < 14; ++sweep) player.Drag({500, 750}, {100, 350}, 8);
  EXPECT_EQ(Aim(), Vector3(30, 30, 0));
  StepSeconds(1);
  Screenshot("world-corner");
  // In free aim the button first returns to the creature followed before, which is 2 at {1.5, 1},
  // and does not move on to creature 1.
  player.Click("Next");
  Step();
  EXPECT_EQ(Aim(), Vector3(1.5F, 1, 0));
}

TEST_F(PlaygroundTest, BreedingEndsForGoodAndTheRanksFollowTheCache) {
  EXPECT_TRUE(Scene::Instance().Find("Evolve"));
  // The time left is positive for one frame and then zero, so the removal is a reaction to the
  // change.
  cache->Players().LocalPlayerData()->breedTimeLeft = std::chrono::minutes(5);
  cache->ranks = {{RivalId(), "Ray", 1, 9}, {LocalId(), "Me", 2, 8}, {77, "Eel", 3, 7}};
  Step();
  cache->Players().LocalPlayerData()->breedTimeLeft = {};
  // The third entry had a row for a frame, and that row must go. The own player is second, so his
  // color is not mixed up with the leader's.
  cache->ranks.pop_back();
  Step(2);
  EXPECT_FALSE(Scene::Instance().Find("Evolve"));
  const auto rows = InScene<UI::RankListItem>();
  ASSERT_THAT(rows, SizeIs(2));
  EXPECT_EQ(rows[0]->score->color, UI::kLeaderNameColor);
  EXPECT_EQ(rows[1]->playerName->text, "2 Me");
  EXPECT_EQ(rows[1]->score->color, UI::kLocalPlayerNameColor);

  int quits = 0;
  panel->OnQuitSpectate.Add([&] { ++quits; });
  panel->SetSpectateMode();
  Step(2);
  player.Click("Leave");
  EXPECT_EQ(quits, 1);
  Screenshot("world-spectating");
}

TEST_F(PlaygroundTest, TheSceneryShiftsWithTheCameraAndKeepsItsBubbles) {
  using namespace WaterEnvironment;
  // Counted before the camera moves, as the number to be kept. Later the count that includes
  // inactive children and the one in the scene must both match it, so bubbles are neither lost,
  // piled up nor left switched off.
  const std::size_t bubbles = InScene<Bubble>().size();
  AddActor(1, LocalId(), {10, -4});
  StepSeconds(6);
  EXPECT_THAT(ground->GetSceneObject().GetComponentsInChildren<Bubble>(true), SizeIs(bubbles));
  EXPECT_THAT(InScene<Bubble>(), SizeIs(bubbles));

  const Ref<MapJellyFish> jellies = InScene<MapJellyFish>().at(0);
  // The scenery moves 0.4 of the camera's way: 10 * 0.4 = 4 and -4 * 0.4 = -1.6.
  EXPECT_TRUE(Near(jellies->GetTransform().LocalPosition(), {4, -1.6F, 6}, 0.01F));
  // The count has to be set before the call that reads it. Four groups of one to three give the 4
  // to 12 expected.
  jellies->groupCount = 4;
  jellies->InitializeJellyFish();
  EXPECT_THAT(InScene<JellyFish>(), SizeIs(testing::AllOf(testing::Ge(4), testing::Le(12))));
}

TEST_F(WorldTest, ShowsWhatTheServerStreams) {
  StartStream();
  // The focused creature may die, and the camera then stays where it was.
  std::vector<int> focused;
  // Subscribed before OpenViews, so that the first focus is recorded. The handler writes to the
  // vector above, so the subscription is declared after it and ends first. An id without a model
  // is recorded as 0, which would fail the check.
  const ScopedDisposable focusing(EventSystem::Subscribe<int>(
      *Game::Events(), Events::GlobalEvents::Keys::FocusActorChange, [&](int id) {
        const auto actor = buffer->GetDataModel<ActorDataModel>(id);
        focused.push_back(actor ? actor->clientId : 0);
      }));
  OpenViews();
  StepSeconds(6);
  Screenshot("world-early");
  EXPECT_GT(panel->Template()->hp.Value().first, 0);
  StepSeconds(6);
  Screenshot("world-later");
  for (const auto& actor : buffer->Actors()) {
    const auto driver = std::dynamic_pointer_cast<ActorDataDriver>(ground->FindDriver(actor->id));
    // Creatures without a driver or at another level of detail are left out of the comparison.
    if (!driver || driver->LOD() != LODLevel::Default) continue;
    // The margin of 1.5 allows for the lag of a view that closes on its model by a part of the way
    // in each frame.
    EXPECT_TRUE(Near(driver->view->Position(), actor->position, 1.5F));
  }
  EXPECT_THAT(focused, ElementsAre(LocalId()));
  EXPECT_THAT(InScene<UI::RankListItem>(), SizeIs(cache->seasonInfo->memberIds.size()));
}

}  // namespace
}  // namespace Ovanta::GamePlay
