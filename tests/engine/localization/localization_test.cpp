/*
 * Checks how a language is chosen, loaded from its folder of term files and put to use in
 * translations, asset names and parameters. Made-up languages are built from small assets, while
 * the last test walks through the shipped ones. Changing the language alters state that the
 * following calls read, so the order of the switches matters within each test.
 */
#include "engine/localization/localization.h"

#include <set>

#include <unicode/locid.h>

#include "engine/localization/set_language.h"
#include "engine/system/data_folder.h"
#include "engine/system/settings.h"
#include "tests/support/engine_test.h"

namespace Engine::Localization {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using LocalizationTest = Testing::EngineTest;

TEST_F(LocalizationTest, SwitchingTranslatesFromEveryFileAndNotifiesOnce) {
  AddAsset("Localization/xx/one.json", R"({"greeting": "Ahoy", "mascot": "Crab"})");
  AddAsset("Localization/xx/two.json", R"({"language_name": "Pirate"})");
  AddAsset("Crab.json", "{}");
  std::vector<std::string> heard;
  // The listener translates, so the new terms have to be in place before it is called.
  OnLanguageChanged().Add([&] { heard.push_back(Translate("greeting")); });

  Spawn(R"({"SetLanguage": {"language": "xx"}})")->GetComponent<SetLanguage>()->ApplyLanguage();
  // The component has already switched to xx, so this call must not notify again.
  SetCurrentLanguage("xx");
  EXPECT_THAT(heard, testing::ElementsAre("Ahoy"));
  EXPECT_EQ(CurrentLanguageName(), "Pirate");
  EXPECT_EQ(FindTranslation("farewell"), std::nullopt);
  // The name is translated before the lookup: mascot becomes Crab, and Crab.json is loaded.
  EXPECT_EQ(LoadAsset<SceneObject>("mascot")->Name(), "Crab");
  EXPECT_EQ(LoadAsset<SceneObject>("farewell"), nullptr);
}

TEST_F(LocalizationTest, AnUnknownOrDamagedLanguageChangesNothing) {
  AddAsset("Localization/xx/one.json", R"({"greeting": "Ahoy"})");
  AddAsset("Localization/xx/two.json", R"({"greeting": "Avast"})");
  SetCurrentLanguage("zh");
  EXPECT_THROW(SetCurrentLanguage("yy"), std::invalid_argument);
  // Both files define greeting, and a term defined twice makes the whole language fail to load.
  EXPECT_THAT([] { SetCurrentLanguage("xx"); },
              ThrowsMessage<AssetError>(HasSubstr("xx/two.json: the term greeting")));
  EXPECT_EQ(CurrentLanguageName(), "简体中文");
}

TEST_F(LocalizationTest, TheFirstStartFollowsTheDeviceAndLaterOnesTheChoice) {
  const Testing::TempFolder data;
  const icu::Locale device = icu::Locale::getDefault();
  UErrorCode status = U_ZERO_ERROR;
  const auto restart = [&](const char* locale) {
    // A new runtime on the same folder keeps what was saved there and nothing else.
    runtime.emplace();
    icu::Locale::setDefault(locale, status);
    DataFolder::Open(data.Path());
    return CurrentLanguage();
  };
  EXPECT_EQ(restart("fi_FI"), "en");
  // Getting zh here also shows that the fallback to en for fi_FI was not saved as a choice.
  EXPECT_EQ(restart("zh_CN"), "zh");
  SetCurrentLanguage("en");
  EXPECT_EQ(restart("zh_CN"), "en");
  Settings::SetString("Language", "withdrawn");
  EXPECT_EQ(restart("zh_CN"), "zh");
  // ICU's default locale belongs to the whole process, so it is put back for later tests. The
  // runtime is let go before the data folder object, which is destroyed when the body ends.
  icu::Locale::setDefault(device, status);
  runtime.reset();
}

TEST_F(LocalizationTest, ParametersAreFilledOnce) {
  const auto lookup = [](std::string_view name) -> std::optional<std::string> {
    if (name == "A") return "{[B]}";
    if (name == "B") return "2";
    return std::nullopt;
  };
  // The value of A contains {[B]}, which stays as it is because inserted values are not scanned
  // again. C has no value and keeps its marker.
  EXPECT_EQ(ApplyParameters("{[A]} {[B]}{[B]} {[C]}", lookup), "{[B]} 22 {[C]}");
  // The innermost opening counts: in "{[ {[B]}" the first "{[" is plain text.
  EXPECT_EQ(ApplyParameters("]} {[ {[B]} {[]} {[B", lookup), "]} {[ 2 {[]} {[B");
}

TEST_F(LocalizationTest, EveryShippedLanguageHasTheSameTermsAndParameters) {
  const auto shapeOf = [](const std::string& language) {
    SetCurrentLanguage(language);
    std::set<std::string> shape;
    for (const std::string& term : Terms(language)) {
      shape.insert(term);
      // Called for its lookups alone: they record the parameter names, and nullopt leaves the text
      // unfilled.
      ApplyParameters(Translate(term), [&](std::string_view name) {
        shape.insert(term + " with " + std::string(name));
        return std::nullopt;
      });
    }
    return shape;
  };
  ASSERT_THAT(Languages(), testing::IsSupersetOf({"en", "zh"}));
  for (const std::string& language : Languages()) {
    EXPECT_THAT(shapeOf(language), testing::ContainerEq(shapeOf("en"))) << language;
  }
}

}  // namespace
}  // namespace Engine::Localization
