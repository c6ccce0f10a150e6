/// What one pass of drawing sees.
#pragma once

#include "engine/math/rotation.h"
#include "engine/math/shapes.h"

namespace Engine {

class Camera;

struct View {
  /// The pass after all cameras, in which x and y are pixels of the screen and z is ignored.
  static View Overlay(Vector2Int size);

  bool IsOverlay() const { return camera == nullptr; }
  /// Whether any of a box in the world may be seen.
  bool Sees(const Bounds& bounds) const;
  /// How far a point lies in front of the camera.
  float DistanceTo(Vector3 point) const { return glm::dot(point - position, forward); }

  const Camera* camera = nullptr;
  Vector2Int size;  ///< In pixels.
  Vector3 position;
  Vector3 forward = kForward;
  /// From the world to the cube from -1 to 1.
  Matrix4 viewProjection;
};

}  // namespace Engine
