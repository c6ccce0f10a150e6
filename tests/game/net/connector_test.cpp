/*
 * Plays the server by hand to check how the connector matches answers to requests, turns failures
 * into exceptions, handles pushed frames and recovers from a lost connection. Requests go out
 * through the connector, and the test writes the reply bytes to the peer and pumps the runtime
 * until they have taken effect. Several tests use an answered request as a barrier: bytes arrive
 * in order, so once the answer is taken, whatever was written before it has been handled. Time
 * moves by stepping, so timeouts are reached without real waiting.
 */
#include "engine/core/application.h"
#include "game/core/global_events.h"
#include "game/core/logging/game_log.h"
#include "game/net/connection/server_connection_helper.h"
#include "game/net/streams/frame_buffer.h"
#include "game/net/streams/push_receivers.h"
#include "proto/sync_frame.pb.h"
#include "tests/game/net/connector_fixture.h"

namespace Ovanta::Network::Client {
namespace {

using namespace Exceptions;
using namespace Request;
using namespace std::chrono_literals;
using namespace Testing::Wire;
using GamePlay::RankEntry;
using Testing::ConnectorTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A push asks for an acknowledgement through the flag in field 2, set only when an `ackToken` is
// given. Otherwise the token reads "quiet", which would give away an acknowledgement nobody asked
// for.
std::string Push(int command, std::string_view name, const std::string& message,
                 const std::string& ackToken = "") {
  return Frame(command, Bytes(1, ackToken.empty() ? "quiet" : ackToken) +
                            Int(2, !ackToken.empty()) + Any(3, name, message));
}

// Puts agent 7 at x = `number` and y = 2, so its position in the world tells which frame got
// there.
std::string WorldFrame(int number, const std::string& ackToken = "") {
  const std::string agent = Int(1, 7) + Pair(4, static_cast<float>(number), 2) + Pair(5, 0, 1);
  return Push(3001, "SyncFrame", Int(1, number) + Bytes(3, agent), ackToken);
}

TEST_F(ConnectorTest, AnswersFindTheirRequestsInAnyOrder) {
  Connect();
  const auto first = Send<RequestNameChange>(1, "one");
  const auto second = Send<RequestNameChange>(1, "two");
  EXPECT_THAT(first->Token(), testing::MatchesRegex("[0-9a-f]{32}"));
  std::vector<std::string> completed;
  for (const auto& request : {first, second}) {
    request->OnComplete.Add([&](const auto& answer) { completed.push_back(answer.accountName); });
  }
  // The wait begins before either answer, so it must sit through the second request's answer and
  // end only with its own.
  const Task<> waiting = first->Wait();

  // An answer with an unknown token and a frame of an unknown type are logged and passed over, and
  // both requests stay open. The log shows just the last six characters of the token, 123456.
  peer->Write(Frame(2014, Bytes(1, "nobody-123456")) + Frame(1500, ""));
  Answer(second, 2014, "NameChangeResp", Bytes(1, "Two"));
  EXPECT_FALSE(waiting.IsDone());
  Answer(first, 2014, "NameChangeResp", Bytes(1, "One"));
  Await(waiting);
  EXPECT_THAT(completed, ElementsAre("Two", "One"));
  EXPECT_THAT(log.TakeWarnings(),
              ElementsAre("[Socket]!!!未找到回调，command(Response),Token(123456)"));
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("Invalid message received, Type(1500), msg:type=[1500] data_length=[0]"));

