/// Texts by term, in the player's language. Each folder of assets/Localization/ is a language,
/// named by its two-letter code, and all the JSON files in it together are its table of terms.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/event.h"

namespace Engine {

/// A component that supplies values for the parameters in the translated text on its object.
class ILocalizationParams {
 public:
  virtual ~ILocalizationParams() = default;
  /// Nothing for a parameter that it does not know.
  virtual std::optional<std::string> GetParameterValue(std::string_view name) const = 0;
};

namespace Localization {

/// The codes, sorted.
std::vector<std::string> Languages();

/// The code that the player last chose; before that the device's, and failing that "en".
const std::string& CurrentLanguage();
/// What the current language calls itself.
std::string CurrentLanguageName();

/// Switches to `language` and remembers it. Throws `std::invalid_argument` for an unknown code.
void SetCurrentLanguage(std::string_view language);

/// Raised after a switch to another language.
Event<>& OnLanguageChanged();

/// Nothing for a term that the current language lacks. A damaged table throws `AssetError`.
std::optional<std::string> FindTranslation(std::string_view term);

/// Empty for a term that the current language lacks.
inline std::string Translate(std::string_view term) { return FindTranslation(term).value_or(""); }

/// The terms of a language, sorted.
std::vector<std::string> Terms(std::string_view language);

/// The asset whose resource path is the translation of `term`; null when there is none.
template <class T>
std::shared_ptr<T> LoadAsset(std::string_view term) {
  return Resources::Load<T>(Translate(term));
}

using ParameterLookup = std::function<std::optional<std::string>(std::string_view name)>;

/// Replaces each "{[NAME]}" for which `lookup` has a value. The values are not searched in turn,
/// so a player's name cannot pose as a parameter.
std::string ApplyParameters(std::string_view text, const ParameterLookup& lookup);

}  // namespace Localization
}  // namespace Engine
