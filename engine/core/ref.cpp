/*
 * Turns a failed check in `Ref` into an exception whose text tells a gone target from an empty
 * reference.
 */
#include "engine/core/ref.h"

namespace Engine {

void Detail::ThrowDeadReference(bool wasSet) {
  throw DeadReferenceError(wasSet ? "An object was used after it had been destroyed"
                                  : "An empty reference was used");
}

}  // namespace Engine
