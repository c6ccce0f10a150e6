// Scripted players against a server that runs its own loop on a thread, as the program does. Each
// test is bounded in connections and seconds. For a measurement, OVANTA_MEASURE_SECONDS lengthens
// them, and OVANTA_SERVER_PORT points them at a running program instead, with OVANTA_SERVER_PID
// for its memory: scripts/measure-server does that.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <numeric>
#include <optional>
#include <ranges>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "proto/messages.h"
#include "server/lobby/lobby.h"
#include "server/log.h"
#include "server/net/listener.h"
#include "server/net/serve.h"
#include "server/rules.h"
#include "tests/server/designs.h"
#include "tests/support/temp_folder.h"

namespace Testing {
namespace {

namespace asio = boost::asio;
namespace Wire = ProtoSync;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using Ovanta::Server::kFramesPerSecond;

int Setting(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::atoi(value) : otherwise;
}

std::string Frame(int command, const std::string& body) {
  const std::size_t length = body.size() + 2;
  return std::string{static_cast<char>(length),       static_cast<char>(length >> 8),
                     static_cast<char>(length >> 16), 0,
                     static_cast<char>(command),      static_cast<char>(command >> 8)} +
         body;
}

std::string RequestFrame(int command, const google::protobuf::Message& message) {
  Wire::Request request;
  request.set_token(std::to_string(command));
  request.mutable_body()->PackFrom(message);
  return Frame(command, request.SerializeAsString());
}

/// How long the system has kept the calling thread runnable but off every processor, or nothing
/// where it does not say.
Clock::duration KeptWaiting() {
  std::ifstream figures("/proc/thread-self/schedstat");
  std::int64_t running = 0;
  std::int64_t waiting = 0;
  return figures >> running >> waiting ? std::chrono::nanoseconds(waiting) : Clock::duration();
}

/// The real loop, with its own accounts and a season that starts as soon as one player joins.
class LiveServer {
 public:
  static constexpr int kStop = SIGUSR1;
  static constexpr int kManyAccounts = 1'000'000;
  static constexpr const char* kLongSeason =
      R"({"roundTime": 600, "waitGamerJoinSecs": 0, "waitGameBeginSecs": 0, "maxTeam": 1})";

  /// One that is not `isRunning` listens, so that clients can connect, but takes none in before
  /// `Run`. `stall` is added to each frame's step, as a crowd of seasons would. Every connection
  /// here comes from one address, so by default it may keep them all without logging in.
  explicit LiveServer(std::size_t mostConnections = 1024, const char* season = kLongSeason,
                      bool isRunning = true, Clock::duration stall = {},
                      std::size_t mostWaiting = 0, std::size_t mostPerAddress = 0)
      : _stall(stall) {
    if (const int port = Setting("OVANTA_SERVER_PORT", 0)) {
      _port = port;
      return;
    }
    _folder.Write("config/season.json", season);
    _listener.emplace(_context, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0),
                      mostConnections, mostWaiting > 0 ? mostWaiting : mostConnections,
                      mostPerAddress > 0 ? mostPerAddress : mostConnections);
    // Every player here connects from one address, and many make accounts.
    _lobby.emplace(Ovanta::Server::Lobby::Options{.dataFolder = _folder.Path() / "data",
                                                  .configFolder = _folder.Path() / "config",
                                                  .seed = 7,
                                                  .newAccountsPerMinute = kManyAccounts});
    _port = _listener->Port();
    // The program's signals would end the tests.
    _signals.async_wait([this](auto, int) { _context.stop(); });
    if (isRunning) Run();
  }
  LiveServer(const LiveServer&) = delete;
  LiveServer& operator=(const LiveServer&) = delete;
  ~LiveServer() {
    _context.stop();
    if (_thread.joinable()) _thread.join();
  }

  int Port() const { return _port; }
  /// A server program that the tests did not start, which keeps its own frame clock.
  static bool IsElsewhere() { return Setting("OVANTA_SERVER_PORT", 0) != 0; }
  /// Stops the server with a signal, as an operator would.
  void Terminate() const {
    if (const int pid = Setting("OVANTA_SERVER_PID", 0)) {
      kill(pid, SIGTERM);
    } else {
      raise(kStop);
    }
  }
  bool IsRunning() const {
    if (const int pid = Setting("OVANTA_SERVER_PID", 0)) {
      // The program is not this process's child, and is a zombie until the script waits for it.
      std::ifstream status(fmt::format("/proc/{}/stat", pid));
      std::string number, name, state;
      return status >> number >> name >> state && state != "Z";
    }
    return !_context.stopped();
  }
  void Run() {
    _thread = std::thread([this] {
      Ovanta::Server::Serve(_context, [this] {
        _listener->Step(*_lobby);
        _lobby->Step();
        _lobby->Commit();
        if (_stall != Clock::duration()) std::this_thread::sleep_for(_stall);
        _lastStep = Clock::now().time_since_epoch().count();
        _keptWaiting = KeptWaiting().count();
        ++_steps;
      });
    });
  }

