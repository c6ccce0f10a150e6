/// Drawing the scene: culling, sorting and the passes. Both functions need a window.
#pragma once

#include "engine/render/bitmap.h"

namespace Engine {

class Camera;

/// Draws every enabled camera, then the overlay, into the window.
void DrawFrame();

/// Draws one camera into memory.
Bitmap DrawPicture(const Camera& camera, Vector2Int size);

}  // namespace Engine
