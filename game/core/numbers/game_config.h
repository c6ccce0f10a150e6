/// The numbers of one game mode: what follows from a creature's size and parts, what the parts
/// cost, and what food is worth. The server sends them as JSON, whose keys are the field names.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>

namespace Ovanta::Config {

class GameConfig;

enum class FoodType { None = 0, Grass = 1, Meat = 2 };
BOOST_DESCRIBE_ENUM(FoodType, None, Grass, Meat)

/// A section of the table. No formula clamps its result to the section's `min` and `max`; one that
/// takes the root of a size below the base takes the root of 0.
class ConfigBase {
 public:
  void Initialize(const GameConfig& baseTable) { table = &baseTable; }

 protected:
  /// The size at which the formulas start. Throws `std::logic_error` before `Initialize`.
  int SizeBase() const;
  float AboveBase(int size) const;

 private:
  friend class GameConfig;
  const GameConfig* table = nullptr;
};

struct ConfigEnergy : ConfigBase {
  float min = 80;
  float max = 200;
  float ibase = 80;
  float rate = 5;
  float healthRate = 0.2F;  ///< Health spent for each unit of energy that is lacking.

  float Calc(int size) const;
  float Born(int size) const;
};

struct ConfigHealth : ConfigBase {
  float min = 10;
  float max = 100;
  float ibase = 10;
  float rate = 2;
  float recovery = 0.06F;  ///< Per second.
  float eneryRate = 0.8F;  ///< The share of energy from which health recovers.

  float Calc(int size) const;
  float Born(int size) const { return Calc(size); }
};

struct ConfigSize : ConfigBase {
  int defaultSize = 100;  ///< At gear 0.
  int min = 100;
  int max = 1000;
  int ibase = 100;
  int minSizeGear = 0;
  int maxSizeGear = 30;
  int sizeGearIncrement = 10;
  int gearPrice = 300;

  float Calc(float rate) const { return static_cast<float>(ibase) + rate; }
  /// 0 when the increment is.
  int Gear(int size) const;
  /// The body size at a gear, held to what an `int` can carry.
  int AtGear(int gear) const;
};

struct ConfigMoveSpeed : ConfigBase {
  float min = 0.5F;
  float max = 6;
  float ibase = 0.7F;

  float Calc(int size, float rate) const;
};

struct ConfigTurningSpeed : ConfigBase {
  float speed = 3;
  float min = 90;
  float max = 180;
  float ibase = 1;

  float Calc(int size, float rate) const;
};

struct ConfigSight : ConfigBase {
  float min = 1;
  float max = 10;
  float ibase = 0;

  float Calc(float rate) const { return ibase + rate; }
};

/// In seconds.
struct ConfigLife : ConfigBase {
  float min = 1440;
  float max = 36000;
  float ibase = 1500;
  float rate = 0.1F;

  float Calc(int size) const;
};

struct ConfigBreed : ConfigBase {
  int seconds = 120;  ///< Between a species' breedings.
  float min = 540;
  float max = 18000;
  float ibase = 600;
  float rate = 0.05F;
  float energyRate = 0.5F;     ///< The share of energy that a parent needs,
  float energyConsume = 0.5F;  ///< and the share it spends.

  float Calc(int size) const;
};

struct ConfigAttack : ConfigBase {
  float ibase = 0;
  float min = 0;
  float max = 10;
  float biggerRate = 0.0045F;  ///< What each unit of size between two creatures counts for.

  float Calc(int /*size*/, float rate) const { return ibase + rate; }
};

struct ConfigConsume : ConfigBase {
  float ibase = 0.3F;
  float rate = 0.05F;

  float Calc(int size) const;
};

/// One kind of body part.
class AttachDataEntity {
 public:
  std::string name;
  float rate = 0;  ///< What it adds to each property in `tags`.
  int price = 0;
  int unlockDNA = 0;
  std::string tags;  ///< Separated by commas: "attack", "sight", "moveSpeed".

  /// `tags` as they were at the first call.
  const std::set<std::string, std::less<>>& SplitTag() const;

 private:
  mutable std::optional<std::set<std::string, std::less<>>> _splitTag;
};

struct ConfigAttaches : ConfigBase {
  std::vector<AttachDataEntity> attaches;

  const AttachDataEntity* Find(std::string_view name) const;
};

struct ConfigFood {
  std::string name;
  FoodType type = FoodType::None;
  int energy = 0;
  int dna = 0;
};

struct ConfigFoods : ConfigBase {
  std::vector<ConfigFood> foods;

  const ConfigFood* Find(FoodType type) const;
  const ConfigFood* Find(std::string_view name) const;
};

/// Its sections point back at it for the size base. A copy of a linked table is linked to itself.
class GameConfig {
 public:
  GameConfig() = default;
  GameConfig(const GameConfig& other);
  GameConfig& operator=(const GameConfig& other);

  /// Keys that are absent keep their defaults. Throws `std::invalid_argument`.
  static GameConfig FromJson(std::string_view json);
  /// Reads `json` over the present values, by the same rules.
  void Overwrite(std::string_view json);
  std::string ToJson() const;

  /// Links the sections to this table, which their formulas need.
  void Initialize();

  ConfigEnergy energy;
  ConfigHealth health;
  ConfigSize size;
  ConfigMoveSpeed moveSpeed;
  ConfigTurningSpeed turningSpeed;
  ConfigSight sight;
  ConfigLife life;
  ConfigBreed breed;
  ConfigAttack attack;
  ConfigConsume consume;
  ConfigAttaches attaches;
  ConfigFoods foods;
};

}  // namespace Ovanta::Config
