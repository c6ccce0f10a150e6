/*
 * Records how a coroutine ended, wakes those that wait for it, and links the unfinished coroutines
 * into a list that starts at `newest`. End frees a finished frame, which takes it off the list.
 */
#include "engine/tasks/task_state.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/tasks/cancellation.h"

namespace Engine::Detail {
namespace {

PromiseBase* newest = nullptr;

}  // namespace

TaskOutcome::~TaskOutcome() {
  if (error && !observed && !IsCancelled()) Log::Exception(error);
}

void TaskOutcome::Finish() {
  done = true;
  while (!waiters.empty()) {
    const std::coroutine_handle<> waiter = waiters.front();
    // Taken off before it resumes, as the resumed code may itself add or erase waiters.
    waiters.erase(waiters.begin());
    waiter.resume();
  }
}

void TaskOutcome::Observe() {
  if (!done) throw std::logic_error("The task has not finished");
  observed = true;
  if (error) std::rethrow_exception(error);
}

bool TaskOutcome::IsCancelled() const {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const CancelledError&) {
    return true;
  } catch (...) {
    return false;
  }
}

PromiseBase::PromiseBase(std::shared_ptr<TaskOutcome> outcome)
    : _outcome(std::move(outcome)), _older(newest) {
  if (_older != nullptr) _older->_newer = this;
  newest = this;
}

PromiseBase::~PromiseBase() {
  if (_older != nullptr) _older->_newer = _newer;
  (_newer != nullptr ? _newer->_older : newest) = _older;
}

void PromiseBase::End() noexcept {
  // The promise lies in the frame that is destroyed next, so the outcome is moved out to outlive
  // it.
  const std::shared_ptr<TaskOutcome> outcome = std::move(_outcome);
  _handle.destroy();
  outcome->Finish();
}

// Destroying a frame runs ~PromiseBase, which moves `newest` on and so ends the loop.
void PromiseBase::DestroyAll() {
  while (newest != nullptr) newest->_handle.destroy();
}

}  // namespace Engine::Detail
