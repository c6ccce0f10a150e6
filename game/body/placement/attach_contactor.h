/// Decides, every frame, where a part stands.
#pragma once

#include "game/body/skin/transform_info.h"

namespace Ovanta::Body {

class AttachEntry;

class IAttachContactor {
 public:
  virtual ~IAttachContactor() = default;

  virtual TransformInfo UpdateTransform() = 0;
  virtual void Contact(const Ref<AttachEntry>& entry) = 0;
  virtual void Decontact() = 0;
};

}  // namespace Ovanta::Body
