/// Tells its subscribers of every frame, and how long it lasts.
#pragma once

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Ovanta::Network::Socket::Session {

class IFrameTicker {
 public:
  virtual ~IFrameTicker() = default;

  Event<float> TickEvent;
};

class FrameTicker final : public Component, public IFrameTicker {
 public:
  static void Describe(TypeBuilder<FrameTicker>& type);

 private:
  void OnUpdate() override { TickEvent(Time::DeltaTime()); }
};

}  // namespace Ovanta::Network::Socket::Session
