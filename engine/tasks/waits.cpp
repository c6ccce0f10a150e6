/*
 * Turns scheduled polling into tasks. Until, and through it UntilWithin, Yield and Delay, has Poll
 * test a condition in one phase; EndOfFrame uses another phase and a condition that holds at the
 * first test. Poll ends its TaskSource when the condition holds or throws or the token is
 * cancelled, and that call resumes the waiters. WhenAll polls nothing and counts finished tasks
 * instead.
 */
#include "engine/tasks/waits.h"

#include <memory>

#include "engine/core/schedule.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

Task<> Poll(Phase phase, std::function<bool()> condition, CancellationToken ct) {
  const TaskSource<> source;
  if (ct.IsCancelled()) {
    source.SetCancelled();
    return source.GetTask();
  }
  Schedule(phase, [source, condition = std::move(condition), ct = std::move(ct)] {
    std::exception_ptr error;
    try {
      ct.ThrowIfCancelled();
      if (!condition()) return true;
    } catch (...) {
      error = std::current_exception();
    }
    // The source is ended outside the handler, since SetError and SetResult resume the waiters
    // within the call.
    if (error) {
      source.SetError(error);
    } else {
      source.SetResult();
    }
    return false;
  });
  return source.GetTask();
}

// A failed task leaves `left` as it is, so with three tasks and one failure the count stops at 1
// and SetResult is not reached.
Task<> CountDown(Task<> task, std::shared_ptr<std::size_t> left, TaskSource<> all) {
  std::exception_ptr error;
  try {
    co_await task;
  } catch (...) {
    error = std::current_exception();
  }
  if (error) {
    all.SetError(error);
  } else if (--*left == 0) {
    all.SetResult();
  }
}

}  // namespace

Task<> Until(std::function<bool()> condition, CancellationToken ct) {
  return Poll(Phase::Waits, std::move(condition), std::move(ct));
}

Task<bool> UntilWithin(std::function<bool()> condition, double seconds, CancellationToken ct) {
  const double due = Time::Seconds() + seconds;
  // Asked once a frame, like any wait, and not again at the end.
  const auto isMet = std::make_shared<bool>(false);
  co_await Until(
      [condition, due, isMet] {
        *isMet = condition();
        return *isMet || Time::HasReached(due);
      },
      std::move(ct));
  co_return *isMet;
}

Task<> Yield(CancellationToken ct) {
  return Until([frame = Time::FrameCount()] { return Time::FrameCount() > frame; }, std::move(ct));
}

Task<> EndOfFrame(CancellationToken ct) {
  return Poll(Phase::EndOfFrame, [] { return true; }, std::move(ct));
}

Task<> Delay(float seconds, CancellationToken ct) {
  return Until([due = Time::Seconds() + seconds] { return Time::HasReached(due); }, std::move(ct));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  if (tasks.empty()) return {};
  const TaskSource<> all;
  // The full count is set before the loop, because CountDown runs through at once for a finished
  // task and may reach 0 before the loop ends.
  const auto left = std::make_shared<std::size_t>(tasks.size());
  for (Task<>& task : tasks) CountDown(std::move(task), left, all).Forget();
  return all.GetTask();
}

}  // namespace Engine
