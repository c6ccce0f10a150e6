/// An object that listens to everything about one state.
#pragma once

#include "toolkit/fsm/finite_state_machine.h"

namespace BrumelToolkit::FSM {

/// A hook that is not overridden does nothing.
template <class TState>
class IStateNode : public Trackable {
 public:
  virtual TState State() const = 0;
  virtual void OnBeforeEnter() {}
  virtual void OnAfterEnter() {}
  virtual void OnBeforeExit() {}
  virtual void OnAfterExit() {}
  virtual void OnStateLoop() {}
};

/// The base of a node that knows its state from the start.
template <class TState, class Interface = IStateNode<TState>>
class StateBehaviour : public Interface {
 public:
  explicit StateBehaviour(TState state) : _state(std::move(state)) {}

  TState State() const final { return _state; }

 private:
  TState _state;
};

namespace Detail {

template <class T>
void ChangeHooks(FiniteStateMachine<T>& fsm, IStateNode<T>& node, auto change) {
  auto& listeners = fsm.Listener[node.State()];
  (listeners.OnBeforeEnter.*change)({&node, &IStateNode<T>::OnBeforeEnter});
  (listeners.OnAfterEnter.*change)({&node, &IStateNode<T>::OnAfterEnter});
  (listeners.OnBeforeExit.*change)({&node, &IStateNode<T>::OnBeforeExit});
  (listeners.OnAfterExit.*change)({&node, &IStateNode<T>::OnAfterExit});
  (listeners.OnLoop.*change)({&node, &IStateNode<T>::OnStateLoop});
}

}  // namespace Detail

/// The machine does not own the node.
template <class T>
void AddStateNode(FiniteStateMachine<T>& fsm, IStateNode<T>& node) {
  Detail::ChangeHooks(fsm, node, &Event<>::Add);
}

template <class T>
void RemoveStateNode(FiniteStateMachine<T>& fsm, IStateNode<T>& node) {
  Detail::ChangeHooks(fsm, node, &Event<>::Remove);
}

}  // namespace BrumelToolkit::FSM
