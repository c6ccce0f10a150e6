/*
 * Checks byte by byte how typed requests look on the wire and how replies turn into records.
 * ExpectSent takes the next frame from the peer and compares it with one built by hand from wire
 * fields. For the other direction, Answer gives a pending request a hand-built reply and hands
 * back the result, whose records the tests inspect. Frames and logged errors are used up as they
 * are read, so the order of sends and checks matters.
 */
#include <cmath>

#include "game/net/conversions/server_command_converter.h"
#include "proto/view_req.pb.h"
#include "tests/game/net/connector_fixture.h"

namespace Ovanta::Network::Client {
namespace {

using namespace Body::Metadata;
using namespace Request;
using namespace Testing::Wire;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The constructor imports a config for Battle mode alone, so bodies can be packed for that mode,
// while one test relies on another mode failing.
class ConversionTest : public Testing::ConnectorTest {
 protected:
  ConversionTest() {
    Connect();
    // The tags decide which lists of a packed body name an attachment: zui2 lands in two, qi in
    // one, and bow, with no tags, in none, though its price still counts.
    const auto numbers = Config::GameConfig::FromJson(R"({
      "moveSpeed": {"ibase": 1}, "size": {"sizeGearIncrement": 22, "gearPrice": 10},
      "attaches": {"attaches": [
        {"name": "zui2", "price": 9, "tags": "attack,sight"},
        {"name": "qi", "price": 8, "rate": 6, "tags": "moveSpeed"},
        {"name": "bow", "price": 7, "tags": ""}]}})");
    Game::Config()->ImportConfigs(
        {{GameMode::Battle, std::make_shared<Config::GameConfig>(numbers)}});
  }

  // Uses up exactly one frame, so calls must follow the order of the sends. The request's token
  // goes in field 1 and the message, wrapped with its type name, in field 2.
  template <class T>
  void ExpectSent(const std::shared_ptr<T>& request, int command, std::string_view name,
                  const std::string& message) {
    EXPECT_EQ(peer->ReadFrame(), Frame(command, Bytes(1, request->Token()) + Any(2, name, message)))
        << name;
  }

  // The reply must end its request with code 20 instead of leaving it pending. Taking the errors
  // empties the log, so that each call in a row finds its own three entries.
  template <class T>
  void ExpectUnreadable(const std::shared_ptr<T>& request, int command, std::string_view name,
                        const std::string& message) {
    EXPECT_EQ(Answer(request, command, name, message).errorCode, 20) << name;
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("服务端返回值解析错误"), testing::_, HasSubstr("错误码:20")));
  }
};

TEST_F(ConversionTest, RequestsGoOutWithTheirCommandsAndFields) {
  const auto login = std::make_shared<RequestLogin>("id");
  login->SetToken("t");
  connector->SendRequest(login);
  // Written as raw bytes, so the check doesn't lean on the Frame and Any helpers. The length is
  // little-endian and leaves out its own four bytes: 0x36 is 54, made of 2 for the command, 3 for
  // the token field and 49 for the wrapped message. E9 03 is 0x03E9, or 1001.
  EXPECT_EQ(peer->ReadFrame(), Hex("36 00 00 00 E9 03 0A 01 74 12 2F 0A 27") +
                                   "type.googleapis.com/proto_sync.LoginReq" +
                                   Hex("12 04 0A 02 69 64"));

  const std::string who = Int(1, 3) + Int(2, 9);
  ExpectSent(Send<RequestJoinSeason>(3), 1002, "JoinReq", Int(1, 3));
  ExpectSent(Send<RequestClientConfigGet>(), 1004, "ClientConfigGetReq", "");
  ExpectSent(Send<RequestSeasonInfo>(9), 1005, "SeasonInfoReq", Int(1, 9));
  // The argument order is not the field order: the second argument, 2, goes into field 3 and the
  // third, 9, into field 2.
  ExpectSent(Send<RequestBodyGet>(3, 2, 9), 1007, "BodyGetReq", who + Int(3, 2));
  ExpectSent(Send<RequestMemberGet>(3, 9), 1008, "MemberGetReq", who);
  ExpectSent(Send<RequestRankGet>(3, 9), 1009, "RankGetReq", who);
  ExpectSent(Send<RequestSummaryGet>(3, 9), 1010, "SummaryGetReq", who);
  ExpectSent(Send<RequestSummaryEnd>(3, 9), 1011, "SummaryEndReq", who);
  ExpectSent(Send<RequestSyncSwitch>(ServerCommand::SyncFrame, true), 1012, "AnySyncSwitchReq",
             Int(1, 3001) + Int(2, 1));
  ExpectSent(Send<RequestServerSettings>(), 1013, "ServerSettingReq", "");
  ExpectSent(Send<RequestNameChange>(3, "鱼"), 1014, "NameChangeReq", Int(1, 3) + Bytes(2, "鱼"));
  ExpectSent(Send<RequestAccountInfoGet>(3), 1015, "AccountInfoGetReq", Int(1, 3));
}

