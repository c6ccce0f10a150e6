/// What the fillers of the sea's layers share.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "game/prelude.h"

namespace Ovanta::WaterEnvironment {

/// In a rectangle of that size around the origin.
Vector2 RandomPointIn(Vector2 size);
Vector2 RandomPointInUnitCircle();

/// A copy of `original` below `filler`, turned at random, at a scale between the two.
Ref<SceneObject> Scatter(const SceneObject& original, Transform& filler, Vector2 position,
                         float minScale, float maxScale);

/// Destroys them at once, and empties the list.
void DestroyAll(std::vector<Ref<SceneObject>>& objects);

}  // namespace Ovanta::WaterEnvironment