  // After `Reset` the same object can be sent again and takes a new answer.
  first->Reset();
  connector->SendRequest(first);
  EXPECT_EQ(Answer(first, 2014, "NameChangeResp", Bytes(1, "Again")).accountName, "Again");
}

TEST_F(ConnectorTest, EachErrorCodeBecomesItsException) {
  struct Case {
    int code;
    const std::type_info& type;
    const char* message;
  };
  // 1008 lies just past the known codes and -1 is negative; both become the unknown exception.
  const Case cases[]{
      {1001, typeid(AccountInvalidException), "账号无效"},
      {1002, typeid(AccountNotExistException), "账号不存在"},
      {1003, typeid(SeasonNotExistException), "赛季不存在"},
      {1004, typeid(BodyDataNotExistException), "身体数据不存在"},
      {1005, typeid(UserIsDeadInSeasonException), "用户在赛季中已挂掉"},
      {1006, typeid(UserIsNotInSeasonException), "玩家不处于当前赛季中"},
      {1007, typeid(SummaryEndErrorException), "更新结算标记失败"},
      {1008, typeid(UnknownClientException), "未知错误"},
      {-1, typeid(UnknownClientException), "未知错误"},
  };
  Connect();
  for (const auto& [code, type, message] : cases) {
    const auto request = Send<RequestNameChange>(1, "name");
    int handled = 0;
    request->handleException = [&](const ClientSessionException&) { ++handled; };
    // A request that ends in an error must not also report completion.
    request->OnComplete.Add([](const auto&) { ADD_FAILURE(); });
    const auto& answer = Answer(request, 2014, "NameChangeResp", Bytes(1, "read"), code);

    // With a positive code the message is ignored and the name stays empty, while with -1 it is
    // still read. The token is filled in either way.
    EXPECT_EQ(answer.accountName, code < 0 ? "read" : "");
    EXPECT_EQ(answer.token, request->Token());
    EXPECT_EQ(handled, 1);
    ASSERT_TRUE(request->IsError());
    const ClientSessionException& error = *request->Exception();
    EXPECT_EQ(typeid(error), type);
    // Known codes map to themselves, so 1007 stays 1007, while 1008 and -1 both give -9999.
    EXPECT_EQ(static_cast<int>(GetErrorCode(error)), code > 0 && code < 1008 ? code : -9999);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(fmt::format("服务端通信异常，错误码:{}, msg:{}", code, message)));
  }
}

TEST_F(ConnectorTest, ASecondFetchOfTheSameThingIsAbortedWhileTheFirstIsInFlight) {
  Connect();
  // For a body, the first two arguments make a fetch the same and the third does not count: (3, 1,
  // 10) repeats (3, 1, 9), but (3, 2, 9) does not. For a member only the first counts, and each
  // request type is judged apart.
  const auto first = Send<RequestBodyGet>(3, 1, 9);
  EXPECT_TRUE(Send<RequestBodyGet>(3, 1, 10)->IsAborted());
  EXPECT_FALSE(Send<RequestBodyGet>(3, 2, 9)->IsDone());
  EXPECT_FALSE(Send<RequestMemberGet>(3, 9)->IsDone());
  const auto repeated = Send<RequestMemberGet>(3, 10);
  // An aborted request is done without an error, yet has no response to read, so callers must not
  // take `IsDone` for success.
  EXPECT_TRUE(repeated->IsDone() && !repeated->IsError());
  EXPECT_THROW(repeated->Response(), std::logic_error);

  // The answer ends the flight, after which the same fetch goes out again.
  Answer(first, 2007, "BodyGetResp", Bytes(4, ""));
  EXPECT_FALSE(Send<RequestBodyGet>(3, 1, 9)->IsDone());
}

TEST_F(ConnectorTest, TheLogShowsRequestsButNotTheKeyToTheAccount) {
  Connect();
  GameLog::Instance()->connectionInfo = true;
  // Drops what connecting has logged, so that only the login's lines are compared.
  log.TakeInfos();
  const auto login = std::make_shared<RequestLogin>("secret");
  // A fixed token makes the logged text predictable; its last six characters appear there.
  login->SetToken("abcdef123456");
  Answer(connector->SendRequest(login), 2001, "LoginResp", Int(1, 4) + Bytes(2, "Nemo"));
  EXPECT_THAT(log.TakeInfos(),
              ElementsAre("[Client]正在请求... [<color=green>LoginReq</color>] "
                          "Token:<color=cyan>123456</color>, RequestId:[ASGUID], IsError:False, "
                          "AccountName:***",
                          "请求完成[<color=green>LoginReq</color>], "
                          "response:Ovanta.Network.Request.ResponseLogin, "
                          "Token:<color=cyan>123456</color>, ErrorCode:0, AccountInfo((accountName:"
                          "Nemo playerSeasonStatus:NotJoined, joinedSeasonId:0, clientId:4 ))"));
}

