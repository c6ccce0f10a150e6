/*
 * Turns draw calls into OpenGL state and draws. Flat triangles pile up in a `Batch` that all
 * painters share, and `Flush` sends them when the texture, material or clip changes or a mesh
 * comes in between, which keeps the order of the calls. Both paths go through `Apply` for the
 * shader, uniforms and blending, then through `Queued`, which hands work to the device in
 * portions. A pass has to end with `Flush`, since the next painter discards what is still
 * gathered.
 */
#include "engine/render/painter.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/disposable.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/render/gl/mesh_buffers.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/stream_buffer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {
namespace {

/// About a tenth of a crowded frame.
constexpr std::size_t kTrianglesPerHandOver = 10000;

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

void SetProperties(const Gl::Program& program, const Material& material,
                   const Texture* mainTexture) {
  GLint unit = 0;
  for (const auto& [name, location, type] : program.Properties()) {
    if (type == GL_FLOAT) {
      glUniform1f(location, material.GetFloat(name));
    } else if (type == GL_FLOAT_VEC4) {
      const Color color = material.GetColor(name);
      glUniform4f(location, color.r, color.g, color.b, color.a);
    } else if (type == GL_SAMPLER_2D) {
      const bool isGiven = mainTexture != nullptr && name == Material::kMainTexture;
      // The raw pointer outlives the temporary, because the material's map still holds the
      // texture.
      const Texture* texture = isGiven ? mainTexture : material.GetTexture(name).get();
      glActiveTexture(GL_TEXTURE0 + unit);
      (texture != nullptr ? *texture : Texture::White()).Bind();
      glUniform1i(location, unit++);
    }
  }
}

}  // namespace

/// Shared by all passes, so that its memory is reused.
struct Painter::Batch {
  void Draw() {
    layout.Create();
    glBindVertexArray(layout.Id());
    const std::size_t at = streams.WriteVertices(std::as_bytes(std::span(vertices)));
    // Set anew for every draw, as the offset of the copy changes.
    Gl::SetAttribute(Gl::kPosition, 3, sizeof(Vertex), at + offsetof(Vertex, position));
    Gl::SetAttribute(Gl::kUv, 2, sizeof(Vertex), at + offsetof(Vertex, uv));
    Gl::SetAttribute(Gl::kColor, 4, sizeof(Vertex), at + offsetof(Vertex, color));
    glVertexAttrib3f(Gl::kNormal, 0, 0, -1);
    // The vertex array takes the index buffer as it is bound.
    const std::size_t first = streams.WriteIndexes(std::as_bytes(std::span(indexes)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexes.size()), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first));
  }

  void Clear() {
    vertices.clear();
    indexes.clear();
  }

  std::vector<Vertex> vertices;
  std::vector<int> indexes;
  Gl::Object layout{Gl::Kind::VertexArray};
  Gl::FrameStreams streams;
};

void Painter::BeginFrame() { Service<Batch>().streams.BeginFrame(); }

void Painter::EndFrame() { Service<Batch>().streams.EndFrame(); }

Painter::Painter(const View& view) : _view(view), _batch(Service<Batch>()) {
  _batch.Clear();
  glViewport(0, 0, view.size.x, view.size.y);
  // Equal depth passes, so that of two things in one plane the later shows.
  glDepthFunc(GL_LEQUAL);
  Switch(GL_DEPTH_TEST, !view.IsOverlay());
}

void Painter::Use(const Texture* texture, const Material* material) {
  // Pointers are compared, and the material is read only at `Flush`: changing its values in
  // between alters triangles already gathered too.
  if (texture == _texture && material == _material) return;
  Flush();
  _texture = texture;
  _material = material;
}

void Painter::Triangles(std::span<const Vertex> vertices, std::span<const int> indexes) {
  const int first = static_cast<int>(_batch.vertices.size());
  _batch.vertices.insert(_batch.vertices.end(), vertices.begin(), vertices.end());
  // Indexes count from the start of the batch: with 8 vertices gathered, 0, 1, 2 become 8, 9, 10.
  for (const int index : indexes) _batch.indexes.push_back(first + index);
}

void Painter::Quads(std::span<const Vertex> vertices) {
  constexpr std::array kHalves{0, 1, 2, 0, 2, 3};
  // Fewer than four vertices left over are ignored.
  for (; vertices.size() >= 4; vertices = vertices.subspan(4)) {
    Triangles(vertices.first(4), kHalves);
  }
}

