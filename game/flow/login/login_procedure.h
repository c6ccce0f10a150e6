/// The procedure that the game starts in, and that every soft reboot returns to. It runs the login
/// phases, then leads back into a running season, to a finished season's summary, or home.
#pragma once

#include "game/flow/login/login_phases.h"
#include "game/flow/procedure/game_procedure_base.h"
#include "toolkit/fsm/procedure_state_machine.h"

namespace Ovanta::Procedure {

class LoginProcedure final : public GameProcedureBase {
 public:
  LoginProcedure() : GameProcedureBase(GameProcedure::Login) {}

  /// The current `EnterGamePhase`.
  std::any SubProcedure() const override;

  void OnAfterEnter() override;
  void OnBeforeExit() override;

 private:
  using PhaseMachine =
      FSM::ProcedureStateMachine<EnterGamePhase, std::shared_ptr<EnterGameContext>>;

  void InitContext();
  void InitProcedureController();
  std::vector<std::shared_ptr<CountedPhase>> CountedPhases() const;
  ProgressGroup::ProgressSequence::Providers SelectProgressProvider() const;
  void OnStartDone();
  Task<> SummaryLastSeason(Handler<> callback);

  std::vector<std::shared_ptr<EnterGamePhaseBehaviour>> _phases;
  std::shared_ptr<PhaseMachine> _loginProcedureController;
  std::shared_ptr<EnterGameContext> _enterGameContext;
};

}  // namespace Ovanta::Procedure
