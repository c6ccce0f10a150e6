/// Flags and vectors as the log shows them.
#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/math/vector.h"

namespace Engine {

inline std::string DebugText(bool flag) { return flag ? "True" : "False"; }

inline std::string DebugText(Vector2 v) { return fmt::format("({:.1f}, {:.1f})", v.x, v.y); }

inline std::string DebugText(Vector3 v) {
  return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

}  // namespace Engine
