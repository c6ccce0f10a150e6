/// Coroutines on the main thread.
#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task_state.h"

namespace Engine {

template <class T>
class TaskSource;

/// The outcome of a coroutine, which starts at once and runs to its first wait. Awaiting a finished
/// task loses no frame. Copies share the outcome, and dropping them all does not stop the
/// coroutine.
///
/// A coroutine takes its parameters by value and is never a capturing lambda. A member coroutine
/// keeps its object's memory if the class derives from `std::enable_shared_from_this`, as every
/// component does.
template <class T = void>
class [[nodiscard]] Task {
  using State = Detail::TaskState<T>;

 public:
  class promise_type;

  /// A task that has succeeded already.
  Task()
    requires std::is_void_v<T>
      : _state(std::make_shared<State>()) {
    _state->done = true;
  }

  bool IsDone() const { return _state->done; }
  bool IsCancelled() const { return _state->IsCancelled(); }

  /// The value of a finished task; throws what the task threw.
  T Result() const {
    _state->Observe();
    if constexpr (std::is_copy_constructible_v<T>) {
      return *_state->value;
    } else if constexpr (!std::is_void_v<T>) {
      return std::move(*_state->value);
    }
  }

  /// Lets the task run on unattended. An error is logged; a cancellation is not.
  void Forget() const {}

  auto operator co_await() const { return Awaiter(*this); }

 private:
  friend class TaskSource<T>;
  class Awaiter;

  explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

  std::shared_ptr<State> _state;
};

template <class T>
class Task<T>::promise_type : public Detail::Returner<T> {
 public:
  promise_type() : Detail::Returner<T>(std::make_shared<State>()) {}

  template <class Self, class... Parameters>
    requires requires(Self& self) { self.weak_from_this(); }
  explicit promise_type(Self& self, Parameters&...) : promise_type() {
    this->_pinned = self.weak_from_this().lock();
  }

  Task get_return_object() {
    this->_handle = std::coroutine_handle<promise_type>::from_promise(*this);
    return Task(std::static_pointer_cast<State>(this->_outcome));
  }
};

template <class T>
class Task<T>::Awaiter {
 public:
  explicit Awaiter(Task task) : _task(std::move(task)) {}
  Awaiter(const Awaiter&) = delete;
  /// The waiting coroutine may be destroyed before the task ends.
  ~Awaiter() { std::erase(_task._state->waiters, _waiter); }

  bool await_ready() const { return _task.IsDone(); }
  void await_suspend(std::coroutine_handle<> waiter) {
    _waiter = waiter;
    _task._state->waiters.push_back(waiter);
  }
  T await_resume() const { return _task.Result(); }

 private:
  Task _task;
  std::coroutine_handle<> _waiter;
};

/// Ends a task by hand, resuming its waiters inside the call. Only the first ending counts.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(_state); }

  template <class... Value>
  void SetResult(Value&&... value) const {
    if (_state->done) return;
    if constexpr (!std::is_void_v<T>) _state->value.emplace(std::forward<Value>(value)...);
    std::shared_ptr(_state)->Finish();
  }

  void SetError(std::exception_ptr error) const {
    if (_state->done) return;
    _state->error = std::move(error);
    std::shared_ptr(_state)->Finish();
  }

  void SetCancelled() const { SetError(std::make_exception_ptr(CancelledError())); }

 private:
  std::shared_ptr<Detail::TaskState<T>> _state = std::make_shared<Detail::TaskState<T>>();
};

/// Destroys every coroutine where it waits, without resuming it. For the `Runtime`.
inline void DestroyWaitingTasks() { Detail::PromiseBase::DestroyAll(); }

}  // namespace Engine
