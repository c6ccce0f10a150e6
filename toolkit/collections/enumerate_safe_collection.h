/// The base of collections whose changes wait in a queue, so that the body of a loop over one may
/// ask for them. The queue is drained when a walk starts and when it reaches its end.
#pragma once

#include <cstdint>
#include <deque>
#include <iterator>
#include <stdexcept>

#include "engine/core/handler.h"
#include "engine/core/log.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::Collections {

template <class Container>
class EnumerateSafeCollection : public Trackable {
 public:
  /// One change. Every copy runs at most once, and the queue has a copy of its own.
  class Operation {
   public:
    explicit Operation(Handler<> call) : _call(std::move(call)) {}

    void Apply() {
      if (_executed) return;
      _call();
      _executed = true;
    }
    bool Executed() const { return _executed; }

   private:
    Handler<> _call;
    bool _executed = false;
  };

  /// Walks once, over the live container. It throws when that has changed under it.
  class Enumerator {
   public:
    explicit Enumerator(EnumerateSafeCollection& collection) : _collection(&collection) {}

    bool MoveNext() {
      if (_state == State::Ended) return false;
      if (_state == State::NotStarted) {
        if (_collection->applyOnEnumerateStart) _collection->ApplyOperations();
        _at = _collection->_source.cbegin();
        _version = _collection->_version;
        _state = State::Walking;
      } else {
        RequireUnchanged();
        ++_at;
      }
      if (_at != _collection->_source.cend()) return true;
      _state = State::Ended;
      if (_collection->applyOnEnumerateEnd) _collection->ApplyOperations();
      return false;
    }

    /// A copy: the body of a loop may apply changes that free the element it came from.
    typename Container::value_type Current() const {
      if (_state != State::Walking) throw std::logic_error("The enumerator is not on an element");
      RequireUnchanged();
      return *_at;
    }

    [[noreturn]] void Reset() { throw std::logic_error("An enumerator cannot be reset"); }

    // What a range-based loop needs.
    typename Container::value_type operator*() const { return Current(); }
    void operator++() { MoveNext(); }
    bool operator==(std::default_sentinel_t) const { return _state == State::Ended; }

   private:
    enum class State { NotStarted, Walking, Ended };

    void RequireUnchanged() const {
      if (_version != _collection->_version) {
        throw std::logic_error("The collection was modified during an enumeration");
      }
    }

    Ref<EnumerateSafeCollection> _collection;
    typename Container::const_iterator _at{};
    std::uint64_t _version = 0;
    State _state = State::NotStarted;
  };

  bool applyOnEnumerateStart = true;
  bool applyOnEnumerateEnd = true;

  EnumerateSafeCollection(const EnumerateSafeCollection&) = delete;
  EnumerateSafeCollection& operator=(const EnumerateSafeCollection&) = delete;

  Enumerator GetEnumerator() { return Enumerator(*this); }
  Enumerator begin() {
    Enumerator enumerator(*this);
    enumerator.MoveNext();
    return enumerator;
  }
  std::default_sentinel_t end() const { return {}; }

  /// Makes the queued changes, oldest first. One that fails is logged and dropped.
  void ApplyOperations() {
    while (!_operations.empty()) {
      Operation operation = std::move(_operations.front());
      _operations.pop_front();
      try {
        operation.Apply();
      } catch (...) {
        Log::Error("Operation execute error: {}", Log::Describe(std::current_exception()));
      }
    }
  }

  /// Also drops the changes that are queued behind it.
  Operation SafeClear() {
    return WrapOperation([this] {
      EditSource().clear();
      _operations.clear();
    });
  }

 protected:
  explicit EnumerateSafeCollection(Container source = {}) : _source(std::move(source)) {}

  const Container& Source() const { return _source; }
  /// The container, for a change that is made at once. That ends the walks under way.
  Container& EditSource() {
    ++_version;
    return _source;
  }

  template <class Change>
  Operation WrapOperation(Change change) {
    return _operations.emplace_back(Handler<>(this, std::move(change)));
  }

 private:
  Container _source;
  std::uint64_t _version = 0;
  std::deque<Operation> _operations;
};

}  // namespace BrumelToolkit::Collections
