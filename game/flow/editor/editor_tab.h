/// The editor's tab bar.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "game/body/editor/edit_change.h"

namespace Ovanta::UI::BiologyEdit {

class TabItem final : public Component {
 public:
  static void Describe(TypeBuilder<TabItem>& type);

  bool IsSelect() const { return _isSelect; }
  void Select(bool isSelected);
  void OnClick();

  EditMode::BiologyEditorMode type = EditMode::BiologyEditorMode::Attach;
  Handler<TabItem&> onSelect;

 private:
  Ref<Image> image;
  std::shared_ptr<Sprite> selectSprite;
  std::shared_ptr<Sprite> unSelectSprite;

  bool _isSelect = false;
};

/// Starts on the parts tab, without raising its event.
class EditorTab final : public Component {
 public:
  using EditorModeChangeEvent = Event<EditMode::BiologyEditorMode>;

  static void Describe(TypeBuilder<EditorTab>& type);

  Ref<TabItem> Current() const;
  void OnTabSelect(TabItem& item);

  EditorModeChangeEvent onModeChange;

 private:
  void OnWake() override;

  /// When it is empty, all that lie below.
  std::vector<Ref<TabItem>> tabs;
};

}  // namespace Ovanta::UI::BiologyEdit
