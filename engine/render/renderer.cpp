/*
 * Decides for a view whether a component is drawn and in what order, and keeps track of whose
 * material it uses. Subclasses supply WorldBounds and BatchTexture, on which Place and IsVisible
 * build: without a box, a renderer is neither placed nor visible. A material counts as shared
 * until GetMaterial copies it or SetMaterial hands one over.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/schedule.h"
#include "engine/platform/screen.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace Engine {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
  type.Base<Drawable>()
      .Field("material", &Renderer::material)
      .Field("sortingOrder", &Renderer::sortingOrder);
}

const std::shared_ptr<Material>& Renderer::SharedMaterial() const {
  return material ? material : Material::Default();
}

const std::shared_ptr<Material>& Renderer::GetMaterial() {
  if (!_ownsMaterial) SetMaterial(SharedMaterial()->Clone());
  return material;
}

// The flag is set first, because the move leaves `own` null. Passing null goes back to the default
// material, and the next GetMaterial then makes a new copy.
void Renderer::SetMaterial(std::shared_ptr<Material> own) {
  _ownsMaterial = own != nullptr;
  material = std::move(own);
}

bool Renderer::IsVisible() const {
  const std::optional<Bounds> bounds = IsActiveAndEnabled() ? WorldBounds() : std::nullopt;
  return bounds && std::ranges::any_of(Camera::All(), [&](const Ref<Camera>& camera) {
           return camera->GetView(Screen::Instance().Size()).Sees(*bounds);
         });
}

Disposable Renderer::WatchVisibility(std::function<void(bool)> onChange) {
  return Schedule(Phase::EndOfFrame,
                  [self = Ref(this), onChange = std::move(onChange), wasVisible = false]() mutable {
                    const bool visible = self && self->IsVisible();
                    // Once the renderer is gone, `visible` is false, so a watcher that was last
                    // told true still hears false before the task returns false.
                    if (std::exchange(wasVisible, visible) != visible) onChange(visible);
                    return static_cast<bool>(self);
                  });
}

std::optional<DrawOrder> Renderer::Place(const View& view) {
  const std::optional<Bounds> bounds = view.IsOverlay() ? std::nullopt : WorldBounds();
  if (!bounds || !view.Sees(*bounds)) return std::nullopt;
  const Texture* texture = BatchTexture();
  return DrawOrder{SharedMaterial()->GetShader().GetBlending() == Blending::Opaque, sortingOrder,
                   view.DistanceTo(GetTransform().Position()),
                   texture != nullptr ? texture->Serial() : 0};
}

}  // namespace Engine