TEST_F(ConversionTest, ABodyIsPackedWithTheFiguresOfItsMode) {
  // The attachments cost 9 + 7 + 8 = 24 and the two size gears 2 * 10 = 20, which makes 44. The
  // packed size of 144 is 2 * 22 on top of 100.
  const SharedBody body = BodyMetadata::FromJson(R"({"sizeGear": 2, "attacheMetas": [
      {"attachType": "zui2", "hash": 11, "bodyAngle": 30}, {"attachType": "bow", "hash": 12},
      {"attachType": "qi", "hash": 13, "bodyAngle": 90}]})");
  const std::string packed =
      Int(1, 1) + Int(2, 144) + Float(3, 1.5F) + Float(4, 180) + Bytes(5, body->ToJson()) +
      Bytes(6, Int(1, 11) + Int(2, 2) + Bytes(3, "zui2") + Float(4, 30)) +
      Bytes(7, Int(1, 11) + Bytes(3, "zui2")) + Bytes(8, Int(1, 13) + Int(2, 2) + Bytes(3, "qi"));
  // The 999 passed in reaches no field: field 4 carries the 44 worked out from the body and the
  // config.
  ExpectSent(Send<RequestJoinSeason>(3, GameMode::Battle, body, 999, 1), 1002, "JoinReq",
             Int(1, 3) + Int(2, 2) + Int(3, 1) + Int(4, 44) + Bytes(5, packed));

  // A body that costs 44 is charged 44 - (50 - 30) = 24: the 20 by which dna is below its maximum
  // come off the price.
  const int dnaUse =
      RequestUploadBodyData::CalculateDnaUse({.dna = 30, .dnaMax = 50}, GameMode::Battle, body);
  ExpectSent(Send<RequestUploadBodyData>(3, dnaUse, body, GameMode::Battle), 1006, "BodyUploadReq",
             Int(1, 3) + Int(2, 24) + Bytes(3, packed));
}

TEST_F(ConversionTest, ARequestThatCannotBePackedFailsAtOnceAndIsNotSent) {
  const SharedBody odd = BodyMetadata::FromJson(R"({"attacheMetas": [{"attachType": "wing"}]})");
  // Three ways to be unpackable: an attachment the config doesn't know, no body, and a mode for
  // which no config was imported.
  for (const auto& request :
       {Send<RequestUploadBodyData>(3, 0, odd, GameMode::Battle),
        Send<RequestUploadBodyData>(3, 0, nullptr, GameMode::Battle),
        Send<RequestUploadBodyData>(3, 0, BodyMetadata::FromJson("{}"), GameMode::Survival)}) {
    ASSERT_TRUE(request->IsDone() && request->IsError());
    EXPECT_EQ(GetErrorCode(*request->Exception()), ServerErrorCode::SerializeError);
  }
  EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("发送请求时序列化错误")).Times(3));
  // The peer reads frames in the order they were sent, so meeting this request first shows that
  // the three failed ones put no bytes on the wire.
  ExpectSent(Send<RequestServerSettings>(), 1013, "ServerSettingReq", "");
}

