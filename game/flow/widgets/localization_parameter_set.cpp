/*
 * Brings each bound value into `param` as a string, from which the translated text takes it.
 * Numbers are formatted first and then follow the same path as strings, which ends in a refresh of
 * the `Localize` on this object.
 */
#include "game/flow/widgets/localization_parameter_set.h"

#include "engine/localization/localize.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/text/formats.h"
#include "toolkit/ui/binding/format.h"

namespace Ovanta::UI {

void LocalizationParameterSet::Describe(TypeBuilder<LocalizationParameterSet>& type) {
  type.Base<Component>()
      .Field("paramName", &LocalizationParameterSet::paramName)
      .Field("param", &LocalizationParameterSet::param);
}

void LocalizationParameterSet::AcceptArg(const ObservableTemplates::Boxed& arg) {
  using namespace ObservableTemplates::Format;
  if (!TryGetFormat(arg, Titles::kFloat, _floatFormat)) TryGetFormat(arg, Titles::kInt, _intFormat);
}

void LocalizationParameterSet::Show(const std::string& value) {
  // Stored ahead of the refresh, since `GetParameterValue` answers from `param` and would
  // otherwise give the previous value.
  param = value;
  GetComponent<Localize>()->Refresh();
}

void LocalizationParameterSet::Show(const int& value) { Show(FormatNumber(value, _intFormat)); }

void LocalizationParameterSet::Show(const float& value) { Show(FormatNumber(value, _floatFormat)); }

}  // namespace Ovanta::UI
