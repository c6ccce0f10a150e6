/*
 * Implements the sockets and listeners on one Boost.Asio context, run by a single thread for the
 * whole process. Callers hold pointers from ForOwners, whose last release closes the object, while
 * pending connects, writes and accepts hold plain references that keep only its memory. Each
 * object has a mutex around its Asio calls, since callers and the network thread both use it.
 * Completions to the caller are made with that mutex released, so they may start the next
 * operation.
 */
#include "game/net/socket/tcp_socket.h"

#include <chrono>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include "engine/core/log.h"

namespace Ovanta::Network::Socket {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;
using Operation = std::unique_ptr<SocketOperation>;
using SocketHandler = std::function<void(std::shared_ptr<TcpSocket>)>;

/// Runs from the first socket to the end of the process.
class NetworkThread {
 public:
  static asio::io_context& Context() {
    static NetworkThread thread;
    return thread._context;
  }

 private:
  ~NetworkThread() {
    // Must come before the join: the work guard keeps run() from returning on its own.
    _context.stop();
    _thread.join();
  }

  void Run() {
    // Without the guard run() would return and stop the context whenever nothing is pending, and
    // later sockets would have no thread. An exception from a handler does not stop the context,
    // so the loop enters run() again.
    const auto idleToo = asio::make_work_guard(_context);
    while (!_context.stopped()) Engine::Log::Guarded([this] { _context.run(); });
  }

  // Declared before the thread, which uses it as soon as it starts.
  asio::io_context _context;
  std::thread _thread{&NetworkThread::Run, this};
};

tcp::endpoint Endpoint(const asio::ip::address& address, int port) {
  // Checked before the cast, which would wrap: 65536 would turn into port 0, and -1 into 65535.
  if (!std::in_range<asio::ip::port_type>(port)) {
    throw std::out_of_range(fmt::format("{} is no port", port));
  }
  return {address, static_cast<asio::ip::port_type>(port)};
}

/// Operations in flight keep an object's memory, but not its socket open: the owners get a pointer
/// with a count of its own, whose end closes it.
template <class T>
std::shared_ptr<T> ForOwners(std::shared_ptr<T> object) {
  // The exchange empties the captured pointer, because a weak pointer can keep this deleter, and
  // with it the object, long after the close.
  const auto close = [object](T*) mutable {
    Engine::Log::Guarded([&] { std::exchange(object, nullptr)->Close(); });
  };
  // The object already has an owner from make_shared, so this second count does not change what
  // shared_from_this returns: handlers that use it do not count as owners.
  return {object.get(), close};
}

void Complete(Operation operation, SocketOperation::Kind kind, bool failed) {
  operation->lastOperation = kind;
  operation->failed = failed;
  // A copy, because the handler may destroy the operation, and with it the last reference to the
  // function being run.
  const auto completed = operation->completed;
  (*completed)(std::move(operation));
}

class Stream final : public TcpSocket, public std::enable_shared_from_this<Stream> {
 public:
  explicit Stream(tcp::socket socket) : _socket(std::move(socket)) {
    // Requests are small, and each is waited for.
    error_code ignored;
    _socket.set_option(tcp::no_delay(true), ignored);
  }

  void Connect(const tcp::endpoint& endpoint, std::function<void(bool)> done) {
    const std::scoped_lock lock(_mutex);
    _socket.async_connect(endpoint,
                          [self = shared_from_this(), done](error_code error) { done(!error); });
  }

  void ReceiveAsync(Operation operation) override {
    // The window stays valid when the operation moves into the handler, since only the unique_ptr
    // moves and the buffer stays where it is.
    const std::span<char> window = operation->Window();
    const std::scoped_lock lock(_mutex);
    _socket.async_read_some(
        asio::buffer(window.data(), window.size()),
        [operation = std::move(operation)](error_code error, std::size_t count) mutable {
          operation->bytesTransferred = count;
          Complete(std::move(operation), SocketOperation::Kind::Receive, error.failed());
        });
  }

  void SendAsync(Operation operation) override {
    // A pooled operation still carries the count of its last use.
    operation->bytesTransferred = 0;
    const std::scoped_lock lock(_mutex);
    _sends.push_back(std::move(operation));
    // With more than one in the queue a write is already under way, and OnWritten will reach this
    // send.
    if (_sends.size() == 1) WriteSome();
  }

  void CancelReceive() override {
    const std::scoped_lock lock(_mutex);
    error_code ignored;
    // This aborts a pending write as well, which OnWritten then resumes.
    _socket.cancel(ignored);
  }

  void Close() override {
    const std::scoped_lock lock(_mutex);
    error_code ignored;
    _socket.shutdown(tcp::socket::shutdown_both, ignored);
    _socket.close(ignored);
  }

