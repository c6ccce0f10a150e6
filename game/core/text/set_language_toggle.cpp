/*
 * Registers the toggle's handler by name, and applies the language only for a change to on, so the
 * toggle that goes off changes nothing.
 */
#include "game/core/text/set_language_toggle.h"

#include "engine/reflect/type_builder.h"

namespace Ovanta::Util {

void SetLanguageToggle::Describe(TypeBuilder<SetLanguageToggle>& type) {
  type.Base<SetLanguage>().Handler("OnToggleValueChange", &SetLanguageToggle::OnToggleValueChange);
}

void SetLanguageToggle::OnToggleValueChange(bool isOn) {
  if (isOn) ApplyLanguage();
}

}  // namespace Ovanta::Util
