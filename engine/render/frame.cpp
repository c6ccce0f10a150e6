/*
 * Runs the passes that make up a window frame or a single picture. A pass asks the enabled
 * drawables for their place, sorts those that gave one, and draws them through one painter.
 * `Begin` prepares colour and depth for the first camera; later cameras clear only depth, so they
 * draw over what is there. `DrawPicture` takes the same path into memory, then turns premultiplied
 * colours back into straight ones.
 */
#include "engine/render/frame.h"

#include <algorithm>
#include <tuple>

#include <GLES3/gl3.h>

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/drawable.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/painter.h"
#include "engine/render/shader.h"

namespace Engine {
namespace {

struct Placed {
  /// Opaque things go from near to far, so that hidden pixels are never shaded.
  auto Key() const {
    // Tuples compare from left to right, and false sorts before true, hence the negated `opaque`.
    // For the rest, distances 2 and 8 become -2 and -8, so the far one comes first. `arrival` is
    // unique, which settles ties that the unstable sort would leave open.
    return std::tuple(!order.opaque, order.sortingOrder,
                      order.opaque ? order.distance : -order.distance, order.batch, arrival);
  }

  Drawable* drawable;
  DrawOrder order;
  std::size_t arrival;
};

void Clear(GLbitfield buffers, Color color = kBlack) {
  // Clearing depth obeys the depth mask, so without this a draw that had switched it off would
  // leave the old depth in place.
  glDepthMask(GL_TRUE);
  // Colours are stored premultiplied: red 1 at alpha 0.5 is cleared to 0.5.
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(buffers);
}

/// Where a camera's picture starts: its background colour, or its backdrop over every pixel.
void Begin(const Camera* camera, Vector2Int size, Color background) {
  const Material* backdrop = camera != nullptr ? camera->backdrop.get() : nullptr;
  const auto isOpaque = [&] {
    const Shader& shader = backdrop->GetShader();
    return shader.GetBlending() == Blending::Opaque && shader.Use(false) != nullptr;
  };
  // A backdrop that paints every pixel over leaves the colours nothing to clear. One that cannot,
  // being blended or broken, is drawn over the background colour, if at all.
  const bool isCovered = backdrop != nullptr && isOpaque();
  Clear(isCovered ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, background);
  if (backdrop == nullptr) return;
  Painter painter(View::Overlay(size));
  painter.Use(nullptr, backdrop);
  painter.Quad(Matrix4(1), Rect::FromCorners({}, size), kWhite);
  // The pass that follows has a painter of its own, so the backdrop has to be sent off before it
  // starts.
  painter.Flush();
}

void DrawPass(const View& view) {
  std::vector<Placed> placed;
  for (Drawable* drawable : Drawable::All()) {
    Log::Guarded([&] {
      if (const auto order = drawable->Place(view))
        placed.push_back({drawable, *order, placed.size()});
    });
  }
  std::ranges::sort(placed, {}, &Placed::Key);

  Painter painter(view);
  for (const Placed& entry : placed) {
    Log::Guarded([&] { entry.drawable->Draw(painter); });
    // A clip set by one drawable must not cut off the next.
    painter.SetClip(std::nullopt);
  }
  if (view.IsOverlay()) Log::Guarded([&] { DebugDraw::Paint(painter); });
  painter.Flush();
}

Pixel Straightened(Pixel pixel) {
  // Nothing can be recovered at alpha 0, and the division below would be by zero.
  if (pixel.a == 0) return {};
  const Color color = pixel.ToColor();
  // A red of 17 at alpha 51, which is 0.2, comes back as 85.
  return Pixel::From((color * (1 / color.a)).WithAlpha(color.a));
}

}  // namespace

void DrawFrame() {
  Painter::BeginFrame();
  const Vector2Int size = Screen::Instance().Size();
  // A copy, so the loop holds even if the list of enabled cameras changes while drawing.
  const std::vector<Ref<Camera>> cameras = Camera::All();
  const Camera* first = cameras.empty() ? nullptr : cameras.front().Get();
  Begin(first, size, first != nullptr ? first->background.WithAlpha(1) : kBlack);
  for (const Ref<Camera>& camera : cameras) {
    if (camera != cameras.front()) Clear(GL_DEPTH_BUFFER_BIT);
    DrawPass(camera->GetView(size));
  }
  DrawPass(View::Overlay(size));
  Painter::EndFrame();
}

Bitmap DrawPicture(const Camera& camera, Vector2Int size) {
  const Gl::RenderTarget target(size);
  Begin(&camera, size, camera.background);
  DrawPass(camera.GetView(size));
  Bitmap picture = target.Read();
  for (Pixel& pixel : picture.Pixels()) pixel = Straightened(pixel);
  return picture;
}

}  // namespace Engine
