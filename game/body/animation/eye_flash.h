/// Makes all the eyes of a body blink at once, now and then.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/body/animation/attach_action_group.h"

namespace Ovanta::Body {

/// Beside an `AttachEntry`. The eye that came first keeps the time for all.
class EyeFlash final : public Component {
 public:
  static void Describe(TypeBuilder<EyeFlash>& type);

  void ResetTimer();

 private:
  using Group = AttachActionGroup<EyeFlash, Event<>>;

  void OnUpdate() override;
  void OnDisable() override;
  void TryToJoin();
  void Flash() const;

  /// In seconds.
  float minInterval = 5;
  float maxInterval = 15;

  float _timer = 0;
  std::shared_ptr<Group> _group;
};

}  // namespace Ovanta::Body
