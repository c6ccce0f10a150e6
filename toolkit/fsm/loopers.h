/// The sources from which a state machine takes its ticks.
#pragma once

#include <chrono>

#include "engine/core/event.h"
#include "engine/core/streams.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::FSM {

class ILooper {
 public:
  virtual ~ILooper() = default;

  Event<> OnLooped;

  /// Starting twice, and stopping what is stopped, do nothing.
  virtual void Start() = 0;
  virtual void Stop() = 0;
};

/// Ticks with one of the engine's streams.
class StreamLooper : public ILooper, public Trackable {
 public:
  void Start() final {
    if (!_disposable) _disposable = Subscribe({this, [this] { OnLooped(); }});
  }
  void Stop() final { _disposable.Dispose(); }

 private:
  virtual Disposable Subscribe(Handler<> tick) = 0;

  ScopedDisposable _disposable;
};

template <Phase kPhase>
class PhaseLooper final : public StreamLooper {
  Disposable Subscribe(Handler<> tick) override { return Every(kPhase, tick); }
};

using UpdateLooper = PhaseLooper<Phase::Streams>;
using LateFrameLooper = PhaseLooper<Phase::Late>;
using FixedStepLooper = PhaseLooper<Phase::Fixed>;

class TimeIntervalLooper final : public StreamLooper {
 public:
  explicit TimeIntervalLooper(std::chrono::duration<float> timeInterval)
      : _timeInterval(timeInterval) {}

 private:
  Disposable Subscribe(Handler<> tick) override { return Interval(_timeInterval.count(), tick); }

  std::chrono::duration<float> _timeInterval;
};

class FrameIntervalLooper final : public StreamLooper {
 public:
  explicit FrameIntervalLooper(int frameInterval) : _frameInterval(frameInterval) {}

 private:
  Disposable Subscribe(Handler<> tick) override {
    return EveryFrame([tick, interval = _frameInterval, frames = 0]() mutable {
      if (++frames < interval) return;
      frames = 0;
      tick();
    });
  }

  int _frameInterval;
};

}  // namespace BrumelToolkit::FSM