TEST_F(ConversionTest, AnswersAboutTheAccountAndTheSeasonFillTheirRecords) {
  const std::string account = Int(1, 4) + Bytes(2, "Nemo") + Int(3, 9) + Int(4, 2) + Int(5, 70);
  const AccountInfo login =
      Answer(Send<RequestLogin>("id"), 2001, "LoginResp", account + Int(6, 1)).accountInfo;
  EXPECT_EQ(login.ToString(),
            "(accountName:Nemo playerSeasonStatus:Summary, joinedSeasonId:9, clientId:4 )");
  EXPECT_TRUE(login.isNew && login.score == 70);
  const AccountInfo later =
      Answer(Send<RequestAccountInfoGet>(4), 2015, "AccountInfoGetResp", account).accountInfo;
  EXPECT_EQ(later.ToString(), login.ToString());

  const std::string member =
      Int(1, 4) + Int(2, 2) + Bytes(3, "Eel") + Int(4, 5) + Int(5, 6) + Int(7, 7) + Int(9, 1);
  // The 99 in field 1 must not turn up as the client id, which is 4. Field 5 is a packed list, so
  // its bytes 04 05 are two ids.
  const JoinInfo join = Answer(Send<RequestJoinSeason>(4), 2002, "JoinResp",
                               Int(1, 99) + Int(2, 9) + Int(3, 1) + Bytes(4, member) +
                                   Bytes(5, Hex("04 05")) + Float(6, 2.5F))
                            .joinInfo;
  EXPECT_EQ(
      join.ToString(),
      "clientId:4, seasonId:9, speciesName:Eel, dna:5, dnaMax:6, bodyIndexMax:7, isDead:True");
  EXPECT_THAT(join.joinedIds, ElementsAre(4, 5));
  EXPECT_TRUE(join.waitTimeLeft == 2.5F && join.seasonStatus == SeasonStatus::WaitGameStart);

  const auto player = Answer(Send<RequestMemberGet>(4, 9), 2008, "MemberGetResp", Bytes(1, member));
  EXPECT_THAT(player.ToString(), testing::EndsWith("clientId:4, playerName:Eel, dna:5, dnaMax:6, "
                                                   "bodyIndexMax:7, isDead:True"));
  EXPECT_EQ(player.playerType, GamePlay::PlayerType::Robot);

  const SeasonInfo season = Answer(Send<RequestSeasonInfo>(9), 2005, "SeasonInfoResp",
                                   Int(1, 9) + Int(2, 2) + Int(3, 4) + Double(4, 10) +
                                       Double(5, 20) + Double(6, 30.5) + Int(8, 3))
                                .seasonInfo;
  EXPECT_EQ(std::tuple(season.seasonId, season.mode, season.seasonStatus, season.memberIds),
            std::tuple(9, GameMode::Battle, SeasonStatus::Finish, std::vector{4}));
  EXPECT_EQ(std::tuple(season.seasonCreateTime, season.seasonStartTime, season.seasonEndTime),
            std::tuple(FromUnixSeconds(10), FromUnixSeconds(20), FromUnixSeconds(30.5)));

  const auto setup = Answer(
      Send<RequestClientConfigGet>(), 2004, "ClientConfigGetResp",
      Bytes(1, Int(1, 2) + Bytes(2, R"({"maxTeam":3})") + Bytes(3, R"({"size":{"gearPrice":7}})")) +
          Double(2, 50));
  EXPECT_EQ(setup.serverStopTime, FromUnixSeconds(50));
  EXPECT_EQ(setup.configs.at(0).mode, GameMode::Battle);
  EXPECT_EQ(setup.configs[0].seasonSetting.maxTeam, 3);
  EXPECT_EQ(setup.configs[0].gameConfig->size.gearPrice, 7);
}

