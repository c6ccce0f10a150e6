/// What the phases of one login share.
#pragma once

#include <optional>

#include "game/flow/login/start_page.h"

namespace Ovanta::Network::Client {
class GameClientConnector;
}

namespace Ovanta::Procedure {

struct EnterGameContext {
  explicit EnterGameContext(std::shared_ptr<Network::Client::GameClientConnector> connector)
      : clientConnector(std::move(connector)) {}

  /// Forgets all but the connector, and starts to close the start page.
  void Reset();
  void CloseStartPage();

  std::shared_ptr<Network::Client::GameClientConnector> clientConnector;
  Network::Client::LoginType loginType{};
  Ref<UI::StartPage> startPage;
  /// Called when the configuration has been downloaded.
  Handler<> progressCompleter;
  std::optional<ProgressGroup::ProgressSequence> progressSequence;
  std::string accountId;
  std::string speciesName;
  bool CoreDataLoaded = false;
  bool IsConnected = false;
  /// How often the server has turned this login down.
  int loginRefusals = 0;
  /// Held while the connection is made and configured, where a loss ends in the dialog about the
  /// failed connection, and from the first refusal until a success, where the next attempt
  /// connects anew. Meanwhile a loss brings no reboot of its own.
  ScopedDisposable lossTakenOver;
  /// Cancelled when this login is left.
  CancellationToken entry;
};

}  // namespace Ovanta::Procedure
