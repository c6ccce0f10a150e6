/*
 * Registers UiTextBridge and its target, and fills that target when the component is reset.
 */
#include "toolkit/ui/widgets/text_bridge.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace BrumelToolkit::UI::ComponentCompatible {

void UiTextBridge::Describe(TypeBuilder<UiTextBridge>& type) {
  type.Base<TextBridgeBase>().Field("target", &UiTextBridge::target);
}

// An assigned target survives a reset, so the bridge may write to a text on another object.
void UiTextBridge::Reset() {
  if (!target) target = GetComponent<Text>();
}

}  // namespace BrumelToolkit::UI::ComponentCompatible
