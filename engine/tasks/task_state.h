/// The machinery under `Task`: the shared outcome, and the list of running coroutines.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace Engine::Detail {

struct TaskOutcome {
  TaskOutcome() = default;
  TaskOutcome(const TaskOutcome&) = delete;
  TaskOutcome& operator=(const TaskOutcome&) = delete;
  /// Logs an error that nobody has seen, unless it is a cancellation.
  ~TaskOutcome();

  /// Marks the task done and resumes those that wait for it, in the order they came.
  void Finish();
  /// Throws the task's error, if it has one, or a `std::logic_error` before it is done.
  void Observe();
  bool IsCancelled() const;

  bool done = false;
  bool observed = false;
  std::exception_ptr error;
  std::vector<std::coroutine_handle<>> waiters;
};

template <class T>
struct TaskState : TaskOutcome {
  std::optional<T> value;
};

template <>
struct TaskState<void> : TaskOutcome {};

/// A coroutine owns its frame and frees it when it ends. Until then it is on a list, so that the
/// shutdown can destroy it where it waits.
class PromiseBase {
 public:
  PromiseBase(const PromiseBase&) = delete;
  PromiseBase& operator=(const PromiseBase&) = delete;

  static void DestroyAll();

  std::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() { _outcome->error = std::current_exception(); }

  auto final_suspend() noexcept {
    struct End : std::suspend_always {
      PromiseBase* promise;
      void await_suspend(std::coroutine_handle<>) noexcept { promise->End(); }
    };
    return End{{}, this};
  }

 protected:
  explicit PromiseBase(std::shared_ptr<TaskOutcome> outcome);
  ~PromiseBase();

  std::shared_ptr<TaskOutcome> _outcome;
  std::coroutine_handle<> _handle;
  std::shared_ptr<const void> _pinned;  ///< The object of a member coroutine.

 private:
  void End() noexcept;

  PromiseBase* _older = nullptr;
  PromiseBase* _newer = nullptr;
};

template <class T>
class Returner : public PromiseBase {
 public:
  void return_value(T value) {
    static_cast<TaskState<T>&>(*_outcome).value.emplace(std::move(value));
  }

 protected:
  using PromiseBase::PromiseBase;
};

template <>
class Returner<void> : public PromiseBase {
 public:
  void return_void() {}

 protected:
  using PromiseBase::PromiseBase;
};

}  // namespace Engine::Detail
