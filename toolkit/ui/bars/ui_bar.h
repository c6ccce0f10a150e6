/// Views that slide in from an edge, alone or in a group. Sliding is apart from opening and
/// closing.
#pragma once

#include "engine/tween/ease.h"
#include "toolkit/ui/views/ui_view_base.h"

namespace BrumelToolkit::UI::Bar {

class IBarView {
 public:
  virtual ~IBarView() = default;

  virtual const std::string& Key() const = 0;
  /// Each ends with the slide.
  virtual Task<> Show(CancellationToken ct = {}) = 0;
  virtual Task<> Hide(CancellationToken ct = {}) = 0;
  /// These place it at once, and do not stop a slide.
  virtual void SetToShow() = 0;
  virtual void SetToHide() = 0;
};

/// Where things fly to on the screen, in world space.
class IFlyingObjectReceiver {
 public:
  virtual ~IFlyingObjectReceiver() = default;
  virtual Vector3 Position() const = 0;
};

class UiBar : public UiViewBase, public IFlyingObjectReceiver, public IBarView {
 public:
  static void Describe(TypeBuilder<UiBar>& type);

  const std::string& Key() const final { return key; }
  Vector3 Position() const override { return flyingObjectTarget->Position(); }
  Task<> Show(CancellationToken ct = {}) override;
  Task<> Hide(CancellationToken ct = {}) override;
  void SetToShow() override { GetRectTransform()->SetAnchoredPosition(showAnchoredPosition); }
  void SetToHide() override { GetRectTransform()->SetAnchoredPosition(hideAnchoredPosition); }

  std::string key;
  float moveDuration = 1;
  Vector2 hideAnchoredPosition;
  Vector2 showAnchoredPosition;
  Ref<RectTransform> flyingObjectTarget;

 private:
  Task<> SlideTo(Vector2 position, Ease ease, CancellationToken ct);
};

class UiBarGroup final : public UiViewBase, public IBarView {
 public:
  static void Describe(TypeBuilder<UiBarGroup>& type);

  const std::string& Key() const override { return key; }

  /// The first bar with that key, or of that class.
  Ref<IBarView> Find(std::string_view barKey) const;
  template <class T>
  Ref<T> Find() const {
    for (const Ref<UiBar>& bar : bars) {
      if (Ref<T> match = bar.As<T>()) return match;
    }
    return nullptr;
  }

  /// All bars together.
  Task<> Show(CancellationToken ct = {}) override { return SlideAll(&UiBar::Show, ct); }
  Task<> Hide(CancellationToken ct = {}) override { return SlideAll(&UiBar::Hide, ct); }
  void SetToShow() override;
  void SetToHide() override;
  /// The first bar with that key, if there is one.
  Task<> Show(std::string_view barKey, CancellationToken ct = {});
  Task<> Hide(std::string_view barKey, CancellationToken ct = {});

  std::string key;
  std::vector<Ref<UiBar>> bars;

 private:
  Task<> SlideAll(Task<> (UiBar::*slide)(CancellationToken), const CancellationToken& ct);
};

}  // namespace BrumelToolkit::UI::Bar
