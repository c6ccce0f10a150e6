/*
 * Finds canvases and converts points into their units. Both `GetCanvas` overloads only build a
 * test and leave the search and the fallback to `FindCanvas`; a world point first becomes a screen
 * point and then takes the same path as one.
 */
#include "toolkit/ui/views/canvas_root.h"

#include "engine/platform/screen.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "toolkit/extensions/core_ext.h"

namespace BrumelToolkit::UI {

void CanvasRoot::Describe(TypeBuilder<CanvasRoot>& type) {
  type.Base<Component>()
      .Field("canvases", &CanvasRoot::canvases)
      .Field("fallback", &CanvasRoot::fallback);
}

Ref<Canvas> CanvasRoot::GetCanvas(RenderMode renderMode, bool useFallback) const {
  return FindCanvas([=](const Canvas& canvas) { return canvas.renderMode == renderMode; },
                    useFallback);
}

Ref<Canvas> CanvasRoot::GetCanvas(std::string_view canvasName, bool useFallback) const {
  return FindCanvas([=](const Canvas& canvas) { return canvas.Name() == canvasName; }, useFallback);
}

Vector3 CanvasRoot::ScreenToCanvasPoint(const Canvas& canvas, Vector2 screenPoint) {
  const Vector2 size = canvas.GetRectTransform().GetRect().Size();
  // Scales each axis by canvas size over screen size: on an 800 by 600 canvas and a 1600 by 1200
  // screen, (400, 300) becomes (200, 150).
  return {size / Vector2(Screen::Instance().Size()) * screenPoint, 0};
}

Vector3 CanvasRoot::WorldToCanvasPoint(const Canvas& canvas, Vector3 worldPoint,
                                       const Ref<Camera>& cam) {
  return ScreenToCanvasPoint(canvas, (cam ? cam : Camera::Main())->WorldToScreenPoint(worldPoint));
}

Ref<Canvas> CanvasRoot::FindCanvas(const std::function<bool(const Canvas&)>& fits,
                                   bool useFallback) const {
  // Empty entries in `canvases` are skipped before `fits` sees them. The result is empty if
  // nothing fits and `fallback` is unset or not wanted.
  return CoreExtensions::CoreExt::TryFindItem(
             canvases, [&fits](const Ref<Canvas>& canvas) { return canvas && fits(*canvas); })
      .value_or(useFallback ? fallback : nullptr);
}

}  // namespace BrumelToolkit::UI
