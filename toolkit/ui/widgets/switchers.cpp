/*
 * Tells the reflection system which fields of the switchers and their options exist, so that they
 * can be set by name. The two option switchers share DescribeSwitcher for their common fields and
 * then add their own fallback. CanvasGroupAlphaSwitcher has no options or default key, so it lists
 * its fields itself.
 */
#include "toolkit/ui/widgets/switchers.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"

namespace BrumelToolkit::UI::Components {
namespace {

// Works for a class with target, defaultKey and options. It returns the builder, so a caller can
// chain its fallback field onto it.
template <class T>
TypeBuilder<T>& DescribeSwitcher(TypeBuilder<T>& type) {
  return type.template Base<Component>()
      .Field("target", &T::target)
      .Field("defaultKey", &T::defaultKey)
      .Field("options", &T::options);
}

}  // namespace

void CanvasGroupAlphaSwitcher::Describe(TypeBuilder<CanvasGroupAlphaSwitcher>& type) {
  type.Base<Component>()
      .Field("target", &CanvasGroupAlphaSwitcher::target)
      .Field("alphaOn", &CanvasGroupAlphaSwitcher::alphaOn)
      .Field("alphaOff", &CanvasGroupAlphaSwitcher::alphaOff);
}

void ColorOption::Describe(TypeBuilder<ColorOption>& type) {
  type.Field("key", &ColorOption::key).Field("color", &ColorOption::color);
}

void ColorSwitcher::Describe(TypeBuilder<ColorSwitcher>& type) {
  DescribeSwitcher(type).Field("fallbackColor", &ColorSwitcher::fallbackColor);
}

void ImageOption::Describe(TypeBuilder<ImageOption>& type) {
  type.Field("key", &ImageOption::key).Field("sprite", &ImageOption::sprite);
}

void ImageSwitcher::Describe(TypeBuilder<ImageSwitcher>& type) {
  DescribeSwitcher(type).Field("fallbackSprite", &ImageSwitcher::fallbackSprite);
}

}  // namespace BrumelToolkit::UI::Components
