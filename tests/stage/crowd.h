/// A busy season as a server would send it, made up without one.
#pragma once

#include <string>

#include "game/body/metadata/robot_body_structure.h"
#include "game/net/protocol/messages_fwd.h"
#include "game/net/protocol/server_command.h"
#include "proto/sync_frame.pb.h"

namespace Ovanta::Stage {

/// The creatures all swim on the screen, round the first, which is the local player's. The food
/// lies as widely as it does in a real season.
struct Crowd {
  /// The client ids count from 1, which is the local player.
  static constexpr int kSpecies = 6;
  /// After this many frames the creatures are back where they began.
  static constexpr int kPeriod = 120;

  /// A body of eight parts, whose part 1 is a mouth.
  static Body::Metadata::RobotBodyStructure BodyOf(int clientId);

  /// With five events: three bites of food and two attacks.
  ProtoSync::SyncFrame Frame(int number) const;
  /// The same as it comes off the socket.
  std::string FrameBytes(int number) const;

  int creatures = 30;
  int foods = 600;
};

/// A push or an answer, by its command, as it comes off the socket. `message` need not be a valid
/// message of the type that `typeName` announces.
std::string WireBytes(Network::Client::ServerCommand command, const std::string& typeName,
                      const std::string& message);

}  // namespace Ovanta::Stage