TEST_F(ConnectorTest, OnlyPushesThatAskAndAreReceivedAreAcknowledged) {
  Connect();
  // Of these four pushes the first does not ask, the second has no observer, the third carries the
  // wrong message for its command, and only the last both asks and is received.
  peer->Write(WorldFrame(1) + Push(3003, "SyncSeasonEnd", Int(1, 5), "unheard") +
              Push(3001, "SyncSeasonEnd", "", "wrong") + WorldFrame(2, "ok"));
  int ends = 0;
  // The barrier: its answer is written after the pushes, so they have been handled once it is
  // taken.
  const auto barrier = Send<RequestServerSettings>();
  Answer(barrier, 2013, "ServerSettingResp", "");
  // Skips the barrier's own request, which went out before the pushes were pumped in.
  peer->ReadFrame();
  // Four bytes of length, 6, then the command 0x0FA1 = 4001 with its low byte first, then field 1
  // holding the two letters "ok".
  EXPECT_EQ(peer->ReadFrame(), Hex("06 00 00 00 A1 0F 0A 02 6F 6B"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("proto_sync.SyncFrame")));
  // Buffering was never switched on, so the received frames are not counted as queued.
  EXPECT_EQ(connector->GetFrameBuffer().enqueuedFrameCount, 0);

  const auto observer = ObserveSeasonEnd::Start([&] { ++ends; });
  peer->Write(Push(3003, "SyncSeasonEnd", Int(1, 5), "end"));
  ASSERT_TRUE(Pump([&] { return ends == 1; }));
  EXPECT_EQ(peer->ReadFrame(), Frame(4001, Bytes(1, "end")));
  EXPECT_THAT(log.TakeInfos(), testing::Contains("赛季(5)结束!"));
}

TEST_F(ConnectorTest, BufferedFramesReachTheWorldOnePerFrameAndABurstIsCutBack) {
  Connect();
  connector->SetIsEnableFrameBuffered(true);
  FrameBuffer& buffer = connector->GetFrameBuffer();
  // Sends the frames that follow those already counted, up to number `last`, waits until they are
  // taken in, and returns how many the buffer still holds.
  const auto receiveUpTo = [&](int last) {
    for (auto n = buffer.enqueuedFrameCount; n < last; ++n) peer->Write(WorldFrame(int(n + 1)));
    EXPECT_TRUE(Pump([&] { return buffer.enqueuedFrameCount == last; }));
    return connector->FrameCount();
  };
  EXPECT_EQ(receiveUpTo(59), 59);
  EXPECT_FALSE(connector->IsFrameEnqueuedEnough());
  EXPECT_EQ(receiveUpTo(70), 70);
  // The 71st frame makes the buffer drop its ten oldest, leaving 61 that start at number 11. The
  // total count still says 71.
  EXPECT_EQ(receiveUpTo(71), 61);
  EXPECT_TRUE(connector->IsFrameEnqueuedEnough());
  EXPECT_FALSE(Game::DataBuffer()->isDataFilled);

  // Until this is set, buffered frames stay out of the world, as the check above shows.
  connector->isEnableFrameDataFill = true;
  // Each step hands over exactly one frame, beginning with 11 because 1 to 10 were cut.
  for (const int number : {11, 12, 13}) {
    Step();
    EXPECT_EQ(Game::DataBuffer()->frame, number);
    EXPECT_EQ(Game::DataBuffer()->GetDataModel(7)->position, Vector3(number, 2, 0));
  }
  StepSeconds(1);
  // The rate counts arrivals, including the ten frames that were dropped.
  EXPECT_EQ(buffer.enqueuedFrameRate, 71);

  Game::Context().Clean(CleanFlag::FrameCache);
  // Read after the cleaning, so the next step, which finds the buffer empty, must leave it
  // unchanged.
  const int counted = buffer.gameDuringFrames;
  Step();
  EXPECT_EQ(connector->FrameCount(), 0);
  EXPECT_EQ(buffer.gameDuringFrames, counted);
  EXPECT_TRUE(Game::DataBuffer()->isDataFilled);
}

