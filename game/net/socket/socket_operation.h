/// One receive or send with its buffer, and the pool that spares a session making new ones.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "game/net/socket/concurrent_queue.h"

namespace Ovanta::Network::Socket {

struct SocketOperation {
  enum class Kind { None, Receive, Send };
  using Completion = std::function<void(std::unique_ptr<SocketOperation>)>;

  /// The first `count` bytes of the buffer. It grows only as far as it is used, so that a flood of
  /// small sends does not take a full buffer each.
  std::span<char> Window() {
    if (buffer.size() < count) buffer.resize(count);
    return {buffer.data(), count};
  }

  std::string buffer;
  std::size_t count = 0;
  std::string userToken;
  std::shared_ptr<const Completion> completed;

  /// The outcome.
  Kind lastOperation = Kind::None;
  std::size_t bytesTransferred = 0;
  bool failed = false;
};

/// Any thread may use it.
class SocketAsyncEventPool {
 public:
  SocketAsyncEventPool(std::size_t bufferSize, SocketOperation::Completion handler)
      : _handler(std::make_shared<const SocketOperation::Completion>(std::move(handler))),
        _bufferSize(bufferSize) {}

  std::size_t BufferSize() const { return _bufferSize; }

  std::unique_ptr<SocketOperation> Spawn() {
    if (auto idle = _pool.TryDequeue()) return std::move(*idle);
    return std::make_unique<SocketOperation>(
        SocketOperation{.count = _bufferSize, .completed = _handler});
  }

  void Despawn(std::unique_ptr<SocketOperation> operation) {
    if (!operation) return;
    operation->count = _bufferSize;
    _pool.Enqueue(std::move(operation));
  }

  void Dispose() { _pool.Clear(); }

 private:
  ConcurrentQueue<std::unique_ptr<SocketOperation>> _pool;
  std::shared_ptr<const SocketOperation::Completion> _handler;
  std::size_t _bufferSize;
};

}  // namespace Ovanta::Network::Socket
