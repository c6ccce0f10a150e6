/*
 * Compiles two shader stages, links them, and then looks up the uniforms. `Link` clears `_linked`
 * first and sets it last, so an error thrown at any step leaves a program that `Use` declines. The
 * program object must already exist when `Link` is called, as it only uses its id.
 */
#include "engine/render/gl/program.h"

#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace Engine::Gl {
namespace {

void Require(GLuint id, GLenum status, PFNGLGETSHADERIVPROC get, PFNGLGETSHADERINFOLOGPROC getLog) {
  // Starts out false, so a query that sets nothing counts as a failure.
  GLint succeeded = GL_FALSE;
  get(id, status, &succeeded);
  if (succeeded == GL_TRUE) return;
  // Holds up to 1023 characters of the log and the closing zero; the rest is cut off.
  std::array<char, 1024> log{};
  getLog(id, log.size(), nullptr, log.data());
  throw std::runtime_error(log.data());
}

}  // namespace

void Program::Link(const std::string& vertexSource, const std::string& fragmentSource) {
  _linked = false;
  Attach(GL_VERTEX_SHADER, vertexSource);
  Attach(GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(_program.Id());
  Require(_program.Id(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
  FindUniforms();
  _linked = true;
}

bool Program::Use() const {
  if (_linked) glUseProgram(_program.Id());
  return _linked;
}

void Program::Attach(unsigned stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  glAttachShader(_program.Id(), shader);
  // From here on it lasts exactly as long as the program.
  glDeleteShader(shader);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  Require(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

void Program::FindUniforms() {
  const auto find = [this](const char* name) { return glGetUniformLocation(_program.Id(), name); };
  // A uniform that the shader does not use is found at -1, which GL ignores when a value is set.
  _builtins = {find("uViewProjection"), find("uModel"), find("uBones"), find("uTime"),
               find("uViewport")};

  // Linking again must not keep locations from the earlier program.
  _properties.clear();
  GLint count = 0;
  glGetProgramiv(_program.Id(), GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    std::array<char, 128> name{};
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(_program.Id(), i, name.size(), nullptr, &length, &type, name.data());
    // The leading underscore tells properties from the built-in uniforms, whose names start with
    // u.
    if (name[0] == '_') _properties.push_back({name.data(), find(name.data()), type});
  }
}

}  // namespace Engine::Gl
