/*
 * Wraps one GL sync object, which `Place` replaces and `Wait` deletes once it is passed, so that
 * further waits return at once. The context's number is kept with it, because a sync means nothing
 * in another context.
 */
#include "engine/render/gl/fence.h"

#include <GLES3/gl3.h>

#include "engine/core/log.h"
#include "engine/render/gl/gl_object.h"

namespace Engine::Gl {

Fence::~Fence() { Delete(); }

void Fence::Place() {
  Delete();
  _sync = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  _context = CurrentContext();
}

bool Fence::Wait(std::chrono::nanoseconds patience) {
  if (_sync == nullptr || _context != CurrentContext()) return true;
  // The flush bit sends off pending commands; otherwise the fence itself might never reach the
  // device. After a timeout the sync is kept, so one can wait again.
  const GLenum result = glClientWaitSync(static_cast<GLsync>(_sync), GL_SYNC_FLUSH_COMMANDS_BIT,
                                         static_cast<GLuint64>(patience.count()));
  if (result == GL_TIMEOUT_EXPIRED || result == GL_WAIT_FAILED) {
    Log::Warning("The graphics device has not finished a frame in {} s",
                 std::chrono::duration<double>(patience).count());
    return false;
  }
  Delete();
  return true;
}

void Fence::Delete() {
  if (_sync != nullptr && _context == CurrentContext()) glDeleteSync(static_cast<GLsync>(_sync));
  _sync = nullptr;
}

}  // namespace Engine::Gl
