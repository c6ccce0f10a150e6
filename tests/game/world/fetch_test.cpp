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

  const std::array members{body.Owner().Fetch(), body.Owner().Fetch()};
  const GetPlayerData::Player robot = Await(members[1]);
  EXPECT_EQ(Await(members[0]), robot);
  EXPECT_EQ(robot->playerName, "");

  const std::array bodies{body.Fetch(), body.GetOrFetch()};
  const GetBiologyInfo::Biology info = Await(bodies[1]);
  EXPECT_EQ(Await(bodies[0]), info);
  const auto generated = info->bodyMetadata;
  EXPECT_EQ(body.Get()->bodyMetadata, generated);

  Await(body.Owner().Fetch());
  EXPECT_EQ(robot->playerName, generated->name);
  EXPECT_TRUE(body.IsActive());
}

TEST_F(FetchTest, NoRobotBearsTheNameOfAnotherMemberWhoeverIsKnownFirst) {
  const GetBiologyInfo body(RivalId(), 0, SeasonId());
  const GetPlayerData::Player robot = Await(body.Owner().Fetch());
  const GetPlayerData::Player local = Await(GetPlayerData(LocalId(), SeasonId()).Fetch());
  const GetBiologyInfo::Biology info = Await(body.Fetch());
  const std::string seedsName = info->bodyMetadata->name;
  ASSERT_EQ(robot->playerName, seedsName);
  const auto renamed = [&](const std::string& taken) {
    robot->playerName.clear();
    info->bodyMetadata.reset();
    EXPECT_TRUE(body.Get());
    EXPECT_NE(robot->playerName, taken);
    EXPECT_NE(robot->playerName, "");
    return robot->playerName;
  };

  // A player who has drawn the robot's name from the same pool, and another robot of the same seed.
  local->playerName = seedsName;
  const std::string instead = renamed(seedsName);
  local->playerName = "SwiftMinnow";
  cache->Players()[1000] = std::make_shared<Network::Client::PlayerData>(
      Network::Client::PlayerData{.playerType = PlayerType::Robot, .playerName = seedsName});
  EXPECT_EQ(renamed(seedsName), instead) << "The same on every client";
  cache->Players().erase(1000);

  // A player whose record comes after the robot was named takes the name back.
  robot->playerName = "SwiftMinnow";
  Await(GetPlayerData(LocalId(), SeasonId()).Fetch());
  EXPECT_EQ(local->playerName, "SwiftMinnow");
  EXPECT_EQ(robot->playerName, seedsName);
}

TEST_F(FetchTest, AWaitingFetchEndsWhenTheFirstIsCancelledOrFails) {
  const CancellationSource first;
  GetBiologyInfo(LocalId(), 0, SeasonId()).Fetch(first.Token()).Forget();
  const auto second = GetBiologyInfo(LocalId(), 0, SeasonId()).Fetch();
  first.Cancel();
  EXPECT_NE(Await(second), nullptr);

  const GetBiologyInfo missing(LocalId(), 9, SeasonId());
  const std::array failing{missing.Fetch(), missing.Fetch()};
  EXPECT_EQ(Await(failing[1]), nullptr);
  EXPECT_FALSE(missing.IsActive());
  EXPECT_THAT(log.TakeErrors(), Contains("获取生物信息失败!").Times(2));

  EXPECT_EQ(Await(GetPlayerData(424242, SeasonId()).Fetch()), nullptr);
  EXPECT_THAT(log.TakeErrors(), Contains("获取玩家信息失败"));
}

}  // namespace
}  // namespace Ovanta::GamePlay
