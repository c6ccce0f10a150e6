/*
 * Computes a creature's numbers from its size, and copies, links, reads and writes the table that
 * holds them. Formulas that measure from the size base reach it through the section's pointer to
 * its table, so `Initialize` has to run before them. The member lists below drive the copying, the
 * linking and the JSON alike.
 */
#include "game/core/numbers/game_config.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "game/core/numbers/narrow.h"
#include "game/core/numbers/record_json.h"

namespace Ovanta::Config {

// A field missing from its list is neither read nor written; a section missing from the list of
// `GameConfig` is not copied or linked either.
BOOST_DESCRIBE_STRUCT(ConfigEnergy, (), (min, max, ibase, rate, healthRate))
BOOST_DESCRIBE_STRUCT(ConfigHealth, (), (min, max, ibase, rate, recovery, eneryRate))
BOOST_DESCRIBE_STRUCT(ConfigSize, (),
                      (defaultSize, min, max, ibase, minSizeGear, maxSizeGear, sizeGearIncrement,
                       gearPrice))
BOOST_DESCRIBE_STRUCT(ConfigMoveSpeed, (), (min, max, ibase))
BOOST_DESCRIBE_STRUCT(ConfigTurningSpeed, (), (speed, min, max, ibase))
BOOST_DESCRIBE_STRUCT(ConfigSight, (), (min, max, ibase))
BOOST_DESCRIBE_STRUCT(ConfigLife, (), (min, max, ibase, rate))
BOOST_DESCRIBE_STRUCT(ConfigBreed, (), (seconds, min, max, ibase, rate, energyRate, energyConsume))
BOOST_DESCRIBE_STRUCT(ConfigAttack, (), (ibase, min, max, biggerRate))
BOOST_DESCRIBE_STRUCT(ConfigConsume, (), (ibase, rate))
BOOST_DESCRIBE_STRUCT(AttachDataEntity, (), (name, rate, price, unlockDNA, tags))
BOOST_DESCRIBE_STRUCT(ConfigAttaches, (), (attaches))
BOOST_DESCRIBE_STRUCT(ConfigFood, (), (name, type, energy, dna))
BOOST_DESCRIBE_STRUCT(ConfigFoods, (), (foods))
BOOST_DESCRIBE_STRUCT(GameConfig, (),
                      (energy, health, size, moveSpeed, turningSpeed, sight, life, breed, attack,
                       consume, attaches, foods))

namespace {

// The clamp keeps a size below the base from giving NaN.
float Root(float value) { return std::sqrt(std::max(value, 0.0F)); }

float Square(float value) { return value * value; }

// Sizes below 1 count as 1, which avoids dividing by zero. A rate of 5 at size 100 gives 0.5.
float Slowed(float rate, int size) { return rate / Root(static_cast<float>(std::max(size, 1))); }

// The first match wins. The pointer leads into the list, so it holds only until the list changes.
template <class T, class Key, class Field>
const T* FindBy(const std::vector<T>& list, const Key& key, Field field) {
  const auto found = std::ranges::find(list, key, field);
  return found != list.end() ? &*found : nullptr;
}

}  // namespace

int ConfigBase::SizeBase() const {
  if (table == nullptr) throw std::logic_error("The game configuration is not initialized");
  return table->size.ibase;
}

float ConfigBase::AboveBase(int size) const {
  // Subtracts in 64 bits, since the difference of two `int` values can overflow. It is negative
  // below the base.
  return static_cast<float>(std::int64_t{size} - SizeBase());
}

float ConfigEnergy::Calc(int size) const {
  // With the defaults, size 200 gives 80 + 5 * 10 = 130.
  return std::floor(ibase + rate * Root(AboveBase(size)));
}

float ConfigEnergy::Born(int size) const { return std::floor(Calc(size) * 0.5F); }

float ConfigHealth::Calc(int size) const { return ibase + rate * Root(AboveBase(size)); }

int ConfigSize::Gear(int size) const {
  // The division truncates towards zero: with the defaults, 255 gives gear 15 and 95 gives 0.
  return sizeGearIncrement == 0 ? 0 : Narrow((std::int64_t{size} - ibase) / sizeGearIncrement);
}

int ConfigSize::AtGear(int gear) const {
  return Narrow(defaultSize + std::int64_t{gear} * sizeGearIncrement);
}

float ConfigMoveSpeed::Calc(int size, float rate) const { return ibase + Slowed(rate, size); }

float ConfigTurningSpeed::Calc(int size, float rate) const { return ibase + Slowed(rate, size); }

float ConfigLife::Calc(int size) const { return ibase + rate * Square(AboveBase(size)); }

float ConfigBreed::Calc(int size) const { return ibase + rate * Square(AboveBase(size)); }

float ConfigConsume::Calc(int size) const {
  // A size base of 0 leaves only `ibase`, as there is nothing to divide by. With the defaults,
  // size 200 gives 0.3 + 0.05 * 100 / 100 = 0.35.
  return SizeBase() == 0 ? ibase : ibase + rate * AboveBase(size) / static_cast<float>(SizeBase());
}

const std::set<std::string, std::less<>>& AttachDataEntity::SplitTag() const {
  if (!_splitTag) {
    _splitTag.emplace();
    // For "attack,sight" the parts end at 6 and 12, and `start` = 13 stops the loop. Spaces are
    // kept, and empty tags give a set with one empty string.
    for (std::size_t start = 0; start <= tags.size();) {
      const std::size_t end = std::min(tags.find(',', start), tags.size());
      _splitTag->insert(tags.substr(start, end - start));
      start = end + 1;
    }
  }
  return *_splitTag;
}

const AttachDataEntity* ConfigAttaches::Find(std::string_view name) const {
  return FindBy(attaches, name, &AttachDataEntity::name);
}

const ConfigFood* ConfigFoods::Find(FoodType type) const {
  return FindBy(foods, type, &ConfigFood::type);
}

const ConfigFood* ConfigFoods::Find(std::string_view name) const {
  return FindBy(foods, name, &ConfigFood::name);
}

GameConfig::GameConfig(const GameConfig& other) { *this = other; }

GameConfig& GameConfig::operator=(const GameConfig& other) {
  RecordJson::ForEachField<GameConfig>(
      [&](auto field) { this->*field.pointer = other.*field.pointer; });
  // The sections were copied with their pointers to the other table, so they must be linked anew
  // or they would depend on its lifetime. An unlinked source leaves this table unlinked.
  if (other.size.table != nullptr) Initialize();
  return *this;
}

GameConfig GameConfig::FromJson(std::string_view json) {
  GameConfig config;
  // The result is not linked yet; the caller does that with `Initialize`.
  config.Overwrite(json);
  return config;
}

void GameConfig::Overwrite(std::string_view json) { RecordJson::ReadText(json, *this); }

std::string GameConfig::ToJson() const { return RecordJson::Write(*this).dump(); }

void GameConfig::Initialize() {
  RecordJson::ForEachField<GameConfig>(
      [this](auto field) { (this->*field.pointer).Initialize(*this); });
}

}  // namespace Ovanta::Config
