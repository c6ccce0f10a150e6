/*
 * Drives client sessions, TcpClient and TcpServer over real local sockets and checks framing,
 * heartbeat and closing. Bytes from the peer are read on a network thread and cut into frames,
 * which wait until a tick of the runtime passes them to the session's handlers; the fixture's
 * handler records them as short strings. A test therefore has to pump the runtime before it looks
 * at what arrived. Both clocks are set by hand, so timeouts come from moving them and not from
 * waiting.
 */
#include <atomic>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "game/net/protocol/message_manager.h"
#include "game/net/session/client_session.h"
#include "game/net/session/frame_ticker.h"
#include "game/net/session/session_factory.h"
#include "game/net/socket/tcp_client.h"
#include "game/net/socket/tcp_server.h"
#include "proto/pub.pb.h"
#include "tests/game/net/wire.h"
#include "tests/support/engine_test.h"

namespace Ovanta::Network {
namespace {

using namespace Socket;
using namespace Socket::Session;
using namespace std::chrono_literals;
using namespace Testing::Wire;
using Client::ClientSession;
using Net::Message::MessageData;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The first four bytes are the little-endian length of what follows, here 3: two bytes of command
// and one of body. 89 13 is command 5001, and its answer is 5002.
const std::string kPing = Hex("03 00 00 00 89 13 01");
const std::string kPong = Hex("03 00 00 00 8A 13 01");
/// 2001 with the token "a"; a ping's answer; 3001 with an empty body; 2010 with the token "bc".
const std::string kStream = Hex("05 00 00 00 D1 07 0A 01 61") + kPong + Hex("02 00 00 00 B9 0B") +
                            Hex("06 00 00 00 DA 07 0A 02 62 63");

// The pointer form of any_cast gives null for another type instead of throwing, so a 3001 frame,
// which holds no Response, becomes just "3001".
std::string Summary(const MessageData& frame) {
  const auto* answer = std::any_cast<ProtoSync::Response>(&frame.data);
  return std::to_string(frame.type) + (answer != nullptr ? answer->token() : "");
}

class SessionTest : public Testing::EngineTest {
 protected:
  SessionTest() {
    Time::SetNow(kStart);
    Time::SetSteadyNow(kSteadyStart);
    port.Listen();
  }

  // May be called again in one test: it replaces the client, peer and session, but received,
  // events and disconnects carry over, so looping tests reset them. The session is fetched only
  // once the client reports a connection, which happens on another thread.
  void Connect() {
    client = std::make_unique<TcpClient>(factory);
    client->OnEvent.Add([this](ClientEvent event) { events.push_back(event.type); });
    client->Open("127.0.0.1", port.Number());
    peer.emplace(port.Accept());
    ASSERT_TRUE(WaitFor([&] { return client->IsConnected(); }));
    session = client->GetSession<ClientSession>();
    session->OnMessageReceived.Add(
        [this](const MessageData& frame) { received.push_back(Summary(frame)); });
    session->OnDisconnect.Add([this] { ++disconnects; });
    runtime->Step(0);
  }

  /// Sets the steady clock, and runs the frames in which the heartbeat acts on it and is heard.
  void At(std::chrono::milliseconds time) {
    // The offset counts from kSteadyStart and not from the previous call, so successive calls
    // don't add up.
    Time::SetSteadyNow(kSteadyStart + time);
    runtime->Step(0);
    runtime->Step(0);
  }

  /// Returns once the network thread has done all that was started before.
  void Settle() {
    // Frames arrive in order, so once this one is delivered the earlier ones were handled too. It
    // stays in received as an extra "3001".
    const std::size_t before = received.size();
    peer->Write(Frame(3001, ""));
    ASSERT_TRUE(Pump(*runtime, [&] { return received.size() > before; }));
  }

  static constexpr std::chrono::sys_days kStart{std::chrono::year(2030) / 1 / 1};
  static constexpr std::chrono::steady_clock::time_point kSteadyStart{std::chrono::hours(1000)};

