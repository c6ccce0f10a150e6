/*
 * Feeds hand-built frames to the data buffer and checks the models and events that come out. The
 * fixture syncs a first frame with actors 3 and 5 and food 9, then listens on the actors'
 * handlers, which write what they hear into one shared list. The tests cover models coming and
 * going, removal and clearing, which event reaches whom, and faulty frames. After a faulty frame,
 * the next good one must show no trace of it.
 */
#include <cmath>

#include "game/core/global_events.h"
#include "game/world/data/game_data_buffer.h"
#include "proto/sync_frame.pb.h"
#include "tests/game/support/game_test.h"

namespace Ovanta::GamePlay::DataDriven {
namespace {

using namespace AvatarEvent;
using ProtoSync::SyncFrame;
using testing::ElementsAre;
using testing::IsEmpty;

// Each agent stands at (1, 2) facing (0, -1), and each food at (3, 4). The events are JSON objects
// joined by commas, which are wrapped in an array here; an empty string leaves the event text
// unset.
SyncFrame FrameOf(const std::vector<int>& agents, const std::vector<int>& foods = {},
                  const std::string& events = "") {
  SyncFrame frame;
  for (const int id : agents) {
    SyncFrame::Agent& agent = *frame.add_agents();
    agent.set_agent_id(id);
    agent.set_client_id(40);
    for (const float number : {1.0F, 2.0F}) agent.add_pos(number);
    for (const float number : {0.0F, -1.0F}) agent.add_dir(number);
  }
  for (const int id : foods) {
    SyncFrame::Food& food = *frame.add_foods();
    food.set_agent_id(id);
    food.set_type(2);
    for (const float number : {3.0F, 4.0F}) food.add_pos(number);
  }
  if (!events.empty()) frame.set_event_json(R"({"frameEvents": [)" + events + "]}");
  return frame;
}

const std::string kDeath = R"({"type": 104, "agent_id": 3, "reason": 2})";

// The energy is spliced in as raw JSON, so a caller can pass a number, a quoted string or
// something faulty.
std::string Eat(const std::string& energy) {
  return R"({"type": 102, "agent_id": 3, "food_id": 9, "mouth_id": 1, "recover_energy": )" +
         energy + "}";
}

std::string Attack(const std::string& damage, int isBack = 1) {
  // Doubled braces are fmt's way to write single ones. The direction's -5e-1 checks that exponents
  // are read, and is heard as -0.5.
  return fmt::format(R"({{"type": 103, "atk_id": 5, "def_id": 3, "damage": {}, "mouth_id": 8,
                          "is_back": {}, "atk_dir_x": 1.0, "atk_dir_y": -5e-1}})",
                     damage, isBack);
}

class DataBufferTest : public Testing::GameTest {
 protected:
  DataBufferTest() {
    // The first frame has to come before the loop, since it creates the actors whose handlers are
    // subscribed to.
    buffer.Sync(FrameOf({3, 5}, {9}));
    const auto note = [this](const AvatarEventData& event) { heard.push_back(event.ToString()); };
    for (const auto& actor : buffer.Actors()) {
      ActorEventHandler& handler = *actor->EventHandler();
      handler.OnEat.Add(note);
      handler.OnAttack.Add(note);
      handler.OnAttacked.Add(note);
      handler.OnDead.Add(note);
    }
  }

  std::vector<std::string> Hear(const std::string& events) {
    // The same avatars appear again, so the subscribed models stay. Emptying the list on return
    // lets each call see only its own events.
    buffer.Sync(FrameOf({3, 5}, {9}, events));
    return std::exchange(heard, {});
  }

  GameDataBuffer buffer;
  std::vector<std::string> heard;
};

TEST_F(DataBufferTest, ModelsFollowTheFramesAndLingerOneFrameAfterTheyLeave) {
  const auto stays = buffer.GetDataModel<ActorDataModel>(3);
  const auto leaves = buffer.GetDataModel(5);
  const auto food = buffer.GetDataModel<FoodDataModel>(9);
  // Asking for the wrong kind of model gives null, even though 9 exists as a food.
  EXPECT_EQ(buffer.GetDataModel<ActorDataModel>(9), nullptr);
  EXPECT_EQ(food->ToString(),
            "[9] [类型:Food] 位置(3.0, 4.0, 0.0), 方向(0.0, 0.0, 0.0), 食物类型:Meat");

  SyncFrame frame = FrameOf({3}, {9});
  SyncFrame::Agent& agent = *frame.mutable_agents(0);
  // Only x changes, so the model must show (8, 2).
  agent.set_pos(0, 8);
  agent.set_body_index(2);
  agent.set_health(5);
  agent.set_energy(6);
  agent.set_life(7);
  buffer.Sync(frame);
  EXPECT_EQ(stays->ToString(),
            "[3] [类型:Actor] 位置(8.0, 2.0, 0.0), 方向(0.0, -1.0, 0.0), 客户端ID:40, 代数:2");
  EXPECT_EQ(Vector3(stays->health, stays->energy, stays->life), Vector3(5, 6, 7));
  // Agent 5 is missing from this frame: its model is marked destroyed but can still be found.
  EXPECT_TRUE(leaves->isDestroyed && buffer.GetDataModel(5) == leaves);

  food->eventHandler->OnEventReceived(LocalEvent("other"));
  EXPECT_TRUE(IsAlive(food));
  food->eventHandler->OnEventReceived(AteEvent({}));
  EXPECT_FALSE(IsAlive(food));
  // The next frame brings 5 back with a living model, keeps the same object for 3, and leaves out
  // the food, which is then gone.
  buffer.Sync(FrameOf({3, 5}));
  EXPECT_EQ(buffer.GetDataModel(3), stays);
  EXPECT_TRUE(IsAlive(buffer.GetDataModel(5)));
  EXPECT_TRUE(buffer.Foods().empty());
}