  /// How many frames the seasons have stepped, when the latest was done, and how long the
  /// machine had kept the server's thread waiting for a processor by then, all by the server's own
  /// thread: a watcher that the machine's load holds up cannot lose them.
  struct Steps {
    int count;
    Clock::time_point at;
    Clock::duration keptWaiting;
  };
  Steps Stepped() const {
    const int count = _steps;
    return {count, Clock::time_point(Clock::duration(_lastStep.load())),
            Clock::duration(_keptWaiting.load())};
  }
  /// The frames a second since `start`, on a clock that stands still while the machine keeps the
  /// server's thread from running: a loaded machine cannot slow it, and a slow server can.
  double FramesPerSecondSince(const Steps& start) const {
    const Steps end = Stepped();
    const auto ran = (end.at - start.at) - (end.keptWaiting - start.keptWaiting);
    return (end.count - start.count) / std::chrono::duration<double>(ran).count();
  }
  /// Whether the seasons fell behind since `start`: those of a program elsewhere once it says so in
  /// its log, OVANTA_SERVER_LOG; those here once they step fewer than `kFramesPerSecond - 2` frames
  /// a second of the server's own running time, which a loaded machine does not slow.
  bool HasFallenBehindSince(const Steps& start) const {
    if (!IsElsewhere()) return FramesPerSecondSince(start) < kFramesPerSecond - 2;
    const char* log = std::getenv("OVANTA_SERVER_LOG");
    std::ifstream said(log != nullptr ? log : "");
    for (std::string line; std::getline(said, line);) {
      if (line.find("The seasons fall behind") != std::string::npos) return true;
    }
    return false;
  }

 private:
  TempFolder _folder;
  asio::io_context _context;
  asio::signal_set _signals{_context, kStop};
  std::optional<Ovanta::Server::Listener> _listener;
  std::optional<Ovanta::Server::Lobby> _lobby;
  Clock::duration _stall;
  std::atomic<int> _steps = 0;
  std::atomic<Clock::rep> _lastStep = 0;
  std::atomic<Clock::rep> _keptWaiting = 0;
  std::thread _thread;
  int _port = 0;
};

/// A client on a plain socket, so that many can run on threads of their own.
class Player {
 public:
  /// From 127.0.0.1, or another loopback address `from`.
  explicit Player(int port, std::uint32_t from = INADDR_LOOPBACK)
      : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in own{.sin_family = AF_INET};
    own.sin_addr.s_addr = htonl(from);
    bind(_socket, reinterpret_cast<sockaddr*>(&own), sizeof own);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    isConnected = connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;
  ~Player() { close(_socket); }

