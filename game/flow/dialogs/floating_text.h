/// A pooled label that can be put anywhere on a canvas.
#pragma once

#include "engine/ui/text.h"
#include "game/prelude.h"
#include "toolkit/pool/pool_events.h"

namespace Ovanta::UI {

class FloatingText final : public Component, public ObjectPool::IPoolCollectEvent {
 public:
  static void Describe(TypeBuilder<FloatingText>& type);

  const std::string& Content() const { return text->text; }
  FloatingText& SetContent(std::string content);
  Color TextColor() const { return text->color; }
  FloatingText& SetColor(Color color);
  FloatingText& SetAnchoredPosition(Vector2 position);

  void OnCollect() override { text->text.clear(); }
  /// For an animation of the template to call.
  void OnAnimationEnd() {}

 private:
  Ref<Text> text;
  Ref<RectTransform> selfRectTransform;
};

}  // namespace Ovanta::UI
