/*
 * Drives a real server and its clients over loopback sockets on one thread, with the wire format
 * written out by hand. `Pump` lets the server handle what has arrived and then has each client
 * `Read`, which cuts the bytes into frames for `Take` to sort into answers, pings and pushes.
 * `Exchange` sends one request and pumps until its answer is there or the connection has closed.
 * Of the methods here only `Step` moves the clock and the season, and `Start` must come before the
 * others.
 */
#include "tests/server/server_test.h"

#include <chrono>
#include <functional>
#include <utility>

#include <boost/asio/write.hpp>

#include "server/rules.h"

namespace Testing {
namespace {

namespace asio = boost::asio;

void SetBody(const std::string& structure, Wire::BodyData& body) {
  body.set_type(1);
  body.set_structure(structure);
}

}  // namespace

ProtocolClient::ProtocolClient(ServerTest& test, int port, const std::string& from) : _test(test) {
  _socket.open(asio::ip::tcp::v4());
  _socket.bind({asio::ip::make_address(from), 0});
  _socket.connect({asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)});
  _socket.set_option(asio::ip::tcp::no_delay(true));
  // Set only now, so that the connect above finishes first. `Read` needs it to stop at
  // `would_block` instead of waiting for a server that runs on its own thread.
  _socket.non_blocking(true);
}

void ProtocolClient::SendBytes(const std::string& bytes) {
  boost::system::error_code ignored;
  asio::write(_socket, asio::buffer(bytes), ignored);
}

// The length, low byte first, counts the command's two bytes and the body but not itself: command
// 5001 with a one-byte body gives 3 0 0 0, then 0x89 0x13, then the body. The fourth byte is fixed
// at 0, so a frame must stay below 16 MB.
std::string ProtocolClient::Frame(int command, const std::string& body) {
  const std::size_t length = body.size() + 2;
  return std::string{static_cast<char>(length),       static_cast<char>(length >> 8),
                     static_cast<char>(length >> 16), 0,
                     static_cast<char>(command),      static_cast<char>(command >> 8)} +
         body;
}

Wire::Response ProtocolClient::Exchange(int command, const google::protobuf::Message& request) {
  google::protobuf::Any body;
  body.PackFrom(request);
  return Exchange(command, body);
}

Wire::Response ProtocolClient::Exchange(int command, const google::protobuf::Any& body) {
  Wire::Request envelope;
  envelope.set_token("token-" + std::to_string(++_requests));
  *envelope.mutable_body() = body;
  // An answer left from the last request would end the wait at once.
  _answer.reset();
  SendBytes(Frame(command, envelope.SerializeAsString()));
  _test.PumpUntil([this] { return _answer || isClosed; });
  // If the connection closed without an answer, `value` throws and the test fails here.
  const auto [answerCommand, response] = _answer.value();
  // An answer's command is the request's plus 1000, as 1001 gives 2001, but those of 1009 and 1010
  // are crossed.
  EXPECT_EQ(answerCommand, command == 1009 ? 2010 : command == 1010 ? 2009 : command + 1000);
  EXPECT_EQ(response.token(), envelope.token());
  return response;
}

Wire::JoinReq ProtocolClient::JoinRequest(const std::string& structure, int mode, int level) const {
  auto request = Mine<Wire::JoinReq>();
  request.set_season_mode(mode);
  request.set_mode_level(level);
  SetBody(structure, *request.mutable_body());
  return request;
}

Wire::BodyUploadReq ProtocolClient::UploadRequest(const std::string& structure) const {
  auto request = Mine<Wire::BodyUploadReq>();
  request.set_dna_use(-10);
  SetBody(structure, *request.mutable_body());
  return request;
}

Wire::LoginReq Login(const std::string& key) {
  Wire::LoginReq request;
  request.set_account_id(key);
  return request;
}

Wire::NameChangeReq Rename(int clientId, const std::string& name) {
  Wire::NameChangeReq request;
  request.set_client_id(clientId);
  request.set_account_name(name);
  return request;
}

Wire::NameChangeReq Rename(const ProtocolClient& client, const std::string& name) {
  auto request = client.Mine<Wire::NameChangeReq>();
  request.set_account_name(name);
  return request;
}

Wire::LoginResp ProtocolClient::Login(const std::string& key) {
  auto response = Ask<Wire::LoginResp>(1001, Testing::Login(key));
  id = response.client_id();
  season = response.joined_season_id();
  return response;
}

Wire::JoinResp ProtocolClient::Join(const Wire::JoinReq& request) {
  auto response = Ask<Wire::JoinResp>(1002, request);
  season = response.season_id();
  return response;
}

void ProtocolClient::Stream(bool isOn) {
  Wire::AnySyncSwitchReq request;
  request.set_type(3001);
  request.set_open(isOn);
  Ask<Wire::AnySyncSwitchResp>(1012, request);
}

Wire::SummaryData ProtocolClient::Leave() {
  // The fetch comes first, because the acknowledgement ends the player's tie to the season.
  const auto response = Ask<Wire::SummaryGetResp>(1010, Mine<Wire::SummaryGetReq>());
  Ask<Wire::SummaryEndResp>(1011, Mine<Wire::SummaryEndReq>());
  return response.data();
}

