#include "engine/core/runtime.h"

#include "engine/core/service.h"

namespace Engine {

Runtime::Runtime() = default;
Runtime::~Runtime() { EndServices(); }
void Runtime::Step(float) {}

}  // namespace Engine
