/*
 * Draws random places and puts copies of objects there, for the components that fill the sea's
 * layers.
 */
#include "game/world/water/scatter.h"

#include "engine/core/random.h"

namespace Ovanta::WaterEnvironment {

Vector2 RandomPointIn(Vector2 size) {
  // A size of 10 by 4 gives x from -5 to 5 and y from -2 to 2.
  return {Random::Range(-size.x / 2, size.x / 2), Random::Range(-size.y / 2, size.y / 2)};
}

Vector2 RandomPointInUnitCircle() {
  const float angle = glm::radians(Random::Range(0.0F, 360.0F));
  // The square root spreads the points evenly over the area: a drawn 0.25 becomes a radius of 0.5,
  // within which a quarter of the circle lies. Without it they would crowd the centre.
  return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Random::Value());
}

Ref<SceneObject> Scatter(const SceneObject& original, Transform& filler, Vector2 position,
                         float minScale, float maxScale) {
  const Ref<SceneObject> copy = Instantiate(original, filler);
  Transform& transform = copy->GetTransform();
  transform.SetLocalPosition({position, 0});
  transform.SetRotation(LookRotation(kForward, {RandomPointInUnitCircle(), 0}));
  transform.SetLocalScale(Vector3(Random::Range(minScale, maxScale)));
  return copy;
}

void DestroyAll(std::vector<Ref<SceneObject>>& objects) {
  // The list is emptied before the first object goes, so it never refers to a destroyed one.
  for (const Ref<SceneObject>& object : std::exchange(objects, {})) DestroyImmediate(object);
}

}  // namespace Ovanta::WaterEnvironment
