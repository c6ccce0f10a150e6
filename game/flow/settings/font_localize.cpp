/*
 * Loads the font that the current language names under `termName` into the target text, on
 * enabling and at each language change until it is disabled.
 */
#include "game/flow/settings/font_localize.h"

#include "engine/font/font.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Ovanta::UI {

void FontLocalize::Describe(TypeBuilder<FontLocalize>& type) {
  type.Base<Component>()
      .Field("target", &FontLocalize::target)
      .Field("termName", &FontLocalize::termName);
}

void FontLocalize::Reset() {
  target = GetComponent<Text>();
  Apply();
}

void FontLocalize::OnEnable() {
  _subscription = Localization::OnLanguageChanged().Subscribe({this, &FontLocalize::Apply});
  // Language changes go unheard while this is disabled, so the font is brought up to date here.
  Apply();
}

void FontLocalize::Apply() {
  if (target) target->font = Localization::LoadAsset<Font>(termName);
}

}  // namespace Ovanta::UI
