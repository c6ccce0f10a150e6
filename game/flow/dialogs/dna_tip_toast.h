/// An amount of DNA, or a few words, floating up from a point of the screen.
#pragma once

#include <optional>

#include "engine/ui/text.h"
#include "game/flow/view_prelude.h"

namespace Ovanta::UI {

struct DnaTipArg {
  /// From the lower left corner of the overlay canvas.
  Vector2 canvasPosition;
  int number = 0;
  /// Where on the canvas the label must keep as it rises; anywhere when empty.
  std::optional<Rect> within;
};

class DnaTipToast final : public UiViewBase, public IUiViewInitialization<DnaTipArg> {
 public:
  using InitArg = DnaTipArg;

  static void Describe(TypeBuilder<DnaTipToast>& type);

  /// Each opens a new toast, and does not wait for it.
  static void ShowAtCanvasPosition(Vector2 canvasPosition, int number,
                                   std::optional<Rect> within = {});
  /// Moved as little as keeps it, rising, within that part of the screen.
  static void ShowAtScreenPosition(Vector2 screenPosition, int number,
                                   std::optional<Rect> screenArea = {});
  static void ShowAtWorldPosition(Vector3 worldPosition, int number);

  int Priority() const override { return UiGroup::DefaultPriority() - 50; }
  void Initialize(InitArg arg) override;

  DnaTipToast& SetNumber(int number) { return number < 0 ? Sub(number) : Add(number); }
  /// In green, behind a plus.
  DnaTipToast& Add(int number);
  /// In red, as a loss whatever its sign.
  DnaTipToast& Sub(int number);
  DnaTipToast& SetContent(std::string text);
  DnaTipToast& SetCanvasPosition(Vector2 position);
  DnaTipToast& SetColor(Color color);

  Ref<RectTransform> labelTransform;
  Ref<Text> label;

 private:
  void OnStart() override;
  Task<> OnOpen(CancellationToken ct) override;
  Task<> OnClose(CancellationToken ct) override { return FadeLabel(0, ct); }

  Task<> FadeLabel(float alpha, CancellationToken ct);
  /// Sets how far it rises, too.
  Vector2 KeptWithin(Vector2 position, const Rect& area);

  float floatingHeight = 0;
  float floatingDuration = 0;
  float fadeDuration = 0;
  /// How long it stays after fading in.
  float delayDuration = 0;
  /// Less than `floatingHeight` where the area ends above it.
  std::optional<float> _rise;
};

}  // namespace Ovanta::UI
