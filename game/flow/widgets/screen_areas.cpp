/*
 * At start, takes half the strip above the safe area off the rectangle's height: 2400 with a safe
 * top of 2300 takes 50.
 */
#include "game/flow/widgets/screen_areas.h"

#include "engine/platform/screen.h"

namespace Ovanta::UI {

void SpecialShapedScreenAdapter::OnStart() {
  const Screen& screen = Screen::Instance();
  const float inset = (static_cast<float>(screen.Height()) - screen.SafeArea().Max().y) * 0.5F;
  if (inset <= 0) return;
  RectTransform& rect = GetRectTransform();
  rect.SetSizeDelta(rect.SizeDelta() - Vector2(0, inset));
}

}  // namespace Ovanta::UI
