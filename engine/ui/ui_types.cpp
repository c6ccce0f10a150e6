/*
 * Registers the UI's types in three groups: the font, canvas and basic components, then the
 * layouts, then the controls. LayoutGroup and LineLayout are not listed themselves; only the
 * layouts built on them are.
 */
#include "engine/ui/ui_types.h"

#include "engine/font/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/pointer_relay.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"

namespace Engine {

void RegisterUiTypes() {
  RegisterTypes<Font, Canvas, CanvasGroup, RectMask, Graphic, Image, Text, PointerRelay>();
  RegisterTypes<RowLayout, ColumnLayout, GridLayout>();
  RegisterTypes<Selectable, Button, Toggle, ToggleGroup, Slider, Dropdown, InputField>();
}

}  // namespace Engine
