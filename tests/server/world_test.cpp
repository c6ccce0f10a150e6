/*
 * Runs seasons directly, without server or sockets, and checks the world mostly through the
 * snapshots that clients would get. `Running` seats one player, steps the season to its start and
 * then yields a snapshot per step; `Scene` indexes a snapshot by id and checks, as it is built,
 * what must hold in each. The tests compare neighbouring snapshots, repeat runs by seed, or feed
 * in unusual rules from a temporary folder. Those of the robots and the rules need no season at
 * all.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "server/season/reports.h"
#include "tests/server/designs.h"
#include "tests/support/temp_folder.h"

namespace Ovanta::Server {
namespace {

using namespace Testing;
using nlohmann::json;
using proto_sync::SyncFrame;

/// A season with one player, who has both mouths, at the moment it starts.
class Running {
 public:
  // Leaves the season just started: the waits are stepped through here, so that tests count frames
  // from the start. The player is seated before the first step, and `value` throws if the design
  // is refused.
  explicit Running(const Rules& rules, std::uint32_t seed = 1) : season(1, rules, seed, 0) {
    const auto body = Body::Designed(Design({"eye", "zui1", "zui2"}), 300, rules.game);
    season.Seat(1, "Player", 300, body.value());
    while (season.Status() != SeasonStatus::OnGoing) season.Step();
  }

  SyncFrame Next() {
    season.Step();
    return Report::Snapshot(season);
  }

  /// The kind of the part with this id, read from the text that a client would fetch.
  std::string PartOf(const SyncFrame::Agent& agent, int id) const {
    // A member can have several bodies, and each creature says by index which one it has. The
    // texts of robots name the list of parts and its fields differently from those of players,
    // hence the choices on `robot`.
    const Member& member = *season.FindMember(agent.client_id());
    const json body = json::parse(member.bodies.at(agent.body_index()).structure);
    for (const json& part : body[member.robot ? "attaches" : "attacheMetas"]) {
      if (part[member.robot ? "id" : "hash"] == id)
        return part[member.robot ? "type" : "attachType"];
    }
    return "";
  }

  Season season;
};

struct Scene {
  explicit Scene(const SyncFrame& frame) {
    for (const auto& agent : frame.agents()) agents[agent.agent_id()] = agent;
    for (const auto& food : frame.foods()) foods[food.agent_id()] = food.type();
    // Maps swallow a repeated id: two creatures with the same one would leave a single entry, and
    // the sums would differ.
    EXPECT_EQ(std::ssize(agents) + std::ssize(foods), frame.agents_size() + frame.foods_size());
    for (const auto& [id, agent] : agents) {
      EXPECT_TRUE(id != 0 && !foods.contains(id));
      EXPECT_LE(std::max(std::abs(agent.pos(0)), std::abs(agent.pos(1))), 30);
      EXPECT_NEAR(std::hypot(agent.dir(0), agent.dir(1)), 1, 1e-4);
    }
  }

  std::map<int, SyncFrame::Agent> agents;
  std::map<int, int> foods;
};

TEST(World, EventsAgreeWithTheSnapshotsAroundThem) {
  const TempFolder folder;
  folder.Write("game.json", R"({"life": {"ibase": 45}, "health": {"ibase": 4}})");
  const Rules rules(Mode::Survival, folder.Path());
  Running running(rules);
  Scene before(Report::Snapshot(running.season));
  std::set<int> types;
  std::set<int> reasons;

  for (int i = 0; i < 60 * kFramesPerSecond && !HasFailure(); ++i) {
    const SyncFrame frame = running.Next();
    Scene after(frame);
    std::set<int> gone;
    const json events =
        frame.event_json().empty() ? json() : json::parse(frame.event_json())["frameEvents"];
    for (const json& event : events) {
      for (const auto& [key, value] : event.items()) {
        // Damage and the `atk_dir` values must be written as floats and nothing else may be: an id
        // that came out as 5.0 would fail here.
        EXPECT_EQ(value.is_number_float(), key == "damage" || key.starts_with("atk_dir")) << event;
      }
      types.insert(event["type"].get<int>());
      if (event["type"] == 102) {
        // The food's kind has to come from the snapshot before, as eaten food is missing from the
        // one after. Food of type 1 is eaten with zui1, other food with zui2.
        EXPECT_EQ(running.PartOf(before.agents.at(event["agent_id"]), event["mouth_id"]),
                  before.foods.contains(event["food_id"]) && before.foods[event["food_id"]] == 1
                      ? "zui1"
                      : "zui2");
        gone.insert(event["food_id"].get<int>());
      } else if (event["type"] == 103) {
        const auto& attacker = before.agents.at(event["atk_id"]);
        EXPECT_THAT(running.PartOf(attacker, event["mouth_id"]), testing::AnyOf("zui2", "ci"));
        const auto& victim = before.agents.at(event["def_id"]);
        EXPECT_NE(attacker.client_id(), victim.client_id());
        EXPECT_FALSE(gone.contains(victim.agent_id())) << "a death must be the last event";
        // A victim that died in this step is absent from the later snapshot, so only a survivor's
        // health can be compared.
        if (after.agents.contains(victim.agent_id())) {
          EXPECT_LT(after.agents[victim.agent_id()].health(), victim.health());
        }
      } else if (event["type"] == 104) {
        gone.insert(event["agent_id"].get<int>());
        reasons.insert(event["reason"].get<int>());
      }
    }
    // The two must differ: whatever was there is either still there or reported gone, so nothing
    // vanishes in silence and nothing outlives its end.
    for (const auto& [id, agent] : before.agents)
      EXPECT_NE(after.agents.contains(id), gone.contains(id));
    for (const auto& [id, type] : before.foods)
      EXPECT_NE(after.foods.contains(id), gone.contains(id));
    before = std::move(after);
  }
  // A set is sorted, so the order is fixed. All four must have occurred, or the checks above could
  // have passed for want of events.
  EXPECT_THAT(types, testing::ElementsAre(102, 103, 104, 105));
  EXPECT_THAT(reasons, testing::IsSupersetOf({2, 3}));
}

TEST(World, EatsOnlyFoodThatAFrameHasShown) {
  // Hungry crowds that decide every frame, in food that grows all the time: some meal would be
  // born and eaten in one step, and a client would be told of a bite on food it never had.
  const TempFolder folder;
  folder.Write("season.json", R"({"decisionPeriod": 1, "eatAniDuration": 0,
    "grassSpawnInterval": 0.1, "grassMaxCount": 2000, "meatSpawnInterval": 0.1, "meatMaxCount": 2000})");
  folder.Write("game.json", R"({"health": {"ibase": 100000}, "foods": {"foods": [
    {"name": "grass", "type": 1, "energy": 0, "dna": 1}, {"name": "meat", "type": 2, "energy": 0, "dna": 2}]}})");
  for (const Mode mode : {Mode::Survival, Mode::Battle}) {
    const Rules rules(mode, folder.Path());
    Running running(rules);
    SyncFrame before = Report::Snapshot(running.season);
    int meals = 0;
    for (int i = 0; i < 20 * kFramesPerSecond && !HasFailure(); ++i) {
      SyncFrame after = running.Next();
      std::set<int> shown;
      for (const auto& food : before.foods()) shown.insert(food.agent_id());
      const json events = after.event_json().empty()
                              ? json::array()
                              : json::parse(after.event_json())["frameEvents"];
      for (const json& event : events) {
        if (event["type"] != 102) continue;
        ++meals;
        EXPECT_TRUE(shown.contains(event["food_id"])) << event;
      }
      before = std::move(after);
    }
    // Without plenty of meals the check above would prove little.
    EXPECT_GT(meals, 500);
  }
}

TEST(World, RepeatsFromItsSeed) {
  const Rules rules(Mode::Survival);
  const auto after20Seconds = [&](std::uint32_t seed) {
    Running running(rules, seed);
    for (int i = 0; i < 20 * kFramesPerSecond; ++i) running.season.Step();
    return running.Next().SerializeAsString();
  };
  // Comparing inside EXPECT_TRUE keeps the serialized bytes out of the failure message. The second
  // check shows that the seed matters, which two equal runs alone would not.
  EXPECT_TRUE(after20Seconds(5) == after20Seconds(5));
  EXPECT_FALSE(after20Seconds(5) == after20Seconds(6));
}

TEST(World, FoundersStartApartFromEachOther) {
  for (const Mode mode : {Mode::Survival, Mode::Battle}) {
    const Rules defaults(mode);
    for (const int founders : {2, 3, defaults.season.teamMonsterCnt}) {
      Rules rules(mode);
      // Set before `Running` is built, since its constructor already runs the season up to its
      // start, founders included.
      rules.season.teamMonsterCnt = founders;
      for (const std::uint32_t seed : {1, 2, 3}) {
        const Running running(rules, seed);
        const auto& creatures = running.season.GetWorld().Creatures();
        float nearest = 1e9F;
        for (const Creature& one : creatures) {
          for (const Creature& other : creatures) {
            // Comparing ids takes each pair once and never a creature with itself, whose distance
            // of 0 would spoil the minimum.
            if (one.id < other.id && one.species == other.species) {
              nearest = std::min(nearest, std::sqrt(SquareDistance(one.position, other.position)));
            }
          }
        }
        EXPECT_GT(nearest, 2.19F) << static_cast<int>(mode) << " " << founders << " " << seed;
      }
    }
  }
}

TEST(World, StaysFiniteUnderExtremeNumbers) {
  // 3e38 is close to the largest float, about 3.4e38, so doubling it already gives infinity. Other
  // entries try zero sizes, a world without food, and negative times and costs.
  for (const char* game : {
           R"({"consume": {"ibase": -3e38}, "energy": {"ibase": 3e38, "rate": 3e38}})",
           R"({"moveSpeed": {"ibase": 3e38, "max": 3e38}, "attack": {"ibase": 3e38, "max": 3e38}})",
           R"({"size": {"ibase": 0, "sizeGearIncrement": 0}, "foods": {"foods": []}})",
           R"({"breed": {"seconds": -1, "ibase": -3e38, "energyRate": -1, "energyConsume": 3e38}})",
       }) {
    const TempFolder folder;
    folder.Write("game.json", game);
    const Rules rules(Mode::Survival, folder.Path());
    Running running(rules);
    for (int i = 0; i < 5 * kFramesPerSecond; ++i) running.season.Step();
    const Scene scene(running.Next());
    EXPECT_LE(scene.agents.size(), 60) << game;
    for (const auto& [id, agent] : scene.agents) {
      EXPECT_TRUE(std::isfinite(agent.energy()) && std::isfinite(agent.health())) << game;
    }
  }
}

TEST(Robots, AreVariedAffordableAndAbleToFeed) {
  const Rules rules(Mode::Survival);
  for (const int dna : {300, 500, 1200}) {
    std::set<std::string> builds;
    for (int seed = 0; seed < 30; ++seed) {
      const auto diet = static_cast<Robot::Diet>(seed % 3);
      const Body body = Robot{diet, seed}.Design(dna, rules.game);
      // Worked out again from the anatomy under the same budget, the cost must match the one the
      // body states.
      EXPECT_EQ(CostWithin(body.anatomy, dna, rules.game), body.cost);
      const Traits traits = Traits::Of(body.anatomy, rules.game);
      // Every diet but meat needs a grazing mouth and every one but grass needs jaws, so the
      // remaining diet has both.
      EXPECT_EQ(traits.grazingMouth.has_value(), diet != Robot::Diet::Meat);
      EXPECT_EQ(traits.jaws.has_value(), diet != Robot::Diet::Grass);
      EXPECT_GT(traits.sight, rules.game.sight.ibase);

      const json structure = json::parse(body.structure);
      EXPECT_EQ(structure["size"], body.anatomy.sizeGear);
      EXPECT_THAT(structure["bodyBlendShape"]["points"].get<std::vector<float>>(),
                  testing::AllOf(testing::SizeIs(6),
                                 testing::Each(testing::AllOf(testing::Ge(0), testing::Le(100)))));
      // Parts and size make a build here; robots that differ only in their blend shape count once.
      builds.insert(structure["attaches"].dump() + structure["size"].dump());
    }
    EXPECT_GE(builds.size(), 6) << dna;
  }
}

TEST(Rules, AFileChangesOnlyTheKeysItNames) {
  const TempFolder folder;
  folder.Write("season.json", R"({"roundTime": 20, "teamMonsterCnt": 2})");
  folder.Write("battle/season.json", R"({"roundTime": 10})");
  folder.Write("battle/game.json", R"({"size": {"gearPrice": 1}})");
  const Rules survival(Mode::Survival, folder.Path());
  // Battle takes the shared file and then its own folder over it: 10 beats 20 for `roundTime`,
  // `teamMonsterCnt` stays at the shared 2, and `seasonInitDNAs`, which neither file names, keeps
  // its three defaults.
  const Rules battle(Mode::Battle, folder.Path());

  EXPECT_EQ(survival.season.roundTime, 20);
  EXPECT_EQ(survival.game.ToJson(), Rules(Mode::Survival).game.ToJson());
  EXPECT_EQ(battle.season.roundTime, 10);
  EXPECT_EQ(battle.season.teamMonsterCnt, 2);
  EXPECT_EQ(battle.season.seasonInitDNAs.size(), 3);
  EXPECT_EQ(battle.game.size.gearPrice, 1);
  // The same holds inside a nested object: naming `gearPrice` leaves its neighbour in `size`
  // alone.
  EXPECT_EQ(battle.game.size.maxSizeGear, 20);
}

TEST(Rules, RefuseWhatCannotBePlayed) {
  // The list's element type comes from the spelled-out first pair, so the rest can use bare
  // braces. Each complaint must name the culprit: the file if it does not parse, otherwise the
  // key.
  for (const auto& [text, complaint] :
       {std::pair("{", "season.json"),
        {R"({"decisionPeriod": 0})", "decisionPeriod"},
        {R"({"seasonInitDNAs": []})", "seasonInitDNAs"},
        {R"({"grassCountBegin": 2000000000})", "grassCountBegin"}}) {
    const TempFolder folder;
    folder.Write("season.json", text);
    EXPECT_THAT([&] { Rules(Mode::Survival, folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace Ovanta::Server
