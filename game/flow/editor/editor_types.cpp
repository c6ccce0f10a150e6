/*
 * Registers the component types of the body editor, its panel and its palettes in one call.
 */
#include "game/flow/editor/editor_types.h"

#include "game/body/editor/handle_mesh.h"
#include "game/flow/editor/diet_label.h"
#include "game/flow/editor/editor_panel.h"
#include "game/flow/editor/editor_tab.h"
#include "game/flow/editor/palettes.h"
#include "game/flow/editor/part_catalogue.h"

namespace Ovanta::UI::BiologyEdit {

void RegisterEditorTypes() {
  RegisterTypes<BiologyEditor, Body::BodyScaleHandle, Body::BodyScaleHandleGroup,
                Body::HandleMesh>();
  RegisterTypes<EditorPanel, EditorPanelDna, UiAttachItemView, UiAttachItemFollowingView>();
  // Palette is not listed, since it is abstract and only its two panels can be made. A new
  // component for the editor's templates needs a place in these lists.
  RegisterTypes<ColorPanel, ColorPalletItem, PatternPanel, PatternItem, EditorTab, TabItem,
                DietLabel>();
}

}  // namespace Ovanta::UI::BiologyEdit
