/*
 * Fits canvases to the screen, arranges their elements and gathers their graphics for drawing.
 * `UpdateAll` works from each outermost canvas down, so nested ones are laid out with their root.
 * Drawing and `AllGraphics` share `Collect`, which walks the hierarchy while carrying the tint,
 * clip and other state that elements pass to what is below them. A nested canvas that overrides
 * sorting is left out of that walk and collects its own subtree.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

// Kept in the order of enabling, which decides between canvases that otherwise sort alike.
struct Canvases {
  std::vector<Ref<Canvas>> enabled;
};

template <class T, class Action>
void ForEachEnabled(const Transform& transform, Action action) {
  // The first component is the transform.
  for (const auto& component : transform.GetSceneObject().Components().subspan(1)) {
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* match = dynamic_cast<T*>(component.get())) action(*match);
  }
}

void Modify(const Transform& transform, UiState& state) {
  ForEachEnabled<UiElement>(transform, [&](const UiElement& element) { element.Modify(state); });
}

// Goes up to the top first and applies elements on the way back, so outer ones act before inner
// ones. `transform` itself is included.
UiState StateBelow(const Transform* transform) {
  if (transform == nullptr) return {};
  UiState state = StateBelow(transform->Parent());
  Modify(*transform, state);
  return state;
}

// Elements are arranged before their children and again after them, so the second pass can use
// what the children came to. A leaf needs just one pass.
void ArrangeTree(const Transform& transform) {
  if (!transform.GetSceneObject().ActiveSelf()) return;
  const auto arrange = [](UiElement& element) { Log::Guarded([&] { element.Arrange(); }); };
  ForEachEnabled<UiElement>(transform, arrange);
  if (transform.ChildCount() == 0) return;
  for (int child = 0; child < transform.ChildCount(); ++child)
    ArrangeTree(transform.GetChild(child));
  ForEachEnabled<UiElement>(transform, arrange);
}

}  // namespace

void ArrangeNow(const Transform& transform) { ArrangeTree(transform); }

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Base<Drawable>()
      .Field("renderMode", &Canvas::renderMode)
      .Field("camera", &Canvas::camera)
      .Field("planeDistance", &Canvas::planeDistance)
      .Field("referenceSize", &Canvas::referenceSize)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("sortingOrder", &Canvas::sortingOrder);
}

Ref<Canvas> Canvas::RootOf(const Transform& transform) {
  Ref<Canvas> root;
  for (const Transform* at = &transform; at != nullptr; at = at->Parent()) {
    // Later finds replace earlier ones, so the canvas nearest the top remains.
    if (const Ref<Canvas> canvas = at->GetComponent<Canvas>()) root = canvas;
  }
  return root;
}

void Canvas::UpdateAll() {
  // A copy, because arranging may enable or disable canvases; one destroyed meanwhile is skipped
  // below.
  for (const Ref<Canvas>& canvas : std::vector(Service<Canvases>().enabled)) {
    if (!canvas || &canvas->Root() != canvas.Get()) continue;
    Log::Guarded([&] { canvas->FitToScreen(); });
    ArrangeTree(canvas->GetTransform());
  }
}

std::vector<Canvas::Entry> Canvas::AllGraphics() {
  // The order in which they are drawn; equals stay in the order of being enabled.
  std::multimap<std::tuple<bool, int, float>, const Canvas*> sorted;
  for (const Ref<Canvas>& canvas : Service<Canvases>().enabled) {
    if (!canvas->DrawsItself()) continue;
    const Ref<Camera> through = canvas->GetCamera();
    const float distance =
        through ? through->WorldToScreenPoint(canvas->Root().GetTransform().Position()).z : 0;
    // False sorts before true, so canvases seen through a camera lie behind the overlay. Distance
    // is negated to put the farther first: -100 comes before -50.
    sorted.emplace(std::tuple(!through, canvas->sortingOrder, -distance), canvas.Get());
  }
  std::vector<Entry> entries;
  for (const auto& [order, canvas] : sorted) canvas->Collect(entries);
  return entries;
}

RectTransform& Canvas::GetRectTransform() const { return *GetComponent<RectTransform>(); }

// Mode and camera are taken from the outermost canvas; a nested one's own settings are ignored.
// The result can be null off the overlay too, when there is no main camera, so callers test it.
Ref<Camera> Canvas::GetCamera() const {
  const Canvas& root = Root();
  if (root.renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  return root.camera ? root.camera : Camera::Main();
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
  const Ref<Camera> through = GetCamera();
  return through ? through->WorldToScreenPoint(world) : world;
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const {
  const Ref<Camera> through = GetCamera();
  if (!through) return {screen, 0};
  // One depth serves the whole plane, which holds while the canvas squarely faces the camera, as
  // `FitToScreen` turns it.
  const float distance = through->WorldToScreenPoint(GetTransform().Position()).z;
  return through->ScreenToWorldPoint({screen, distance});
}

std::optional<DrawOrder> Canvas::Place(const View& view) {
  // An overlay canvas has a null camera, so it matches a view that has none.
  if (!DrawsItself() || view.camera != GetCamera().Get()) return std::nullopt;
  // Measured to the root, so a nested canvas is as far away as its parent and `sortingOrder`
  // settles which is in front.
  const float distance = view.IsOverlay() ? 0 : view.DistanceTo(Root().GetTransform().Position());
  return DrawOrder{.sortingOrder = sortingOrder, .distance = distance};
}

void Canvas::Draw(Painter& painter) {
  std::vector<Entry> entries;
  Collect(entries);
  for (const auto& [graphic, state] : entries) {
    Color shade = graphic->color * state.tint;
    shade.a = std::min(shade.a, 1.0F);
    // Left out only here: `Collect` still lists graphics that are fully transparent.
    if (shade.a <= 0) continue;
    painter.SetClip(state.clip);
    Log::Guarded([&] {
      // The distortion comes last, so it acts on world positions, not on the graphic's own.
      graphic->Draw(painter, state.distortion * graphic->GetTransform().LocalToWorld(), shade);
    });
  }
}

void Canvas::OnEnable() {
  Drawable::OnEnable();
  Service<Canvases>().enabled.emplace_back(this);
  // Fitted at once, so that its size can be read before the next `UpdateAll`.
  if (&Root() == this) FitToScreen();
}

void Canvas::OnDisable() {
  Drawable::OnDisable();
  std::erase(Service<Canvases>().enabled, Ref(this));
}

void Canvas::FitToScreen() {
  // A nested canvas is briefly the outermost, while its view waits to be parented.
  if (renderMode == RenderMode::WorldSpace || overrideSorting) return;
  const Vector2 screen = Screen::Instance().Size();
  const Vector2 room = screen / referenceSize;
  // The smaller ratio keeps the whole reference size visible. For 1080 by 1920 on a screen of 2160
  // by 2880 the ratios are 2 and 1.5; 1.5 gives a canvas of 1440 by 1920 units, with spare width.
  const float pixelsPerUnit = std::min(room.x, room.y);

  Vector3 position(screen * 0.5F, 0);
  Quaternion rotation;
  float scale = pixelsPerUnit;
  if (const Ref<Camera> through = GetCamera()) {
    position = through->ScreenToWorldPoint({screen * 0.5F, planeDistance});
    rotation = through->GetTransform().Rotation();
    // Turns pixels into world units, as the camera shows twice `orthographicSize` over the
    // screen's height. With 7.2 and 2880 pixels, a pixel is 0.005, and a scale of 1.5 becomes
    // 0.0075.
    scale *= 2 * through->orthographicSize / screen.y;
  }

  RectTransform& rect = GetRectTransform();
  // Centred, because the position set below is the middle of the screen.
  rect.SetPivot(Vector2(0.5F));
  rect.SetSize(screen / pixelsPerUnit);
  // Any change makes the whole tree work out its positions again.
  if (rect.LocalScale() != Vector3(scale)) rect.SetLocalScale(Vector3(scale));
  if (rect.Rotation() != rotation) rect.SetRotation(rotation);
  if (rect.Position() != position) rect.SetPosition(position);
}

void Canvas::Collect(std::vector<Entry>& entries) const {
  // A nested canvas still takes the tint and pointer state of the elements above it.
  UiState state = StateBelow(GetTransform().Parent());
  // What floats above the rest is not cut off by it either.
  state.clip.reset();
  Collect(GetTransform(), state, entries);
}

// `state` is passed by value, so what one branch changes does not reach its siblings.
void Canvas::Collect(const Transform& transform, UiState state, std::vector<Entry>& entries) const {
  if (!transform.GetSceneObject().ActiveSelf()) return;
  bool isDrawnApart = false;
  ForEachEnabled<Canvas>(transform, [&](const Canvas& nested) {
    // The test against `this` lets an overriding canvas collect its own tree. A disabled nested
    // canvas is not visited, so its graphics stay with the canvas around it.
    isDrawnApart = &nested != this && nested.overrideSorting;
  });
  if (isDrawnApart) return;

  // Comes before the graphics, so an element also affects those on its own object.
  Modify(transform, state);
  ForEachEnabled<Graphic>(transform,
                          [&](Graphic& graphic) { entries.push_back({&graphic, state}); });
  for (int child = 0; child < transform.ChildCount(); ++child) {
    Collect(transform.GetChild(child), state, entries);
  }
}

Rect ScreenRectOf(const RectTransform& rect) {
  const Canvas& canvas = *Canvas::RootOf(rect);
  // Starts inside out, so the first corner sets both bounds. A rotated rectangle yields the
  // upright box around it.
  Vector2 min(std::numeric_limits<float>::max());
  Vector2 max = -min;
  for (const Vector3& corner : rect.WorldCorners()) {
    const Vector2 point = canvas.WorldToScreenPoint(corner);
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::FromCorners(min, max);
}

Vector2 ScreenToLocalPoint(const RectTransform& rect, Vector2 screen) {
  return rect.InverseTransformPoint(Canvas::RootOf(rect)->ScreenToWorldPoint(screen));
}

}  // namespace Engine
