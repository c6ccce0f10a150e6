/// A linked pair of shader stages, and where its inputs are.
#pragma once

#include <string>
#include <vector>

#include "engine/render/gl/gl_object.h"

namespace Engine::Gl {

/// The locations in Shaders/Common/VertexPrelude.glsl.
enum Attribute : unsigned { kPosition, kUv, kColor, kNormal, kBoneIndexes, kBoneWeights };

class Program {
 public:
  /// A uniform that materials set.
  struct Property {
    std::string name;
    int location = -1;
    unsigned type = 0;
  };

  /// The locations of the preludes' uniforms; -1 for those that go unused.
  struct Builtins {
    int viewProjection = -1;
    int model = -1;
    int bones = -1;
    int time = -1;
    int viewport = -1;
  };

  /// Tells whether it is new, and has to be linked.
  bool Create() { return _program.Create(); }
  /// Throws with the compiler's message.
  void Link(const std::string& vertexSource, const std::string& fragmentSource);
  /// False when linking failed.
  bool Use() const;

  const Builtins& GetBuiltins() const { return _builtins; }
  const std::vector<Property>& Properties() const { return _properties; }

 private:
  void Attach(unsigned stage, const std::string& source);
  void FindUniforms();

  Object _program{Kind::Program};
  bool _linked = false;
  Builtins _builtins;
  std::vector<Property> _properties;
};

}  // namespace Engine::Gl
