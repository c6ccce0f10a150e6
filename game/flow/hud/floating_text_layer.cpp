#include "game/flow/hud/floating_text_layer.h"

#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/canvas.h"
#include "game/core/util/position_converter.h"
#include "toolkit/pool/asset_factory.h"

namespace Ovanta::UI {
namespace {

using Views = ObjectPool::AssetFactory<FloatingTextView>;

constexpr float kFadeSeconds = 0.25F;

Rect Union(const Rect& a, const Rect& b) {
  return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

/// Where a panel shows this frame: its own rectangle and whatever it holds, such as the rows of a
/// list that grew past it, laid out as they will be drawn.
Rect ShownRectOf(const RectTransform& panel) {
  ArrangeNow(panel.GetTransform());
  Rect shown = ScreenRectOf(panel);
  for (const Ref<Graphic>& graphic : panel.GetSceneObject().GetComponentsInChildren<Graphic>()) {
    if (graphic->Enabled()) shown = Union(shown, ScreenRectOf(graphic->GetRectTransform()));
  }
  return shown;
}

Rect WindowRect() { return Rect::FromCorners({}, Vector2(Screen::Instance().Size())); }

/// Whole inside the window, allowing for the rounding of a placement in canvas units.
bool IsWhollyInside(const Rect& rect, const Rect& window) {
  constexpr float kRounding = 0.01F;
  return Rect{window.x - kRounding, window.y - kRounding, window.width + (2 * kRounding),
              window.height + (2 * kRounding)}
      .Encloses(rect);
}

}  // namespace

void FloatingTextView::Describe(TypeBuilder<FloatingTextView>& type) {
  type.Base<Component>()
      .Attribute(AssetManagement::AssetPathAttribute("UI/Prefabs/Components/FloatingTextView"))
      .Field("text", &FloatingTextView::text)
      .Field("token", &FloatingTextView::token)
      .Field("genToken", &FloatingTextView::genToken)
      .Field("group", &FloatingTextView::group);
}

void FloatingTextView::SetWhole(bool whole) {
  if (!_cutWidth) _cutWidth = text->maxWidth;
  text->maxWidth = whole ? 0 : *_cutWidth;
}

Rect FloatingTextView::ScreenRect() const {
  Rect rect = ScreenRectOf(text->GetRectTransform());
  if (genToken->Visible()) rect = Union(rect, ScreenRectOf(genToken->target->GetRectTransform()));
  if (EnableToken()) rect = Union(rect, ScreenRectOf(token->GetRectTransform()));
  return rect;
}

void FloatingTextView::FadeTo(float alpha) {
  // A new label takes its place at once, so that it never shows for a moment where it must not.
  if (std::exchange(_isNew, false)) {
    group->alpha = alpha;
    return;
  }
  const float step = Time::DeltaTime() / kFadeSeconds;
  group->alpha = std::clamp(alpha, group->alpha - step, group->alpha + step);
}

void FloatingTextView::Hide() {
  group->alpha = 0;
  _isNew = false;
}

void FloatingTextView::OnCollect() {
  SetContent("");
  SetPosition({});
  _isNew = true;
}

void FloatingTextLayer::Describe(TypeBuilder<FloatingTextLayer>& type) {
  type.Base<Component>()
      .Field("container", &FloatingTextLayer::container)
      .Field("defaultTextColor", &FloatingTextLayer::defaultTextColor)
      .Field("covers", &FloatingTextLayer::covers);
}

void FloatingTextLayer::Register(Provider provider, std::function<std::string()> nameGetter,
                                 std::function<Color()> colorGetter,
                                 std::function<bool()> tokenEnableGetter,
                                 std::function<int()> generationGetter) {
  const Ref<FloatingTextView> view = Views::Spawn();
  view->GetTransform().SetParent(container, false);
  view->group->alpha = 0;
  _entries.push_back({std::move(provider), std::move(nameGetter), std::move(colorGetter),
                      std::move(tokenEnableGetter), std::move(generationGetter), view});
  UpdateEntry(_entries.back());
}

void FloatingTextLayer::UnRegister(const Provider& provider) {
  const auto entry = std::ranges::find(_entries, provider, &ActorNameEntry::worldPositionProvider);
  if (entry == _entries.end()) return;
  Views::Despawn(*entry->view);
  _entries.erase(entry);
}

void FloatingTextLayer::OnLateUpdate() {
  for (const ActorNameEntry& entry : _entries) UpdateEntry(entry);
  GiveWay();
}

void FloatingTextLayer::GiveWay() {
  // The followed creature's label first, and drawn above the others.
  std::vector<Ref<FloatingTextView>> views;
  for (const bool followed : {true, false}) {
    for (const ActorNameEntry& entry : _entries) {
      if (entry.view->EnableToken() == followed) views.push_back(entry.view);
    }
  }
  std::vector<Rect> panels;
  for (const Ref<RectTransform>& cover : covers) {
    if (cover->GetSceneObject().ActiveInHierarchy()) panels.push_back(ShownRectOf(*cover));
  }
  const Rect window = WindowRect();
  // A label over the followed one goes out, so that the followed name always reads, and so does one
  // that crowds an earlier one: even faint, two names over each other read as neither.
  std::vector<Rect> shown;
  std::vector<Rect> followedShown;
  for (const Ref<FloatingTextView>& view : views) {
    const bool isFollowed = view->EnableToken();
    if (isFollowed) view->GetTransform().SetSiblingIndex(container->ChildCount());
    const Rect rect = view->ScreenRect();
    const auto overlaps = [&](const Rect& other) { return rect.Overlaps(other); };
    // A label that the window would cut or that a panel would cover goes at once, not by a fade,
    // since a fading label is still seen.
    if (!IsWhollyInside(rect, window) || std::ranges::any_of(panels, overlaps)) {
      view->Hide();
      continue;
    }
    const bool isOverFollowed = !isFollowed && std::ranges::any_of(followedShown, overlaps);
    const bool isCrowded = std::ranges::any_of(shown, overlaps);
    view->FadeTo(isOverFollowed || isCrowded ? 0 : 1);
    if (isCrowded) continue;
    shown.push_back(rect);
    if (isFollowed) followedShown.push_back(rect);
  }
}

void FloatingTextLayer::UpdateEntry(const ActorNameEntry& entry) const {
  FloatingTextView& view = *entry.view;
  view.SetContent(entry.nameGetter ? entry.nameGetter() : "");
  view.SetColor(entry.colorGetter ? entry.colorGetter() : defaultTextColor);
  view.SetEnableToken(entry.tokenEnableGetter && entry.tokenEnableGetter());
  view.SetWhole(view.EnableToken());
  const int generation = entry.generationGetter ? entry.generationGetter() : 0;
  view.genToken->SetVisible(generation != 0);
  if (generation != 0) view.SetGeneration(std::to_string(generation));

  // The area is measured each time, since the window may have been resized.
  const Rect window = WindowRect();
  const Vector2 unitsPerPixel = _area->GetRect().Size() / window.Size();
  const Vector3 point = Util::PositionConverter::GetScreenPoint(*entry.worldPositionProvider);
  view.SetPosition(point * Vector3(unitsPerPixel, 1));
  // A creature at the window's edge, or a little past it, keeps its whole name inside the window,
  // moved in by at most the label's own size so that it still touches the creature. One further
  // out keeps its label beside it, out of sight.
  ArrangeNow(view.GetTransform());
  const Rect rect = view.ScreenRect();
  const Vector2 shift = ClampInside(rect, window).Min() - rect.Min();
  if (glm::any(glm::greaterThan(glm::abs(shift), rect.Size()))) return;
  view.SetPosition((point + Vector3(shift, 0)) * Vector3(unitsPerPixel, 1));
}

}  // namespace Ovanta::UI
