/// Ownership of OpenGL objects. Assets exist without a context and may outlast one, so each makes
/// its objects when it is first drawn.
#pragma once

namespace Engine::Gl {

/// Samples per pixel, where the device has multisampling.
inline constexpr int kSamples = 4;

/// For the `Window`.
void BeginContext();
void EndContext();
bool HasContext();
/// 0 without a context. No two contexts of a run have the same number.
int CurrentContext();

enum class Kind { Buffer, Framebuffer, Program, Renderbuffer, Texture, VertexArray };

class Object {
 public:
  explicit Object(Kind kind) : _kind(kind) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  /// Makes the object unless the current context already has it, and tells whether it is new.
  bool Create();
  unsigned Id() const { return _id; }

 private:
  Kind _kind;
  unsigned _id = 0;
  int _context = 0;
};

}  // namespace Engine::Gl
