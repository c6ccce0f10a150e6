/// The local server inside a test, which steps it by hand and can make it refuse requests.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "server/net/wire.h"

namespace Testing {

class ScriptedServer {
 public:
  using Command = Ovanta::Server::Command;

  /// The two texts change the shipped settings of both modes.
  ScriptedServer(const std::string& seasonJson, const std::string& gameJson);
  ~ScriptedServer();

  int Port() const;
  /// One frame, with a moment for the sockets.
  void Step();
  /// Closes every connection.
  void Drop();

  /// The error code with which a request is answered, for as long as it is listed.
  std::map<Command, int> refusals;
  /// A request listed here closes its connection in place of an answer.
  std::set<Command> drops;
  /// A request listed here is never answered.
  std::set<Command> silences;
  /// How often each request has come.
  std::map<Command, int> counts;
  /// Pushes of these kinds are lost on their way.
  std::set<Command> withheld;

 private:
  struct State;
  class Peer;

  std::unique_ptr<State> _state;
};

}  // namespace Testing
