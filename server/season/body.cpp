/*
 * Parses a body description and prices the parsed result, giving a Body only when both succeed.
 */
#include "server/season/body.h"

#include "game/core/numbers/record_json.h"

namespace Ovanta::Server {

// Boost.Describe exposes just the fields listed here; a new one must be added to be seen through
// the description.
BOOST_DESCRIBE_STRUCT(BodyPart, (), (attachType, hash, bodyAngle))
BOOST_DESCRIBE_STRUCT(Anatomy, (), (sizeGear, attacheMetas))

std::optional<Body> Body::Designed(std::string structure, int dna, const Config::GameConfig& game) {
  Anatomy anatomy;
  try {
    Config::RecordJson::ReadText(structure, anatomy);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
  const auto cost = CostWithin(anatomy, dna, game);
  if (!cost) return std::nullopt;
  // The text is moved only now, after the parser has read it.
  return Body{std::move(structure), std::move(anatomy), *cost};
}

}  // namespace Ovanta::Server
