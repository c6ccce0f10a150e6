/*
 * Registers the localisation components in a single call, so that their type descriptions become
 * available together.
 */
#include "engine/localization/localization_types.h"

#include "engine/localization/localize.h"
#include "engine/localization/set_language.h"

namespace Engine {

void RegisterLocalizationTypes() { RegisterTypes<Localize, LocalizationParams, SetLanguage>(); }

}  // namespace Engine
