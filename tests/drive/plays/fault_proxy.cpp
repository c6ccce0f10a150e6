/*
 * Relays framed messages between game and server, and spends planned faults on the requests that
 * they name. Each accepted connection becomes two Ends, and a Pump for each direction reads a
 * frame, lets Pass decide its fate and reads the next. Once the thread runs, sockets, plans and
 * mutes are touched on it alone, and the public calls post their work there. The count of pending
 * faults is atomic and the arrivals have a mutex, because other threads read them directly.
 */
#include "tests/drive/plays/fault_proxy.h"

#include <atomic>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include "proto/pub.pb.h"

namespace Drive {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using Error = boost::system::error_code;

// A frame is a 4-byte length, a 2-byte command and the body. The length counts the command and the
// body but not itself.
constexpr std::size_t kLengthSize = 4;
constexpr std::size_t kHeaderSize = kLengthSize + 2;
constexpr int kErrorCode = 1999;

// The lowest byte comes first, so the walk goes from the back: F1 03 becomes 0x03F1, which is
// 1009.
int ReadNumber(std::string_view bytes) {
  int number = 0;
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
    number = number << 8 | static_cast<unsigned char>(*byte);
  }
  return number;
}

void WriteNumber(std::string& bytes, std::size_t number, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i);
}

int AnswerTo(int command) {
  // Answers are numbered 1000 above their requests, but for 1009 and 1010, whose answers are
  // crossed.
  return command == 1009 ? 2010 : command == 1010 ? 2009 : command + 1000;
}

std::string FrameOf(int command, const proto_sync::Response& response) {
  std::string frame;
  WriteNumber(frame, response.ByteSizeLong() + 2, 4);
  WriteNumber(frame, command, 2);
  return frame + response.SerializeAsString();
}

std::string RefusalOf(int command, const std::string& frame) {
  proto_sync::Request request;
  request.ParseFromString(frame.substr(kHeaderSize));
  proto_sync::Response response;
  response.set_token(request.token());
  response.set_err_code(kErrorCode);
  return FrameOf(AnswerTo(command), response);
}

}  // namespace

/// Passes on whole frames, so that an answer of its own never lands inside one of the server's.
class FaultProxy::Relay {
 public:
  enum class Fault { Cut, Refuse, Mute, Mistoken };

  explicit Relay(int serverPort) : _server(asio::ip::address_v4::loopback(), serverPort) {
    // run returns as soon as there is no work, so the first accept is queued before the thread
    // starts.
    Accept();
    _thread = std::thread([this] { _io.run(); });
  }

  ~Relay() {
    _io.stop();
    _thread.join();
  }

  int Port() const { return _port; }
  int PendingFaults() const { return _pending; }

  void Cut() {
    asio::post(_io, [this] { CloseAll(); });
  }

  void Mute() {
    asio::post(_io, [this] {
      for (End& end : _ends) _muted.insert(&end);
    });
  }

  void Plan(int command, Fault fault) {
    // Counted before it is posted, so PendingFaults cannot read 0 while the plan is on its way.
    ++_pending;
    asio::post(_io, [this, command, fault] { _faults.emplace(command, fault); });
  }

 private:
  struct End {
    tcp::socket socket;
    std::string frame;
  };

  void Accept() {
    _acceptor.async_accept([this](Error error, tcp::socket accepted) {
      if (error) return;
      // A list does not move its elements, so the references in the pumps and the pointers in
      // _muted stay good. Ends are closed but not erased.
      End& game = _ends.emplace_back(End{std::move(accepted)});
      End& server = _ends.emplace_back(End{tcp::socket(_io)});
      server.socket.connect(_server, error);
      for (End* end : {&game, &server}) end->socket.set_option(tcp::no_delay(true), error);
      Pump(game, server);
      Pump(server, game);
      Accept();
    });
  }

  void Pump(End& from, End& to) {
    from.frame.resize(kLengthSize);
    asio::async_read(from.socket, asio::buffer(from.frame), [&](Error error, std::size_t) {
      if (error) return PassOnEnd(from, to);
      // A length of 12 makes room for 16 bytes, and the second read fills those after the length.
      from.frame.resize(kLengthSize + ReadNumber(from.frame));
      asio::async_read(from.socket, asio::buffer(from.frame) + kLengthSize,
                       [&](Error failure, std::size_t) {
                         if (failure) return PassOnEnd(from, to);
                         Pass(from, to);
                         // The next read starts after Pass has returned, since it reuses the
                         // buffer that Pass writes from.
                         Pump(from, to);
                       });
    });
  }

