/*
 * Translates a term once, on construction, and then fills parameters into the kept text, call by
 * call.
 */
#include "game/core/text/localize_content.h"

#include "engine/localization/localization.h"
#include "game/prelude.h"

namespace Ovanta::Util {

// `this->term` is needed: the argument of the same name has been moved from by then.
LocalizeContent::LocalizeContent(std::string term)
    : term(std::move(term)), content(Localization::Translate(this->term)) {}

void LocalizeContent::Replace(std::string_view paramName, const std::string& text) {
  content = Localization::ApplyParameters(content, [&](std::string_view name) {
    // Other names get no value here, so that a later call can supply it.
    return name == paramName ? std::optional(text) : std::nullopt;
  });
}

}  // namespace Ovanta::Util