TEST_F(ConnectorTest, TheMemberStatusFillsThePlayerTheCountdownAndTheRanks) {
  Connect();
  ClientCache& cache = *Game::Cache();
  cache.RegisterAccountInfo({.clientId = 4});
  // Starting needs the join info first and then an entry for the local player; an account alone is
  // not enough.
  EXPECT_THAT(FetchLocalPlayerStatus::Start,
              ThrowsMessage<std::logic_error>("Must join before Start SyncMemberBase."));
  cache.RegisterJoinInfo({});
  EXPECT_THAT(FetchLocalPlayerStatus::Start,
              ThrowsMessage<std::logic_error>("Local player data is not initialized."));
  // Key 4 equals the account's `clientId`, which makes this entry the local player.
  const auto me = cache.Players()[4] = std::make_shared<PlayerData>(PlayerData{.playerName = "x"});
  cache.Players()[5] = std::make_shared<PlayerData>(
      PlayerData{.playerType = GamePlay::PlayerType::Robot, .playerName = "Bubbles"});
  const auto receiver = FetchLocalPlayerStatus::Start();

  // The score is ten times the id, so a row that mixes up two players shows in the ranks.
  const auto cell = [](int id, int rank) {
    return Bytes(3, Int(1, id) + Bytes(2, "sent") + Int(3, id * 10) + Int(4, rank));
  };
  const std::string member = Int(4, 35) + Int(5, 90) + Int(7, 2) + Int(8, 12) + Int(9, 1);
  peer->Write(Push(3002, "SyncMemberBase",
                   Int(1, 300) + Bytes(2, member) + cell(4, 3) + cell(5, 1) + cell(6, 2)));
  ASSERT_TRUE(Pump([&] { return me->dna == 35; }));
  EXPECT_EQ(std::tuple(me->dnaMax, me->bodyIndexMax, me->isDead), std::tuple(90, 2, true));
  EXPECT_EQ(me->breedTimeLeft, 12s);
  EXPECT_EQ(Game::DataBuffer()->seasonTimeLeft, 300s);
  // Ordered by rank, not by arrival. The robot takes its name from the cache, while player 4 shows
  // the name that was sent although the cache knows it as "x".
  EXPECT_THAT(cache.ranks, ElementsAre(RankEntry{5, "Bubbles", 1, 50}, RankEntry{6, "sent", 2, 60},
                                       RankEntry{4, "sent", 3, 40}));

  receiver->Dispose();
  // Would set `dna` to 1 if the disposed receiver still listened; the answered request after it
  // proves that the push has been handled.
  peer->Write(Push(3002, "SyncMemberBase", Bytes(2, Int(4, 1))));
  Answer(Send<RequestServerSettings>(), 2013, "ServerSettingResp", "");
  EXPECT_EQ(me->dna, 35);

  cache.SyncServerTime(DateTimeNow() + 90s);
  cache.UpdateSeasonInfo({.seasonId = 3});
  // Ending a season clears ranks, join info and players but keeps the account and the server's
  // clock. `All` resets those two as well, and the season info outlives both.
  Game::Context().Clean(CleanFlag::SeasonData);
  EXPECT_TRUE(cache.ranks.empty() && !cache.joinInfo && cache.Players().empty());
  EXPECT_EQ(cache.accountInfo.clientId, 4);
  EXPECT_EQ(cache.serverTime.Now(), DateTimeNow() + 90s);
  Game::Context().Clean(CleanFlag::All);
  EXPECT_EQ(cache.accountInfo.clientId, 0);
  EXPECT_EQ(cache.serverTime.Now(), DateTimeNow());
  EXPECT_EQ(cache.seasonInfo->seasonId, 3);
}

