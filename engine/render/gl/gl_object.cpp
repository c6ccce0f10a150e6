/*
 * Ties each GL object to the context that made it. Beginning a context gives it a fresh number,
 * `Create` stores that number in the object, and the destructor compares it before deleting.
 */
#include "engine/render/gl/gl_object.h"

#include <stdexcept>

#include <GLES3/gl3.h>

namespace Engine::Gl {
namespace {

/// Contexts are numbered from 1, so that an object is never mistaken for one of a later context.
int contextsMade = 0;
int currentContext = 0;

}  // namespace

void BeginContext() { currentContext = ++contextsMade; }

void EndContext() { currentContext = 0; }

bool HasContext() { return currentContext != 0; }

int CurrentContext() { return currentContext; }

Object::~Object() {
  // An object of an ended context is already gone, and its id may by now belong to another object
  // in the current one, which deleting would destroy.
  if (!HasContext() || _context != currentContext) return;
  switch (_kind) {
    case Kind::Buffer:
      glDeleteBuffers(1, &_id);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &_id);
      break;
    case Kind::Program:
      glDeleteProgram(_id);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &_id);
      break;
    case Kind::Texture:
      glDeleteTextures(1, &_id);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &_id);
      break;
  }
}

bool Object::Create() {
  if (!HasContext()) throw std::logic_error("Drawing needs a window");
  // An object made in context 1 and used in context 2 falls through: it gets a new id, and the
  // true returned tells the caller to fill it again.
  if (_context == currentContext) return false;
  _context = currentContext;
  switch (_kind) {
    case Kind::Buffer:
      glGenBuffers(1, &_id);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &_id);
      break;
    case Kind::Program:
      _id = glCreateProgram();
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &_id);
      break;
    case Kind::Texture:
      glGenTextures(1, &_id);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &_id);
      break;
  }
  return true;
}

}  // namespace Engine::Gl
