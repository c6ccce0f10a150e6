/// Switches to its language when the toggle that it is wired to turns on.
#pragma once

#include "engine/localization/set_language.h"
#include "game/prelude.h"

namespace Ovanta::Util {

class SetLanguageToggle final : public SetLanguage {
 public:
  static void Describe(TypeBuilder<SetLanguageToggle>& type);

  void OnToggleValueChange(bool isOn);
};

}  // namespace Ovanta::Util