TEST_F(DataBufferTest, RemovingAtOnceAndClearingAreAnnounced) {
  using Keys = Events::GlobalEvents::Keys;
  CompositeDisposable listening;
  listening.Add(EventSystem::Subscribe<GameDataBuffer::Model>(
      *Game::Events(), Keys::DestroyAvatarImmediately, [&](const auto& model) {
        // Notes how many entries the id has at the moment of the announcement. The expected "1"
        // means that the model is still in the buffer then.
        heard.push_back(std::to_string(buffer.avatars.count(model->id)));
      }));
  listening.Add(EventSystem::Subscribe<>(*Game::Events(), Keys::GameDataBufferClear,
                                         [&] { heard.emplace_back("cleared"); }));
  buffer.RemoveImmediately(3);
  // The second removal finds nothing and must announce nothing, which is why "1" is heard once.
  buffer.RemoveImmediately(3);
  buffer.Clear();
  EXPECT_THAT(heard, ElementsAre("1", "cleared"));
  EXPECT_TRUE(buffer.avatars.empty() && !buffer.isDataFilled);
}

TEST_F(DataBufferTest, EachAvatarHearsTheLastEventForIt) {
  for (const char* energy : {"12", R"("12")"}) {
    EXPECT_THAT(Hear(Eat(energy)),
                ElementsAre("AvatarEvent[Eat] sender-id:3, food-id:9, mouth-id:1, energy:12"));
  }
  // Actor 3 is eater first and then target, and hears only the later event. The attack reaches
  // both sides: 3 as the attacked and 5 as the attacker.
  EXPECT_THAT(Hear(Eat("1") + "," + Attack("2.5")),
              ElementsAre("AvatarEvent[Attacked] sender-id:3, attacker-id:5, dmg:2.5, mouth-id:8, "
                          "is-back:True, att-dir:(1.0, -0.5)",
                          "AvatarEvent[Attack] sender-id:5, target-id:3, dmg:2.5, mouth-id:8, "
                          "is-back:True, att-dir:(1.0, -0.5)"));
  EXPECT_THAT(Hear(Attack("2.0", 2)).at(0), testing::HasSubstr("is-back:False"));

  // None of these reaches a handler. Exactly two warnings come: one for the unknown type 107 and
  // one for an event whose target reads as 0.
  EXPECT_THAT(Hear(R"({"type": 101}, {"type": 106}, {"type": 107}, {"type": 105})"), IsEmpty());
  EXPECT_THAT(log.TakeWarnings(),
              ElementsAre(R"(未知 Sync Event {"type":107})", "No Event Target: 0"));

  EXPECT_THAT(Hear(Eat("1") + "," + kDeath),
              ElementsAre("AvatarEvent[Dead] sender-id:3, reason:2"));
  EXPECT_TRUE(buffer.GetDataModel(3)->isDestroyed);
}

TEST_F(DataBufferTest, FaultyEventsFailTheFrameAndLeaveNothingForTheNext) {
  // Among these are damage without a fraction, where 2.5 and 2.0 pass, energy with one, 2 to the
  // power of 32 as energy, a type written as 104.0, a death without its fields, and very deep
  // nesting.
  for (const std::string& fault :
       {Attack("2"), Eat("1.5"), Eat(R"("1.5")"), Eat("4294967296"), std::string("7"),
        std::string(R"({"type": 104.0})"), std::string(R"({"type": 104})"),
        std::string(100000, '[') + std::string(100000, ']')}) {
    // A valid death precedes each fault. Were it kept after the throw, the harmless frame that
    // follows would let it be heard.
    EXPECT_THROW(Hear(kDeath + "," + fault), JsonError) << fault.substr(0, 60);
    EXPECT_THAT(Hear(R"({"type": 101})"), IsEmpty());
  }
  SyncFrame frame = FrameOf({3});
  // An array instead of an object, an object without the event list, and a cut-off text all fail,
  // while a null list passes below.
  for (const char* text : {"[]", "{}", "{"}) {
    frame.set_event_json(text);
    EXPECT_THROW(buffer.Sync(frame), JsonError) << text;
  }
  frame.set_event_json(R"({"frameEvents": null})");
  buffer.Sync(frame);
}

TEST_F(DataBufferTest, FaultyModelsFailTheFrameAndTheNextAppliesCleanly) {
  // A position with one number, a NaN, a finite but enormous coordinate, an infinite direction,
  // and an id that a food already has.
  const std::function<void(SyncFrame::Agent&)> faults[]{
      [](auto& agent) { agent.mutable_pos()->RemoveLast(); },
      [](auto& agent) { agent.set_pos(1, NAN); },
      [](auto& agent) { agent.set_pos(0, -3e38F); },
      [](auto& agent) { agent.set_dir(0, INFINITY); },
      [](auto& agent) { agent.set_agent_id(9); },
  };
  for (const auto& spoil : faults) {
    SyncFrame frame = FrameOf({3, 6}, {9});
    // The second agent is spoiled, so the fault comes after a valid entry for 3. The new agent 6
    // must not appear in the buffer.
    spoil(*frame.mutable_agents(1));
    EXPECT_THROW(buffer.Sync(frame), std::logic_error);
    EXPECT_EQ(buffer.GetDataModel(6), nullptr);
    buffer.Sync(FrameOf({}, {9}));
    EXPECT_TRUE(buffer.GetDataModel(3)->isDestroyed);
  }
}

}  // namespace
}  // namespace Ovanta::GamePlay::DataDriven
