/// The short way in which templates place a rectangle; see docs/templates.md.
#pragma once

#include "engine/reflect/json.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

/// Changes only what `json` names. Throws `JsonError`.
void ApplyRectNotation(const JsonReader& json, RectTransform& rect);

}  // namespace Engine
