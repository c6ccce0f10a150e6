/*
 * Builds the figures of one body around a common size provider, so that the formulas given it work
 * the size out once between them. The public constructor makes the provider and delegates to the
 * private one. Nothing is computed until a figure is read or Calculate runs.
 */
#include "game/world/properties/property_template.h"

namespace Ovanta::GamePlay {

using Formulas = Property::PropertyData<>;

PropertyTemplate::PropertyTemplate(GameMode mode, Body::Metadata::SharedBody source,
                                   bool preCalculate)
    : PropertyTemplate(Formulas::ToSizeProvider(mode, source), mode, source) {
  if (preCalculate) Calculate();
}

PropertyTemplate::PropertyTemplate(const Formulas::SizeProvider& sharedSize, GameMode mode,
                                   const Body::Metadata::SharedBody& source)
    : mode(mode),
      source(source),
      dnaUsed(Formulas::DnaUsed(mode, source)),
      diet(Formulas::Diet(mode, source)),
      sizeGear(Formulas::SizeGear(mode, source)),
      size(Formulas::Size(mode, source)),
      attack(Formulas::Attack(mode, source, sharedSize)),
      speed(Formulas::Speed(mode, source, sharedSize)),
      vision(Formulas::Vision(mode, source)),
      defence(Formulas::Defence(mode, source)),
      life(Formulas::Life(mode, sharedSize)),
      hp(Formulas::HealthPoint(mode, sharedSize)),
      energy(Formulas::Energy(mode, sharedSize)),
      breedSpeed(Formulas::BreedSpeed(mode, sharedSize)),
      basicConsume(Formulas::BasicConsume(mode, sharedSize)) {}

// The size figure is computed anew, but the providers inside the other formulas keep the first
// size they computed. Figures for a changed size need a new template.
void PropertyTemplate::Calculate() {
  dnaUsed.Calculate();
  size.Calculate();
  diet.Calculate();
  sizeGear.Calculate();
  for (auto* figure :
       {&attack, &speed, &vision, &defence, &life, &hp, &energy, &breedSpeed, &basicConsume}) {
    figure->Calculate();
  }
}

}  // namespace Ovanta::GamePlay
