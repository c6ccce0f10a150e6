/// Between the client's records and the wire messages.
#pragma once

#include <vector>

#include "game/core/config/client_config.h"
#include "game/net/conversions/server_command_converter.h"
#include "game/world/records/play_records.h"

namespace Ovanta::Network::Conversions {

std::vector<Client::ServerCommandProtocAttribute> RequestBindings();
/// The responses, and the frame push.
std::vector<Client::ServerCommandProtocAttribute> AnswerBindings();

/// The description as JSON, with the figures that the server's simulation needs; `type` is left 0.
/// Throws when the mode has no configuration, or a part is not in its table.
ProtoSync::BodyData Pack(const Body::Metadata::SharedBody& source, GameMode mode);

/// Throws `std::invalid_argument` for a text that cannot be read.
Config::ClientConfig Convert(const ProtoSync::ClientConfig& config);
GamePlay::RankEntry Convert(const ProtoSync::RankCell& cell);

/// The values of `BodyData::type`.
enum BodyType { kNoBody = 0, kDesignedBody = 1, kRobotBody = 2 };

}  // namespace Ovanta::Network::Conversions
