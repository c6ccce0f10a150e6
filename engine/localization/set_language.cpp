/*
 * Offers templates a language code as a field, with a handler that makes that code the current
 * language through `Localization` when called.
 */
#include "engine/localization/set_language.h"

#include "engine/localization/localization.h"
#include "engine/reflect/type_builder.h"

namespace Engine {

void SetLanguage::Describe(TypeBuilder<SetLanguage>& type) {
  type.Base<Component>()
      .Field("language", &SetLanguage::language)
      .Handler("ApplyLanguage", &SetLanguage::ApplyLanguage);
}

void SetLanguage::ApplyLanguage() { Localization::SetCurrentLanguage(language); }

}  // namespace Engine
