/// The base of the four procedures of the game's flow.
#pragma once

#include <any>

#include "engine/tasks/cancellation.h"
#include "game/core/game_procedure.h"
#include "game/flow/procedure/recovery.h"
#include "game/prelude.h"
#include "toolkit/fsm/procedure_node.h"

namespace Ovanta::Procedure {

enum class GameProcedureStatus {
  Initializing = 0,
  Running = 1,
  Suspended = 2,
  Resume = 3,
  Done = 4
};

/// One object serves every entry of its state, and finishes only through `ToNext`.
class GameProcedureBase
    : public FSM::ProcedureBehaviour<GameProcedure, std::shared_ptr<GameContext>> {
 public:
  explicit GameProcedureBase(GameProcedure state) : ProcedureBehaviour(state) {}

  GameProcedureStatus Status() const { return _status; }
  void SetStatus(GameProcedureStatus status) { _status = status; }

  bool Done() const final { return _status == GameProcedureStatus::Done; }
  void SetDone(bool) final {}
  /// Stays from one entry to the next.
  GameProcedure Next() const final { return _next; }
  void SetNext(GameProcedure next) final { _next = next; }
  std::shared_ptr<GameContext> Context() const final { return _context; }
  void SetContext(std::shared_ptr<GameContext> context) final { _context = std::move(context); }

  using ProcedureBehaviour::ToNext;
  void ToNext() final { _status = GameProcedureStatus::Done; }

  /// An inner procedure, for inspection.
  virtual std::any SubProcedure() const { return _subProcedure; }
  void SetSubProcedure(std::any subProcedure) { _subProcedure = std::move(subProcedure); }

  /// Overrides call these two first.
  void OnBeforeEnter() override {
    _status = GameProcedureStatus::Initializing;
    _entry = {};
  }
  void OnBeforeExit() override { _entry.Cancel(); }

 protected:
  /// Cancelled when the procedure is left. A task takes it as it starts and waits with it, so that
  /// it cannot wake up in a later entry.
  CancellationToken EntryToken() const { return _entry.Token(); }
  /// Lets `work` run without anybody awaiting it. If it fails while this entry lasts, the game
  /// reboots.
  void RunUnattended(Task<> work) const { RebootIfFails(std::move(work), EntryToken()).Forget(); }

 private:
  GameProcedure _next = GameProcedure::None;
  std::shared_ptr<GameContext> _context;
  GameProcedureStatus _status = GameProcedureStatus::Initializing;
  std::any _subProcedure;
  CancellationSource _entry;
};

}  // namespace Ovanta::Procedure
