/*
 * Fills a `Text` with the translation of a term and the parameters from components on the same
 * object. `Refresh` does the work, and runs on enabling, on a new term, on a changed parameter and
 * on a change of language.
 */
#include "engine/localization/localize.h"

#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace Engine {

void Localize::Describe(TypeBuilder<Localize>& type) {
  type.Base<Component>().Field("term", &Localize::term);
}

void Localize::SetTerm(std::string value) {
  term = std::move(value);
  Refresh();
}

void Localize::Refresh() {
  if (term.empty()) return;
  const auto translation = Localization::FindTranslation(term);
  // The text is still written below, and comes out empty.
  if (!translation) Log::Warning("The term {} has no translation", term);
  const auto suppliers = GetSceneObject().GetComponents<ILocalizationParams>();
  GetComponent<Text>()->text =
      Localization::ApplyParameters(translation.value_or(""), [&](std::string_view name) {
        // Some suppliers answer an empty text to the names of the others.
        std::optional<std::string> value;
        for (const Ref<ILocalizationParams>& supplier : suppliers) {
          // The first answer that is not empty wins. An empty one is kept if nothing better
          // follows, and with no answer at all the placeholder stays in the text.
          if (auto own = supplier->GetParameterValue(name)) value = std::move(own);
          if (value && !value->empty()) break;
        }
        return value;
      });
}

void Localize::OnEnable() {
  _languageChanges = Localization::OnLanguageChanged().Subscribe({this, &Localize::Refresh});
  Refresh();
}

void LocalizationParams::SetParameterValue(const std::string& name, std::string value,
                                           bool isTerm) {
  _parameters[name] = {std::move(value), isTerm};
  if (const Ref<Localize> localize = GetComponent<Localize>()) localize->Refresh();
}

std::optional<std::string> LocalizationParams::GetParameterValue(std::string_view name) const {
  const auto found = _parameters.find(name);
  if (found == _parameters.end()) return std::nullopt;
  const auto& [value, isTerm] = found->second;
  // Looked up at each request, so the parameter follows a change of language too; a value without
  // a translation is used as it is.
  return isTerm ? Localization::FindTranslation(value).value_or(value) : value;
}

}  // namespace Engine
