/// An orthographic camera, which looks along its object's forward axis.
#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/material.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace Engine {

/// While enabled it draws on the screen every frame, over the cameras enabled before it. A screen
/// point is x and y in pixels from the bottom left, and z the distance in front of the camera.
class Camera final : public Component {
 public:
  static void Describe(TypeBuilder<Camera>& type);

  /// The first enabled camera whose object has the tag "MainCamera", if there is one.
  static Ref<Camera> Main();
  /// Those that are enabled.
  static const std::vector<Ref<Camera>>& All();

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  /// From the near plane into the scene.
  Ray ScreenPointToRay(Vector2 screen) const;

  /// What it sees in a picture of that many pixels.
  View GetView(Vector2Int size) const;
  /// Draws a picture now, enabled or not, without the overlay. Where there is no window, the
  /// picture shows only the background.
  Bitmap Render(Vector2Int size) const;

  /// Half the height that it sees, in world units.
  float orthographicSize = 5;
  float nearClip = 0.3F;
  float farClip = 1000;
  Color background = kBlack;
  /// If given, paints the whole picture before anything is drawn, in place of `background`. Its
  /// shader is opaque and colours a pixel by where it lies on the screen: being under everything,
  /// it is tested against no depth. A shader that blends, or does not compile, is drawn over
  /// `background` instead. As with `background`, only the first camera's paints the window, and
  /// each camera's paints its own pictures.
  std::shared_ptr<Material> backdrop;

 private:
  void OnEnable() override;
  void OnDisable() override;

  float UnitsPerPixel() const;
};

}  // namespace Engine
