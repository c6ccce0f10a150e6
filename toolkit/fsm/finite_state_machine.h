/// A state machine with listeners for each state.
#pragma once

#include <functional>
#include <list>
#include <memory>

#include "toolkit/fsm/loopers.h"

namespace BrumelToolkit::FSM {

/// Which value stands for no state, and how two states compare.
template <class T>
class StateSchema {
 public:
  StateSchema() = default;
  StateSchema(T undefinedState, std::function<bool(const T&, const T&)> equalityComparer)
      : undefinedState(std::move(undefinedState)), equalityComparer(std::move(equalityComparer)) {}

  static bool ObjectEquals(const T& a, const T& b) { return a == b; }
  bool StateEquals(const T& a, const T& b) const { return equalityComparer(a, b); }
  bool IsUndefinedState(const T& state) const { return StateEquals(state, undefinedState); }

 private:
  T undefinedState{};
  std::function<bool(const T&, const T&)> equalityComparer = ObjectEquals;
};

/// Nothing here catches: an error in a listener ends the switch or the tick where it stands.
template <class TState>
class FiniteStateMachine : public Trackable {
 public:
  /// The listeners of one state.
  struct ListenerWrapper {
    Event<> OnBeforeEnter;
    Event<> OnAfterEnter;
    Event<> OnBeforeExit;
    Event<> OnAfterExit;
    Event<> OnLoop;
  };

  /// `machine.Listener[state].OnAfterEnter.Add(...)`.
  class Listeners {
   public:
    ListenerWrapper& operator[](const TState& state) {
      for (auto& [key, listeners] : _states) {
        if (key == state) return listeners;
      }
      return _states.emplace_back(state, ListenerWrapper()).second;
    }

    void Clear() {
      for (auto& [key, state] : _states) {
        for (Event<>* event : {&state.OnBeforeEnter, &state.OnAfterEnter, &state.OnBeforeExit,
                               &state.OnAfterExit, &state.OnLoop}) {
          event->Clear();
        }
      }
    }

   private:
    std::list<std::pair<TState, ListenerWrapper>> _states;
  };

  explicit FiniteStateMachine(StateSchema<TState> stateSchema = {})
      : stateSchema(std::move(stateSchema)) {}
  FiniteStateMachine(const FiniteStateMachine&) = delete;
  FiniteStateMachine& operator=(const FiniteStateMachine&) = delete;

  /// With the previous state and the next.
  Event<TState, TState> OnBeforeStateSwitch;
  Event<TState, TState> OnAfterStateSwitch;
  Event<TState> OnStateLoop;
  Listeners Listener;

  const TState& CurrentState() const { return _currentState; }
  void SetCurrentState(TState state) { Switch(std::move(state)); }

  /// Runs in full also when `next` is the current state.
  void Switch(TState next) {
    const TState previous = _currentState;
    Listener[previous].OnBeforeExit();
    Listener[next].OnBeforeEnter();
    OnBeforeStateSwitch(previous, next);
    _currentState = next;
    Listener[previous].OnAfterExit();
    Listener[next].OnAfterEnter();
    OnAfterStateSwitch(previous, next);
  }

  virtual void StateLoop() {
    Listener[_currentState].OnLoop();
    OnStateLoop(_currentState);
  }

  /// Null stops the ticks.
  void SetLooper(std::unique_ptr<ILooper> next) {
    if (looper) looper->Stop();
    looper = std::move(next);
    if (!looper) return;
    looper->OnLooped.Add({this, &FiniteStateMachine::StateLoop});
    looper->Start();
  }

  void LoopOnUpdate() { SetLooper(std::make_unique<UpdateLooper>()); }
  void LoopOnLateFrame() { SetLooper(std::make_unique<LateFrameLooper>()); }
  void LoopOnFixedStep() { SetLooper(std::make_unique<FixedStepLooper>()); }
  void LoopOnTimeInterval(std::chrono::duration<float> timeInterval) {
    SetLooper(std::make_unique<TimeIntervalLooper>(timeInterval));
  }
  void LoopOnFrameInterval(int frameInterval) {
    SetLooper(std::make_unique<FrameIntervalLooper>(frameInterval));
  }

  void ClearListeners() {
    Listener.Clear();
    OnBeforeStateSwitch.Clear();
    OnAfterStateSwitch.Clear();
    OnStateLoop.Clear();
  }

  /// Returns to the default state without telling anyone. The ticks go on.
  void Reset() {
    ClearListeners();
    _currentState = {};
  }

 protected:
  std::unique_ptr<ILooper> looper;
  StateSchema<TState> stateSchema;

 private:
  TState _currentState{};
};

}  // namespace BrumelToolkit::FSM