  void Pass(End& from, End& to) {
    const int command = ReadNumber(std::string_view(from.frame).substr(kLengthSize, 2));
    // Noted ahead of mutes and faults, so a request that goes no further still counts.
    Note(command);
    if (_muted.contains(&from)) return;
    Error ignored;
    // extract takes out one plan, so two for the same command strike two requests in turn.
    const auto fault = _faults.extract(command);
    if (fault.empty()) {
      asio::write(to.socket, asio::buffer(Mistokened(command, from.frame)), ignored);
      return;
    }
    --_pending;
    switch (fault.mapped()) {
      case Fault::Cut:
        return CloseAll();
      case Fault::Refuse:
        asio::write(from.socket, asio::buffer(RefusalOf(command, from.frame)), ignored);
        return;
      case Fault::Mute:
        _muted.insert({&from, &to});
        return;
      case Fault::Mistoken:
        // The request goes on unchanged; its answer is marked here and altered when it comes back.
        _mistokened.insert(AnswerTo(command));
        asio::write(to.socket, asio::buffer(from.frame), ignored);
        return;
    }
  }

  /// The frame, or the answer that it is with a token that no request has.
  std::string Mistokened(int command, const std::string& frame) {
    if (_mistokened.erase(command) == 0) return frame;
    proto_sync::Response response;
    response.ParseFromString(frame.substr(kHeaderSize));
    response.set_token(std::string(response.token().size(), 'f'));
    return FrameOf(command, response);
  }

  /// A muted end's close is as silent as its frames: the other end stays open.
  void PassOnEnd(const End& from, End& to) {
    if (!_muted.contains(&from)) Close(to);
  }

  static void Close(End& end) {
    Error ignored;
    end.socket.close(ignored);
  }

  void CloseAll() {
    for (End& end : _ends) Close(end);
  }

  asio::io_context _io;
  tcp::endpoint _server;
  tcp::acceptor _acceptor{_io, {asio::ip::address_v4::loopback(), 0}};
  // Port 0 lets the system choose a free one, which is read back here. The acceptor has to be
  // declared first, as members are set up in the order of their declaration.
  const int _port = _acceptor.local_endpoint().port();
  std::list<End> _ends;
  std::multimap<int, Fault> _faults;
  std::set<const End*> _muted;
  std::multiset<int> _mistokened;  ///< The commands of answers to change.
  std::atomic<int> _pending = 0;
  std::thread _thread;

  // What the login plays look at. Answers and requests have numbers of their own, so all are kept.
 public:
  std::vector<TimePoint> Arrivals(int command) const {
    const std::scoped_lock lock(_arrivalsMutex);
    const auto found = _arrivals.find(command);
    // The copy is made under the lock, since the io thread may be adding to the list.
    return found == _arrivals.end() ? std::vector<TimePoint>{} : found->second;
  }

 private:
  void Note(int command) {
    const std::scoped_lock lock(_arrivalsMutex);
    _arrivals[command].push_back(std::chrono::steady_clock::now());
  }

  mutable std::mutex _arrivalsMutex;
  std::map<int, std::vector<TimePoint>> _arrivals;
};

FaultProxy::FaultProxy(int serverPort) : _relay(std::make_unique<Relay>(serverPort)) {}
// Defined here, where Relay is complete, as unique_ptr needs that to delete it.
FaultProxy::~FaultProxy() = default;

int FaultProxy::Port() const { return _relay->Port(); }
void FaultProxy::Cut() { _relay->Cut(); }
void FaultProxy::CutAt(int command) { _relay->Plan(command, Relay::Fault::Cut); }
void FaultProxy::Refuse(int command) { _relay->Plan(command, Relay::Fault::Refuse); }
int FaultProxy::PendingFaults() const { return _relay->PendingFaults(); }

std::vector<FaultProxy::TimePoint> FaultProxy::Arrivals(int command) const {
  return _relay->Arrivals(command);
}

void FaultProxy::Mute() { _relay->Mute(); }
void FaultProxy::MuteAt(int command) { _relay->Plan(command, Relay::Fault::Mute); }
void FaultProxy::Mistoken(int command) { _relay->Plan(command, Relay::Fault::Mistoken); }

}  // namespace Drive
