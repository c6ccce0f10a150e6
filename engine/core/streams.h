/// Callbacks at a rhythm. Each runs until its handle is disposed or the handler's owner is gone.
#pragma once

#include "engine/core/disposable.h"
#include "engine/core/handler.h"
#include "engine/core/schedule.h"

namespace Engine {

/// At every pass of `phase`.
Disposable Every(Phase phase, Handler<> handler);

inline Disposable EveryFrame(Handler<> handler) { return Every(Phase::Streams, handler); }
inline Disposable EveryLateFrame(Handler<> handler) { return Every(Phase::Late, handler); }

/// Each time another `seconds` of frame time have passed, at most once a frame.
Disposable Interval(float seconds, Handler<> handler);

/// Once, after `seconds` of frame time.
Disposable Timer(float seconds, Handler<> handler);

}  // namespace Engine
