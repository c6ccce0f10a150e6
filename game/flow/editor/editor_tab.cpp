/*
 * Keeps a bar of tabs in step with the editor's mode. A click on an unselected tab calls back into
 * the bar, which updates all tabs before it raises the mode event, so a listener that asks for the
 * current tab gets the new one.
 */
#include "game/flow/editor/editor_tab.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"
#include "toolkit/extensions/core_ext.h"

namespace Ovanta::UI::BiologyEdit {

void TabItem::Describe(TypeBuilder<TabItem>& type) {
  type.Base<Component>()
      .Field("type", &TabItem::type)
      .Field("image", &TabItem::image)
      .Field("selectSprite", &TabItem::selectSprite)
      .Field("unSelectSprite", &TabItem::unSelectSprite)
      .Handler("OnClick", &TabItem::OnClick);
}

void TabItem::Select(bool isSelected) {
  // An unchanged state leaves the image alone, so a tab that starts unselected keeps the sprite of
  // its template.
  if (std::exchange(_isSelect, isSelected) == isSelected) return;
  image->overrideSprite = isSelected ? selectSprite : unSelectSprite;
}

void TabItem::OnClick() {
  if (!_isSelect) onSelect(*this);
}

void EditorTab::Describe(TypeBuilder<EditorTab>& type) {
  type.Base<Component>()
      .Field("tabs", &EditorTab::tabs)
      .Field("onModeChange", &EditorTab::onModeChange);
}

Ref<TabItem> EditorTab::Current() const {
  // Null while no tab is selected.
  return CoreExtensions::CoreExt::TryFindItem(tabs, &TabItem::IsSelect).value_or(nullptr);
}

void EditorTab::OnTabSelect(TabItem& item) {
  for (const Ref<TabItem>& tab : tabs) tab->Select(tab == &item);
  onModeChange(item.type);
}

void EditorTab::OnWake() {
  if (tabs.empty()) tabs = GetSceneObject().GetComponentsInChildren<TabItem>();
  for (const Ref<TabItem>& tab : tabs) {
    tab->onSelect = {this, &EditorTab::OnTabSelect};
    tab->Select(tab->type == EditMode::BiologyEditorMode::Attach);
  }
}

}  // namespace Ovanta::UI::BiologyEdit
