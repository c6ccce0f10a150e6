/// Shortcuts to the localisation components beside a text widget. They throw when it lacks them.
#pragma once

#include "engine/localization/localize.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/core/text/localize_content.h"
#include "game/prelude.h"

namespace Ovanta::Util::LocalizeUtil {

/// With `localize`, the value is a term.
inline void SetLocalParam(const Text& text, const std::string& name, std::string value,
                          bool localize) {
  text.GetComponent<LocalizationParams>()->SetParameterValue(name, std::move(value), localize);
}

inline void SetLocalParam(const Text& text, std::string value, bool localize) {
  SetLocalParam(text, std::string(DefaultParamName), std::move(value), localize);
}

inline void SetTerm(const Text& text, std::string primary) {
  text.GetComponent<Localize>()->SetTerm(std::move(primary));
}

}  // namespace Ovanta::Util::LocalizeUtil