TEST_F(ConnectorTest, ALostConnectionRebootsOnceAndTheNextOneWorks) {
  int reboots = 0;
  const ScopedDisposable counting(EventSystem::Subscribe<>(
      *Game::Events(), Events::GlobalEvents::Keys::OnSoftReboot, [&] { ++reboots; }));
  Connect();
  const auto oldProxy = Game::Make<ISyncStreamProxy>().Shared();
  const auto lost = Send<RequestMemberGet>(1, 1);
  // Makes sure the request has reached the peer before the connection closes, so it is lost while
  // waiting for its answer.
  peer->ReadFrame();
  peer->Close();
  // Every check moves the game on by a second, since the loss is noticed only as time passes.
  ASSERT_TRUE(WaitFor([&] { return StepSeconds(1), reboots > 0; }));
  // Twenty more seconds would bring out a second reboot for the same loss.
  StepSeconds(20);
  EXPECT_EQ(reboots, 1);
  EXPECT_TRUE(connector->isConnectionLoss);
  ASSERT_TRUE(lost->IsError());
  EXPECT_EQ(GetErrorCode(*lost->Exception()), ServerErrorCode::ConnectionLost);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("服务端通信异常，错误码:30, msg:未知错误"));
  // Without a connection, sending throws instead of returning a failed request.
  EXPECT_THAT([&] { Send<RequestServerSettings>(); },
              ThrowsMessage<std::runtime_error>("[Socket]Client not connected"));

  Connect();
  EXPECT_NE(Game::Make<ISyncStreamProxy>().Shared(), oldProxy);
  // The same fetch as the lost one must not be held back as a repeat of it.
  const auto again = Send<RequestMemberGet>(1, 1);
  EXPECT_EQ(Answer(again, 2008, "MemberGetResp", Bytes(1, Int(4, 6))).dna, 6);
}

TEST_F(ConnectorTest, AnAnswerMayReplaceTheConnectionThatDeliversIt) {
  Connect();
  const auto first = Send<RequestServerSettings>();
  const auto second = Send<RequestServerSettings>();
  // Replaces the connection from inside its own delivery, while the second answer and a frame are
  // still to come.
  first->OnComplete.Add([&](const auto&) {
    connector->Dispose();
    connector->Initialize();
  });
  const auto answer = [](const auto& request) {
    return Frame(2013, Bytes(1, request->Token()) + Any(3, "ServerSettingResp", ""));
  };
  // One write carries all three, so the later two can already have been read when the first
  // answer's handler closes the connection.
  peer->Write(answer(first) + answer(second) + WorldFrame(1, "late"));
  ASSERT_TRUE(Pump([&] { return first->IsDone(); }));
  Step(2);
  // Its answer came on a connection that had been closed, and nobody waits for it.
  EXPECT_TRUE(second->IsAborted());
  // Closing on purpose aborts the open requests, unlike a loss, which ends them with an error.
  EXPECT_FALSE(second->IsError());
  EXPECT_TRUE(peer->SeesTheEnd());
}

TEST_F(ConnectorTest, AnAnswerThatNeverComesCountsAsALostConnectionAfterFifteenSeconds) {
  int reboots = 0;
  const ScopedDisposable counting(EventSystem::Subscribe<>(
      *Game::Events(), Events::GlobalEvents::Keys::OnSoftReboot, [&] { ++reboots; }));
  Connect();
  const auto unanswered = Send<RequestMemberGet>(1, 1);
  const auto answered = Send<RequestServerSettings>();
  peer->ReadFrame();
  peer->ReadFrame();
  StepSeconds(10);
  // The server is there, and says so, which keeps the heartbeat content.
  Answer(answered, 2013, "ServerSettingResp", "");
  // 10 + 4.9 = 14.9 seconds, just short of the limit; the next 0.2 make it 15.1.
  StepSeconds(4.9F);
  EXPECT_FALSE(unanswered->IsDone());
  EXPECT_FALSE(connector->isConnectionLoss);

  StepSeconds(0.2F);
  ASSERT_TRUE(unanswered->IsError());
  EXPECT_EQ(GetErrorCode(*unanswered->Exception()), ServerErrorCode::ConnectionLost);
  EXPECT_EQ(reboots, 1);
  EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("[Socket]No answer in 15 s to "
                                                        "[<color=green>MemberGetReq</color>]")));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("服务端通信异常，错误码:30, msg:未知错误"));
}