void ProtocolClient::Read() {
  if (!isReading || isClosed) return;
  boost::system::error_code error;
  for (char block[1 << 14]; !error;) {
    const std::size_t count = _socket.read_some(asio::buffer(block), error);
    _received.append(block, count);
  }
  // Having nothing more to read is the normal end of the loop; any other error, the end of the
  // stream included, means closed. What came before it is still taken in below.
  isClosed = error != asio::error::would_block;

  std::size_t start = 0;
  const auto byte = [&](int at) { return static_cast<unsigned char>(_received[start + at]); };
  while (_received.size() >= start + 6) {
    const std::size_t length = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    // A frame may arrive in pieces; its beginning stays in `_received` for the next call.
    if (_received.size() < start + 4 + length) break;
    Take(byte(4) | byte(5) << 8, _received.substr(start + 6, length - 2));
    start += 4 + length;
  }
  _received.erase(0, start);
}

void ProtocolClient::Take(int command, const std::string& body) {
  if (command >= 5000) {
    EXPECT_EQ(body, "\x01");
    ++(command == 5001 ? pings : pongs);
    if (command == 5001) SendBytes(Frame(5002, body));
  } else if (command < 3000) {
    ++answers;
    EXPECT_TRUE(_answer.emplace(command, Wire::Response()).second.ParseFromString(body));
  } else {
    Wire::Sync sync;
    ASSERT_TRUE(sync.ParseFromString(body));
    // Only the chosen branch runs, so a push lands in one list alone, and an unknown command fails
    // the check.
    EXPECT_TRUE(command == 3001   ? sync.body().UnpackTo(&frames.emplace_back())
                : command == 3002 ? sync.body().UnpackTo(&statuses.emplace_back())
                                  : command == 3003 && sync.body().UnpackTo(&ends.emplace_back()));
    Wire::SyncAck ack;
    ack.set_token(sync.token());
    if (sync.should_ack()) SendBytes(Frame(4001, ack.SerializeAsString()));
  }
}

ServerTest::Server::Server(const Ovanta::Server::Lobby::Options& options,
                           std::function<std::chrono::steady_clock::time_point()> clock)
    : listener(context, {asio::ip::address_v4::loopback(), 0},
               Ovanta::Server::Listener::kDefaultMostConnections,
               Ovanta::Server::Listener::kDefaultMostWaitingPerAddress,
               Ovanta::Server::Listener::kDefaultMostPerAddress, std::move(clock)),
      lobby(options) {}

void ServerTest::Pump() {
  _server->listener.NewTurn();
  // A context that ran out of work stays stopped, and `poll` would do nothing until it is
  // restarted.
  _server->context.restart();
  _server->context.poll();
  _server->lobby.Commit();
  for (ProtocolClient& client : _clients) client.Read();
}

void ServerTest::Start(const std::string& seasonJson, const std::string& gameJson) {
  folder.Write("config/season.json", seasonJson);
  folder.Write("config/game.json", gameJson);
  // `emplace` destroys a running server before it builds the next, so the two never share the data
  // folder. The clocks are read through `this` at each call, so that a test can move them later.
  _server.emplace(Ovanta::Server::Lobby::Options{.dataFolder = folder.Path() / "data",
                                                 .configFolder = folder.Path() / "config",
                                                 .seed = 7,
                                                 .clock = [this] { return now; },
                                                 .steadyClock = [this] { return steadyNow; },
                                                 .mostAccounts = mostAccounts},
                  [this] { return steadyNow; });
}

ProtocolClient& ServerTest::Connect(const std::string& from) {
  // A deque keeps references to its clients valid as more are added at the end, and the tests hold
  // such references.
  ProtocolClient& client = _clients.emplace_back(*this, _server->listener.Port(), from);
  // A ping, 5001, whose pong shows that the server has taken the connection. The explicit 7 keeps
  // the zero bytes, at which the literal would otherwise end.
  client.SendBytes(std::string("\x03\x00\x00\x00\x89\x13\x01", 7));
  _server->listener.Step(_server->lobby);
  PumpUntil([&] { return client.pongs == 1; });
  return client;
}

ProtocolClient& ServerTest::LogIn(const std::string& key) {
  ProtocolClient& client = Connect();
  client.Login(key);
  return client;
}

void ServerTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Counted in frames, so that a second's frames make a second exactly.
    const auto since = [this] {
      return std::chrono::nanoseconds(std::chrono::seconds(_frames)) /
             Ovanta::Server::kFramesPerSecond;
    };
    // At 30 frames a second a frame is 33,333,333.3 ns. Differences of the running total give
    // 33,333,333 twice and then 33,333,334, so no rounding error builds up.
    const auto before = since();
    ++_frames;
    steadyNow += since() - before;
    // The clock has moved first, so that both see this frame's time; `Pump` then delivers what
    // they have to send.
    _server->listener.Step(_server->lobby);
    _server->lobby.Step();
    Pump();
  }
}

}  // namespace Testing
