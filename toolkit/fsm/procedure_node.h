/// The steps of a flow that a `ProcedureStateMachine` runs.
#pragma once

#include <memory>

#include "toolkit/fsm/state_node.h"

namespace BrumelToolkit::FSM {

/// Whether the machine takes the context back from a node, and whether it hands it to it.
enum class ContextOperateMask { None = 0, Read = 1, Write = 2, ReadWrite = 3 };

template <class TState, class TContext>
class IProcedureNode : public IStateNode<TState> {
 public:
  virtual bool Done() const = 0;
  virtual TState Next() const = 0;
  /// The machine stops when it ticks in this node.
  virtual bool IsEndPoint() const = 0;
  virtual TContext Context() const = 0;
  virtual void SetContext(TContext context) = 0;
  virtual ContextOperateMask GetContextOperateMask() const = 0;
};

/// Starts every entry unfinished, and finishes with `ToNext`. Shared, so that the coroutines of a
/// procedure keep it alive when the machine lets go of it in mid-wait.
template <class TState, class TContext>
class ProcedureBehaviour
    : public StateBehaviour<TState, IProcedureNode<TState, TContext>>,
      public std::enable_shared_from_this<ProcedureBehaviour<TState, TContext>> {
 public:
  explicit ProcedureBehaviour(TState state)
      : StateBehaviour<TState, IProcedureNode<TState, TContext>>(std::move(state)) {}

  virtual void SetDone(bool done) = 0;
  virtual void SetNext(TState next) = 0;
  bool IsEndPoint() const override { return false; }
  ContextOperateMask GetContextOperateMask() const final { return _mask; }
  void SetContextOperateMask(ContextOperateMask mask) { _mask = mask; }

  void OnBeforeEnter() override { SetDone(false); }

  virtual void ToNext(TState next) {
    SetNext(std::move(next));
    ToNext();
  }
  virtual void ToNext() { SetDone(true); }

 private:
  ContextOperateMask _mask = ContextOperateMask::ReadWrite;
};

/// Ends a flow. It reports that as it is entered; the machine stops at the next tick.
template <class TState, class TContext>
class ProcedureEndpoint final : public ProcedureBehaviour<TState, TContext> {
 public:
  ProcedureEndpoint(TState state, Handler<> onProcedureFinish)
      : ProcedureBehaviour<TState, TContext>(std::move(state)) {
    OnProcedureFinish.Add(std::move(onProcedureFinish));
  }

  Event<> OnProcedureFinish;

  void OnBeforeEnter() override { OnProcedureFinish(); }
  bool Done() const override { return false; }
  void SetDone(bool) override {}
  TState Next() const override { return this->State(); }
  void SetNext(TState) override {}
  bool IsEndPoint() const override { return true; }
  TContext Context() const override { return _context; }
  void SetContext(TContext context) override { _context = std::move(context); }

 private:
  TContext _context{};
};

/// Stands in for a state without a node: the machine stays there.
template <class TState, class TContext>
class ProcedureSentinelNode final
    : public StateBehaviour<TState, IProcedureNode<TState, TContext>> {
 public:
  using StateBehaviour<TState, IProcedureNode<TState, TContext>>::StateBehaviour;

  bool Done() const override { return false; }
  TState Next() const override { return this->State(); }
  bool IsEndPoint() const override { return false; }
  TContext Context() const override { return {}; }
  void SetContext(TContext) override {}
  ContextOperateMask GetContextOperateMask() const override { return ContextOperateMask::None; }
};

}  // namespace BrumelToolkit::FSM
