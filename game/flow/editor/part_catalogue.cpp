/*
 * Lets the player drag parts from the editor's list to the body. An item reads its price and
 * unlock threshold once from the mode's parts table, and is repainted at each budget update of the
 * panel. A press either tells why the part cannot be had or makes an icon that follows the
 * pointer. Once that icon passes below the panel's edge, it gives way to a real part made by the
 * editor.
 */
#include "game/flow/editor/part_catalogue.h"

#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "game/core/config/client_config.h"
#include "game/core/game.h"
#include "game/core/text/localize_content.h"
#include "game/flow/dialogs/dna_tip_toast.h"
#include "game/flow/editor/editor_panel.h"
#include "toolkit/ui/views/canvas_root.h"

namespace Ovanta::UI::BiologyEdit {

using Ovanta::Util::LocalizeContent;

namespace {

constexpr std::string_view kGrazingMouth = "zui1";
/// The opacity left to the price of a part that cannot be had, and to a dear part's icon and price.
constexpr float kLockedPriceAlpha = 0.35F;
constexpr float kDearAlpha = 0.5F;

void ShowTip(std::string text) {
  const Ref<UiGroup> overlay = OverlayGroup();
  // The middle of the overlay, lowered by 200: a size of 1920 by 1080 gives (960, 340).
  const Vector2 place = overlay->GetRectTransform()->GetRect().Size() / 2.0F - Vector2(0, 200);
  // Text and place are captured by value, since the opening is not awaited and may outlast this
  // call.
  overlay
      ->Open<DnaTipToast>([=](DnaTipToast& tip) { tip.SetContent(text).SetCanvasPosition(place); })
      .Forget();
}

bool PointerWasReleased() {
  const Input& input = Input::Instance();
  // Of several fingers only the first one in the list counts.
  return input.MouseWentUp() ||
         (!input.Touches().empty() && input.Touches().front().phase == TouchPhase::Ended);
}

}  // namespace

void UiAttachItemView::Describe(TypeBuilder<UiAttachItemView>& type) {
  type.Base<Component>()
      .Field("attach", &UiAttachItemView::attach)
      .Field("icon", &UiAttachItemView::icon)
      .Field("priceLabel", &UiAttachItemView::priceLabel)
      .Field("lockedColorMat", &UiAttachItemView::lockedColorMat);
}

void UiAttachItemView::Init(Ref<EditorPanel> panel) {
  // An item without a part name never gets a panel, so its refreshes and presses return early.
  if (attach.empty()) return;
  const auto* row =
      (*Game::Config())[panel->Editor()->GameMode()]->gameConfig->attaches.Find(attach);
  if (row == nullptr) throw std::out_of_range("The parts table has no \"" + attach + "\"");
  _panel = std::move(panel);
  _animator = GetComponent<Animator>();
  _price = row->price;
  _unlockDna = row->unlockDNA;
  icon->sprite = Resources::Load<Sprite>("UI/Textures/AttachIcon/" + attach);
  priceLabel->text = _price == 0 ? LocalizeContent("edit_free").ToString() : std::to_string(_price);
  // RefreshUi multiplies this kept colour and not the label's present one, which would fade
  // further at each refresh. An alpha of 0.8 gives a dear part 0.4 every time.
  _priceColor = priceLabel->color;
  RefreshUi();
}

void UiAttachItemView::RefreshUi() {
  if (!_panel) return;
  const bool unavailable = IsLocked() || IsUseless();
  SetLocked(unavailable);
  // Being unavailable outweighs the price: a part that is both locked and dear gets 0.35, not 0.5.
  const float alpha = unavailable ? kLockedPriceAlpha : IsAffordable() ? 1 : kDearAlpha;
  if (!unavailable) icon->color = {1, 1, 1, alpha};
  priceLabel->color = _priceColor.WithAlpha(_priceColor.a * alpha);
}

void UiAttachItemView::OnPointerDown(const PointerEvent&) {
  if (!_panel || !_panel->Editor()) return;
  // The order picks the message when several reasons hold: a useless part says so even if it is
  // locked too.
  if (IsUseless()) {
    ShowTip(LocalizeContent("tips_battle_mouth"));
  } else if (IsLocked()) {
    ShowTip(LocalizeContent("tips_dna_not_enough").SetValue(_unlockDna));
  } else if (!IsAffordable()) {
    _panel->TipDnaNotEnough();
  } else {
    StartDrag();
  }
}

// Compared with the whole budget and not with what is left, so DNA spent on other parts does not
// lock this one.
bool UiAttachItemView::IsLocked() const { return _panel->Editor()->DnaTotal() < _unlockDna; }

bool UiAttachItemView::IsUseless() const {
  return attach == kGrazingMouth && _panel->Editor()->GameMode() == GameMode::Battle;
}

bool UiAttachItemView::IsAffordable() const {
  const BiologyEditor& editor = *_panel->Editor();
  // Widened against overflow. The exact price is enough: with 70 of 100 used, a part for 30 can be
  // had and one for 31 cannot.
  return std::int64_t{editor.DnaTotal()} - editor.PropertyData().dnaUsed.Value() >= _price;
}

void UiAttachItemView::SetSelected(bool selected) const {
  if (_animator) _animator->SetBool("Selected", selected);
}

void UiAttachItemView::StartDrag() const {
  SetSelected(false);
  const auto dragged = AssetManagement::Asset::Instantiate<UiAttachItemFollowingView>();
  dragged->GetTransform().SetParent(OverlayGroup()->GetTransform(), /*keepWorldPose=*/false);
  // Without a panel, the copy would destroy itself in its first update.
  dragged->Init(_panel);
  dragged->attachName = attach;
  dragged->icon->sprite = icon->sprite;
  // The size is taken from the sprite, so the sprite has to be set first.
  dragged->icon->SetNativeSize();
}

void UiAttachItemFollowingView::Describe(TypeBuilder<UiAttachItemFollowingView>& type) {
  type.Base<Component>()
      .Attribute(AssetPathAttribute("UI/Prefabs/UiAttachItemFollowingView"))
      .Field("icon", &UiAttachItemFollowingView::icon)
      .Field("attachName", &UiAttachItemFollowingView::attachName);
}

void UiAttachItemFollowingView::Init(Ref<EditorPanel> panel) {
  _panel = std::move(panel);
  // Read once, so the edge stays where it was when the drag began.
  _edge = _panel->Edge();
}

void UiAttachItemFollowingView::FollowMouse() {
  GetComponent<RectTransform>()->SetAnchoredPosition(
      CanvasRoot::ScreenToCanvasPoint(*_canvas, Input::Instance().MousePosition()));
}

bool UiAttachItemFollowingView::IsOutOfUi() const {
  return GetComponent<RectTransform>()->AnchoredPosition().y < _edge;
}

void UiAttachItemFollowingView::OnStart() {
  _canvas = Canvas::RootOf(GetTransform());
  FollowMouse();
}

void UiAttachItemFollowingView::OnUpdate() {
  // Tested before the move, so letting go in the very frame that would cross the edge makes no
  // part.
  if (PointerWasReleased() || !_panel || !_panel->Editor()) return Destroy(GetSceneObject());
  FollowMouse();
  if (!IsOutOfUi()) return;
  // The object must stay usable until this call returns, as _panel and attachName are still read
  // below.
  Destroy(GetSceneObject());
  _panel->Editor()->CreateNewAttach(attachName);
}

}  // namespace Ovanta::UI::BiologyEdit
