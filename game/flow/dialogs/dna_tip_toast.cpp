/*
 * Opens a toast for a number, lets it float up and closes it by a timer. The screen and world
 * variants convert their point and end in `ShowAtCanvasPosition`, which hands everything over as
 * the `InitArg`. `Initialize` sets the text before the position, since keeping the label within an
 * area takes its laid-out size. That step also settles `_rise`, which `OnOpen` reads, so it has to
 * come first.
 */
#include "game/flow/dialogs/dna_tip_toast.h"

#include <fmt/core.h>

#include "engine/core/streams.h"
#include "engine/reflect/type_builder.h"
#include "engine/tween/tween.h"
#include "game/core/game.h"
#include "toolkit/ui/views/canvas_root.h"

namespace Ovanta::UI {
namespace {

constexpr Color kGain{0, 1, 0, 1};
constexpr Color kLoss{1, 0, 0, 1};

}  // namespace

void DnaTipToast::Describe(TypeBuilder<DnaTipToast>& type) {
  type.Base<UiViewBase>()
      .Attribute(AssetPathAttribute("UI/Prefabs/Components/DnaTipToast"))
      .Field("labelTransform", &DnaTipToast::labelTransform)
      .Field("label", &DnaTipToast::label)
      .Field("floatingHeight", &DnaTipToast::floatingHeight)
      .Field("floatingDuration", &DnaTipToast::floatingDuration)
      .Field("fadeDuration", &DnaTipToast::fadeDuration)
      .Field("delayDuration", &DnaTipToast::delayDuration);
}

void DnaTipToast::ShowAtCanvasPosition(Vector2 canvasPosition, int number,
                                       std::optional<Rect> within) {
  OverlayGroup()->Open<DnaTipToast, InitArg>(InitArg{canvasPosition, number, within}).Forget();
}

void DnaTipToast::ShowAtScreenPosition(Vector2 screenPosition, int number,
                                       std::optional<Rect> screenArea) {
  const auto toCanvas = [](Vector2 point) {
    return Vector2(Game::UI()->ScreenToCanvasPoint(RenderMode::ScreenSpaceOverlay, point));
  };
  std::optional<Rect> within;
  // The area must be in the same units as the point, so both its corners go through the same
  // conversion.
  if (screenArea)
    within = Rect::FromCorners(toCanvas(screenArea->Min()), toCanvas(screenArea->Max()));
  ShowAtCanvasPosition(toCanvas(screenPosition), number, within);
}

void DnaTipToast::ShowAtWorldPosition(Vector3 worldPosition, int number) {
  ShowAtCanvasPosition(
      Game::UI()->WorldToCanvasPoint(RenderMode::ScreenSpaceOverlay, worldPosition), number);
}

void DnaTipToast::Initialize(InitArg arg) {
  SetNumber(arg.number);
  SetCanvasPosition(arg.within ? KeptWithin(arg.canvasPosition, *arg.within) : arg.canvasPosition);
}

Vector2 DnaTipToast::KeptWithin(Vector2 position, const Rect& area) {
  // Its size is known once its text and row are laid out, which would otherwise wait for the draw.
  label->Arrange();
  for (const auto& element : labelTransform->GetSceneObject().GetComponents<UiElement>()) {
    element->Arrange();
  }
  const Vector2 half = labelTransform->GetRect().Size() / 2.0F;
  // The position is taken as the label's centre. The room left above then limits the rise: with
  // the area's top at 300, the label's top at 280 and a `floatingHeight` of 50, it rises 20; from
  // 200 it rises the full 50. `floatingHeight` must not be negative, as `std::clamp` needs its
  // bounds in order.
  const Rect kept = ClampInside(Rect::FromCorners(position - half, position + half), area);
  // It rises only as far as the area lets it.
  _rise = std::clamp(area.Max().y - kept.Max().y, 0.0F, floatingHeight);
  return kept.Center();
}

DnaTipToast& DnaTipToast::Add(int number) {
  return SetContent(fmt::format("+{0}", number)).SetColor(kGain);
}

DnaTipToast& DnaTipToast::Sub(int number) {
  // The format writes the minus itself, so 5 and -5 both become "-5". A zero from `SetNumber` goes
  // to `Add` and reads "+0".
  return SetContent(fmt::format("{0}", number < 0 ? number : -number)).SetColor(kLoss);
}

DnaTipToast& DnaTipToast::SetContent(std::string text) {
  label->text = std::move(text);
  return *this;
}

DnaTipToast& DnaTipToast::SetCanvasPosition(Vector2 position) {
  labelTransform->SetAnchoredPosition(position);
  return *this;
}

DnaTipToast& DnaTipToast::SetColor(Color color) {
  label->color = color;
  return *this;
}

void DnaTipToast::OnStart() {
  // Durations of 0.5 and 1 close it 1.5 s after its start. `floatingDuration` has no part in this,
  // so a longer float is not waited for.
  DisposeOnDestroy(Timer(fadeDuration + delayDuration, {this, &DnaTipToast::OnBtnCloseClick}));
}

Task<> DnaTipToast::OnOpen(CancellationToken ct) {
  // Counted from where `Initialize` put the label; `_rise` is empty when no area was given, and
  // the full height applies.
  const Vector3 top = labelTransform->LocalPosition() + kUp * _rise.value_or(floatingHeight);
  // The float runs beside the fade and is not awaited, so opening is done after `fadeDuration`
  // even if the label still rises. Both get the same token.
  TweenLocalPosition(*labelTransform, top, floatingDuration).Wait(ct).Forget();
  return FadeLabel(1, ct);
}

Task<> DnaTipToast::FadeLabel(float alpha, CancellationToken ct) {
  // Only the alpha is tweened, so the red, green and blue from `SetColor` stay as they are.
  const auto get = [](const Text& text) { return text.color.a; };
  const auto set = [](Text& text, float value) { text.color.a = value; };
  return TweenProperty(*label, get, set, alpha, fadeDuration).Wait(std::move(ct));
}

}  // namespace Ovanta::UI
