/// What follows from a creature's body in a game mode, each figure computed when it is first read.
/// A reading throws when the mode has no configuration, or a part that matters is not in its table.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/reflect/enum_name.h"
#include "engine/text/formats.h"
#include "game/body/metadata/body_metadata.h"
#include "game/core/numbers/game_config.h"
#include "game/world/records/game_mode.h"
#include "game/world/records/play_enums.h"

namespace Ovanta::GamePlay::Property {

struct PropertyName {
  static const PropertyName DnaUsed, Diet, Size, SizeGear, Attack, Speed, Vision, Defence, Life,
      HealthPoint, Energy, BreedSpeed, BasicConsume;

  PropertyName(std::string name) : value(std::move(name)) {}
  operator const std::string&() const { return value; }
  bool operator==(const PropertyName&) const = default;

  std::string value;
};

/// A copy carries the value as it was then, and computes apart from its original.
template <class T = void>
class PropertyData {
 public:
  PropertyData(PropertyName propertyName, GameMode mode, std::function<T()> calculator,
               std::function<std::string(T)> displayFormat = {})
      : propertyName(std::move(propertyName)),
        mode(mode),
        _calculator(std::move(calculator)),
        _displayFormat(std::move(displayFormat)) {}

  T Value() const {
    if (!_value) _value = _calculator();
    return *_value;
  }
  /// Computes it anew.
  void Calculate() { _value = _calculator(); }
  /// Keeps nothing of what it computes.
  operator T() const { return _value ? *_value : _calculator(); }

  std::string ToString() const {
    if (_displayFormat) return _displayFormat(Value());
    if constexpr (std::is_enum_v<T>) {
      return EnumName(Value());
    } else {
      return FormatNumber(Value(), "");
    }
  }

  PropertyName propertyName;
  GameMode mode;

 private:
  mutable std::optional<T> _value;
  std::function<T()> _calculator;
  std::function<std::string(T)> _displayFormat;
};

/// The formulas: `PropertyData<>::Speed(mode, body).Value()`. Those that depend on the size take a
/// provider of it, so that several can share one, or else the body.
template <>
class PropertyData<void> {
 public:
  using SharedBody = Body::Metadata::SharedBody;
  using SizeProvider = std::function<int()>;

  static PropertyData<int> Size(GameMode mode, SharedBody body);
  static PropertyData<int> SizeGear(GameMode mode, SharedBody body);
  static PropertyData<int> DnaUsed(GameMode mode, SharedBody body);
  static PropertyData<DietType> Diet(GameMode mode, SharedBody body);
  static PropertyData<float> Vision(GameMode mode, SharedBody body);

  /// A size function, which several formulas can share, or a body, for which a formula makes a size
  /// function of its own.
  using SizeSource = std::variant<SizeProvider, SharedBody>;

  static PropertyData<float> Attack(GameMode mode, SharedBody body, SizeSource size);
  static PropertyData<float> Speed(GameMode mode, SharedBody body, SizeSource size);
  static PropertyData<float> Defence(GameMode mode, SizeSource size);
  /// Seconds, shown as whole minutes.
  static PropertyData<float> Life(GameMode mode, SizeSource size);
  static PropertyData<float> HealthPoint(GameMode mode, SizeSource size);
  static PropertyData<float> Energy(GameMode mode, SizeSource size);
  /// Seconds, shown as whole minutes.
  static PropertyData<float> BreedSpeed(GameMode mode, SizeSource size);
  static PropertyData<float> BasicConsume(GameMode mode, SizeSource size);

  static PropertyData<float> Attack(GameMode mode, SharedBody body) {
    return Attack(mode, body, body);
  }
  static PropertyData<float> Speed(GameMode mode, SharedBody body) {
    return Speed(mode, body, body);
  }

  /// It and its copies compute the size once between them.
  static SizeProvider ToSizeProvider(GameMode mode, SharedBody body);
  static SizeProvider ToSizeProvider(GameMode mode, const SizeSource& size);
  /// The sum of the rates of the parts that carry `tag`.
  static float SelectRate(const Body::Metadata::BodyMetadata& body, std::string_view tag,
                          GameMode mode);
};

/// The part's entry in the mode's parts table. Throws `std::out_of_range` when it has none.
const Config::AttachDataEntity& EntryOf(const Body::Metadata::AttachMetadata& part, GameMode mode);

}  // namespace Ovanta::GamePlay::Property
