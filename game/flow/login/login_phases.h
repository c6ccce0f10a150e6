/// The five steps from the start page to a logged-in account.
#pragma once

#include <boost/describe/enum.hpp>

#include "game/flow/login/enter_game_context.h"
#include "toolkit/fsm/procedure_node.h"

namespace Ovanta::Network::Exceptions {
class ClientSessionException;
}

namespace Ovanta::Procedure {

BOOST_DEFINE_ENUM_CLASS(EnterGamePhase, None, OpenStartPage, LoadingCoreAsset, ConnectToServer,
                        DownloadClientConfig, Login, GameStartDone)

/// A phase runs one task from its entry, which ends when the login is left.
class EnterGamePhaseBehaviour
    : public FSM::ProcedureBehaviour<EnterGamePhase, std::shared_ptr<EnterGameContext>> {
 public:
  using ProcedureBehaviour::ProcedureBehaviour;

  EnterGamePhase Next() const final { return _next; }
  void SetNext(EnterGamePhase next) final { _next = next; }
  bool Done() const final { return _done; }
  void SetDone(bool done) final { _done = done; }
  std::shared_ptr<EnterGameContext> Context() const final { return _context; }
  void SetContext(std::shared_ptr<EnterGameContext> context) final {
    _context = std::move(context);
  }

  void OnBeforeEnter() final;
  void OnAfterEnter() override;

 protected:
  virtual Task<> Run(CancellationToken entry) = 0;

 private:
  EnterGamePhase _next = EnterGamePhase::None;
  bool _done = false;
  std::shared_ptr<EnterGameContext> _context;
};

/// A phase that the start page's bar counts. Each login starts it from nothing.
class CountedPhase : public EnterGamePhaseBehaviour, public ProgressGroup::IProgressProvider {
 public:
  CountedPhase(EnterGamePhase phase, int steps) : EnterGamePhaseBehaviour(phase), _steps(steps) {}

  int ProgressMin() const final { return 0; }
  int ProgressMax() const final { return _steps; }
  int ProgressCurrent() const final { return _progress; }
  void ResetProgress() { _progress = 0; }

 protected:
  void SetProgress(int progress) { _progress = progress; }

 private:
  int _steps;
  int _progress = 0;
};

/// Waits for the login button.
class OpenStartPagePhase final : public EnterGamePhaseBehaviour {
 public:
  OpenStartPagePhase() : EnterGamePhaseBehaviour(EnterGamePhase::OpenStartPage) {}

  /// A reboot is no way out of a failure here: it would lead straight back.
  void OnAfterEnter() override { Run(Context()->entry).Forget(); }

 private:
  Task<> Run(CancellationToken entry) override;
};

class LoadingCoreAssetPhase final : public CountedPhase {
 public:
  LoadingCoreAssetPhase() : CountedPhase(EnterGamePhase::LoadingCoreAsset, 4) {}

 private:
  Task<> Run(CancellationToken entry) override;

  template <class T>
  Task<> Register(int progress, CancellationToken entry);
};

/// Connects, and learns the server's clock.
class ConnectToServerPhase final : public CountedPhase {
 public:
  ConnectToServerPhase() : CountedPhase(EnterGamePhase::ConnectToServer, 1) {}

  /// False, with the clock left alone, when the server answers with an error.
  static Task<bool> FetchServerSettings(CancellationToken entry);

  void OnAfterEnter() override;

 private:
  Task<> Run(CancellationToken entry) override;
};

/// Learns each mode's numbers, and when the server will stop for good.
class DownloadClientConfigPhase final : public CountedPhase {
 public:
  DownloadClientConfigPhase() : CountedPhase(EnterGamePhase::DownloadClientConfig, 1) {}

 private:
  Task<> Run(CancellationToken entry) override;
};

/// Logs in with the device's identifier until the server accepts it, waiting longer after each
/// refusal. From the third the player is told, and may go back to the start page. A connection
/// lost after a refusal is made anew for the next attempt.
class LoginPhase final : public EnterGamePhaseBehaviour {
 public:
  LoginPhase() : EnterGamePhaseBehaviour(EnterGamePhase::Login) {}

 private:
  Task<> Run(CancellationToken entry) override;
  /// False when there is no connection to be had, or no clock from it.
  Task<bool> Reconnect(CancellationToken entry);
  void HandleException(const Network::Exceptions::ClientSessionException& error);

  /// Of the current attempt.
  CancellationSource _cts;
  /// Closes the dialog about the refusals.
  CancellationSource _refusalTold;
};

}  // namespace Ovanta::Procedure