void Painter::Quad(const Matrix4& toWorld, const Rect& rect, Color color, const Rect& uv) {
  const auto corner = [&](Vector2 at) {
    return Vertex{MultiplyPoint(toWorld, {rect.Min() + rect.Size() * at, 0}),
                  uv.Min() + uv.Size() * at, color};
  };
  Quads(std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void Painter::SetClip(const std::optional<Rect>& clip) {
  if (clip == _clip) return;
  // What is gathered still belongs to the old clip.
  Flush();
  _clip = clip;
  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const Vector2Int min = glm::round(clip->Min());
  // Rounding both edges, not the width, lets neighbouring clips meet: 10.4 to 20.6 becomes 10 to
  // 21, a width of 11. OpenGL rejects negative sizes, hence the 0.
  const Vector2Int size = glm::max(Vector2Int(glm::round(clip->Max())) - min, 0);
  glScissor(min.x, min.y, size.x, size.y);
}

void Painter::DrawMesh(const Mesh& mesh, const Material& material, const Matrix4& toWorld,
                       std::span<const Matrix4> bones) {
  Flush();
  if (!Apply(material, nullptr, toWorld, bones)) return;
  Switch(GL_CULL_FACE, material.GetShader().CullsBackFaces());
  // Mirroring reverses the winding, so the front face must swap: a scale of (-1, 1, 1) has
  // determinant -1. `toWorld` decides this even when bones are given.
  const bool isMirrored = glm::determinant(glm::mat3(toWorld)) < 0;
  glFrontFace(isMirrored ? GL_CCW : GL_CW);
  mesh.Buffers().Draw(mesh.Data());
  Queued(mesh.Data().triangles.size() / 3);
}

void Painter::Flush() {
  if (_batch.indexes.empty()) return;
  // Clears on every way out, also when the shader is broken, but only after the count below has
  // read the indexes.
  const ScopedDisposable emptied = Disposable([this] { _batch.Clear(); });
  if (!Apply(_material != nullptr ? *_material : *Material::Default(), _texture, {}, {})) return;
  glDisable(GL_CULL_FACE);
  _batch.Draw();
  Queued(_batch.indexes.size() / 3);
}

void Painter::Queued(std::size_t triangles) {
  _queuedTriangles += triangles;
  if (_queuedTriangles < kTrianglesPerHandOver) return;
  // A software driver starts drawing only what it has been handed. Handed over in parts, the frame
  // is drawn on the driver's threads while this one prepares the rest.
  _batch.streams.HandOver();
  _queuedTriangles = 0;
}

bool Painter::Apply(const Material& material, const Texture* mainTexture, const Matrix4& toWorld,
                    std::span<const Matrix4> bones) const {
  const Shader& shader = material.GetShader();
  const Gl::Program* program = shader.Use(!bones.empty());
  if (program == nullptr) return false;

  const Gl::Program::Builtins& at = program->GetBuiltins();
  // OpenGL ignores a location of -1, so builtins that a shader does not use need no check.
  glUniformMatrix4fv(at.viewProjection, 1, GL_FALSE, glm::value_ptr(_view.viewProjection));
  glUniformMatrix4fv(at.model, 1, GL_FALSE, glm::value_ptr(toWorld));
  if (!bones.empty()) {
    glUniformMatrix4fv(at.bones, static_cast<GLsizei>(bones.size()), GL_FALSE,
                       glm::value_ptr(bones.front()));
  }
  glUniform1f(at.time, static_cast<float>(Time::Seconds()));
  glUniform2fv(at.viewport, 1, glm::value_ptr(Vector2(_view.size)));
  SetProperties(*program, material, mainTexture);

  const Blending blending = shader.GetBlending();
  Switch(GL_BLEND, blending != Blending::Opaque);
  // Blended surfaces are tested against depth but do not write it, so they hide nothing drawn
  // behind them later.
  glDepthMask(blending == Blending::Opaque ? GL_TRUE : GL_FALSE);
  // Expects colours multiplied by their opacity: half-opaque red, (0.5, 0, 0, 0.5), over white
  // gives (1, 0.5, 0.5).
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  return true;
}

}  // namespace Engine
