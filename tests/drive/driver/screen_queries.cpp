/*
 * Finds views, controls and texts in the live scene and works out the screen points at which a
 * pointer would meet them. Controls are looked up by the handler wired to them, from the topmost
 * view down, and a raycast then confirms that the point reaches the control. The functions keep no
 * state of their own, so an answer holds for the moment of the call.
 */
#include "tests/drive/driver/screen_queries.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_relay.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"

namespace Drive {
namespace {

// The event comes as a pointer to member, so one test serves the three kinds of control. An object
// without that component counts as not wired.
template <class Control, class ClickEvent>
bool IsWired(const SceneObject& object, ClickEvent Control::* event, std::string_view handler) {
  const Ref<Control> control = object.GetComponent<Control>();
  return control && std::ranges::count((*control.*event).Wired(), handler, &WiredListener::handler);
}

const SceneObject* FindControl(const View& view, std::string_view handler) {
  for (const SceneObject* object : view.GetSceneObject().Tree(false)) {
    if (IsWired(*object, &Button::onClick, handler) ||
        IsWired(*object, &Toggle::onValueChanged, handler) ||
        IsWired(*object, &PointerRelay::onClick, handler)) {
      return object;
    }
  }
  return nullptr;
}

Vector2 PointOf(const SceneObject& object) {
  const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
  // A rectangle under a canvas has a place on the screen already; anything else is projected
  // through the main camera.
  if (rect && Canvas::RootOf(*rect)) return ScreenRectOf(*rect).Center();
  return Camera::Main()->WorldToScreenPoint(object.GetTransform().Position());
}

bool IsOnScreen(const Rect& area) {
  const Vector2 screen = Screen::Instance().Size();
  // The comparisons are strict, so an area that merely touches an edge is off the screen: with x
  // -10 and width 10, Max().x is 0.
  return area.Max().x > 0 && area.Max().y > 0 && area.x < screen.x && area.y < screen.y;
}

}  // namespace

std::vector<Ref<View>> Views() {
  std::vector<Ref<View>> views;
  // Two passes put the overlay views after the others, and thus on top, while the scene's order
  // holds within each group.
  for (const bool onOverlay : {false, true}) {
    for (const Ref<View>& view : Scene::Instance().FindComponents<View>()) {
      const RenderMode mode = Canvas::RootOf(view->GetTransform())->renderMode;
      if ((mode == RenderMode::ScreenSpaceOverlay) == onOverlay) views.push_back(view);
    }
  }
  return views;
}

std::vector<Ref<View>> ViewsNamed(std::string_view name) {
  std::vector<Ref<View>> views = Views();
  std::erase_if(views, [name](const Ref<View>& view) {
    return view->Name() != name && view->GetType().Name() != name;
  });
  return views;
}

Vector2 PointOfControl(std::string_view handler) {
  const std::vector<Ref<View>> views = Views();
  for (auto view = views.rbegin(); view != views.rend(); ++view) {
    const SceneObject* control = FindControl(**view, handler);
    if (control == nullptr) continue;
    const Vector2 point = PointOf(*control);
    const Ref<Graphic> top = EventSystem::Raycast(point);
    if (!top) throw std::runtime_error(control->Name() + " does not take the pointer");
    // What the ray meets may be a part of the control, such as its label, so descent counts and
    // not identity.
    if (!top->GetTransform().IsChildOf(control->GetTransform())) {
      throw std::runtime_error(control->Name() + " is covered by " + top->Name());
    }
    return point;
  }
  throw std::runtime_error("No visible control is wired to " + std::string(handler));
}

Vector2 PointOfObject(std::string_view path) {
  const Ref<SceneObject> object = Scene::Instance().Find(path);
  if (!object) throw std::runtime_error("There is no active object " + std::string(path));
  return PointOf(*object);
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const auto& [graphic, state] : Canvas::AllGraphics()) {
    const auto* label = dynamic_cast<const Text*>(graphic);
    // The two alphas multiply, so either of them at 0 hides the text.
    if (label == nullptr || label->text.empty() || label->color.a * state.tint.a <= 0) continue;
    if (!IsOnScreen(ScreenRectOf(label->GetRectTransform()))) continue;
    std::ranges::replace(texts.emplace_back(label->text), '\n', ' ');
  }
  return texts;
}

}  // namespace Drive
