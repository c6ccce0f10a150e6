/// What happens to one creature or piece of food: the server's events, and the client's own.
#pragma once

#include <string>

#include <boost/describe/enum.hpp>

#include "engine/math/vector.h"
#include "engine/reflect/json.h"
#include "game/prelude.h"

namespace Ovanta::GamePlay::DataDriven::AvatarEvent {

enum class EventType {
  HitObstacle = 101,
  Eat = 102,
  Attack = 103,
  Dead = 104,
  Breed = 105,
  Win = 106,
  Attacked = 107,
  Local = 999,
};
BOOST_DESCRIBE_ENUM(EventType, HitObstacle, Eat, Attack, Dead, Breed, Win, Attacked, Local)

/// The 32-bit integer under `key`, written without a fraction or an exponent. Throws `JsonError`.
int ReadWhole(const JsonReader& json, std::string_view key);

struct AvatarEventData {
  virtual ~AvatarEventData() = default;

  virtual EventType GetEventType() const = 0;
  /// Throws `JsonError` for a key that is missing, or holds the wrong kind of number.
  virtual void Fill(const JsonReader& json) = 0;
  virtual std::string ToString() const;

  int id = 0;  ///< Of the avatar that it is addressed to.
};

struct HitObstacleEvent final : AvatarEventData {
  EventType GetEventType() const override { return EventType::HitObstacle; }
  void Fill(const JsonReader&) override {}
};

struct EatEvent final : AvatarEventData {
  EventType GetEventType() const override { return EventType::Eat; }
  void Fill(const JsonReader& json) override;
  std::string ToString() const override;

  int foodId = 0;
  int mouthId = 0;
  int energy = 0;
};

/// What both sides learn of an attack.
struct Blow {
  double damage = 0;
  int mouthId = 0;
  bool isBack = false;
  Vector2 attackDir{0};
};

struct AttackEvent final : AvatarEventData, Blow {
  EventType GetEventType() const override { return EventType::Attack; }
  void Fill(const JsonReader& json) override;
  std::string ToString() const override;

  std::string targetId;  ///< In decimal.
};

struct AttackedEvent final : AvatarEventData, Blow {
  EventType GetEventType() const override { return EventType::Attacked; }
  void Fill(const JsonReader& json) override;
  std::string ToString() const override;

  int attackerId = 0;
};

struct DeadEvent final : AvatarEventData {
  EventType GetEventType() const override { return EventType::Dead; }
  void Fill(const JsonReader& json) override;
  std::string ToString() const override;

  int reason = 0;
};

/// It names no parent, so it is addressed to avatar 0.
struct BreedEvent final : AvatarEventData {
  EventType GetEventType() const override { return EventType::Breed; }
  void Fill(const JsonReader&) override {}
};

struct LocalEvent : AvatarEventData {
  explicit LocalEvent(std::string key) : key(std::move(key)) {}

  EventType GetEventType() const override { return EventType::Local; }
  void Fill(const JsonReader&) override {}
  std::string ToString() const override;

  std::string key;
};

/// Tells a piece of food that a mouth has closed on it.
struct AteEvent final : LocalEvent {
  static constexpr const char* kKey = "AteEvent";

  explicit AteEvent(Vector3 atePosition) : LocalEvent(kKey), atePosition(atePosition) {}

  std::string ToString() const override;

  Vector3 atePosition;
};

}  // namespace Ovanta::GamePlay::DataDriven::AvatarEvent
