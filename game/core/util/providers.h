/// What body parts and creatures tell the utilities about themselves.
#pragma once

#include <string>

#include "engine/math/vector.h"
#include "game/prelude.h"

namespace Ovanta::Util {

class IAttachTypeProvider {
 public:
  virtual ~IAttachTypeProvider() = default;
  /// The name of the part's kind, such as "eye".
  virtual std::string AttachType() const = 0;
};

class IWorldPositionProvider {
 public:
  virtual ~IWorldPositionProvider() = default;
  virtual Vector3 WorldPosition() const = 0;
};

}  // namespace Ovanta::Util
