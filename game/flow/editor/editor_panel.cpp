/*
 * Ties a body editor to its screen. Each property change refills the bound model, and an interval
 * recomputes the budget in between, because the total can move while the body stays the same. Both
 * paths end in DynamicUpdateDna, which works from the DNA use and size gear that the last refresh
 * kept. The buttons act on the editor, and their results come back through the subscription.
 */
#include "game/flow/editor/editor_panel.h"

#include "engine/core/streams.h"
#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"
#include "game/core/config/client_config.h"
#include "game/core/game.h"
#include "game/core/numbers/narrow.h"
#include "game/core/text/localize_util.h"
#include "game/flow/dialogs/dna_tip_toast.h"
#include "game/flow/editor/part_catalogue.h"
#include "game/net/cache/client_cache.h"

namespace Ovanta::UI::BiologyEdit {

void EditorPanelModel::Describe(TypeBuilder<EditorPanelModel>& type) {
  type.Base<ObservableTemplate>()
      .RuntimeField("mode", &EditorPanelModel::mode)
      .RuntimeField("dna", &EditorPanelModel::dna)
      .RuntimeField("dnaUsed", &EditorPanelModel::dnaUsed)
      .RuntimeField("diet", &EditorPanelModel::diet)
      .RuntimeField("attack", &EditorPanelModel::attack)
      .RuntimeField("speed", &EditorPanelModel::speed)
      .RuntimeField("vision", &EditorPanelModel::vision)
      .RuntimeField("defence", &EditorPanelModel::defence)
      .RuntimeField("health", &EditorPanelModel::health)
      .RuntimeField("bodySize", &EditorPanelModel::bodySize)
      .RuntimeField("changeBodySizePrice", &EditorPanelModel::changeBodySizePrice)
      .RuntimeField("isAllowAddSize", &EditorPanelModel::isAllowAddSize)
      .RuntimeField("isAllowSubSize", &EditorPanelModel::isAllowSubSize)
      .RuntimeField("isAllowChangeSize", &EditorPanelModel::isAllowChangeSize);
}

void EditorPanel::Describe(TypeBuilder<EditorPanel>& type) {
  type.Base<UiViewBase>()
      .Attribute(AssetPathAttribute("UI/Prefabs/EditorPanel"))
      .Field("animator", &EditorPanel::animator)
      .Field("edge", &EditorPanel::edge)
      .Field("attachItemViews", &EditorPanel::attachItemViews)
      .Field("plate", &EditorPanel::plate)
      .Field("room", &EditorPanel::room)
      .Field("confirmLabel", &EditorPanel::confirmLabel)
      .Handler("OnConfirmButtonClick", &EditorPanel::OnConfirmButtonClick)
      .Handler("OnCancelButtonClick", &EditorPanel::OnCancelButtonClick)
      .Handler("OnAddSizeButtonClick", &EditorPanel::OnAddSizeButtonClick)
      .Handler("OnSubSizeButtonClick", &EditorPanel::OnSubSizeButtonClick)
      .Handler("OnHelpButtonClick", &EditorPanel::OnHelpButtonClick)
      .Handler("OnModeChange", &EditorPanel::OnModeChange);
}

void EditorPanel::Initialize(Ref<BiologyEditor> arg) {
  // The model has to be bound first, as RefreshView writes to it.
  DynamicBindStructure(CreateTemplate(), Reflected::Of(*this));
  _editor = std::move(arg);
  // Fetched before the first refresh, which reads the price of a gear and the size limits from it.
  _config = (*Game::Config())[_editor->GameMode()]->gameConfig;
  // A species joins its season when its first design is confirmed; later ones change it in play.
  if (Game::Cache()->joinInfo) Util::LocalizeUtil::SetTerm(*confirmLabel, "edit_evolve");
  // This and the interval end with the panel's close, so neither calls a closed panel.
  DisposeOnClose(_editor->OnPropertyChanged.Subscribe({this, &EditorPanel::RefreshView}));
  DisposeOnClose(Interval(1, {this, &EditorPanel::DynamicUpdateDna}));
  // The items reach the editor through the panel, so _editor must be set by now.
  for (const auto& item : attachItemViews) item->Init(this);
  // Fills the screen at once, without waiting for a first change.
  RefreshView(_editor->PropertyData());
}

void EditorPanel::RefreshView(const GamePlay::PropertyTemplate& model) {
  // Kept for the interval, which gets no property template to read them from.
  _dnaUsed = model.dnaUsed.Value();
  _sizeGear = model.sizeGear.Value();

  ViewModel& shown = Model();
  shown.dnaUsed.SetValue(_dnaUsed);
  shown.diet.SetEnumValue(model.diet.Value());
  shown.attack.SetValue(model.attack.Value());
  shown.speed.SetValue(model.speed.Value());
  shown.vision.SetValue(model.vision.Value());
  shown.defence.SetValue(model.defence.Value());
  shown.health.SetValue(model.hp.Value());
  shown.bodySize.SetValue(model.size);
  shown.changeBodySizePrice.SetValue(_config->size.gearPrice);
  DynamicUpdateDna();
}

void EditorPanel::DynamicUpdateDna() {
  // The editor ends a moment before its panel.
  if (!_editor) return;
  const int total = _editor->DnaTotal();
  // Widened so that the subtraction cannot overflow. The result may be negative: a total of 100
  // with 130 used leaves -30.
  const int left = Config::Narrow(std::int64_t{total} - _dnaUsed);
  Model().dna.SetValue({left, total});
  // Growing needs both a gear below the maximum and its price; shrinking needs only a gear above
  // the minimum. At a price of 20, growing is allowed with 20 left and refused with 19.
  SetAllowSize(_sizeGear < _config->size.maxSizeGear && left >= _config->size.gearPrice,
               _sizeGear > _config->size.minSizeGear);
  // Locks and prices of the parts hang on the same budget, so they are repainted in the same step.
  for (const auto& item : attachItemViews) item->RefreshUi();
}

void EditorPanel::TipDnaNotEnough() { animator->SetTrigger("dnaNotEnough"); }

void EditorPanel::OnHelpButtonClick() {
  OverlayGroup()->Open(GenericUIPath::EditPanelHelperPage).Forget();
}

void EditorPanel::OnModeChange(BiologyEditorMode mode) {
  Model().mode.SetEnumValue(mode);
  Selection::Select(nullptr);
}

void EditorPanel::OnLateUpdate() {
  // In every frame, since the plate moves when the window is resized.
  if (!_editor) return;
  // Corners 0 and 2 lie opposite each other, so their difference is the width and height of the
  // room.
  const std::array<Vector3, 4> corners = room->WorldCorners();
  _editor->PlaceBody(GetPlatePosition(), Vector2(corners[2] - corners[0]));
}

void EditorPanel::OnDestroy() {
  // The tips belong to the overlay and would outlast the panel. While the game quits, the overlay
  // is left alone.
  if (!Game::IsQuit()) OverlayGroup()->CloseAll<DnaTipToast>().Forget();
}

void EditorPanel::ChangeSize(int gears) {
  // A second click can land before the button has heard that the first one reached a limit.
  const int before = _editor->Body()->SizeGear();
  _editor->AddSize(gears);
  // Counts the gears that really changed, not those asked for, so a click at a limit gives 0 and
  // shows no tip.
  const int changed = _editor->Body()->SizeGear() - before;
  if (changed == 0) return;
  // The sign is turned round to show the effect on the budget: at a price of 20, one gear more
  // shows -20 and one gear less shows 20.
  DnaTipToast::ShowAtScreenPosition(
      Input::Instance().MousePosition(),
      Config::Narrow(std::int64_t{-changed} * _config->size.gearPrice));
}

void EditorPanel::SetAllowSize(bool add, bool sub) {
  Model().isAllowAddSize.SetValue(add);
  Model().isAllowSubSize.SetValue(sub);
  Model().isAllowChangeSize.SetValue(add || sub);
}

void EditorPanelDna::Describe(TypeBuilder<EditorPanelDna>& type) {
  type.Base<UiViewBase>()
      .Attribute(AssetPathAttribute("UI/Prefabs/EditorPanelDna"))
      .Field("label", &EditorPanelDna::label);
}

void EditorPanelDna::Initialize(int arg) { label->text = std::to_string(arg); }

}  // namespace Ovanta::UI::BiologyEdit
