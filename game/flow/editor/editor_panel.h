/// The screen of the body editor, and the window that announces a battle's budget.
#pragma once

#include "game/body/editor/biology_editor.h"
#include "game/flow/widgets/game_ui_helper.h"
#include "toolkit/ui/views/bound_view.h"

namespace Engine {
class Text;
}

namespace Ovanta::UI::BiologyEdit {

using EditMode::BiologyEditor;
using EditMode::BiologyEditorMode;

class UiAttachItemView;

struct EditorPanelModel final : ObservableTemplate {
  static void Describe(TypeBuilder<EditorPanelModel>& type);

  ObservableEnum<BiologyEditorMode> mode{BiologyEditorMode::Attach};
  /// What is left, and the whole budget.
  ObservableValue<std::pair<int, int>> dna;
  ObservableValue<int> dnaUsed;
  ObservableEnum<GamePlay::DietType> diet;
  ObservableValue<float> attack;
  ObservableValue<float> speed;
  ObservableValue<float> vision;
  ObservableValue<float> defence;
  ObservableValue<float> health;
  /// Holds the whole property, which knows how it is written.
  ObservableObject<int> bodySize{0};
  ObservableValue<int> changeBodySizePrice;
  ObservableValue<bool> isAllowAddSize;
  ObservableValue<bool> isAllowSubSize;
  /// Either of the two, so that the price is shown only while it can be paid or refunded.
  ObservableValue<bool> isAllowChangeSize;
};

class EditorPanel final : public BoundView<EditorPanelModel>,
                          public IUiViewInitialization<Ref<BiologyEditor>> {
 public:
  using ViewModel = EditorPanelModel;

  static void Describe(TypeBuilder<EditorPanel>& type);

  void Initialize(Ref<BiologyEditor> arg) override;
  void RefreshView(const GamePlay::PropertyTemplate& model);
  /// Catches up with a budget that has changed by itself.
  void DynamicUpdateDna();

  const Ref<BiologyEditor>& Editor() const { return _editor; }
  /// The height on the canvas below which a dragged icon turns into a part.
  float Edge() const { return edge->LocalPosition().y; }
  Vector3 GetPlatePosition() const { return plate->Position(); }
  void TipDnaNotEnough();

  void OnConfirmButtonClick() { _editor->FinishEditBody(true); }
  void OnCancelButtonClick() { _editor->FinishEditBody(false); }
  void OnAddSizeButtonClick() { ChangeSize(1); }
  void OnSubSizeButtonClick() { ChangeSize(-1); }
  void OnHelpButtonClick();
  void OnModeChange(BiologyEditorMode mode);

 private:
  void OnLateUpdate() override;
  void OnDestroy() override;
  /// Shows what the change cost, or gave back; nothing when the size stayed.
  void ChangeSize(int gears);
  void SetAllowSize(bool add, bool sub);

  Ref<Animator> animator;
  Ref<RectTransform> edge;
  std::vector<Ref<UiAttachItemView>> attachItemViews;
  Ref<RectTransform> plate;
  /// What the body may fill: above the size controls, the stats and all below.
  Ref<RectTransform> room;
  /// Says "Evolve" instead when the species is already in a season.
  Ref<Text> confirmLabel;

  Ref<BiologyEditor> _editor;
  std::shared_ptr<const Config::GameConfig> _config;
  int _dnaUsed = 0;
  int _sizeGear = 0;
};

class EditorPanelDna final : public AudibleWindow,
                             public Completable<>,
                             public IUiViewInitialization<int> {
 public:
  static void Describe(TypeBuilder<EditorPanelDna>& type);

  void Initialize(int arg) override;

 private:
  Ref<Text> label;
};

}  // namespace Ovanta::UI::BiologyEdit
