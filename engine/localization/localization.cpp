/*
 * Keeps the current language and its table of terms in one shared `State`, and answers lookups
 * from it. The table is read from the language's JSON files at the first lookup or at a switch,
 * whichever comes first. `SetCurrentLanguage` replaces table and language, saves the choice, and
 * only then raises the event, so that listeners already find the new texts.
 */
#include "engine/localization/localization.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine/assets/json_assets.h"
#include "engine/core/service.h"
#include "engine/system/settings.h"
#include "engine/text/formats.h"

namespace Engine::Localization {
namespace {

constexpr std::string_view kFolder = "Localization/";
constexpr std::string_view kLanguageSetting = "Language";
constexpr std::string_view kDefaultLanguage = "en";

using Table = std::map<std::string, std::string, std::less<>>;

bool IsLanguage(std::string_view code) { return std::ranges::count(Languages(), code) > 0; }

std::string StartingLanguage() {
  // The saved choice comes before the device's language, and either is passed over if it has no
  // folder.
  for (const std::string& code : {Settings::GetString(kLanguageSetting), SystemLanguage()}) {
    if (IsLanguage(code)) return code;
  }
  return std::string(kDefaultLanguage);
}

Table ReadTable(std::string_view language) {
  Table table;
  for (const std::string& path : Resources::List(fmt::format("{}{}", kFolder, language))) {
    const auto json = ReadJsonAsset(path);
    if (!json) continue;
    try {
      for (const auto& [term, text] : JsonReader(*json).Members()) {
        // `emplace` keeps the first text and reports a duplicate. The error is caught below, which
        // adds the path of the file that was being read.
        if (!table.emplace(term, text.String()).second) {
          throw JsonError(fmt::format("the term {} is also in another file", term));
        }
      }
    } catch (const JsonError& error) {
      throw AssetError(fmt::format("{}.json: {}", path, error.what()));
    }
  }
  return table;
}

struct State {
  std::string language = StartingLanguage();
  /// Read at the first translation.
  std::optional<Table> table;
  Event<> changed;
};

}  // namespace

std::vector<std::string> Languages() {
  std::vector<std::string> codes;
  for (const std::string& path : Resources::List(kFolder)) {
    // In "Localization/en/menu" the search starts at index 13 and finds the slash at 15, which
    // leaves "en". A path with no further slash belongs to no language.
    const auto end = path.find('/', kFolder.size());
    if (end == path.npos) continue;
    std::string code = path.substr(kFolder.size(), end - kFolder.size());
    // Comparing with the last code alone is enough only while paths of the same language are
    // listed next to each other.
    if (codes.empty() || codes.back() != code) codes.push_back(std::move(code));
  }
  return codes;
}

const std::string& CurrentLanguage() { return Service<State>().language; }

std::string CurrentLanguageName() { return Translate("language_name"); }

void SetCurrentLanguage(std::string_view language) {
  if (!IsLanguage(language)) {
    throw std::invalid_argument(fmt::format("There is no language \"{}\"", language));
  }
  State& state = Service<State>();
  const bool isChange = language != state.language;
  if (isChange) {
    // Read before the language is changed: if a damaged file throws, the old language and table
    // both stay in force.
    state.table = ReadTable(language);
    state.language = language;
  }
  // Saved even without a change, so that a language taken from the device becomes the player's
  // choice.
  Settings::SetString(kLanguageSetting, language);
  if (isChange) state.changed();
}

Event<>& OnLanguageChanged() { return Service<State>().changed; }

std::optional<std::string> FindTranslation(std::string_view term) {
  State& state = Service<State>();
  if (!state.table) state.table = ReadTable(state.language);
  const auto entry = state.table->find(term);
  if (entry == state.table->end()) return std::nullopt;
  return entry->second;
}

std::vector<std::string> Terms(std::string_view language) {
  std::vector<std::string> terms;
  for (const auto& [term, text] : ReadTable(language)) terms.push_back(term);
  return terms;
}

std::string ApplyParameters(std::string_view text, const ParameterLookup& lookup) {
  std::string result;
  for (auto close = text.find("]}"); close != text.npos; close = text.find("]}")) {
    // Searching back from the end takes the nearest opening: in "{[A{[B]}" the name is B, and
    // "{[A" stays as text.
    const auto open = text.rfind("{[", close);
    std::optional<std::string> value;
    if (open != text.npos) value = lookup(text.substr(open + 2, close - open - 2));
    // Without a value the braces and the name are kept as they stand; an empty value removes them.
    result.append(text.substr(0, value ? open : close + 2)).append(value.value_or(""));
    text.remove_prefix(close + 2);
  }
  return result.append(text);
}

}  // namespace Engine::Localization
