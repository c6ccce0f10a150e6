/// A server on a loopback port, and clients that speak the protocol with framing of their own. All
/// of it runs on the test's thread, and a frame passes only when the test says so.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <gtest/gtest.h>

#include "proto/messages.h"
#include "server/lobby/lobby.h"
#include "server/net/listener.h"
#include "tests/support/temp_folder.h"

namespace Testing {

namespace Wire = ProtoSync;

class ServerTest;

class ProtocolClient {
 public:
  /// Connects from any of the loopback addresses.
  ProtocolClient(ServerTest& test, int port, const std::string& from);

  void SendBytes(const std::string& bytes);
  static std::string Frame(int command, const std::string& body);

  /// Sends a request, and waits for the answer to its token under the command it belongs to.
  Wire::Response Exchange(int command, const google::protobuf::Message& request);
  /// The same with a body packed by hand, such as one that the library would not write.
  Wire::Response Exchange(int command, const google::protobuf::Any& body);
  int ErrorOf(int command, const google::protobuf::Message& request) {
    return Exchange(command, request).err_code();
  }
  template <class Answer>
  Answer Ask(int command, const google::protobuf::Message& request) {
    const Wire::Response response = Exchange(command, request);
    EXPECT_EQ(response.err_code(), 0) << request.GetTypeName();
    Answer answer;
    EXPECT_TRUE(response.body().UnpackTo(&answer)) << request.GetTypeName();
    return answer;
  }

  /// A request in this client's name, and about its season if it takes one.
  template <class Request>
  Request Mine() const {
    Request request;
    if constexpr (requires { request.client_id(); }) request.set_client_id(id);
    if constexpr (requires { request.season_id(); }) request.set_season_id(season);
    return request;
  }
  Wire::JoinReq JoinRequest(const std::string& structure, int mode = 1, int level = 1) const;
  Wire::BodyUploadReq UploadRequest(const std::string& structure) const;

  Wire::LoginResp Login(const std::string& key);
  Wire::JoinResp Join(const Wire::JoinReq& request);
  void Stream(bool isOn);
  Wire::SeasonInfoResp Info() {
    return Ask<Wire::SeasonInfoResp>(1005, Mine<Wire::SeasonInfoReq>());
  }
  /// Fetches the summary and acknowledges it.
  Wire::SummaryData Leave();

  /// Takes in what has arrived, and answers pings and pushes.
  void Read();
  /// Goes away as a player would, and lets go of all it has read, so that the heap holds only what
  /// the server keeps.
  void Drop() {
    _socket.close();
    std::string().swap(_received);
    frames = {};
    statuses = {};
    ends = {};
  }

  int id = 0;
  int season = 0;
  bool isReading = true;
  bool isClosed = false;
  int pings = 0;
  int pongs = 0;
  int answers = 0;
  std::vector<Wire::SyncFrame> frames;
  std::vector<Wire::SyncMemberBase> statuses;
  std::vector<Wire::SyncSeasonEnd> ends;

 private:
  void Take(int command, const std::string& body);

  ServerTest& _test;
  boost::asio::io_context _context;
  boost::asio::ip::tcp::socket _socket{_context};
  std::string _received;
  std::optional<std::pair<int, Wire::Response>> _answer;
  int _requests = 0;
};

/// A login with the key, to send from any client.
Wire::LoginReq Login(const std::string& key);
/// A new name for the client's account.
Wire::NameChangeReq Rename(int clientId, const std::string& name);
Wire::NameChangeReq Rename(const ProtocolClient& client, const std::string& name);

class ServerTest : public testing::Test {
 public:
  /// Lets the sockets work, without a frame passing.
  void Pump();

 protected:
  /// Starts the server, or starts it afresh on the same data.
  void Start(const std::string& seasonJson = "{}", const std::string& gameJson = "{}");
  /// Stops the server, which closes its files.
  void Stop() { _server.reset(); }
  ProtocolClient& Connect(const std::string& from = "127.0.0.1");
  ProtocolClient& LogIn(const std::string& key);

  void Step(int frames);
  /// Waits until everything sent to the client so far has arrived.
  static void Flush(ProtocolClient& client) { client.Exchange(1013, Wire::ServerSettingReq()); }
  template <class Condition>
  void PumpUntil(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Timed out");
      Pump();
    }
  }

  TempFolder folder;
  /// The server's date, in Unix seconds, as clients are told it: a test may move it on.
  double now = static_cast<double>(std::time(nullptr));
  /// The clock of the sockets' and the lobby's time spans, which each frame of `Step` moves on by a
  /// frame: a test may move it on too.
  std::chrono::steady_clock::time_point steadyNow;
  int mostAccounts = Ovanta::Server::Accounts::kDefaultMostAccounts;

 private:
  friend class ProtocolClient;

  struct Server {
    Server(const Ovanta::Server::Lobby::Options& options,
           std::function<std::chrono::steady_clock::time_point()> clock);

    boost::asio::io_context context;
    Ovanta::Server::Listener listener;
    Ovanta::Server::Lobby lobby;
  };

  std::optional<Server> _server;
  std::deque<ProtocolClient> _clients;
  long _frames = 0;
};

}  // namespace Testing