  int Descriptor() const { return _socket; }
  bool Send(const std::string& bytes) const {
    for (std::size_t sent = 0; sent < bytes.size();) {
      const ssize_t count = send(_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (count <= 0) return false;
      sent += count;
    }
    return true;
  }

  /// The next frame other than a ping, which is answered; nothing when the connection ends or
  /// nothing comes before the deadline.
  std::optional<std::pair<int, std::string>> Next(Clock::time_point deadline) {
    for (;;) {
      if (_received.size() >= 6) {
        const auto byte = [&](int at) { return static_cast<unsigned char>(_received[at]); };
        const std::size_t length = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
        if (_received.size() >= 4 + length) {
          const int command = byte(4) | byte(5) << 8;
          std::string body = _received.substr(6, length - 2);
          _received.erase(0, 4 + length);
          if (command == 5001) {
            Send(Frame(5002, body));
            continue;
          }
          return std::pair(command, std::move(body));
        }
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      pollfd wait{.fd = _socket, .events = POLLIN};
      if (poll(&wait, 1, static_cast<int>(std::max(left, 0ms).count())) <= 0) return std::nullopt;
      char block[1 << 14];
      const ssize_t count = recv(_socket, block, sizeof block, 0);
      if (count <= 0) {
        isClosed = true;
        return std::nullopt;
      }
      _received.append(block, count);
    }
  }

  /// Sends a request and waits for its answer, passing over pushes.
  Wire::Response Ask(int command, const google::protobuf::Message& message) {
    Send(RequestFrame(command, message));
    const auto deadline = Clock::now() + 20s;
    while (const auto frame = Next(deadline)) {
      Wire::Response response;
      if (frame->first < 3000 && response.ParseFromString(frame->second)) return response;
    }
    throw std::runtime_error(fmt::format("No answer to {}", command));
  }

  void LogIn(const std::string& key) {
    Wire::LoginReq login;
    login.set_account_id(key);
    ASSERT_TRUE(Ask(1001, login).body().UnpackTo(&_login));
  }
  int Id() const { return _login.client_id(); }

  bool isConnected = false;
  bool isClosed = false;

 private:
  int _socket;
  std::string _received;
  Wire::LoginResp _login;
};

/// A player in a season, with the stream on.
void Dive(Player& player, const std::string& key) {
  player.LogIn(key);
  Wire::JoinReq join;
  join.set_client_id(player.Id());
  join.set_season_mode(1);
  join.set_mode_level(1);
  join.mutable_body()->set_type(1);
  join.mutable_body()->set_structure(Grazer());
  ASSERT_EQ(player.Ask(1002, join).err_code(), 0);
  Wire::AnySyncSwitchReq stream;
  stream.set_type(3001);
  stream.set_open(true);
  ASSERT_EQ(player.Ask(1012, stream).err_code(), 0);
}

/// The server's resident memory, or the heap in use when it runs here.
std::size_t MemoryOfServer() {
  if (const int pid = Setting("OVANTA_SERVER_PID", 0)) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string key; status >> key;) {
      std::size_t kilobytes = 0;
      if (key == "VmRSS:" && status >> kilobytes) return kilobytes * 1024;
    }
  }
  return mallinfo2().uordblks;
}

/// Sends the same frame as fast as the server takes it, reading whatever comes back. Returns how
/// many frames came back.
int Flood(int port, const std::string& key, const std::function<std::string(int id)>& frame,
          Clock::time_point until) {
  Player flooder(port);
  if (!key.empty()) flooder.LogIn(key);
  std::string batch;
  for (int i = 0; i < 64; ++i) batch += frame(flooder.Id());
  timeval patience{.tv_sec = 0, .tv_usec = 100'000};
  setsockopt(flooder.Descriptor(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  int answers = 0;
  while (Clock::now() < until && !flooder.isClosed) {
    send(flooder.Descriptor(), batch.data(), batch.size(), MSG_NOSIGNAL);
    while (flooder.Next(Clock::now())) ++answers;
  }
  return answers;
}

/// Connects again and again, a batch at a time, and logs in each time with a new device id: each
/// login makes an account. Returns how many were made.
int FloodAccounts(int port, const std::string& device, Clock::time_point until) {
  constexpr int kBatch = 8;
  int made = 0;
  for (int round = 0; Clock::now() < until; ++round) {
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < kBatch; ++i) {
      Wire::LoginReq login;
      login.set_account_id(fmt::format("{} {} {}", device, round, i));
      players.push_back(std::make_unique<Player>(port));
      players.back()->Send(RequestFrame(1001, login));
    }
    for (const auto& player : players) {
      Wire::Response response;
      Wire::LoginResp answer;
      const auto frame = player->Next(until);
      made += frame && response.ParseFromString(frame->second) &&
              response.body().UnpackTo(&answer) && answer.is_new();
    }
  }
  return made;
}

using Flooder = std::function<void(int port, Clock::time_point until)>;

/// The season's frames that reach the watcher in each of the next `seconds`.
std::vector<int> FramesInEachSecond(Player& watcher, int seconds) {
  const auto start = Clock::now();
  const auto until = start + std::chrono::seconds(seconds);
  std::vector<int> perSecond(seconds);
  while (const auto frame = watcher.Next(until)) {
    const auto second = (Clock::now() - start) / 1s;
    if (frame->first == 3001 && second < seconds) ++perSecond[second];
  }
  return perSecond;
}

/// Counts the frames that a season sends in each second while the flooders run, one thread each,
/// and expects the frame rate in every second. Returns how many frames the seasons stepped.
int ExpectEverySecondsFramesWhile(const std::vector<Flooder>& flooders) {
  const bool isMeasured = Setting("OVANTA_MEASURE_SECONDS", 0) > 0;
  const int seconds = Setting("OVANTA_MEASURE_SECONDS", 3);
  LiveServer server;
  Player watcher(server.Port());
  Dive(watcher, "watcher");
  // The first frames come at once, to fill the client's buffer.
  for (const auto settled = Clock::now() + 300ms; watcher.Next(settled);) {
  }

  const auto until = Clock::now() + std::chrono::seconds(seconds);
  const LiveServer::Steps start = server.Stepped();
  std::vector<int> flooded;
  {
    std::vector<std::jthread> threads;
    for (const Flooder& flooder : flooders) threads.emplace_back(flooder, server.Port(), until);
    flooded = FramesInEachSecond(watcher, seconds);
  }
  const int fewest = *std::ranges::min_element(flooded);
  if (isMeasured) {
    fmt::print("Frames in each second of the flood: {}\n", fmt::join(flooded, " "));
    EXPECT_GE(fewest, 28);
    // A program elsewhere keeps its frame clock to itself, so its frames are those the watcher saw.
    return LiveServer::IsElsewhere() ? std::reduce(flooded.begin(), flooded.end())
                                     : server.Stepped().count - start.count;
  }
  const double rate = server.FramesPerSecondSince(start);
  fmt::print(
      "The seasons stepped {:.1f} frames a second of the server's running time in the "
      "flood; the watcher saw {}\n",
      rate, fmt::join(flooded, " "));
  // The seasons' own rate, on the server's thread over the time that it was let run: it fails when
  // stepping them takes longer than a frame, and not when requests are slow, since the loop gives
  // the sockets only what is left of each frame; slow requests show in how many are answered. A
  // loaded machine can put it above the rate, as the time that the thread waited for a processor is
  // left out. The watcher's count moves with the load, so it is asked only for a frame a second.
  EXPECT_GE(rate, kFramesPerSecond - 1.0);
  EXPECT_GE(fewest, 1);
  return server.Stepped().count - start.count;
}

/// A connection that sends as fast as it can is served its turn in every frame, and the frames
/// keep their time: serving it must take a small part of a frame, however fast the machine.
TEST(Live, EverySeasonKeepsItsFramesWhileThreeConnectionsFlood) {
  std::array<std::atomic<int>, 3> answers{};
  const int frames = ExpectEverySecondsFramesWhile({
      [&](int port, Clock::time_point until) {
        answers[0] = Flood(port, "", [](int) { return Frame(5001, "\x01"); }, until);
      },
      [&](int port, Clock::time_point until) {
        answers[1] = Flood(
            port, "", [](int) { return RequestFrame(1004, Wire::ClientConfigGetReq()); }, until);
      },
      // A rename is stored before it is answered.
      [&](int port, Clock::time_point until) {
        answers[2] = Flood(
            port, "renamer",
            [](int id) {
              Wire::NameChangeReq rename;
              rename.set_client_id(id);
              rename.set_account_name("Flood");
              return RequestFrame(1014, rename);
            },
            until);
      },
  });
  ASSERT_GT(frames, 0);
  fmt::print("Answers a frame: {:.1f} {:.1f} {:.1f}\n", 1.0 * answers[0] / frames,
             1.0 * answers[1] / frames, 1.0 * answers[2] / frames);
  // The check that fails when serving a request is slow: each flooder is owed 16 answers in every
  // frame, and gets half of them only if a request takes a small part of a frame.
  for (const auto& answered : answers) EXPECT_GE(answered, 8 * frames);
}

/// Only a measurement: each rename is stored, and synced, before it is answered.
TEST(Live, EverySeasonKeepsItsFramesWhileFiftyConnectionsRename) {
  if (Setting("OVANTA_MEASURE_SECONDS", 0) == 0) GTEST_SKIP() << "A measurement, of a flood test";
  std::vector<Flooder> flooders;
  std::array<std::atomic<int>, 50> answers{};
  for (int i = 0; i < std::ssize(answers); ++i) {
    flooders.emplace_back([i, &answers](int port, Clock::time_point until) {
      answers[i] = Flood(
          port, fmt::format("renamer {}", i),
          [i](int id) {
            Wire::NameChangeReq rename;
            rename.set_client_id(id);
            rename.set_account_name(fmt::format("Renamer {}", i));
            return RequestFrame(1014, rename);
          },
          until);
    });
  }
  ExpectEverySecondsFramesWhile(flooders);
  const int renames = std::accumulate(answers.begin(), answers.end(), 0);
  fmt::print("Renames answered: {} a second\n", renames / Setting("OVANTA_MEASURE_SECONDS", 0));
}

TEST(Live, EverySeasonKeepsItsFramesWhileNewAccountsFlood) {
  std::vector<Flooder> flooders;
  std::array<std::atomic<int>, 3> made{};
  for (int i = 0; i < std::ssize(made); ++i) {
    flooders.emplace_back([i, &made](int port, Clock::time_point until) {
      made[i] = FloodAccounts(port, fmt::format("device {}", i), until);
    });
  }
  ExpectEverySecondsFramesWhile(flooders);
  fmt::print("Accounts made: {}\n", made[0] + made[1] + made[2]);
  EXPECT_GT(made[0] + made[1] + made[2], 0);
}

/// Once the seasons take longer to step than their frames last, and the loop is more than a second
/// behind, which it never makes up for: a new player is answered, and a signal acted on, within a
/// few frames. They used to wait until the loop caught up.
void ExpectServedWhileBehind(LiveServer& server, Player& watcher, Clock::duration settle) {
  int frames = 0;
  const LiveServer::Steps start = server.Stepped();
  for (const auto until = Clock::now() + settle; const auto frame = watcher.Next(until);) {
    frames += frame->first == 3001;
  }
  fmt::print("The watcher saw {} frames a second\n", frames / (settle / 1s));
  EXPECT_GT(frames, 0);
  if (!LiveServer::IsElsewhere()) {
    fmt::print("The seasons stepped {:.1f} frames a second of the server's running time\n",
               server.FramesPerSecondSince(start));
  }

  const auto asked = Clock::now();
  Player newcomer(server.Port());
  newcomer.LogIn("newcomer");
  const auto answered = Clock::now() - asked;
  server.Terminate();
  for (const auto deadline = Clock::now() + 5s; server.IsRunning() && Clock::now() < deadline;) {
    std::this_thread::sleep_for(10ms);
  }
  const auto stopped = Clock::now() - asked - answered;
  fmt::print("A login answered in {} ms, a signal acted on in {} ms\n", answered / 1ms,
             stopped / 1ms);
  EXPECT_LT(answered, 5s);
  EXPECT_FALSE(server.IsRunning());
}

TEST(Live, AnOverloadedServerSlowsItsSeasonsButNotItsSocketsOrSignals) {
  if (Setting("OVANTA_SERVER_PORT", 0) != 0) GTEST_SKIP() << "Needs the server in this process";
  // Each frame takes three frames' time.
  LiveServer server(1024, LiveServer::kLongSeason, true, 100ms);
  Player watcher(server.Port());
  Dive(watcher, "watcher");
  const LiveServer::Steps start = server.Stepped();
  ExpectServedWhileBehind(server, watcher, 3s);
  EXPECT_TRUE(server.HasFallenBehindSince(start));
}

/// Here the step is quick and the sockets' handlers are slow: the warning tells the frame's whole
/// time, and comes once however long the loop stays behind.
TEST(Live, AServerThatFallsBehindSaysSoOnceWithTheFramesWholeTime) {
  asio::io_context context;
  int frames = 0;
  testing::internal::CaptureStderr();
  Ovanta::Server::Serve(context, [&] {
    if (++frames == 3 * kFramesPerSecond) return context.stop();
    asio::post(context, [] { std::this_thread::sleep_for(70ms); });
  });
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_THAT(said, testing::MatchesRegex("[-0-9]+T[:0-9]+Z The seasons fall behind: a frame "
                                          "takes [0-9]+ ms, longer than its 33 ms\n"));
  const int reported = std::stoi(said.substr(said.find("takes ") + 6));
  EXPECT_GE(reported, 70);
}

/// Only a measurement, of the same with real seasons under the largest rules that the server
/// takes, as many as it needs to fall behind.
TEST(Live, ACrowdOfSeasonsSlowsOnlyTheSeasons) {
  if (Setting("OVANTA_MEASURE_SECONDS", 0) == 0)
    GTEST_SKIP() << "A measurement, of what an overloaded server's test checks";
  LiveServer server(1024, R"({"roundTime": 600, "waitGamerJoinSecs": 0, "waitGameBeginSecs": 0,
                              "maxTeam": 16, "teamMonsterCnt": 20, "grassCountBegin": 2000,
                              "grassMaxCount": 2000})");
  // Each player is the only one of a season. The first one counts its season's frames.
  Player watcher(server.Port());
  Dive(watcher, "watcher");
  std::vector<std::unique_ptr<Player>> players;
  // Short of the connections' limit, with room for the newcomer.
  constexpr std::size_t kMostPlayers = 1000;
  const auto giveUp = Clock::now() + 300s;
  for (bool isBehind = false; !isBehind;) {
    if (Clock::now() > giveUp || players.size() + 8 > kMostPlayers) {
      fmt::print("The seasons kept their frames up to {} seasons, the most that joined\n",
                 players.size() + 1);
      return;
    }
    for (int i = 0; i < 8; ++i) {
      players.push_back(std::make_unique<Player>(server.Port()));
      Dive(*players.back(), fmt::format("crowd {}", players.size()));
    }
    // The frames that came while the players joined wait in the socket, and would be counted as
    // this second's.
    while (watcher.Next(Clock::now())) {
    }
    // The server's own frame clock judges: the watcher's count falls with a moment of the
    // machine's load, and rises again as the frames held up in the sockets come.
    const LiveServer::Steps start = server.Stepped();
    int frames = 0;
    for (const auto until = Clock::now() + 2s; const auto frame = watcher.Next(until);) {
      frames += frame->first == 3001;
    }
    isBehind = server.HasFallenBehindSince(start);
    fmt::print("{} seasons: the watcher saw {} frames a second{}\n", players.size() + 1, frames / 2,
               isBehind ? ", and the seasons fell behind" : "");
  }
  ExpectServedWhileBehind(server, watcher, 10s);
}

/// Only a measurement: the players of 200 seasons, or OVANTA_MEASURE_SEASONS, leave without reading
/// their summaries, each from an account of its own; or with OVANTA_MEASURE_RETURNING, the same
/// players come back for each round, and their joins let go of the summaries they left unread.
TEST(Live, MemoryStaysFlatOverAbandonedSeasons) {
  if (Setting("OVANTA_MEASURE_SECONDS", 0) == 0)
    GTEST_SKIP() << "A measurement, of what a season test checks";
  LiveServer server(1024, R"({"roundTime": 3, "waitGamerJoinSecs": 0, "waitGameBeginSecs": 0,
                              "maxTeam": 1})");
  // Resident memory moves by whole pages and by what the allocator keeps: over 25 seasons one run
  // in a few reads nearly twice what the others do, and over 175 the runs agree.
  const int seasons = Setting("OVANTA_MEASURE_SEASONS", 200);
  const bool isReturning = Setting("OVANTA_MEASURE_RETURNING", 0) != 0;
  const int seasonsPerRound = seasons > 100 ? 25 : 5;
  const int rounds = seasons / seasonsPerRound;
  std::vector<std::size_t> memory{MemoryOfServer()};
  for (int round = 0; round < rounds; ++round) {
    {
      std::vector<std::unique_ptr<Player>> players;
      for (int i = 0; i < seasonsPerRound; ++i) {
        players.push_back(std::make_unique<Player>(server.Port()));
        Dive(*players.back(), isReturning ? fmt::format("returning {}", i)
                                          : fmt::format("abandoning {} {}", round, i));
      }
      // Each season ends with a push of 3003, and its players go.
      for (const auto& player : players) {
        for (const auto deadline = Clock::now() + 10s; const auto frame = player->Next(deadline);) {
          if (frame->first == 3003) break;
        }
      }
    }
    std::this_thread::sleep_for(500ms);
    memory.push_back(MemoryOfServer());
  }
  fmt::print(
      "Memory after each {} abandoned seasons, in KB: {}\n", seasonsPerRound,
      fmt::join(memory | std::views::transform([](std::size_t bytes) { return bytes / 1024; }),
                " "));
  // The first round fills the allocator with seasons at once, which the later ones use again. What
  // stays of each is an account and its unread summary; a season that kept its members and their
  // bodies added some 35 KB, and one that kept its world and frames 460 KB.
  const auto growth = static_cast<std::ptrdiff_t>(memory.back()) - std::ptrdiff_t(memory[1]);
  const auto perSeason = growth / ((rounds - 1) * seasonsPerRound);
  fmt::print("{} bytes a season after the first round\n", perSeason);
  // The heap grows by about 1 KB a season; resident memory by five to seven, as the summaries stay
  // spread over pages that the seasons around them used.
  EXPECT_LT(perSeason, 10'000);
}

/// Only a measurement: the size of the stream over a whole season of six species, the shipped
/// rules but for the waits, and what its parts take.
TEST(Live, TheStreamOfASeason) {
  if (Setting("OVANTA_MEASURE_SECONDS", 0) == 0) GTEST_SKIP() << "A measurement only";
  LiveServer server(1024, R"({"waitGamerJoinSecs": 0, "waitGameBeginSecs": 0})");
  Player player(server.Port());
  Dive(player, "measuring");
  struct Second {
    int frames = 0;
    std::size_t bytes = 0, most = 0, agentBytes = 0, foodBytes = 0, eventBytes = 0;
    std::size_t agents = 0, foods = 0, foodsChanged = 0;
  };
  std::vector<Second> seconds;
  std::vector<int> lastFoods;
  const auto start = Clock::now();
  for (const auto deadline = start + 660s; const auto frame = player.Next(deadline);) {
    if (frame->first == 3003) break;
    Wire::Sync sync;
    Wire::SyncFrame snapshot;
    if (frame->first != 3001 || !sync.ParseFromString(frame->second) ||
        !sync.body().UnpackTo(&snapshot)) {
      continue;
    }
    const auto second = static_cast<std::size_t>((Clock::now() - start) / 1s);
    if (seconds.size() <= second) seconds.resize(second + 1);
    Second& figures = seconds[second];
    const std::size_t bytes = frame->second.size() + 6;
    ++figures.frames;
    figures.bytes += bytes;
    figures.most = std::max(figures.most, bytes);
    for (const auto& agent : snapshot.agents()) figures.agentBytes += agent.ByteSizeLong() + 2;
    for (const auto& food : snapshot.foods()) figures.foodBytes += food.ByteSizeLong() + 2;
    figures.eventBytes += snapshot.event_json().size();
    figures.agents += snapshot.agents_size();
    figures.foods += snapshot.foods_size();
    std::vector<int> foods;
    for (const auto& food : snapshot.foods()) foods.push_back(food.agent_id());
    std::ranges::sort(foods);
    std::vector<int> changed;
    std::ranges::set_symmetric_difference(foods, lastFoods, std::back_inserter(changed));
    figures.foodsChanged += changed.size();
    lastFoods = std::move(foods);
  }
  fmt::print(
      "second  frames  bytes/frame  most  agents  foods  foods changed  agent/food/event bytes\n");
  for (std::size_t i = 0; i < seconds.size(); i += 15) {
    const Second& s = seconds[i];
    if (s.frames == 0) continue;
    fmt::print("{:6}  {:6}  {:11}  {:4}  {:6}  {:5}  {:13}  {}/{}/{}\n", i, s.frames,
               s.bytes / s.frames, s.most, s.agents / s.frames, s.foods / s.frames,
               s.foodsChanged / s.frames, s.agentBytes / s.frames, s.foodBytes / s.frames,
               s.eventBytes / s.frames);
  }
  std::size_t frames = 0, bytes = 0, most = 0;
  for (const Second& s : seconds) {
    frames += s.frames;
    bytes += s.bytes;
    most = std::max(most, s.bytes);
  }
  ASSERT_GT(frames, 0U);
  fmt::print("{} frames, {} bytes a frame, {} KB in all; the busiest second {} KB\n", frames,
             bytes / frames, bytes / 1024, most / 1024);
}

/// The round trips of logins to one account in a row, after a first that may make it: with
/// scripts/measure-server, among a million accounts.
TEST(Live, LoginsOfAKnownAccount) {
  if (Setting("OVANTA_MEASURE_SECONDS", 0) == 0) GTEST_SKIP() << "A measurement only";
  LiveServer server;
  Player player(server.Port());
  player.LogIn("measuring");
  const int id = player.Id();
  constexpr int kLogins = 200;
  std::vector<double> times;
  Wire::LoginReq login;
  login.set_account_id("measuring");
  for (int i = 0; i < kLogins; ++i) {
    const auto start = Clock::now();
    const auto response = player.Ask(1001, login);
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    Wire::LoginResp answer;
    ASSERT_TRUE(response.body().UnpackTo(&answer));
    ASSERT_EQ(answer.client_id(), id);
    ASSERT_FALSE(answer.is_new());
  }
  std::ranges::sort(times);
  fmt::print("{} logins of account {}: median {:.3f} ms, nine in ten under {:.3f} ms\n", kLogins,
             id, times[kLogins / 2], times[kLogins * 9 / 10]);
}

/// Pings from each player, and counts those answered and those closed within two seconds.
std::pair<int, int> ServedAndClosed(const std::vector<std::unique_ptr<Player>>& players) {
  for (const auto& player : players) player->Send(Frame(5001, "\x01"));
  int served = 0;
  int closed = 0;
  const auto deadline = Clock::now() + 2s;
  for (const auto& player : players) {
    const auto frame = player->Next(deadline);
    served += frame && frame->first == 5002;
    closed += player->isClosed || !player->isConnected;
  }
  fmt::print("Of {}: {} served, {} closed, {} waiting\n", players.size(), served, closed,
             std::ssize(players) - served - closed);
  return {served, closed};
}

/// Opens a crowd at once, and sorts it by what came back.
TEST(Live, ACrowdBeyondTheLimitIsTurnedAwayAtOnce) {
  const bool isMeasured = Setting("OVANTA_MEASURE_SECONDS", 0) > 0;
  const int crowd = isMeasured ? 500 : 60;
  const int most = Setting("OVANTA_MOST_CONNECTIONS", isMeasured ? 1024 : 40);
  testing::internal::CaptureStderr();
  LiveServer server(most);
  std::vector<std::unique_ptr<Player>> players;
  for (int i = 0; i < crowd; ++i) players.push_back(std::make_unique<Player>(server.Port()));
  const auto [served, closed] = ServedAndClosed(players);
  EXPECT_EQ(served, std::min(crowd, most));
  EXPECT_EQ(closed, crowd - served);
  const std::string said = testing::internal::GetCapturedStderr();
  if (Setting("OVANTA_SERVER_PORT", 0) == 0) {
    EXPECT_THAT(said, testing::MatchesRegex("[-0-9]+T[:0-9]+Z The server is full, with 40 "
                                            "connections: newcomers are turned away\n"));
  }
}

/// A script that opens connections and never logs in, or only with refused logins that restart
/// their time, keeps no more than a few places from one address: the others stay for players. The
/// log says so once.
TEST(Live, OneAddressKeepsFewConnectionsThatHaveNotLoggedIn) {
  if (Setting("OVANTA_SERVER_PORT", 0) != 0) GTEST_SKIP() << "Needs the server in this process";
  testing::internal::CaptureStderr();
  LiveServer server(64, LiveServer::kLongSeason, true, {}, 4);
  std::vector<std::unique_ptr<Player>> players;
  for (int i = 0; i < 6; ++i) players.push_back(std::make_unique<Player>(server.Port()));
  EXPECT_EQ(ServedAndClosed(players), std::pair(4, 2));

  // One that is in leaves room for the next, even while the others ask with an empty key.
  players[0]->LogIn("player");
  for (int i = 1; i < 4; ++i) players[i]->Send(RequestFrame(1001, Wire::LoginReq()));
  std::vector<std::unique_ptr<Player>> later;
  for (int i = 0; i < 2; ++i) later.push_back(std::make_unique<Player>(server.Port()));
  EXPECT_EQ(ServedAndClosed(later), std::pair(1, 1));
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::MatchesRegex("[-0-9]+T[:0-9]+Z 127.0.0.1 has 4 connections waiting to log "
                                    "in, as many as one address may have: more from it are "
                                    "turned away\n"));
}

/// A warning that the log's budget leaves out is not taken as given: the next client turned away
/// for it brings it.
TEST(Live, AnAddressIsWarnedOfOnceTheLogHasRoomForIt) {
  if (Setting("OVANTA_SERVER_PORT", 0) != 0) GTEST_SKIP() << "Needs the server in this process";
  // The server's thread reads the clock that this one moves.
  std::atomic<Clock::time_point> now = Clock::now();
  Ovanta::Server::Log::SetClock([&now] { return now.load(); });
  struct SystemClockAgain {
    ~SystemClockAgain() { Ovanta::Server::Log::SetClock(nullptr); }
  } again;
  LiveServer server(64, LiveServer::kLongSeason, true, {}, 1);
  const auto connect = [&server](int count) {
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < count; ++i) players.push_back(std::make_unique<Player>(server.Port()));
    return players;
  };
  const auto waiting = connect(1);
  EXPECT_EQ(ServedAndClosed(waiting), std::pair(1, 0));
  testing::internal::CaptureStderr();
  for (int i = 0; i < 10; ++i) Ovanta::Server::Log::Warn("Other news");
  EXPECT_EQ(ServedAndClosed(connect(1)), std::pair(0, 1)) << "Turned away while the log is full";
  now = now.load() + 1min;
  EXPECT_EQ(ServedAndClosed(connect(2)), std::pair(0, 2));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::ranges::count(said, '\n'), 11) << said;
  EXPECT_THAT(said, testing::HasSubstr("127.0.0.1 has 1 connections waiting to log in"));
}

