/*
 * Finds floating labels that the window's edge cuts or a panel covers. Panels, label rectangles
 * and drawn letters are all brought to screen coordinates, where they can be compared directly.
 * The panels are collected once per look, then each visible label is held against the window and
 * against all of them.
 */
#include "tests/game/support/hud_checks.h"

#include <limits>

#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/flow/hud/floating_text_layer.h"
#include "game/flow/widgets/screen_areas.h"

namespace Testing {

using namespace Ovanta;
namespace UI = Ovanta::UI;

std::vector<Rect> PanelsShown(const UI::GamingPanel& panel) {
  std::vector<Rect> shown;
  for (const Ref<Graphic>& graphic : panel.GetSceneObject().GetComponentsInChildren<Graphic>()) {
    const Transform& at = graphic->GetTransform();
    const bool isSea = static_cast<bool>(graphic.As<UI::InvisibleGraphicArea>());
    // The labels are left out because each would otherwise overlap itself, and the sea because it
    // would count as a panel.
    if (isSea || !graphic->Enabled() ||
        graphic->GetSceneObject().GetComponentInParent<UI::FloatingTextView>()) {
      continue;
    }
    if (at.GetSceneObject().ActiveInHierarchy())
      shown.push_back(ScreenRectOf(graphic->GetRectTransform()));
  }
  return shown;
}

Rect InkOnTheScreen(Text& text) {
  const RectTransform& at = text.GetRectTransform();
  const Canvas& canvas = *Canvas::RootOf(at);
  const auto onTheScreen = [&](Vector2 local) {
    return canvas.WorldToScreenPoint(at.TransformPoint(Vector3(local, 0)));
  };
  // The screen distance between two points one local unit apart is the text's scale, at which its
  // ink is measured.
  const float pixelsPerUnit = glm::distance(onTheScreen({0, 0}), onTheScreen({1, 0}));
  const Rect ink = text.InkBounds(pixelsPerUnit);
  Vector2 low(std::numeric_limits<float>::max());
  Vector2 high(std::numeric_limits<float>::lowest());
  // All four corners are needed: under a rotation, any of them can be the outermost. The bounds
  // start inverted, so the first corner replaces both.
  for (const Vector2& corner :
       {ink.Min(), ink.Max(), Vector2(ink.x, ink.Max().y), Vector2(ink.Max().x, ink.y)}) {
    low = glm::min(low, onTheScreen(corner));
    high = glm::max(high, onTheScreen(corner));
  }
  return Rect::FromCorners(low, high);
}

LabelsSeen LookAtLabels(const UI::GamingPanel& panel, Vector2 window) {
  LabelsSeen seen;
  const std::vector<Rect> panels = PanelsShown(panel);
  // A hundredth of a pixel of slack on each side keeps rounding from counting as a cut.
  const Rect inside = Rect::FromCorners({-0.01F, -0.01F}, window + Vector2(0.01F));
  for (const auto& label : Scene::Instance().FindComponents<UI::FloatingTextView>()) {
    if (label->Alpha() <= 0) continue;
    ++seen.shown;
    // Its rectangle and whatever its letters draw beyond it.
    const Rect laidOut = label->ScreenRect();
    const Rect ink = InkOnTheScreen(*label->text);
    // The smallest rectangle around both, since letters can spill out of the layout and can also
    // fill only part of it.
    const Rect rect =
        Rect::FromCorners(glm::min(laidOut.Min(), ink.Min()), glm::max(laidOut.Max(), ink.Max()));
    const std::string where = fmt::format("{} at {}, {} to {}, {}", label->Content(), rect.x,
                                          rect.y, rect.Max().x, rect.Max().y);
    if (!inside.Encloses(rect)) seen.faults.push_back(where + " is cut by the window's edge");
    for (const Rect& shown : panels) {
      // Each overlapped panel adds its own line, so one label can add several.
      if (rect.Overlaps(shown)) {
        seen.faults.push_back(
            fmt::format("{} is under a panel at {}, {}", where, shown.x, shown.y));
      }
    }
  }
  return seen;
}

}  // namespace Testing
