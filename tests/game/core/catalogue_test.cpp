/*
 * Loads the JSON assets, instantiates those that are scene objects, and gathers the translation
 * terms they mention. Those terms are joined with the ones the languages define, and each is then
 * translated into English and Chinese to compare the two.
 */
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/json_assets.h"
#include "engine/assets/resources.h"
#include "engine/localization/localization.h"
#include "engine/scene/scene.h"
#include "tests/game/support/game_test.h"

namespace Ovanta {
namespace {

/// The values of every key "term" in a document.
void CollectTerms(const Json& json, std::set<std::string>& terms) {
  // Ends the recursion at plain values. Arrays pass through, since contains() is false for them,
  // and their elements are visited below.
  if (!json.is_structured()) return;
  if (json.contains("term") && !json["term"].get<std::string>().empty()) terms.insert(json["term"]);
  for (const Json& value : json) CollectTerms(value, terms);
}

// A multiset ignores the order of placeholders, which may differ between languages, but not their
// number: "{[a]} of {[b]}" matches "{[b]}: {[a]}" but not "{[a]}".
std::multiset<std::string> ParametersOf(const std::string& text) {
  static const std::regex kParameter(R"(\{\[\w+\]\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), kParameter), {}};
}

using CatalogueTest = Testing::GameTest;

TEST_F(CatalogueTest, EveryAssetLoadsAndEveryTermIsInEveryLanguage) {
  const Ref<SceneObject> shelf = SceneObject::Create("Shelf");
  shelf->SetActive(false);
  std::set<std::string> terms;
  for (const std::string& path : Resources::List("")) {
    const auto json = ReadJsonAsset(path);
    if (!json || path.starts_with("Localization/")) continue;
    SCOPED_TRACE(path);
    CollectTerms(*json, terms);
    // An asset that loads as null ends the whole test here, whereas an exception is recorded and
    // the walk goes on.
    EXPECT_NO_THROW({
      const auto asset = Resources::Load<Object>(path);
      ASSERT_TRUE(asset);
      if (const auto* root = dynamic_cast<SceneObject*>(asset.get())) {
        Instantiate(*root, shelf->GetTransform());
      }
    });
  }
  // Without this, a walk that gathered nothing would go unnoticed.
  ASSERT_TRUE(terms.contains("dialog_ok"));

  // Adding the terms of each language also catches one that is defined in a single language and
  // used by no asset.
  for (const std::string& language : Localization::Languages()) {
    for (const std::string& term : Localization::Terms(language)) terms.insert(term);
  }
  for (const std::string& term : terms) {
    Localization::SetCurrentLanguage("en");
    const std::string english = Localization::Translate(term);
    Localization::SetCurrentLanguage("zh");
    const std::string chinese = Localization::Translate(term);
    EXPECT_FALSE(english.empty() || chinese.empty()) << term;
    EXPECT_EQ(ParametersOf(english), ParametersOf(chinese)) << term;
  }
}

}  // namespace
}  // namespace Ovanta