  Port port;
  std::vector<ClientEventType> events;
  std::vector<std::string> received;
  int disconnects = 0;
  std::shared_ptr<ISessionFactory> factory = std::make_shared<SessionFactory<ClientSession>>();
  std::unique_ptr<TcpClient> client;
  std::shared_ptr<ClientSession> session;
  std::optional<Peer> peer;
};

TEST_F(SessionTest, FramesArriveWholeHoweverTheStreamIsCut) {
  Connect();
  // The cut falls at each position in turn, inside lengths, commands and bodies alike. Four frames
  // give three entries, because the ping's answer is not passed to the handlers.
  for (std::size_t cut = 0; cut < kStream.size(); ++cut) {
    // The answer to the leading ping shows that the first piece has been taken by itself.
    peer->Write(kPing + kStream.substr(0, cut));
    ASSERT_EQ(peer->ReadFrame(), kPong);
    peer->Write(kStream.substr(cut));
    ASSERT_TRUE(Pump(*runtime, [&] { return received.size() >= 3; })) << cut;
    EXPECT_THAT(std::exchange(received, {}), ElementsAre("2001a", "3001", "2010bc")) << cut;
  }

  // Three times the buffer, so no single read can hold the frame.
  const std::string token(3 * ClientSession::kBufferSize, 'x');
  peer->Write(Frame(2001, Bytes(1, token)) + kStream);
  ASSERT_TRUE(Pump(*runtime, [&] { return received.size() >= 4; }));
  EXPECT_TRUE(received[0] == "2001" + token);
  EXPECT_EQ(received[3], "2010bc");
}

TEST_F(SessionTest, BytesThatAreNoFrameDisconnectAfterTheFramesBeforeThem) {
  // A length must cover at least the two command bytes, so 1 is too short. It is read as signed,
  // which turns FF FF FF FF into -1, and 01 00 00 01 is 2^24 + 1. The last two have a good length
  // but a body cut short: five bytes announced and none there, and an unfinished tag.
  const std::pair<const char*, const char*> cases[]{
      {"01 00 00 00", "length 1"},
      {"FF FF FF FF", "length -1"},
      {"01 00 00 01", "length 16777217"},
      {"04 00 00 00 D1 07 0A 05", "proto_sync.Response"},
      {"03 00 00 00 B9 0B FF", "proto_sync.Sync"},
  };
  for (const auto& [bytes, complaint] : cases) {
    Connect();
    peer->Write(Frame(3001, "") + Hex(bytes) + kStream);
    ASSERT_TRUE(Pump(*runtime, [&] { return disconnects > 0; })) << bytes;
    EXPECT_EQ(session->GetStatus(), SessionStatus::DisConnected);
    EXPECT_THAT(std::exchange(received, {}), ElementsAre("3001"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(complaint)));
    EXPECT_EQ(std::exchange(disconnects, 0), 1);
  }
}

TEST_F(SessionTest, AHandlerThatThrowsLeavesTheLaterFramesForTheNextTick) {
  ClientSession unattached;
  unattached.OnMessageReceived.Add([this](const MessageData& frame) {
    received.push_back(Summary(frame));
    if (received.size() == 1) throw std::runtime_error("first");
  });
  for (const char byte : kStream) unattached.OnDataRecved({&byte, 1});
  // The exception leaves Update, yet the frame that caused it counts as delivered: the next Update
  // goes on with 3001 and does not repeat 2001.
  EXPECT_THROW(unattached.Update(0), std::runtime_error);
  EXPECT_THAT(received, ElementsAre("2001a"));
  unattached.Update(0);
  EXPECT_THAT(received, ElementsAre("2001a", "3001", "2010bc"));
}

TEST_F(SessionTest, RefusesToSendWhileIdleOrTooMuch) {
  ClientSession().SendMessage(MessageData(1001, ""), "");
  Connect();
  EXPECT_FALSE(session->SendMessage(std::string(102401, 'x'), ""));
  EXPECT_THAT(
      log.TakeErrors(),
      ElementsAre("失败原因:[TcpSession not connected status=Idle]", "发送失败 data.type =[1001]",
                  "失败原因: buff length not enough send[102401]>[102400]"));
}

TEST_F(SessionTest, FramesFromSeveralThreadsNeverInterleave) {
  Connect();
  // Far more than the socket holds, so that its writes are split.
  constexpr int kEach = 60;
  // With 4 bytes of length and 2 of command, the frame is 102400 bytes long, exactly the most that
  // one send accepts.
  const auto frameOf = [](char fill) { return Frame(1001, std::string(102400 - 6, fill)); };
  {
    // The inner block joins the senders before the peer reads anything, so SendMessage must queue
    // and return; waiting for the socket would hang the test. The pings add answers sent by the
    // session itself, which makes 4 * 60 = 240 frames.
    std::vector<std::jthread> senders;
    for (const char fill : {'a', 'b', 'c'}) {
      senders.emplace_back([&, fill] {
        for (int i = 0; i < kEach; ++i) session->SendMessage(frameOf(fill), "");
      });
    }
    for (int i = 0; i < kEach; ++i) peer->Write(kPing);
  }
  std::map<char, int> counts;
  for (int i = 0; i < 4 * kEach; ++i) {
    const std::string frame = peer->ReadFrame();
    ASSERT_TRUE(!frame.empty() && (frame == kPong || frame == frameOf(frame.back()))) << i;
    ++counts[frame.back()];
  }
  EXPECT_THAT(counts, testing::Each(testing::Pair(testing::_, kEach)));
}

TEST_F(SessionTest, APeerThatTakesThePingsAndSaysNothingIsGivenUp) {
  Connect();
  // Both limits are exclusive. After exactly 5 s of silence nothing is sent, at 5.1 s a ping goes
  // out, and the next follows 5.1 s later. At 15 s the session still stands, and at 15.1 s it is
  // dropped.
  At(5s);
  EXPECT_THAT(log.TakeInfos(), IsEmpty());
  // Each ping reaches the peer, so its send completes, and that keeps nothing alive.
  for (const auto time : {5100ms, 10200ms}) {
    At(time);
    EXPECT_EQ(peer->ReadFrame(), kPing);
    EXPECT_THAT(log.TakeInfos(), ElementsAre("[session-0][Heart Beat] Send"));
  }
  At(15s);
  EXPECT_TRUE(session->IsConnected());
  At(15100ms);
  EXPECT_EQ(session->GetStatus(), SessionStatus::DisConnected);
  EXPECT_EQ(disconnects, 1);
  EXPECT_THAT(log.TakeInfos(), ElementsAre("[session-0][Heart Beat][10秒] Timeout"));
}

TEST_F(SessionTest, SettingTheDevicesClockNeitherDropsNorKeepsAConnection) {
  Connect();
  Time::SetNow(kStart + std::chrono::days(1));
  At(1s);
  EXPECT_TRUE(session->IsConnected());
  EXPECT_THAT(log.TakeInfos(), IsEmpty());

  // A clock set back a year must not make the silence look shorter: the steady clock alone
  // decides.
  Time::SetNow(kStart - std::chrono::years(1));
  At(15100ms);
  EXPECT_EQ(session->GetStatus(), SessionStatus::DisConnected);
  log.TakeInfos();
}

TEST_F(SessionTest, APeerThatEndsTheStreamOrBreaksItIsGoneAtOnce) {
  for (const bool isAbrupt : {false, true}) {
    SCOPED_TRACE(isAbrupt ? "broken" : "ended");
    disconnects = 0;
    Connect();
    Settle();
    if (isAbrupt) {
      peer->Close();
    } else {
      peer->Write(Frame(2001, ""));
      peer->EndStream();
    }
    // No clock had to move, and what came before an orderly end is still delivered.
    ASSERT_TRUE(Pump(*runtime, [&] { return disconnects > 0; }));
    EXPECT_EQ(session->GetStatus(), SessionStatus::DisConnected);
    const std::vector<std::string> delivered =
        isAbrupt ? std::vector<std::string>{"3001"} : std::vector<std::string>{"3001", "2001"};
    EXPECT_EQ(received, delivered);
    At(60s);
    EXPECT_EQ(disconnects, 1);
    EXPECT_THAT(log.TakeInfos(), IsEmpty());
    client->Close();
    received.clear();
    // At(60s) left the clock ahead; without this, the second round's At(60s) would let no time
    // pass.
    Time::SetSteadyNow(kSteadyStart);
  }
}

TEST_F(SessionTest, AClosedSocketIsNoLossOfItsOwn) {
  Connect();
  session->Close();
  peer->EndStream();
  At(60s);
  EXPECT_EQ(disconnects, 0);
  EXPECT_EQ(session->GetStatus(), SessionStatus::Disposed);
}

TEST_F(SessionTest, ClosesWithSendsAndReceivesInFlight) {
  for (int round = 0; round < 20; ++round) {
    Connect();
    for (int i = 0; i < 10 * round; ++i) session->SendMessage(std::string(100000, 'x'), "");
    // The last piece is 7 bytes of a 9-byte frame, so the close also meets a half-read frame.
    // Nothing written here may reach the handlers.
    peer->Write(kPing + kStream + kPing + kStream.substr(0, 7));
    client->Close();
    session->Close();
    EXPECT_FALSE(client->IsConnected());
    EXPECT_EQ(session->GetStatus(), SessionStatus::Disposed);
    for (int i = 0; i < 3; ++i) client->Update();
    EXPECT_THAT(std::exchange(events, {}),
                ElementsAre(ClientEventType::ConnectSuccess, ClientEventType::ConnectDropped));
    session = nullptr;
    Step();
    EXPECT_THAT(factory->GetSessions(), IsEmpty());
    EXPECT_TRUE(peer->SeesTheEnd());
  }
  EXPECT_THAT(received, IsEmpty());
}

TEST_F(SessionTest, AClientMayEndWhileItConnects) {
  for (int round = 0; round < 50; ++round) {
    // The client is destroyed at the end of each round, with its connection attempt possibly still
    // under way; every second round runs a tick first.
    TcpClient hasty(std::make_shared<SessionFactory<ClientSession>>());
    hasty.Open("127.0.0.1", port.Number());
    if (round % 2 == 0) Step();
  }
  factory = nullptr;
  Step();
  EXPECT_FALSE(Scene::Instance().FindComponent<FrameTicker>());
}

TEST_F(SessionTest, QuittingClosesTheSession) {
  Connect();
  EXPECT_EQ(Scene::Instance().FindComponent<FrameTicker>()->Name(), "Factory_ClientSession");
  Application::Instance().NotifyQuit();
  EXPECT_TRUE(peer->SeesTheEnd());
}

TEST_F(SessionTest, ARefusalIsAnEventAndABadAddressOnlyAnError) {
  const Port closed;
  const auto open = [&](const char* ip, int number) {
    client = std::make_unique<TcpClient>(factory);
    client->OnEvent.Add([this](ClientEvent event) { events.push_back(event.type); });
    client->Open(ip, number);
    client->Update();
  };
  open("localhost", port.Number());
  // Cut to 16 bits, this number would be the listening port again and the connection would
  // succeed, so it has to be rejected before it is narrowed.
  open("127.0.0.1", 65536 + port.Number());
  EXPECT_EQ(log.TakeErrors().size(), 2U);
  open("127.0.0.1", closed.Number());
  ASSERT_TRUE(WaitFor([&] { return client->Update(), !events.empty(); }));
  EXPECT_THAT(events, ElementsAre(ClientEventType::ConnectFailed));
}

TEST_F(SessionTest, ASharedSocketOutlastsItsSession) {
  std::atomic<bool> connected = false;
  const auto socket =
      TcpSocket::Connect("127.0.0.1", port.Number(), [&](auto) { connected = true; });
  peer.emplace(port.Accept());
  ASSERT_TRUE(WaitFor([&] { return connected.load(); }));
  const auto first = factory->Create();
  // Closing a session that shares its socket must leave the socket open. The second session proves
  // it by receiving a frame through the same one.
  first->Attach(socket, /*isShared=*/true);
  first->Close();

  session = SessionCast<ClientSession>(factory->Create());
  session->OnMessageReceived.Add([this](const MessageData&) { received.emplace_back(); });
  session->Attach(socket, /*isShared=*/false);
  Settle();
}

TEST_F(SessionTest, TheServerMakesOneSessionPerUpdateUntilItCloses) {
  TcpServer server(factory);
  server.Start("127.0.0.1", 0);
  const int number = server.Port();
  const Peer peers[]{Peer::ConnectTo(number), Peer::ConnectTo(number), Peer::ConnectTo(number)};
  // Three connections wait but only two updates follow, so the third is still without a session
  // when the server closes, and its peer must see the end too.
  ASSERT_TRUE(WaitFor([&] { return server.WaitingCount() == 3; }));
  for (int id = 0; id < 2; ++id) {
    server.Update();
    EXPECT_EQ(factory->GetSessions().back()->id, id);
  }
  Step();
  peers[1].Write(kPing);
  EXPECT_EQ(peers[1].ReadFrame(), kPong);

  server.Close();
  for (const Peer& each : peers) EXPECT_TRUE(each.SeesTheEnd());
  EXPECT_THROW(Peer::ConnectTo(number), std::runtime_error);
  server.Update();
  Step();
  EXPECT_THAT(factory->GetSessions(), IsEmpty());
}

TEST(MessageManager, KeepsItsTwoQueuesApartAndInOrder) {
  Net::Message::MessageManager manager;
  manager.RecvMsg({1, ""});
  manager.SendMsg({2, ""});
  manager.RecvMsg({3, ""});
  // The 2 queued for sending between 1 and 3 must not show up here, and an empty queue gives an
  // empty optional.
  EXPECT_EQ(manager.PollRecv().value().type, 1);
  EXPECT_EQ(manager.PollRecv().value().type, 3);
  EXPECT_FALSE(manager.PollRecv());
  EXPECT_EQ(manager.PollSend().value().type, 2);
}

}  // namespace
}  // namespace Ovanta::Network
