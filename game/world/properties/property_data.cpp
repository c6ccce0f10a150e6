/*
 * Computes a creature's figures, such as speed or life, from its body and the numbers of its game
 * mode. Each formula only wraps a closure in a PropertyData: body and configuration are read when
 * the value is, so a null body or an unknown part throws at the reading and not at the building.
 * Formulas that depend on the size call a size provider, which the caller hands in or which is
 * made from a body. Prices, names and rates of parts are looked up through EntryOf.
 */
#include "game/world/properties/property_data.h"

#include <cstdint>
#include <stdexcept>

#include "game/core/config/client_config.h"
#include "game/core/game.h"
#include "game/core/numbers/narrow.h"
#include "game/core/text/time_converter.h"
#include "game/core/util/game_utils.h"

namespace Ovanta::GamePlay::Property {

using Body::Metadata::AttachMetadata;
using Body::Metadata::BodyMetadata;
using Config::GameConfig;
using Formulas = PropertyData<>;

namespace {

/// Shared, since an import of the configuration frees the one that it replaces.
std::shared_ptr<const GameConfig> NumbersOf(GameMode mode) {
  return (*Game::Config())[mode]->gameConfig;
}

const BodyMetadata& Require(const Formulas::SharedBody& body) {
  if (!body) throw std::invalid_argument("A property needs a body");
  return *body;
}

std::string WholeMinutes(float seconds) {
  using Util::TimeConverter;
  return TimeConverter::FromSeconds(seconds).ToString(TimeConverter::TimeFormat::OnlyMinutes);
}

/// A property that one section of the configuration computes from the size alone.
template <class Section>
PropertyData<float> BySize(const PropertyName& name, GameMode mode, Section GameConfig::* section,
                           const Formulas::SizeSource& source,
                           std::function<std::string(float)> displayFormat = {}) {
  return {name, mode,
          [=, size = Formulas::ToSizeProvider(mode, source)] {
            // The temporary shared pointer lives to the end of the full expression, so the section
            // stays valid through Calc even if the configuration is replaced meanwhile.
            return ((*NumbersOf(mode)).*section).Calc(size());
          },
          displayFormat};
}

}  // namespace

const PropertyName PropertyName::DnaUsed{"DnaUsed"};
const PropertyName PropertyName::Diet{"Diet"};
const PropertyName PropertyName::Size{"Size"};
const PropertyName PropertyName::SizeGear{"SizeGear"};
const PropertyName PropertyName::Attack{"Attack"};
const PropertyName PropertyName::Speed{"Speed"};
const PropertyName PropertyName::Vision{"Vision"};
const PropertyName PropertyName::Defence{"Defence"};
const PropertyName PropertyName::Life{"Life"};
const PropertyName PropertyName::HealthPoint{"HealthPoint"};
const PropertyName PropertyName::Energy{"Energy"};
const PropertyName PropertyName::BreedSpeed{"BreedSpeed"};
const PropertyName PropertyName::BasicConsume{"BasicConsume"};

PropertyData<int> Formulas::Size(GameMode mode, SharedBody body) {
  return {PropertyName::Size, mode,
          [=] { return NumbersOf(mode)->size.AtGear(Require(body).sizeGear); }};
}

PropertyData<int> Formulas::SizeGear(GameMode mode, SharedBody body) {
  return {PropertyName::SizeGear, mode, [=] { return Require(body).sizeGear; }};
}

PropertyData<int> Formulas::DnaUsed(GameMode mode, SharedBody body) {
  const auto calculate = [=] {
    // Starting from a 64-bit gear keeps the product from being computed in int; Narrow is applied
    // to the finished total. A gear of 3 at a price of 100, with parts at 20 and 30, gives 350.
    // Require must stay in this first step, since the loop below dereferences the body unchecked.
    auto dna = std::int64_t{Require(body).sizeGear} * NumbersOf(mode)->size.gearPrice;
    for (const AttachMetadata& part : body->attacheMetas) dna += EntryOf(part, mode).price;
    return Config::Narrow(dna);
  };
  return {PropertyName::DnaUsed, mode, calculate};
}

PropertyData<DietType> Formulas::Diet(GameMode mode, SharedBody body) {
  const auto calculate = [=] {
    int bits = 0;
    // Each kind sets its own bit, and repeats change nothing: zui1 alone gives 1, zui1 with zui2
    // gives 3, and a body with neither gives 0, which is None.
    for (const AttachMetadata& part : Require(body).attacheMetas) {
      const std::string& name = EntryOf(part, mode).name;
      if (name == "zui1") bits |= static_cast<int>(DietType::Vegetarian);
      if (name == "zui2") bits |= static_cast<int>(DietType::Carnivores);
    }
    return static_cast<DietType>(bits);
  };
  return {PropertyName::Diet, mode, calculate};
}

PropertyData<float> Formulas::Vision(GameMode mode, SharedBody body) {
  return {PropertyName::Vision, mode,
          [=] { return NumbersOf(mode)->sight.Calc(SelectRate(Require(body), "sight", mode)); }};
}

PropertyData<float> Formulas::Attack(GameMode mode, SharedBody body, SizeSource source) {
  // Resolved once, while the formula is built. Copies of the closure therefore share one cached
  // size when the source is a body.
  const auto calculate = [=, size = ToSizeProvider(mode, source)] {
    return NumbersOf(mode)->attack.Calc(size(), SelectRate(Require(body), "attack", mode));
  };
  return {PropertyName::Attack, mode, calculate};
}

PropertyData<float> Formulas::Speed(GameMode mode, SharedBody body, SizeSource source) {
  const auto calculate = [=, size = ToSizeProvider(mode, source)] {
    return NumbersOf(mode)->moveSpeed.Calc(size(), SelectRate(Require(body), "moveSpeed", mode));
  };
  return {PropertyName::Speed, mode, calculate};
}

PropertyData<float> Formulas::Defence(GameMode mode, SizeSource source) {
  return {PropertyName::Defence, mode, [size = ToSizeProvider(mode, source)] {
            // Zero at a size of 100, 3 at 150 and -3 at 50. The cast has to come before the
            // division, or 150 / 100 would be cut to 1 and give 0.
            return (static_cast<float>(size()) / 100 - 1) * 6;
          }};
}

PropertyData<float> Formulas::Life(GameMode mode, SizeSource size) {
  return BySize(PropertyName::Life, mode, &GameConfig::life, size, WholeMinutes);
}

PropertyData<float> Formulas::HealthPoint(GameMode mode, SizeSource size) {
  return BySize(PropertyName::HealthPoint, mode, &GameConfig::health, size);
}

PropertyData<float> Formulas::Energy(GameMode mode, SizeSource size) {
  return BySize(PropertyName::Energy, mode, &GameConfig::energy, size);
}

PropertyData<float> Formulas::BreedSpeed(GameMode mode, SizeSource size) {
  return BySize(PropertyName::BreedSpeed, mode, &GameConfig::breed, size, WholeMinutes);
}

PropertyData<float> Formulas::BasicConsume(GameMode mode, SizeSource size) {
  return BySize(PropertyName::BasicConsume, mode, &GameConfig::consume, size);
}

Formulas::SizeProvider Formulas::ToSizeProvider(GameMode mode, SharedBody body) {
  // The shared pointer makes every copy of this function use one cache; a PropertyData captured by
  // value would be copied along with it. Value keeps the first result for good, so a later change
  // of the configuration does not reach it. If the computation throws, nothing is kept and the
  // next call tries again.
  return [size = std::make_shared<PropertyData<int>>(Size(mode, body))] { return size->Value(); };
}

Formulas::SizeProvider Formulas::ToSizeProvider(GameMode mode, const SizeSource& size) {
  // A SharedBody matches the other overload exactly, so this call does not come back here.
  if (const auto* body = std::get_if<SharedBody>(&size)) return ToSizeProvider(mode, *body);
  return std::get<SizeProvider>(size);
}

// Parts add up, duplicates included: two tagged parts with rates of 0.2 and 0.3 give 0.5, and no
// match gives 0. Every part is looked up before its tags are tested, so an unknown part throws
// whichever tag is asked for.
float Formulas::SelectRate(const BodyMetadata& body, std::string_view tag, GameMode mode) {
  float rate = 0;
  for (const AttachMetadata& part : body.attacheMetas) {
    const Config::AttachDataEntity& entry = EntryOf(part, mode);
    if (entry.SplitTag().contains(tag)) rate += entry.rate;
  }
  return rate;
}

const Config::AttachDataEntity& EntryOf(const AttachMetadata& part, GameMode mode) {
  if (const auto* entry = Util::GameUtils::GetDataConfig(part, mode)) return *entry;
  throw std::out_of_range("The parts table has no \"" + part.attachType + "\"");
}

}  // namespace Ovanta::GamePlay::Property
