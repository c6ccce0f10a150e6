/*
 * Runs a real lobby on a loopback port inside the test and stands a scripted peer between each
 * accepted socket and that lobby. A request goes from the connection to its peer, which counts it
 * and then closes, ignores, refuses or forwards it as the server's public lists say. Frames for
 * the client pass back through the peer's Send, where withheld kinds are lost. The lists are read
 * afresh for each request or frame, so a test may change them between steps.
 */
#include "tests/game/flow/scripted_server.h"

#include <list>

#include <boost/asio/io_context.hpp>

#include "server/lobby/lobby.h"
#include "server/net/connection.h"
#include "tests/support/temp_folder.h"

namespace Testing {

using namespace Ovanta::Server;
using boost::asio::ip::tcp;

/// Stands between a connection and the lobby.
class ScriptedServer::Peer final : public IPeer {
 public:
  Peer(ScriptedServer& server, Lobby& lobby, tcp::socket socket) : _server(server), _lobby(lobby) {
    connection = std::make_shared<Connection>(
        std::move(socket),
        [this](IPeer&, Command command, std::string_view body) { Receive(command, body); });
    connection->Start();
  }

  void Send(Frame frame) override {
    const auto command = static_cast<Command>(
        ReadLittleEndian(std::string_view(*frame).substr(kLengthBytes, kCommandBytes)));
    // The caller is not told of a loss. Refusals pass through here too.
    if (!_server.withheld.contains(command)) connection->Send(frame);
  }
  void Close() override { connection->Close(); }
  const std::string& Address() const override { return connection->Address(); }

  std::shared_ptr<Connection> connection;

 private:
  void Receive(Command command, std::string_view body) {
    ++_server.counts[command];
    // The count comes first, so a request that is cut off or ignored still counts.
    if (_server.drops.contains(command)) return Close();
    if (_server.silences.contains(command)) return;
    if (!_server.refusals.contains(command)) return _lobby.Receive(*this, command, body);
    ProtoSync::Request request;
    request.ParseFromString(std::string(body));
    ProtoSync::Response response;
    response.set_token(request.token());
    response.set_err_code(_server.refusals[command]);
    Send(MakeFrame(AnswerTo(command), response.SerializeAsString()));
  }

  ScriptedServer& _server;
  Lobby& _lobby;
};

struct ScriptedServer::State {
  TempFolder folder;
  boost::asio::io_context context;
  // Port 0 lets the system choose a free port, which Port() then reports.
  tcp::acceptor acceptor{context, {boost::asio::ip::address_v4::loopback(), 0}};
  std::optional<Lobby> lobby;
  // Each peer's callback holds its address, and a list does not move its elements as it grows.
  std::list<Peer> peers;
};

ScriptedServer::ScriptedServer(const std::string& seasonJson, const std::string& gameJson)
    : _state(std::make_unique<State>()) {
  TempFolder& folder = _state->folder;
  for (const std::string mode : {"survival", "battle"}) {
    folder.Write("config/" + mode + "/season.json", seasonJson);
    folder.Write("config/" + mode + "/game.json", gameJson);
  }
  _state->lobby.emplace(Lobby::Options{folder.Path() / "data", folder.Path() / "config", 7});
  // Lets Step go on at once when nobody is connecting.
  _state->acceptor.non_blocking(true);
}

ScriptedServer::~ScriptedServer() = default;

int ScriptedServer::Port() const { return _state->acceptor.local_endpoint().port(); }

void ScriptedServer::Step() {
  boost::system::error_code nobodyWaits;
  if (tcp::socket socket = _state->acceptor.accept(nobodyWaits); !nobodyWaits) {
    _state->peers.emplace_back(*this, *_state->lobby, std::move(socket));
  }
  _state->lobby->Step();
  for (Peer& peer : _state->peers) peer.connection->NewTurn();
  // Without the guard, run_for would return as soon as no work was left.
  const auto work = boost::asio::make_work_guard(_state->context);
  _state->context.restart();
  _state->context.run_for(std::chrono::milliseconds(2));
  _state->lobby->Commit();
}

void ScriptedServer::Drop() {
  for (Peer& peer : _state->peers) peer.Close();
}

}  // namespace Testing
