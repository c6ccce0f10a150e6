/// The hub's connector, connected to a peer that the test plays by hand.
#pragma once

#include "engine/core/time.h"
#include "game/core/config/server_config.h"
#include "game/net/game_client_connector.h"
#include "game/net/requests/requests.h"
#include "tests/game/net/wire.h"
#include "tests/game/support/game_test.h"

namespace Testing {

// A test calls `Connect` first, since `peer` is empty until then, and afterwards uses `Send` and
// `Answer` or writes raw frames to the peer. Nothing arrives at the connector unless the test
// pumps or steps the runtime.
class ConnectorTest : public GameTest {
 protected:
  using Outcome = Ovanta::Network::Socket::ClientEventType;

  // Setting both clocks to their present reading lets tests compare times exactly and pass long
  // waits by stepping. The port has its number before it listens, so the config can name it
  // already.
  ConnectorTest() {
    Engine::Time::SetNow(Engine::Time::Now());
    Engine::Time::SetSteadyNow(Engine::Time::SteadyNow());
    const auto config = std::make_shared<Ovanta::Config::ServerConfig>();
    config->port = port.Number();
    BrumelToolkit::IOC::WithSingleton(Ovanta::Game::Context(), config);
  }

  // Can be called again after a loss: the connector is initialized anew and the new peer replaces
  // the old one.
  void Connect() {
    port.Listen();
    connector->Initialize();
    std::optional<Outcome> outcome;
    connector->Connect([&](Outcome result) { outcome = result; });
    peer.emplace(port.Accept());
    ASSERT_TRUE(Pump([&] { return outcome.has_value(); }));
    ASSERT_EQ(outcome, Outcome::ConnectSuccess);
    runtime->Step(0);
  }

  bool Pump(const std::function<bool()>& condition) { return Wire::Pump(*runtime, condition); }

  template <class T, class... Args>
  std::shared_ptr<T> Send(Args... args) {
    return connector->SendRequest(std::make_shared<T>(args...));
  }

  /// Sends the answer, and waits for the request to take it.
  template <class T>
  const auto& Answer(const std::shared_ptr<T>& request, int command, std::string_view name,
                     const std::string& message, int errorCode = 0) {
    using namespace Wire;
    // The echoed token in field 1 ties the answer to its request.
    peer->Write(
        Frame(command, Bytes(1, request->Token()) + Int(2, errorCode) + Any(3, name, message)));
    EXPECT_TRUE(Pump([&] { return request->IsDone(); })) << name;
    return request->Response();
  }

  Wire::Port port;
  std::optional<Wire::Peer> peer;
  Ovanta::Made<Ovanta::Network::Client::GameClientConnector> connector = Ovanta::Game::Connector();
};

}  // namespace Testing
