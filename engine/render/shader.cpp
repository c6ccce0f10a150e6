#include "engine/render/shader.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/gl/program.h"
#include "engine/render/mesh.h"
#include "engine/system/files.h"

namespace Engine {
namespace {

std::string ReadCommon(const std::string& name, std::string_view extension) {
  const auto file = Resources::FindFile("Shaders/Common/" + name, extension);
  if (!file) throw AssetError(fmt::format("Shaders/Common/{}{} is missing", name, extension));
  return ReadFile(*file);
}

std::shared_ptr<Asset> Import(const std::filesystem::path& file, const std::string& path) {
  const auto vertex = Resources::FindFile(path, ".vert");
  return std::make_shared<Shader>(vertex ? ReadFile(*vertex) : ReadCommon("Default", ".vert"),
                                  ReadFile(file));
}

std::string Complete(const std::string& source, const std::string& stage, bool skinned) {
  return fmt::format("#version 300 es\n#define SKINNED {:d}\n#define MAX_BONES {}\n{}#line 1\n{}",
                     skinned, MeshData::kMaxBones, ReadCommon(stage + "Prelude", ".glsl"), source);
}

}  // namespace

void Shader::Describe(TypeBuilder<Shader>& type) {
  type.Base<Asset>().Attribute(Importer({".frag"}, Import));
}

Shader::Shader(std::string vertexSource, std::string fragmentSource)
    : _vertexSource(std::move(vertexSource)),
      _fragmentSource(std::move(fragmentSource)),
      _programs{std::make_unique<Gl::Program>(), std::make_unique<Gl::Program>()} {
  const auto has = [&](const std::string& pragma) {
    return _fragmentSource.find("#pragma " + pragma) != std::string::npos;
  };
  if (has("opaque")) _blending = Blending::Opaque;
  _cullsBackFaces = _blending == Blending::Opaque && !has("two_sided");
}

// Defined here, where Gl::Program is a complete type, since the header only declares it.
Shader::~Shader() = default;

// Searches the text for a space, the name and a semicolon: `_Color` is found in `uniform vec4
// _Color;`.
bool Shader::HasProperty(std::string_view name) const {
  const std::string declaration = fmt::format(" {};", name);
  return _fragmentSource.find(declaration) != std::string::npos ||
         _vertexSource.find(declaration) != std::string::npos;
}

const Gl::Program* Shader::Use(bool skinned) const {
  Gl::Program& program = *_programs[skinned ? 1 : 0];
  if (program.Create()) {
    try {
      program.Link(Complete(_vertexSource, "Vertex", skinned),
                   Complete(_fragmentSource, "Fragment", skinned));
    } catch (const std::exception& error) {
      Log::Error("The shader {} does not compile: {}", Name(), error.what());
    }
  }
  return program.Use() ? &program : nullptr;
}

}  // namespace Engine
