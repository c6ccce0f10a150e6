/*
 * Tests how player and body data are fetched, and how robots get their names from their bodies. A
 * body can only be fetched once its owner's data is there, and fetches under way together end with
 * the same result. Robot names must not depend on the order in which bodies arrive, nor repeat
 * another member's. The last test covers cancelled and failing fetches.
 */
#include "game/core/text/builtin_nickname.h"
#include "game/flow/operations/get_biology_info.h"
#include "tests/game/world/world_fixture.h"

namespace Ovanta::GamePlay {
namespace {

using OperationHelper::GetBiologyInfo;
using OperationHelper::GetPlayerData;
using testing::Contains;

using FetchTest = WorldTest;

TEST_F(FetchTest, FetchesAtOnceShareOneResultAndARobotIsNamedAfterItsBody) {
  const GetBiologyInfo body(RivalId(), 0, SeasonId());
  EXPECT_THAT([&] { Await(body.Fetch()); },
              testing::ThrowsMessage<std::logic_error>("Player data is not active."));

  // Both fetches start before either is awaited, and the later one is awaited first, so it can't
  // simply lean on the earlier one having finished.
  const std::array members{body.Owner().Fetch(), body.Owner().Fetch()};
  const GetPlayerData::Player robot = Await(members[1]);
  EXPECT_EQ(Await(members[0]), robot);
  // The robot has no name of its own yet; the body's generated metadata supplies it below.
  EXPECT_EQ(robot->playerName, "");

  const std::array bodies{body.Fetch(), body.GetOrFetch()};
  const GetBiologyInfo::Biology info = Await(bodies[1]);
  EXPECT_EQ(Await(bodies[0]), info);
  const auto generated = info->bodyMetadata;
  EXPECT_EQ(body.Get()->bodyMetadata, generated);

  // Fetching the owner again must not lose the name: the player object held since before still
  // carries it.
  Await(body.Owner().Fetch());
  EXPECT_EQ(robot->playerName, generated->name);
  EXPECT_TRUE(body.IsActive());
}

TEST_F(FetchTest, RobotsAreNamedAlikeWhicheverBodyComesFirstAndNeverAfterAnotherMember) {
  // Two robots of the seed that draws the player's name from the same pool, and one of another.
  const GetPlayerData::Player local = Await(GetPlayerData(LocalId(), SeasonId()).Fetch());
  // The local player takes the very name that seed 7 draws, so robots 2001 and 2003 clash with it
  // as well as with each other.
  const std::string own = local->playerName = Util::BuiltinNickname::Random(7);
  const std::map<int, int> seeds = {{2001, 7}, {2002, 8}, {2003, 7}};
  const auto namesOf = [&] {
    std::map<int, std::string> names;
    for (const auto& [id, seed] : seeds) {
      names[id] = cache->Players().Find(id)->playerName;
      // The row is dereferenced unchecked, so each id needs an entry in the rank list.
      const auto row = std::ranges::find(cache->ranks, id, &RankEntry::clientId);
      EXPECT_EQ(row->speciesName, names[id]) << "The rank list has the rename at once";
    }
    return names;
  };
  const auto namesWhenBodiesCome = [&](const std::vector<int>& order) {
    for (const auto& [id, seed] : seeds) {
      // Fresh players and rank rows reading "sent" wipe the names of the previous order, so each
      // round starts alike.
      cache->Players()[id] = std::make_shared<Network::Client::PlayerData>(
          Network::Client::PlayerData{.clientId = id, .playerType = PlayerType::Robot});
    }
    cache->UpdateRank({{2001, "sent", 1, 30}, {2002, "sent", 2, 20}, {2003, "sent", 3, 10}});
    for (const int id : order) {
      cache->Players().Find(id)->biologyInfos[0] = std::make_shared<BiologyInfo>(
          BiologyInfo{.isRobotBody = true,
                      .robotBodyStructure = std::make_shared<Body::Metadata::RobotBodyStructure>(
                          Body::Metadata::RobotBodyStructure{.seed = seeds.at(id)})});
      // Getting the body is what names the robot, so the loop's order is the order of arrival
      // under test.
      EXPECT_TRUE(GetBiologyInfo(id, 0, SeasonId()).Get());
    }
    return namesOf();
  };

  const std::map<int, std::string> names = namesWhenBodiesCome({2001, 2002, 2003});
  EXPECT_EQ(namesWhenBodiesCome({2003, 2002, 2001}), names) << "The same on every client";
  EXPECT_EQ(namesWhenBodiesCome({2002, 2003, 2001}), names);
  std::set<std::string> everyName = {own};
  // The set drops duplicates: three robots and the player make four only if all the names differ.
  for (const auto& [id, name] : names) everyName.insert(name);
  EXPECT_THAT(everyName, testing::SizeIs(4)) << "Nobody's name is another's";

  // A player whose name comes after a robot was named takes it back.
  local->playerName.clear();
  // While the player is nameless, 2001 gets the name that its seed draws. Once the player has it
  // back, naming again must restore the robots' earlier names.
  OperationHelper::NameRobots();
  ASSERT_EQ(cache->Players().Find(2001)->playerName, own);
  local->playerName = own;
  OperationHelper::NameRobots();
  EXPECT_EQ(namesOf(), names);
}

TEST_F(FetchTest, AWaitingFetchEndsWhenTheFirstIsCancelledOrFails) {
  const CancellationSource first;
  // Nobody awaits this fetch; it is under way only so that the second one joins it before the
  // cancellation.
  GetBiologyInfo(LocalId(), 0, SeasonId()).Fetch(first.Token()).Forget();
  const auto second = GetBiologyInfo(LocalId(), 0, SeasonId()).Fetch();
  first.Cancel();
  EXPECT_NE(Await(second), nullptr);

  const GetBiologyInfo missing(LocalId(), 9, SeasonId());
  // Both fetches of a body that doesn't exist end with null, and each logs its own error, hence
  // the two.
  const std::array failing{missing.Fetch(), missing.Fetch()};
  EXPECT_EQ(Await(failing[1]), nullptr);
  EXPECT_FALSE(missing.IsActive());
  EXPECT_THAT(log.TakeErrors(), Contains("获取生物信息失败!").Times(2));

  EXPECT_EQ(Await(GetPlayerData(424242, SeasonId()).Fetch()), nullptr);
  EXPECT_THAT(log.TakeErrors(), Contains("获取玩家信息失败"));
}

}  // namespace
}  // namespace Ovanta::GamePlay
