/*
 * Fills events from the server's JSON and describes them as text. `Fill` reads each key through
 * strict helpers, which throw `JsonError` rather than put a default in place of a missing or
 * mistyped value. An event's `id` is the avatar it is addressed to, so the key it is read from
 * differs between event types. Each `ToString` extends its base's text.
 */
#include "game/world/data/avatar_events.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/reflect/enum_name.h"
#include "engine/text/debug_text.h"
#include "engine/text/formats.h"

namespace Ovanta::GamePlay::DataDriven::AvatarEvent {
namespace {

[[noreturn]] void Refuse(std::string_view key, std::string_view fault) {
  throw JsonError(fmt::format("\"{}\" {}", key, fault));
}

JsonReader Require(const JsonReader& json, std::string_view key) {
  const std::optional<JsonReader> value = json.Find(key);
  if (!value) Refuse(key, "is missing");
  return *value;
}

JsonReader RequireFraction(const JsonReader& json, std::string_view key) {
  const JsonReader value = Require(json, key);
  // The JSON must be written as a fraction: 5.0 passes, while 5 is refused.
  if (!value.Raw().is_number_float()) Refuse(key, "is not a floating-point number");
  return value;
}

int ReadWholeOrDigits(const JsonReader& json, std::string_view key) {
  const JsonReader value = Require(json, key);
  // Accepts both 12 and "12". A value that is not a string gets the strict check of `ReadWhole`.
  if (!value.IsString()) return ReadWhole(json, key);
  const std::optional<int> number = ParseInt(value.String());
  if (!number) Refuse(key, "is not an integer");
  return *number;
}

void FillBlow(Blow& blow, const JsonReader& json) {
  blow.damage = RequireFraction(json, "damage").Number();
  blow.mouthId = ReadWhole(json, "mouth_id");
  // Any whole number other than 1 means false.
  blow.isBack = ReadWhole(json, "is_back") == 1;
  blow.attackDir = {RequireFraction(json, "atk_dir_x").Float(),
                    RequireFraction(json, "atk_dir_y").Float()};
}

std::string BlowText(const Blow& blow) {
  return fmt::format("dmg:{}, mouth-id:{}, is-back:{}, att-dir:{}", blow.damage, blow.mouthId,
                     DebugText(blow.isBack), DebugText(blow.attackDir));
}

}  // namespace

int ReadWhole(const JsonReader& json, std::string_view key) {
  const JsonReader value = Require(json, key);
  // Judged by how the number is written, so 3.0 is refused although it is whole.
  if (!value.Raw().is_number_integer()) Refuse(key, "is not an integer");
  using Limits = std::numeric_limits<int>;
  // The limits are those of `int`, on which the cast relies.
  return static_cast<int>(value.Integer(Limits::min(), Limits::max()));
}

std::string AvatarEventData::ToString() const {
  // `GetEventType` is virtual, so the derived events get their own name here.
  return fmt::format("AvatarEvent[{}] sender-id:{}", EnumName(GetEventType()), id);
}

void EatEvent::Fill(const JsonReader& json) {
  id = ReadWhole(json, "agent_id");
  foodId = ReadWhole(json, "food_id");
  mouthId = ReadWhole(json, "mouth_id");
  // The one key here that may also come as a string of digits.
  energy = ReadWholeOrDigits(json, "recover_energy");
}

std::string EatEvent::ToString() const {
  return fmt::format("{}, food-id:{}, mouth-id:{}, energy:{}", AvatarEventData::ToString(), foodId,
                     mouthId, energy);
}

void AttackEvent::Fill(const JsonReader& json) {
  id = ReadWhole(json, "atk_id");
  // Read as a number first, so that text or a fraction is refused before the conversion.
  targetId = std::to_string(ReadWhole(json, "def_id"));
  FillBlow(*this, json);
}

std::string AttackEvent::ToString() const {
  return fmt::format("{}, target-id:{}, {}", AvatarEventData::ToString(), targetId,
                     BlowText(*this));
}

// Reads the same JSON as `AttackEvent`, from the other side. With `atk_id` 7 and `def_id` 12, the
// attack goes to 7 with target "12", and this event goes to 12 with attacker 7.
void AttackedEvent::Fill(const JsonReader& json) {
  id = ReadWhole(json, "def_id");
  attackerId = ReadWhole(json, "atk_id");
  FillBlow(*this, json);
}

std::string AttackedEvent::ToString() const {
  return fmt::format("{}, attacker-id:{}, {}", AvatarEventData::ToString(), attackerId,
                     BlowText(*this));
}

void DeadEvent::Fill(const JsonReader& json) {
  id = ReadWhole(json, "agent_id");
  reason = ReadWhole(json, "reason");
}

std::string DeadEvent::ToString() const {
  return fmt::format("{}, reason:{}", AvatarEventData::ToString(), reason);
}

std::string LocalEvent::ToString() const { return AvatarEventData::ToString() + ", key:" + key; }

std::string AteEvent::ToString() const {
  return LocalEvent::ToString() + ", ate-pos:" + DebugText(atePosition);
}

}  // namespace Ovanta::GamePlay::DataDriven::AvatarEvent
