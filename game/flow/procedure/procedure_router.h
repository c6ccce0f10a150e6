/// A table of which state follows which.
#pragma once

#include <map>

#include "game/core/game_procedure.h"
#include "game/prelude.h"
#include "toolkit/fsm/procedure_state_machine.h"

namespace Ovanta::Procedure {

template <class TState>
class ProcedureRouter final : public FSM::IProcedureRouter<TState, std::shared_ptr<GameContext>> {
 public:
  void SetNext(TState source, TState next) { _map[source] = next; }

  /// The default state for one without a route.
  TState FindNext(FSM::ProcedureStateMachine<TState, std::shared_ptr<GameContext>>& psm) override {
    const auto route = _map.find(psm.CurrentState());
    return route != _map.end() ? route->second : TState{};
  }

 private:
  std::map<TState, TState> _map;
};

}  // namespace Ovanta::Procedure
