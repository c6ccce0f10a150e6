/*
 * Converts between world and screen for an orthographic view, and keeps the list of enabled
 * cameras. Both point conversions go through the camera's local axes and share the screen's centre
 * and `UnitsPerPixel`. `GetView` instead takes its proportions from the picture size it is given,
 * so a picture need not match the screen. `OnEnable` appends to the list, so its order is that of
 * being enabled.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/frame.h"
#include "engine/render/gl/gl_object.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

struct Cameras {
  std::vector<Ref<Camera>> enabled;
};

Vector3 ScreenCenter() { return {Vector2(Screen::Instance().Size()) * 0.5F, 0}; }

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
  type.Base<Component>()
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("background", &Camera::background)
      .Field("backdrop", &Camera::backdrop);
}

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : All()) {
    if (camera->GetSceneObject().Tag() == "MainCamera") return camera;
  }
  return nullptr;
}

// This is the live list, which changes when a camera is enabled or disabled, so a loop that may
// cause that needs a copy.
const std::vector<Ref<Camera>>& Camera::All() { return Service<Cameras>().enabled; }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Transform& pose = GetTransform();
  const Vector3 local = pose.InverseTransformDirection(world - pose.Position());
  // With a size of 5 on a screen 600 pixels high, a point 5 units above the camera's axis lands at
  // 300 + 5 / (5 / 300) = 600, the top edge. Depth stays in world units.
  return ScreenCenter() + Vector3(Vector2(local) / UnitsPerPixel(), local.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Transform& pose = GetTransform();
  const Vector3 local(Vector2(screen - ScreenCenter()) * UnitsPerPixel(), screen.z);
  return pose.Position() + pose.TransformDirection(local);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  // Orthographic rays are parallel, so the pixel changes only the origin.
  return {ScreenToWorldPoint({screen, nearClip}), GetTransform().Forward()};
}

View Camera::GetView(Vector2Int size) const {
  const Transform& pose = GetTransform();
  const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
  // Half the sides of the box that is seen. With clips of 0.3 and 1000 the half depth is 499.85,
  // and the centre lies 500.15 in front.
  const Vector3 extents(orthographicSize * aspect, orthographicSize, (farClip - nearClip) / 2);
  const Vector3 center = pose.Position() + pose.Forward() * (nearClip + extents.z);
  return {this, size, pose.Position(), pose.Forward(),
          Compose({}, {}, 1.0F / extents) *
              Compose({}, glm::conjugate(pose.Rotation()), Vector3(1)) *
              Compose(-center, {}, Vector3(1))};
}

Bitmap Camera::Render(Vector2Int size) const {
  if (size.x < 1 || size.y < 1) throw std::invalid_argument("A picture needs at least one pixel");
  return Gl::HasContext() ? DrawPicture(*this, size) : Bitmap(size, background);
}

void Camera::OnEnable() { Service<Cameras>().enabled.emplace_back(this); }

void Camera::OnDisable() { std::erase(Service<Cameras>().enabled, Ref(this)); }

float Camera::UnitsPerPixel() const { return orthographicSize / ScreenCenter().y; }

}  // namespace Engine
