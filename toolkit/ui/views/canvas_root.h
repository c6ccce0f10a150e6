/// The canvases of the scene, through which the game reaches their groups of views.
#pragma once

#include "engine/ui/canvas.h"
#include "toolkit/ui/views/ui_extensions.h"

namespace BrumelToolkit::UI {

/// A canvas is asked for by its render mode or by the name of its object; the first that fits wins.
class CanvasRoot final : public Component {
 public:
  static void Describe(TypeBuilder<CanvasRoot>& type);

  Ref<Canvas> GetCanvas(RenderMode renderMode, bool useFallback = true) const;
  Ref<Canvas> GetCanvas(std::string_view canvasName, bool useFallback = true) const;

  /// Empty when there is no such canvas.
  template <class Key>
  Ref<UiGroup> GetUiGroup(const Key& key, bool useFallback = true) const {
    if (const Ref<Canvas> canvas = GetCanvas(key, false)) return AsUiGroup(*canvas);
    return useFallback ? FallbackOrNull() : nullptr;
  }
  template <class Key>
  Ref<UiGroup> operator[](const Key& key) const {
    return GetUiGroup(key);
  }
  Ref<UiGroup> FallbackOrNull() const { return fallback ? AsUiGroup(*fallback) : nullptr; }

  /// In the canvas's units, from its lower left corner.
  static Vector3 ScreenToCanvasPoint(const Canvas& canvas, Vector2 screenPoint);
  template <class Key>
  Vector3 ScreenToCanvasPoint(const Key& key, Vector2 screenPoint) const
    requires(!std::same_as<Key, Canvas>)
  {
    return ScreenToCanvasPoint(*GetCanvas(key), screenPoint);
  }

  /// As seen through `cam`, or else the main camera.
  static Vector3 WorldToCanvasPoint(const Canvas& canvas, Vector3 worldPoint,
                                    const Ref<Camera>& cam = {});
  template <class Key>
  Vector3 WorldToCanvasPoint(const Key& key, Vector3 worldPoint, const Ref<Camera>& cam = {}) const
    requires(!std::same_as<Key, Canvas>)
  {
    return WorldToCanvasPoint(*GetCanvas(key), worldPoint, cam);
  }

  std::vector<Ref<Canvas>> canvases;
  Ref<Canvas> fallback;

 private:
  Ref<Canvas> FindCanvas(const std::function<bool(const Canvas&)>& fits, bool useFallback) const;
};

}  // namespace BrumelToolkit::UI
