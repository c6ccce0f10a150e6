/// Checks a part's description, which another player's device wrote, before anything is built.
#pragma once

#include <optional>
#include <string_view>

#include "game/body/metadata/body_metadata.h"

namespace Ovanta::Body {

class BodyController;

/// Why the part cannot go on that body; nothing when it can.
std::optional<std::string_view> FindFault(const Metadata::AttachMetadata& metadata,
                                          const BodyController& body);

}  // namespace Ovanta::Body
