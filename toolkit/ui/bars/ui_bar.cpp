#include "toolkit/ui/bars/ui_bar.h"

#include "engine/reflect/type_builder.h"
#include "engine/tween/tween.h"

namespace BrumelToolkit::UI::Bar {

void UiBar::Describe(TypeBuilder<UiBar>& type) {
  type.Base<UiViewBase>()
      .Field("key", &UiBar::key)
      .Field("moveDuration", &UiBar::moveDuration)
      .Field("hideAnchoredPosition", &UiBar::hideAnchoredPosition)
      .Field("showAnchoredPosition", &UiBar::showAnchoredPosition)
      .Field("flyingObjectTarget", &UiBar::flyingObjectTarget);
}

Task<> UiBar::Show(CancellationToken ct) {
  return SlideTo(showAnchoredPosition, Ease::OutBack, ct);
}

Task<> UiBar::Hide(CancellationToken ct) { return SlideTo(hideAnchoredPosition, Ease::InBack, ct); }

Task<> UiBar::SlideTo(Vector2 position, Ease ease, CancellationToken ct) {
  const Ref<RectTransform> rect = GetRectTransform();
  KillTweens(rect);
  return TweenAnchoredPosition(*rect, position, moveDuration).SetEase(ease).Wait(std::move(ct));
}

void UiBarGroup::Describe(TypeBuilder<UiBarGroup>& type) {
  type.Base<UiViewBase>().Field("key", &UiBarGroup::key).Field("bars", &UiBarGroup::bars);
}

Ref<IBarView> UiBarGroup::Find(std::string_view barKey) const {
  for (const Ref<UiBar>& bar : bars) {
    if (bar->key == barKey) return bar;
  }
  return nullptr;
}

void UiBarGroup::SetToShow() {
  for (const Ref<UiBar>& bar : bars) bar->SetToShow();
}

void UiBarGroup::SetToHide() {
  for (const Ref<UiBar>& bar : bars) bar->SetToHide();
}

Task<> UiBarGroup::Show(std::string_view barKey, CancellationToken ct) {
  const Ref<IBarView> bar = Find(barKey);
  return bar ? bar->Show(std::move(ct)) : Task<>();
}

Task<> UiBarGroup::Hide(std::string_view barKey, CancellationToken ct) {
  const Ref<IBarView> bar = Find(barKey);
  return bar ? bar->Hide(std::move(ct)) : Task<>();
}

Task<> UiBarGroup::SlideAll(Task<> (UiBar::*slide)(CancellationToken),
                            const CancellationToken& ct) {
  std::vector<Task<>> slides;
  for (const Ref<UiBar>& bar : bars) slides.push_back(std::invoke(slide, *bar, ct));
  return WhenAll(std::move(slides));
}

}  // namespace BrumelToolkit::UI::Bar
