/// Keeps a text widget in the player's language.
#pragma once

#include <map>

#include "engine/localization/localization.h"
#include "engine/scene/component.h"

namespace Engine {

/// Writes the translation of its term into the `Text` on its object, with the parameters that the
/// `ILocalizationParams` components there supply. Without a term it leaves the text alone.
class Localize final : public Component {
 public:
  static void Describe(TypeBuilder<Localize>& type);

  const std::string& Term() const { return term; }
  void SetTerm(std::string value);
  /// Writes the text now. It does so by itself when enabled, and when the language changes.
  void Refresh();

 private:
  void OnEnable() override;
  void OnDisable() override { _languageChanges.Dispose(); }

  std::string term;
  ScopedDisposable _languageChanges;
};

/// Parameters for the `Localize` on its object, set by code.
class LocalizationParams final : public Component, public ILocalizationParams {
 public:
  /// With `isTerm`, the value is translated in its turn, if it has a translation.
  void SetParameterValue(const std::string& name, std::string value, bool isTerm = false);
  std::optional<std::string> GetParameterValue(std::string_view name) const override;

 private:
  struct Parameter {
    std::string value;
    bool isTerm = false;
  };

  std::map<std::string, Parameter, std::less<>> _parameters;
};

}  // namespace Engine
