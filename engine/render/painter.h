/// What drawables draw with. Flat triangles that share a texture and a material are gathered and
/// drawn in one go.
#pragma once

#include <optional>
#include <span>

#include "engine/math/color.h"
#include "engine/render/view.h"

namespace Engine {

class Material;
class Mesh;
class Texture;

struct Vertex {
  Vector3 position;  ///< In the world; in the overlay, in pixels.
  Vector2 uv;
  Color color;
};

inline constexpr Rect kWholeTexture{0, 0, 1, 1};

/// Lasts for one pass. Things appear in the order of the calls.
class Painter {
 public:
  explicit Painter(const View& view);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  /// Before a frame's drawing. The frame goes to the device only once the device has finished
  /// drawing the frame before, so that the game never runs more than one frame ahead of it; until
  /// then the game works out the frame's first part while the device draws.
  static void BeginFrame();
  /// After a frame's drawing: hands its last part to the device.
  static void EndFrame();

  const View& GetView() const { return _view; }

  /// For the triangles and quads that follow. Null means plain white, and the default material.
  /// Both must live to the end of the pass.
  void Use(const Texture* texture, const Material* material = nullptr);
  /// Three `indexes` into `vertices` for each triangle.
  void Triangles(std::span<const Vertex> vertices, std::span<const int> indexes);
  /// Four vertices for each quad, in order around it.
  void Quads(std::span<const Vertex> vertices);
  /// A rectangle in the plane z = 0 of `toWorld`.
  void Quad(const Matrix4& toWorld, const Rect& rect, Color color, const Rect& uv = kWholeTexture);

  /// Draws only inside a rectangle of the view's pixels, until it is reset.
  void SetClip(const std::optional<Rect>& clip);

  /// `bones`, if any, lead from the mesh's space to the world, in place of `toWorld`.
  void DrawMesh(const Mesh& mesh, const Material& material, const Matrix4& toWorld,
                std::span<const Matrix4> bones = {});

  /// Draws what has been gathered.
  void Flush();

 private:
  struct Batch;

  /// Sets up the shader and the blending; false when the shader is broken.
  bool Apply(const Material& material, const Texture* mainTexture, const Matrix4& toWorld,
             std::span<const Matrix4> bones) const;
  /// Counts what has gone to the graphics device, and now and then hands it over.
  void Queued(std::size_t triangles);

  View _view;
  Batch& _batch;
  const Texture* _texture = nullptr;
  const Material* _material = nullptr;
  std::optional<Rect> _clip;
  std::size_t _queuedTriangles = 0;
};

}  // namespace Engine
