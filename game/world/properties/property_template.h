/// All the properties of one body in one mode.
#pragma once

#include "game/world/properties/property_data.h"

namespace Ovanta::GamePlay {

class PropertyTemplate {
 public:
  PropertyTemplate(GameMode mode, Body::Metadata::SharedBody source, bool preCalculate = false);

  /// Computes them all anew, but for the size that the formulas share.
  void Calculate();

  GameMode mode;
  Body::Metadata::SharedBody source;
  Property::PropertyData<int> dnaUsed;
  Property::PropertyData<DietType> diet;
  Property::PropertyData<int> sizeGear;
  Property::PropertyData<int> size;
  Property::PropertyData<float> attack;
  Property::PropertyData<float> speed;
  Property::PropertyData<float> vision;
  Property::PropertyData<float> defence;
  Property::PropertyData<float> life;
  Property::PropertyData<float> hp;
  Property::PropertyData<float> energy;
  Property::PropertyData<float> breedSpeed;
  Property::PropertyData<float> basicConsume;

 private:
  PropertyTemplate(const Property::PropertyData<>::SizeProvider& sharedSize, GameMode mode,
                   const Body::Metadata::SharedBody& source);
};

}  // namespace Ovanta::GamePlay
