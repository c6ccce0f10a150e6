/// Gives a text the font that the current language names.
#pragma once

#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Ovanta::UI {

class FontLocalize final : public Component {
 public:
  static void Describe(TypeBuilder<FontLocalize>& type);

  /// Takes the text beside it.
  void Reset();

  Ref<Text> target;
  /// Its translation is the font's resource path.
  std::string termName = "Font";

 private:
  void OnEnable() override;
  void OnDisable() override { _subscription.Dispose(); }
  void Apply();

  ScopedDisposable _subscription;
};

}  // namespace Ovanta::UI
