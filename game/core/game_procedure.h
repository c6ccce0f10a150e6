/// The states of the game's flow, and the machine that runs them.
#pragma once

#include <memory>

#include <boost/describe/enum.hpp>

namespace BrumelToolkit::FSM {
template <class TState, class TContext>
class ProcedureStateMachine;
}

namespace Ovanta {

class GameContext;

BOOST_DEFINE_ENUM_CLASS(GameProcedure, None, Login, Home, Prepare, GamePlay)

using GameProcedureMachine =
    BrumelToolkit::FSM::ProcedureStateMachine<GameProcedure, std::shared_ptr<GameContext>>;

}  // namespace Ovanta
