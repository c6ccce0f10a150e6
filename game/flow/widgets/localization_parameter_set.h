/// Hands a bound value to the translated text on its object, as one parameter.
#pragma once

#include "engine/localization/localization.h"
#include "game/prelude.h"
#include "toolkit/ui/binding/tracker_component.h"

namespace Ovanta::UI {

class LocalizationParameterSet final
    : public ObservableTemplates::TrackerComponent<std::string, int, float>,
      public ObservableTemplates::IArgAcceptable,
      public ILocalizationParams {
 public:
  static void Describe(TypeBuilder<LocalizationParameterSet>& type);

  /// Empty for any other parameter.
  std::optional<std::string> GetParameterValue(std::string_view name) const override {
    return name == paramName ? param : "";
  }
  /// Takes the format of floats, or else that of integers.
  void AcceptArg(const ObservableTemplates::Boxed& arg) override;

  std::string paramName = "VALUE";
  std::string param;

 private:
  void Show(const std::string& value) override;
  void Show(const int& value) override;
  void Show(const float& value) override;

  std::string _intFormat;
  std::string _floatFormat;
};

}  // namespace Ovanta::UI
