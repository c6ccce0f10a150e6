/// How a surface is coloured: GLSL ES 3.00 source, compiled when it is first drawn with.
#pragma once

#include <array>

#include "engine/assets/asset.h"

namespace Engine {

namespace Gl {
class Program;
}

enum class Blending { Opaque, Alpha };

/// Loaded from a .frag file, and the .vert file beside it if there is one. Each follows the prelude
/// in Shaders/Common, which declares what the engine provides. Uniforms whose names start with an
/// underscore are the material's properties.
///
/// A shader blends by its opacity unless it has `#pragma opaque`. An opaque one hides what is
/// behind it, and shows only front faces unless it has `#pragma two_sided`.
class Shader final : public Asset {
 public:
  static void Describe(TypeBuilder<Shader>& type);

  Shader(std::string vertexSource, std::string fragmentSource);
  ~Shader() override;

  Blending GetBlending() const { return _blending; }
  bool CullsBackFaces() const { return _cullsBackFaces; }
  bool HasProperty(std::string_view name) const;

  /// Makes it the current program; null, after one logged error, when it does not compile.
  const Gl::Program* Use(bool skinned) const;

 private:
  std::string _vertexSource;
  std::string _fragmentSource;
  Blending _blending = Blending::Alpha;
  bool _cullsBackFaces = false;
  /// Without and with skinning.
  std::array<std::unique_ptr<Gl::Program>, 2> _programs;
};

}  // namespace Engine