// A stream falls behind when its frames come later and later against their own numbers. A link at
// nine tenths of the stream's rate does, in time; a server that sends only some of its frames, and
// keeps time with the numbers, does not, nor does a stream that has stopped.
TEST_F(ConnectorTest, AStreamFallsBehindOnlyWhileItsFramesComeLaterAndLaterThanTheirNumbers) {
  struct Case {
    const char* what;
    int arrivalsPerSecond;
    double numbersPerArrival;
    int seconds;
    float quietAfter;
    bool isBehind;
  };
  // With 30 numbers a second, 27 arrivals lag 3 frames more each second: 120 frames or 4 s after
  // 40 s, which counts as behind, but only 2 s after 20 s, which does not. Ten arrivals that skip
  // ahead by 3, or 24 by 1.25, keep up with 30.
  for (const Case& c : std::initializer_list<Case>{
           {"at the server's pace", 30, 1, 60, 0, false},
           {"at nine tenths of it", 27, 1, 40, 0, true},
           {"at nine tenths, for less than the lag it takes", 27, 1, 20, 0, false},
           {"at a third of it", 10, 1, 8, 0, true},
           {"a third of the frames, each the latest", 10, 3, 60, 0, false},
           {"four frames of every five", 24, 1.25, 60, 0, false},
           {"at a third, and then stopped", 10, 1, 8, 2, false},
       }) {
    StreamPace pace;
    // Each of the game's frames takes what the link has brought since the one before it.
    int arrived = 0;
    for (int step = 1; step <= c.seconds * Config::kWorldFramesPerSecond; ++step) {
      // Whole-number division spreads the arrivals over the steps: at 10 a second, steps 1 and 2
      // bring nothing and step 3 brings the first frame.
      for (; arrived < step * c.arrivalsPerSecond / Config::kWorldFramesPerSecond; ++arrived) {
        // At 1.25 the numbers round to 1, 3, 4, 5, then 6, 8, 9, 10, so one of every five is left
        // out.
        pace.OnFrame(static_cast<int>(std::lround((arrived + 1) * c.numbersPerArrival)));
      }
      Step();
    }
    StepSeconds(c.quietAfter);
    EXPECT_EQ(pace.IsFallingBehind(), c.isBehind) << c.what;
    // The next season's stream numbers its frames from the start, and is judged anew.
    pace.OnFrame(1);
    EXPECT_FALSE(pace.IsFallingBehind()) << c.what;
  }
}

// Over a link slower than the stream, an answer waits behind the frames until it is too late.
TEST_F(ConnectorTest, ALossThatAStreamFallingBehindCameBeforeIsToldAsAConnectionTooSlow) {
  Connect();
  connector->SetIsEnableFrameBuffered(true);
  const FrameBuffer& buffer = connector->GetFrameBuffer();
  const auto unanswered = Send<RequestMemberGet>(1, 1);
  peer->ReadFrame();
  // Frames come every 0.1 s though their numbers stand for 1/30 s. By the 150th, at the limit of
  // 15 s, the lag is 149 * (0.1 - 0.033), about 9.9 s. The bound of 200 ends the loop if the
  // request never gives up.
  for (int frame = 1; !unanswered->IsDone() && frame <= 200; ++frame) {
    peer->Write(WorldFrame(frame));
    // The connection that gave up takes no more frames.
    ASSERT_TRUE(Pump([&] { return buffer.enqueuedFrameCount == frame || unanswered->IsDone(); }));
    StepSeconds(0.1F);
  }
  ASSERT_TRUE(unanswered->IsError());
  EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("No answer in 15 s"),
                                              HasSubstr("frames came 9.9 s behind the server's")));
  log.TakeErrors();
}