/// A script at one address, with players logged in and connections that wait, leaves the other
/// places to players from other addresses, and is warned of once.
TEST(Live, OneAddressCannotTakeEveryConnectionsPlace) {
  if (Setting("OVANTA_SERVER_PORT", 0) != 0) GTEST_SKIP() << "Needs the server in this process";
  testing::internal::CaptureStderr();
  LiveServer server(40, LiveServer::kLongSeason, true, {}, 40, 30);
  std::vector<std::unique_ptr<Player>> script;
  for (int i = 0; i < 10; ++i) {
    script.push_back(std::make_unique<Player>(server.Port()));
    script.back()->LogIn(fmt::format("script {}", i));
  }
  for (int i = 0; i < 25; ++i) script.push_back(std::make_unique<Player>(server.Port()));
  std::vector<std::unique_ptr<Player>> others;
  for (std::uint32_t i = 0; i < 10; ++i) {
    others.push_back(std::make_unique<Player>(server.Port(), INADDR_LOOPBACK + 1 + i % 2));
  }
  EXPECT_EQ(ServedAndClosed(script), std::pair(30, 5));
  EXPECT_EQ(ServedAndClosed(others), std::pair(10, 0));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_THAT(said, testing::MatchesRegex("[-0-9]+T[:0-9]+Z 127.0.0.1 has 30 connections, as many "
                                          "as one address may have: more from it are turned "
                                          "away\n"));
}

/// The server runs out of descriptors before it reaches its limit of connections.
TEST(Live, ACrowdBeyondTheDescriptorsIsTurnedAwayAtOnce) {
  if (Setting("OVANTA_SERVER_PORT", 0) != 0) GTEST_SKIP() << "Needs the server in this process";
#ifdef __has_feature
#if __has_feature(address_sanitizer)
  GTEST_SKIP()
      << "The type checks built beside the address sanitizer need descriptors of their own";
#endif
#endif
  // The crowd waits in the system's queue until the descriptors are few.
  LiveServer server(1024, LiveServer::kLongSeason, false);
  std::vector<std::unique_ptr<Player>> players;
  for (int i = 0; i < 20; ++i) players.push_back(std::make_unique<Player>(server.Port()));
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
  const int lowestFree = dup(0);
  close(lowestFree);
  rlimit few = before;
  few.rlim_cur = lowestFree + 4;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &few), 0);
  server.Run();
  const auto [served, closed] = ServedAndClosed(players);
  setrlimit(RLIMIT_NOFILE, &before);
  EXPECT_GT(served, 0);
  EXPECT_LE(served, 4);
  EXPECT_EQ(closed, std::ssize(players) - served);
}

}  // namespace
}  // namespace Testing