TEST_F(ConversionTest, AnswersAboutBodiesRanksAndSummariesFillTheirRecords) {
  // The type number chooses what the JSON becomes: 0 leaves no body, 1 fills bodyMetadata, and 2
  // fills the robot structure and leaves bodyMetadata null.
  const auto fetch = [&](int type, std::string_view json) {
    const auto answer = Answer(Send<RequestBodyGet>(4, 2, 9), 2007, "BodyGetResp",
                               Int(3, 2) + Bytes(4, Int(1, type) + Bytes(5, json)));
    EXPECT_EQ(answer.bodyIndex, 2);
    return *answer.biologyInfo;
  };
  EXPECT_FALSE(fetch(0, "").bodyMetadata);
  EXPECT_EQ(fetch(1, R"({"sizeGear":3})").bodyMetadata->sizeGear, 3);
  const GamePlay::BiologyInfo robot = fetch(2, R"({"seed":8})");
  EXPECT_TRUE(robot.isRobotBody && !robot.bodyMetadata && robot.robotBodyStructure->seed == 8);

  EXPECT_THAT(Answer(Send<RequestRankGet>(4, 9), 2010, "RankGetResp",
                     Bytes(1, Int(1, 4) + Bytes(2, "Eel") + Int(3, 50) + Int(4, 2)))
                  .ToString(),
              testing::EndsWith(", 2-4-Eel-50"));

  std::string data = Bytes(1, "Eel") + Bytes(12, "A") + Bytes(12, "B") + Int(11, 1) + Int(13, 1);
  // Each of these fields holds its own number, so counters swapped in the conversion show up: 10
  // must come out as the score, 4 as the generations, 9 as the rank.
  for (int field = 4; field <= 10; ++field) data += Int(field, field);
  const auto summary =
      Answer(Send<RequestSummaryGet>(4, 9), 2009, "SummaryGetResp", Bytes(1, data)).summaryInfo;
  EXPECT_THAT(
      summary.ToString(),
      testing::AllOf(testing::StartsWith("模式:Survival, 名字:Eel, 积分:10, 总代数:4, 排名:9"),
                     testing::EndsWith("总出生:5, 总死亡(战斗):7, 总死亡(饥饿):6, "
                                       "总死亡(自然):8, 身体历史数据数量:2")));
  EXPECT_THAT(summary.bodyHistory, ElementsAre("B", "A"));
  EXPECT_TRUE(summary.isDead && summary.startTime == DateTime() &&
              summary.endTime == kZeroDateTime);

  // The bodies of these two are never read.
  EXPECT_EQ(Answer(Send<RequestSummaryEnd>(4, 9), 2011, "Anything", "").errorCode, 0);
  EXPECT_EQ(Answer(Send<RequestSyncSwitch>(3001, false), 2012, "Anything", "").errorCode, 0);
}

TEST_F(ConversionTest, AnAnswerThatCannotBeReadFailsItsRequest) {
  ExpectUnreadable(Send<RequestLogin>("id"), 2001, "JoinResp", "");
  ExpectUnreadable(Send<RequestLogin>("id"), 2014, "NameChangeResp", "");
  ExpectUnreadable(Send<RequestLogin>("id"), 2003, "ViewResp", "");
  ExpectUnreadable(Send<RequestJoinSeason>(4), 2002, "JoinResp", Int(2, 9));
  // An empty member is still present, unlike in the reply above, so here it is the NaN that makes
  // the reply unreadable.
  ExpectUnreadable(Send<RequestJoinSeason>(4), 2002, "JoinResp", Bytes(4, "") + Float(6, NAN));
  ExpectUnreadable(Send<RequestMemberGet>(4, 9), 2008, "MemberGetResp", "");
  ExpectUnreadable(Send<RequestSummaryGet>(4, 9), 2009, "SummaryGetResp", "");
  ExpectUnreadable(Send<RequestClientConfigGet>(), 2004, "ClientConfigGetResp",
                   Bytes(1, Bytes(2, "{}") + Bytes(3, "{")));
  // In turn: no body at all, a type other than 0, 1 or 2, and JSON nested 100000 deep, which must
  // end as an error and not exhaust the stack.
  for (const std::string& body : {std::string(), Bytes(4, Int(1, 3)),
                                  Bytes(4, Int(1, 1) + Bytes(5, std::string(100000, '[')))}) {
    ExpectUnreadable(Send<RequestBodyGet>(4, 2, 9), 2007, "BodyGetResp", body);
  }
  // NaN and infinity are no points in time, and 1e18 seconds is finite but some 30 billion years
  // away.
  for (const double time : {double{NAN}, double{INFINITY}, 1e18}) {
    ExpectUnreadable(Send<RequestServerSettings>(), 2013, "ServerSettingResp", Double(1, time));
  }
}

TEST_F(ConversionTest, TheRegistryNamesWhatItLacks) {
  EXPECT_THAT(
      [] { ServerCommandConverter::Serialize(ServerCommand::ViewReq, RequestServerSettings()); },
      ThrowsMessage<std::out_of_range>("Not found converter of ViewReq"));
  // The entry names the protobuf message itself, which offers no Serialize, so Initialize already
  // fails, before anything is sent.
  const ServerCommandProtocAttribute bare[]{
      {ServerCommand::ViewReq, ServerCommandType::Request, &typeid(ProtoSync::ViewReq)}};
  EXPECT_THAT([&] { ServerCommandConverter::Initialize(bare); },
              ThrowsMessage<ProtocolReflectionException>(
                  "Reflection Error, Not found Method 'Serialize' from proto_sync.ViewReq"));
}

}  // namespace
}  // namespace Ovanta::Network::Client
