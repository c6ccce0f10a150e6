/// The base of transitions that have an entrance and an exit.
#pragma once

#include "engine/scene/component.h"
#include "toolkit/ui/animation/animate_behaviour.h"

namespace BrumelToolkit::UI::Animation {

class BasicAnimation : public Component, public IUIAnimateBehaviour {
 public:
  Task<> DoAnimation(std::string_view animName, CancellationToken ct) final {
    if (animName == kEnter) return DoEnter(std::move(ct));
    if (animName == kExit) return DoExit(std::move(ct));
    return {};
  }

 protected:
  virtual Task<> DoEnter(CancellationToken ct) = 0;
  virtual Task<> DoExit(CancellationToken ct) = 0;
};

}  // namespace BrumelToolkit::UI::Animation
