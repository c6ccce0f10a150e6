/*
 * Turns a body's description into the server's message: size and speed computed for the mode, the
 * description as JSON, and its parts sorted into mouths, eyes and legs. The tags in the mode's
 * table decide the list, so a part with two of them is added twice, and one with none is added to
 * no list.
 */
#include <array>

#include "game/core/config/part_types.h"
#include "game/net/conversions/conversions.h"
#include "game/world/properties/property_data.h"
#include "proto/pub.pb.h"

namespace Ovanta::Network::Conversions {
namespace {

using Body::Metadata::AttachMetadata;
using Config::EyeType;
using Config::LegType;
using Config::MouthType;

// Sent for every body, whatever its parts.
constexpr float kTurningSpeed = 180;

template <class Code>
using Codes = std::array<std::pair<std::string_view, Code>, 3>;

constexpr Codes<MouthType> kMouths{
    {{"zui1", MouthType::Grass}, {"zui2", MouthType::Meat}, {"ci", MouthType::Stab}}};
constexpr Codes<EyeType> kEyes{
    {{"eye", EyeType::EyeOne}, {"eye2", EyeType::EyeTwo}, {"eye3", EyeType::EyeThree}}};
constexpr Codes<LegType> kLegs{
    {{"chujiao", LegType::Feeler}, {"qi", LegType::Fins}, {"penzui", LegType::Spout}}};

// Looks the part's name up in `codes`: "qi" among the legs gives `LegType::Fins`. A name that is
// not there leaves `type` unset, while `type_tag` still carries the name.
template <class PartData, class Code>
PartData& Fill(PartData& data, const AttachMetadata& part, const Codes<Code>& codes) {
  data.set_id(part.hash);
  data.set_type_tag(part.attachType);
  for (const auto& [name, code] : codes) {
    if (name == part.attachType) data.set_type(static_cast<int>(code));
  }
  return data;
}

}  // namespace

ProtoSync::BodyData Pack(const Body::Metadata::SharedBody& source, GameMode mode) {
  using namespace GamePlay::Property;
  ProtoSync::BodyData body;
  body.set_size(PropertyData<>::Size(mode, source));
  body.set_structure(source->ToJson());
  body.set_speed_move(PropertyData<>::Speed(mode, source));
  body.set_speed_angle(kTurningSpeed);
  for (const AttachMetadata& part : source->attacheMetas) {
    const auto& tags = EntryOf(part, mode).SplitTag();
    if (tags.contains("attack")) Fill(*body.add_mouths(), part, kMouths).set_angle(part.bodyAngle);
    if (tags.contains("sight")) Fill(*body.add_eyes(), part, kEyes);
    if (tags.contains("moveSpeed")) Fill(*body.add_legs(), part, kLegs);
  }
  return body;
}

}  // namespace Ovanta::Network::Conversions
