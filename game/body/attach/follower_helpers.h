/// The behaviours of parts that are only carried along: by the skin in play, or by their original.
#pragma once

#include "game/body/attach/attach_control_helper.h"

namespace Ovanta::Body {

/// Needs a description.
class DefaultAttachControlHelper final : public AttachControlHelperBase {
 public:
  void Initialize(AttachController& part, const AttachBuildContext& context) override;
};

/// In the editor, selecting or dragging the copy does so to its original.
class MirrorAttachControlHelper final : public AttachControlHelperBase {
 public:
  void Initialize(AttachController& part, const AttachBuildContext& context) override;

 private:
  void OnUpdate() override;
  void SyncOriginColor() const;
  void PassInputToOrigin();

  Ref<AttachEntry> _origin;
};

}  // namespace Ovanta::Body
