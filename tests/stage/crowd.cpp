/*
 * Derives the whole season from a frame number and an index, with no random draw and no state but
 * the two counts, so frames can be made again or out of order. `FrameBytes` serializes what
 * `Frame` fills, and `WireBytes` wraps it twice: in a protobuf envelope that names its type, then
 * in a `MessageData` with the command. Both counts serve as divisors in the events, so a frame
 * needs at least one creature and one food.
 */
#include "tests/stage/crowd.h"

#include <cmath>
#include <numbers>

#include "engine/math/vector.h"
#include "game/net/protocol/message_data.h"
#include "proto/pub.pb.h"
#include "server/world/events.h"

namespace Ovanta::Stage {
namespace {

using Network::Client::ServerCommand;

constexpr int kMouth = 1;
// Creatures and food share one field for their ids. Creatures count from 1, so the two ranges stay
// apart below 100000 creatures.
constexpr int kFirstFood = 100000;
constexpr Vector2 kCreatureReach{2.6F, 4.6F};
constexpr float kFoodReach = 18;
constexpr float kCircleRadius = 0.5F;

Vector2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

/// Spreads `count` points evenly over the unit disc, from its middle outward.
Vector2 OnDisc(int index, int count) {
  // The golden angle, in radians, keeps neighbours from lining up in spokes. The square root gives
  // equal areas equal shares: of 600 points, number 150 lies at half the radius, with a quarter of
  // them inside.
  constexpr float kGoldenAngle = 2.39996F;
  const auto place = static_cast<float>(index);
  return Heading(place * kGoldenAngle) * std::sqrt(place / static_cast<float>(count));
}

void Write(Vector2 value, google::protobuf::RepeatedField<float>& field) {
  field.Add(value.x);
  field.Add(value.y);
}

std::string EventsOf(const Crowd& crowd, int frame) {
  // Roles 0 to 6 are seven neighbours, and the factor 7 lets the next frame go on where this one
  // stopped. Of 30 creatures, role 3 in frame 4 is 1 + 31 % 30 = 2.
  const auto creature = [&](int role) { return 1 + (frame * 7 + role) % crowd.creatures; };
  std::vector<Server::Event> events;
  for (int bite = 0; bite < 3; ++bite) {
    // The product is taken before the remainder: frame 10, bite 0 gives 1110 % 600 = 510, so food
    // 100510. As 37 and 600 share no factor, 200 frames pass before a food is eaten twice.
    const int food = kFirstFood + (frame * 3 + bite) * 37 % crowd.foods;
    events.push_back({.what = Server::Ate{creature(bite), food, kMouth, 5}});
  }
  for (const int attacker : {3, 5}) {
    events.push_back(
        {.what = Server::Struck{
             creature(attacker), creature(attacker + 1), kMouth, 2, {0, 1}, attacker == 3}});
  }
  return Server::ToJson(events);
}

template <class Envelope>
std::string Enclose(const std::string& typeName, const std::string& message) {
  Envelope envelope;
  envelope.mutable_body()->set_type_url("type.googleapis.com/" + typeName);
  // The bytes go in unparsed, so a faulty message gets through to the receiver.
  envelope.mutable_body()->set_value(message);
  return envelope.SerializeAsString();
}

}  // namespace

Body::Metadata::RobotBodyStructure Crowd::BodyOf(int clientId) {
  return {.attaches = {{kMouth, clientId % 2 == 0 ? "zui2" : "zui1", 0},
                       {2, "eye", 20},
                       {3, "eye2", 30},
                       {4, "chujiao", 50},
                       {5, "ci", 75},
                       {6, "qi", 110},
                       {7, "ci", 150},
                       {8, "penzui", 180}},
          .bodyBlendShape = {{10, 40, static_cast<float>(clientId) * 15, 40, 10, 0}},
          .size = clientId,
          .seed = clientId};
}

ProtoSync::SyncFrame Crowd::Frame(int number) const {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  ProtoSync::SyncFrame frame;
  frame.set_frame(number);
  frame.set_season_time_left(200);
  for (int i = 0; i < creatures; ++i) {
    // Frame 30 of 120 is a quarter turn. Adding `i` radians keeps the creatures from circling in
    // step.
    const Vector2 outward =
        Heading(kTurn * static_cast<float>(number) / kPeriod + static_cast<float>(i));
    ProtoSync::SyncFrame::Agent& agent = *frame.add_agents();
    agent.set_agent_id(i + 1);
    agent.set_client_id(i % kSpecies + 1);
    Write(OnDisc(i, creatures) * kCreatureReach + outward * kCircleRadius, *agent.mutable_pos());
    // The outward direction turned by a quarter is the tangent, so each creature faces the way it
    // moves.
    Write({-outward.y, outward.x}, *agent.mutable_dir());
    agent.set_energy(20 + outward.x);
    agent.set_health(10 + outward.y);
    agent.set_life(60);
  }
  for (int i = 0; i < foods; ++i) {
    ProtoSync::SyncFrame::Food& food = *frame.add_foods();
    food.set_agent_id(kFirstFood + i);
    food.set_type(i % 10 == 0 ? 2 : 1);
    Write(OnDisc(i, foods) * kFoodReach, *food.mutable_pos());
  }
  frame.set_event_json(EventsOf(*this, number));
  return frame;
}

std::string Crowd::FrameBytes(int number) const {
  const ProtoSync::SyncFrame frame = Frame(number);
  return WireBytes(ServerCommand::SyncFrame, frame.GetTypeName(), frame.SerializeAsString());
}

std::string WireBytes(ServerCommand command, const std::string& typeName,
                      const std::string& message) {
  const bool isPush = static_cast<int>(command) >= Network::Client::kFirstSync;
  const auto enclose = isPush ? Enclose<ProtoSync::Sync> : Enclose<ProtoSync::Response>;
  return Net::Message::MessageData(command, enclose(typeName, message)).Serialize();
}

}  // namespace Ovanta::Stage