 private:
  /// With the lock held. Only the oldest send is ever being written, so frames cannot interleave.
  void WriteSome() {
    SocketOperation& send = *_sends.front();
    // Resumes after a partial write: if 400 of 1000 bytes went out, the remaining 600 are offered
    // next.
    const std::span<char> rest = send.Window().subspan(send.bytesTransferred);
    _socket.async_write_some(asio::buffer(rest.data(), rest.size()),
                             [self = shared_from_this()](error_code error, std::size_t count) {
                               self->OnWritten(error, count);
                             });
  }

  void OnWritten(error_code error, std::size_t count) {
    std::unique_lock lock(_mutex);
    // Cancelling the receive has hit this write too.
    if (error == asio::error::operation_aborted && _socket.is_open()) error.clear();
    _sends.front()->bytesTransferred += count;
    if (!error && _sends.front()->bytesTransferred < _sends.front()->count) return WriteSome();

    Operation done = std::move(_sends.front());
    _sends.pop_front();
    // This happens after a failure too, so on a closed socket each waiting send fails in its turn
    // and gets its completion.
    if (!_sends.empty()) WriteSome();
    // The handler may call SendAsync or Close, which take this non-recursive mutex.
    lock.unlock();
    Complete(std::move(done), SocketOperation::Kind::Send, error.failed());
  }

  std::mutex _mutex;
  tcp::socket _socket;
  std::deque<Operation> _sends;
};

class Listener final : public TcpListener, public std::enable_shared_from_this<Listener> {
 public:
  Listener(const tcp::endpoint& endpoint, SocketHandler accepted) : _accepted(std::move(accepted)) {
    _acceptor.open(endpoint.protocol());
    // Has to be set before the bind to have an effect on it.
    _acceptor.set_option(tcp::acceptor::reuse_address(true));
    _acceptor.bind(endpoint);
    _acceptor.listen(std::numeric_limits<int>::max());
    // Read back from the socket, as for port 0 the system chooses the port in the bind.
    _port = _acceptor.local_endpoint().port();
  }

  void StartAccept() {
    const std::scoped_lock lock(_mutex);
    // The pause timer can fire after Close, and the accepting ends here then.
    if (!_acceptor.is_open()) return;
    _acceptor.async_accept([self = shared_from_this()](error_code error, tcp::socket socket) {
      self->ProcessAccept(error, std::move(socket));
    });
  }

  int Port() const override { return _port; }

  void Close() override {
    const std::scoped_lock lock(_mutex);
    error_code error;
    _acceptor.close(error);
    if (error) throw std::system_error(error);
  }

 private:
  void ProcessAccept(error_code error, tcp::socket socket) {
    if (!error) {
      // The next accept is started first, so an exception from the callback cannot end the
      // accepting. An aborted accept starts no other.
      StartAccept();
      _accepted(ForOwners(std::make_shared<Stream>(std::move(socket))));
    } else if (error != asio::error::operation_aborted) {
      // A lack of descriptors lasts a while, and trying again at once would spin.
      _pause.expires_after(std::chrono::milliseconds(100));
      _pause.async_wait([self = shared_from_this()](error_code) { self->StartAccept(); });
    }
  }

  std::mutex _mutex;
  tcp::acceptor _acceptor{NetworkThread::Context()};
  asio::steady_timer _pause{NetworkThread::Context()};
  SocketHandler _accepted;
  int _port = 0;
};

}  // namespace

std::shared_ptr<TcpSocket> TcpSocket::Connect(const std::string& ip, int port, SocketHandler done) {
  const tcp::endpoint endpoint = Endpoint(asio::ip::make_address_v4(ip), port);
  // The socket is opened here, before the connect, so that the Stream constructor can set its
  // option.
  const auto stream =
      ForOwners(std::make_shared<Stream>(tcp::socket(NetworkThread::Context(), tcp::v4())));
  // A strong pointer would make the handler an owner, and letting go of the socket would no longer
  // abort the connect. If the owners are gone by the time it succeeds, `done` gets null.
  stream->Connect(endpoint, [weak = std::weak_ptr(stream), done](bool connected) {
    done(connected ? weak.lock() : nullptr);
  });
  return stream;
}

std::shared_ptr<TcpListener> TcpListener::Listen(const std::string& ip, int port,
                                                 SocketHandler accepted) {
  const auto listener =
      std::make_shared<Listener>(Endpoint(asio::ip::make_address(ip), port), std::move(accepted));
  // Not possible in the constructor, because shared_from_this needs the shared_ptr to exist.
  listener->StartAccept();
  return ForOwners(listener);
}

}  // namespace Ovanta::Network::Socket
