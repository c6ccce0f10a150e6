/// Runs a flow: one node for each state, and a move to the next whenever the current one is done.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/reflect/enum_name.h"
#include "toolkit/fsm/procedure_node.h"

namespace BrumelToolkit::FSM {

template <class TState, class TContext>
class ProcedureStateMachine;

/// Chooses where a jump to the undefined state leads.
template <class TState, class TContext>
class IProcedureRouter {
 public:
  virtual ~IProcedureRouter() = default;
  virtual TState FindNext(ProcedureStateMachine<TState, TContext>& psm) = 0;
};

template <class TState, class TContext>
class ProcedureStateMachine : public FiniteStateMachine<TState> {
 public:
  using Node = IProcedureNode<TState, TContext>;

  explicit ProcedureStateMachine(TContext context,
                                 std::shared_ptr<IProcedureRouter<TState, TContext>> router = {},
                                 StateSchema<TState> stateSchema = {})
      : FiniteStateMachine<TState>(std::move(stateSchema)),
        Context(std::move(context)),
        Router(std::move(router)) {}

  /// Passed from node to node, as their masks allow.
  TContext Context;
  std::shared_ptr<IProcedureRouter<TState, TContext>> Router;
  /// Warns whenever a state without a node is looked up.
  bool InfiniteLoopWarning = false;
  /// Holds the ticks; `Jump` still works.
  bool IsPause = false;

  bool IsRunning() const { return _isRunning; }

  /// Does nothing while it runs.
  void Start(TState state) {
    if (std::exchange(_isRunning, true)) return;
    if (!this->looper) this->LoopOnUpdate();
    // Both nodes live through the switch, even if one of their hooks lets go of them.
    const auto current = Find(this->CurrentState());
    const auto target = SafeGetNode(state);
    target->SetContext(Context);
    this->Switch(state);
  }

  /// Stays in its state, and runs no hook.
  void Stop() {
    _isRunning = false;
    this->SetLooper(nullptr);
  }

  /// Replaces a node of the same state, which then hears nothing more.
  void AddProcedureNode(std::shared_ptr<Node> node) {
    if (const auto replaced = Find(node->State())) RemoveProcedureNode(replaced);
    AddStateNode(*this, *node);
    nodes.emplace_back(node->State(), std::move(node));
  }

  void RemoveProcedureNode(std::shared_ptr<Node> node) {
    std::erase_if(nodes, [&](const auto& entry) { return entry.first == node->State(); });
    RemoveStateNode(*this, *node);
  }

  void RemoveProcedureNode(const TState& state) {
    if (const auto node = Find(state)) RemoveProcedureNode(node);
  }

  /// Switches now, also to the current state, whose node then starts over. Both nodes live
  /// through the switch.
  void Jump(TState jumpTo) {
    if (!_isRunning) throw std::logic_error("Machine is not running");
    const auto current = SafeGetNode(this->CurrentState());
    if (Allows(*current, ContextOperateMask::Read)) Context = current->Context();
    if (Router && this->stateSchema.IsUndefinedState(jumpTo)) jumpTo = Router->FindNext(*this);
    const auto target = SafeGetNode(jumpTo);
    if (Allows(*target, ContextOperateMask::Write)) target->SetContext(Context);
    this->Switch(target->State());
  }

  void StateLoop() override {
    if (!_isRunning || IsPause) return;
    const auto looping = Find(this->CurrentState());
    FiniteStateMachine<TState>::StateLoop();
    // Looked up again: the loop hook may have jumped.
    const auto node = SafeGetNode(this->CurrentState());
    if (node->IsEndPoint()) {
      Stop();
    } else if (node->Done()) {
      Jump(node->Next());
    }
  }

 private:
  static bool Allows(const Node& node, ContextOperateMask operation) {
    return (static_cast<int>(node.GetContextOperateMask()) & static_cast<int>(operation)) != 0;
  }

  std::shared_ptr<Node> Find(const TState& state) const {
    const auto found = std::ranges::find(nodes, state, &Entry::first);
    return found != nodes.end() ? found->second : nullptr;
  }

  std::shared_ptr<Node> SafeGetNode(const TState& state) const {
    if (auto node = Find(state)) return node;
    if (InfiniteLoopWarning) {
      Log::Warning("Not set node of state({0}), procedure will never pass", ToText(state));
    }
    return std::make_shared<ProcedureSentinelNode<TState, TContext>>(state);
  }

  static std::string ToText(const TState& state) {
    if constexpr (std::is_enum_v<TState>) {
      return EnumName(state);
    } else {
      return fmt::format("{}", state);
    }
  }

  using Entry = std::pair<TState, std::shared_ptr<Node>>;

  std::vector<Entry> nodes;
  bool _isRunning = false;
};

template <class TState, class TContext>
void AddEndPoint(ProcedureStateMachine<TState, TContext>& psm, TState state,
                 Handler<> onProcedureFinish) {
  psm.AddProcedureNode(
      std::make_shared<ProcedureEndpoint<TState, TContext>>(state, std::move(onProcedureFinish)));
}

}  // namespace BrumelToolkit::FSM
