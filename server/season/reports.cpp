/*
 * Turns the state of a season into protocol messages. The functions only read: each takes the
 * season by const reference and returns a message of its own. Status is put together from Record
 * and Ranks, so a member's own figures and the standings in it come from the same state. Some have
 * preconditions: Record needs a member with at least one body, and Summary one whose outcome is
 * settled.
 */
#include "server/season/reports.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace Ovanta::Server::Report {
namespace {

/// The protocol tells robots from players, and their bodies apart, by the same two numbers.
int Kind(const Member& member) { return member.robot ? 2 : 1; }

// A point takes two entries in a row, x first, so the field must be empty beforehand for a reader
// to find x and y at 0 and 1.
void Put(Point point, google::protobuf::RepeatedField<float>& field) {
  field.Add(point.x);
  field.Add(point.y);
}

}  // namespace

proto_sync::SeasonInfoResp Info(const Season& season) {
  proto_sync::SeasonInfoResp info;
  info.set_season_id(season.Id());
  info.set_mode(static_cast<int>(season.GetRules().mode));
  for (const Member& member : season.Members()) info.add_member_ids(member.clientId);
  info.set_create_time(season.CreateTime());
  info.set_start_time(season.TimeOfFrame(0));
  info.set_end_time(season.EndTime());
  // Rounded up, so that 0.2 s left is sent as 1, and 0 is not sent while time remains.
  info.set_wait_start_left(static_cast<int>(std::ceil(season.SecondsToStart())));
  info.set_status(static_cast<int>(season.Status()));
  return info;
}

proto_sync::SyncFrame Snapshot(const Season& season) {
  const World& world = season.GetWorld();
  proto_sync::SyncFrame frame;
  frame.set_frame(world.Frame());
  frame.set_season_time_left(season.SecondsLeft());
  for (const Creature& creature : world.Creatures()) {
    auto& agent = *frame.add_agents();
    agent.set_agent_id(creature.id);
    // A creature's species doubles as an index into Members(), so the order of the members must
    // keep matching the species' numbers.
    agent.set_client_id(season.Members()[creature.species].clientId);
    agent.set_body_index(creature.bodyIndex);
    Put(creature.position, *agent.mutable_pos());
    Put(creature.Facing(), *agent.mutable_dir());
    agent.set_energy(creature.energy);
    agent.set_health(creature.health);
    agent.set_life(creature.life);
  }
  for (const Food& food : world.Foods()) {
    auto& piece = *frame.add_foods();
    piece.set_agent_id(food.id);
    Put(food.position, *piece.mutable_pos());
    piece.set_type(static_cast<int>(food.type));
  }
  frame.set_event_json(ToJson(world.Events()));
  return frame;
}

google::protobuf::RepeatedPtrField<proto_sync::RankCell> Ranks(const Season& season) {
  google::protobuf::RepeatedPtrField<proto_sync::RankCell> cells;
  for (const Member* member : season.Ranking()) {
    auto& cell = *cells.Add();
    cell.set_client_id(member->clientId);
    cell.set_species_name(member->name);
    cell.set_score(season.SpeciesOf(*member).score);
    // The cell has been added already, so the size is its rank counted from 1. Members with equal
    // scores still get different ranks, in the order that Ranking() gives.
    cell.set_rank(cells.size());
  }
  return cells;
}

proto_sync::Member Record(const Season& season, const Member& member) {
  const Species& species = season.SpeciesOf(member);
  proto_sync::Member record;
  record.set_client_id(member.clientId);
  record.set_type(Kind(member));
  record.set_species_name(member.name);
  // What is left after paying for the last body: a DnaOf of 100 and a cost of 30 send 70 here and
  // 100 as the maximum. Calling back() requires that `bodies` is not empty.
  record.set_dna(season.DnaOf(member) - member.bodies.back().cost);
  record.set_dna_max(season.DnaOf(member));
  record.set_body_index_use(species.newestIndex);
  record.set_body_index_max(species.newestIndex);
  if (season.GetRules().mode == Mode::Survival) {
    // Half a frame is taken off before rounding up, so that a countdown which float error leaves a
    // hair above 10 is sent as 10, not 11. In the other mode the field stays unset.
    record.set_breed_left(static_cast<int>(std::ceil(species.breedLeft - kFrameTime / 2)));
  }
  // A member without an outcome counts as alive; the first test also guards the dereference.
  record.set_is_dead(member.outcome && member.outcome->isExtinct);
  return record;
}

proto_sync::SyncMemberBase Status(const Season& season, const Member& member) {
  proto_sync::SyncMemberBase status;
  status.set_season_time_left(season.SecondsLeft());
  *status.mutable_member() = Record(season, member);
  *status.mutable_rank_datas() = Ranks(season);
  return status;
}

proto_sync::BodyData BodyAt(const Season& season, const Member& member, int index) {
  // Throws std::out_of_range for an index that the member has no body for. A negative one is
  // converted to a huge unsigned number and so throws as well.
  const Body& body = member.bodies.at(index);
  const Traits traits = Traits::Of(body.anatomy, season.GetRules().game);
  proto_sync::BodyData data;
  data.set_type(Kind(member));
  data.set_size(traits.size);
  data.set_speed_move(traits.speed);
  // The simulation's turn rate is in radians, while the message carries degrees.
  data.set_speed_angle(glm::degrees(traits.turnRate));
  data.set_structure(body.structure);
  return data;
}

proto_sync::SummaryData Summary(const Season& season, const Member& member) {
  const Species& species = season.SpeciesOf(member);
  // Throws std::bad_optional_access while the member has no outcome, so this must be called only
  // once there is one.
  const Outcome& outcome = member.outcome.value();
  proto_sync::SummaryData summary;
  summary.set_species_name(member.name);
  summary.set_start_time(season.TimeOfFrame(0));
  // An extinct species ends at the frame in which it died out, any other at the world's current
  // frame.
  summary.set_end_time(season.TimeOfFrame(species.extinctAt.value_or(season.GetWorld().Frame())));
  summary.set_generation(species.generation);
  summary.set_total_borned(species.born);
  summary.set_total_dead_by_hungry(species.starved);
  summary.set_total_dead_by_battle(species.killed);
  summary.set_total_dead_by_life_end(species.aged);
  summary.set_rank(outcome.rank);
  summary.set_award_score(outcome.award);
  summary.set_is_dead(outcome.isExtinct);
  // Goes backwards, so bodies 0, 1 and 2 are listed as 2, 1, 0, and a position in this list is not
  // a body index.
  for (auto body = member.bodies.rbegin(); body != member.bodies.rend(); ++body) {
    summary.add_bodys(body->structure);
  }
  summary.set_season_mode(static_cast<int>(season.GetRules().mode));
  return summary;
}

}  // namespace Ovanta::Server::Report
