/// What a task can wait for. Waits are tested once a frame and never inside the call. A cancelled
/// token ends a wait with `CancelledError`: at once if it is cancelled already, else at the next
/// test.
#pragma once

#include <functional>
#include <vector>

#include "engine/tasks/task.h"

namespace Engine {

/// Until `condition` is true. What it throws reaches the waiting code.
Task<> Until(std::function<bool()> condition, CancellationToken ct = {});
/// The same for at most `seconds` of frame time; whether `condition` is true at the end.
Task<bool> UntilWithin(std::function<bool()> condition, double seconds, CancellationToken ct = {});

/// Until the next frame.
Task<> Yield(CancellationToken ct = {});

/// Until the frame has been drawn.
Task<> EndOfFrame(CancellationToken ct = {});

/// Until `seconds` of frame time have passed.
Task<> Delay(float seconds, CancellationToken ct = {});

/// Until all have succeeded, or the first has failed. With nothing to wait for it is done at once.
Task<> WhenAll(std::vector<Task<>> tasks);

/// `task` without its result.
template <class T>
Task<> Discard(Task<T> task) {
  co_await task;
}

/// The results, in the order of the tasks.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  std::vector<Task<>> plain;
  for (const Task<T>& task : tasks) plain.push_back(Discard(task));
  co_await WhenAll(std::move(plain));
  std::vector<T> results;
  for (const Task<T>& task : tasks) results.push_back(task.Result());
  co_return results;
}

}  // namespace Engine