TEST_F(ConnectorTest, ARequestThatCannotGoOutEndsAtOnce) {
  Connect();
  // A device's id can be any length, but a frame cannot.
  const auto login = Send<RequestLogin>(std::string(ClientSession::kBufferSize, 'x'));
  // Checked without pumping, as the failure must be known by the time `Send` returns.
  ASSERT_TRUE(login->IsError());
  EXPECT_EQ(GetErrorCode(*login->Exception()), ServerErrorCode::SendError);
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("失败原因: buff length not enough"),
                          "发送失败 data.type =[1001]", "服务端通信异常，错误码:11, msg:未知错误"));
  Send<RequestServerSettings>();
  // Skips the four length bytes and reads the command 0x03F5 = 1013. The login would have shown
  // 1001.
  EXPECT_EQ(peer->ReadFrame().substr(4, 2), Hex("F5 03")) << "Nothing went before it";
}

TEST_F(ConnectorTest, AWaitKeepsItsRequestAndACancelledTokenEndsItEvenWhenItIsDone) {
  auto request = std::make_shared<RequestServerSettings>();
  const std::weak_ptr<RequestServerSettings> kept = request;
  const CancellationSource source;
  const Task<> waiting = request->Wait(source.Token());
  // Lets go of the test's own reference, so the waiting task alone keeps the request alive.
  request = nullptr;
  Step(2);
  EXPECT_FALSE(kept.expired());
  source.Cancel();
  // The cancelled wait ends in this step and releases the request with it.
  Step();
  EXPECT_TRUE(waiting.IsCancelled());
  EXPECT_TRUE(kept.expired());

  const auto aborted = std::make_shared<RequestServerSettings>();
  aborted->Abort();
  // An aborted request is done, so a plain wait returns at once, but a token that is already
  // cancelled takes precedence.
  EXPECT_TRUE(aborted->Wait().IsDone());
  EXPECT_TRUE(aborted->Wait(source.Token()).IsCancelled());
}

TEST_F(ConnectorTest, ARebootBeforeTheFirstLoginDoesNotQuit) {
  Await(Game::Instance()->SoftReboot());
  EXPECT_FALSE(Application::Instance().IsQuitRequested());
  // `Connect` was not called here, and the reboot does not initialize the connector in its place.
  EXPECT_THAT([&] { connector->Disconnect(); },
              ThrowsMessage<std::logic_error>("Connector not initialized"));
}

TEST_F(ConnectorTest, ConnectsOnceAtATimeAndRevives) {
  const auto helper = std::make_shared<ServerConnectionHelper>(std::make_shared<ServerProxy>(),
                                                               "127.0.0.1", port.Number());
  std::vector<Outcome> outcomes;
  const auto note = [&](Outcome outcome) { outcomes.push_back(outcome); };
  helper->Connect(note);
  // The second call is dropped at once because the first is still under way. The first fails
  // later, as nobody listens on the port yet, hence the order of the outcomes.
  helper->Connect(note);
  // The test updates this helper by hand, since it was made apart from the fixture's connector.
  ASSERT_TRUE(Pump([&] { return helper->OnUpdate(0), outcomes.size() == 2; }));
  EXPECT_THAT(outcomes, ElementsAre(Outcome::ConnectDropped, Outcome::ConnectFailed));

  port.Listen();
  bool revived = false;
  helper->Revive([&](bool isConnected) { revived = isConnected; });
  ASSERT_TRUE(Pump([&] { return helper->OnUpdate(0), revived; }));
  // Connecting while already connected is dropped too, without a pump, and leaves the connection
  // active.
  helper->Connect(note);
  EXPECT_EQ(outcomes.at(2), Outcome::ConnectDropped);
  EXPECT_TRUE(helper->IsActive());
}

}  // namespace
}  // namespace Ovanta::Network::Client
