#include "tests/game/support/hud_checks.h"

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
    if (isSea || !graphic->Enabled() ||
        graphic->GetSceneObject().GetComponentInParent<UI::FloatingTextView>()) {
      continue;
    }
    if (at.GetSceneObject().ActiveInHierarchy())
      shown.push_back(ScreenRectOf(graphic->GetRectTransform()));
  }
  return shown;
}

LabelsSeen LookAtLabels(const UI::GamingPanel& panel, Vector2 window) {
  LabelsSeen seen;
  const std::vector<Rect> panels = PanelsShown(panel);
  const Rect inside = Rect::FromCorners({-0.01F, -0.01F}, window + Vector2(0.01F));
  for (const auto& label : Scene::Instance().FindComponents<UI::FloatingTextView>()) {
    if (label->Alpha() <= 0) continue;
    ++seen.shown;
    const Rect rect = label->ScreenRect();
    const std::string where = fmt::format("{} at {}, {} to {}, {}", label->Content(), rect.x,
                                          rect.y, rect.Max().x, rect.Max().y);
    if (!inside.Encloses(rect)) seen.faults.push_back(where + " is cut by the window's edge");
    for (const Rect& shown : panels) {
      if (rect.Overlaps(shown)) {
        seen.faults.push_back(
            fmt::format("{} is under a panel at {}, {}", where, shown.x, shown.y));
      }
    }
  }
  return seen;
}

}  // namespace Testing
