/*
 * Keeps the playing time of one figure and leaves its shape to SkeletonData. OnWake may pick a
 * random starting time, OnUpdate moves it on, and Draw shows the pose at that time.
 */
#include "engine/render/skeleton_animation.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/mesh.h"
#include "engine/scene/transform.h"

namespace Engine {

void SkeletonAnimation::Describe(TypeBuilder<SkeletonAnimation>& type) {
  type.Base<Renderer>()
      .Field("skeleton", &SkeletonAnimation::skeleton)
      .Field("color", &SkeletonAnimation::color)
      .Field("speed", &SkeletonAnimation::speed)
      .Field("randomStart", &SkeletonAnimation::randomStart);
}

std::optional<Bounds> SkeletonAnimation::WorldBounds() const {
  if (!skeleton) return std::nullopt;
  return TransformBounds(GetTransform().LocalToWorld(), skeleton->GetBounds());
}

void SkeletonAnimation::Draw(Painter& painter) {
  skeleton->Draw(painter, *SharedMaterial(), GetTransform().LocalToWorld(), color, _seconds);
}

void SkeletonAnimation::OnWake() {
  if (skeleton && randomStart) _seconds = Random::Range(0.0F, skeleton->Duration());
}

void SkeletonAnimation::OnUpdate() {
  if (skeleton) _seconds = glm::mod(_seconds + Time::DeltaTime() * speed, skeleton->Duration());
}

}  // namespace Engine
