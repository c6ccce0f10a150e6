/// Frame time, which only the frame loop advances, the wall clock and a steady clock.
#pragma once

#include <chrono>
#include <cstdint>

namespace Engine::Time {

inline constexpr float kFixedDeltaTime = 0.02F;

/// How long the current frame lasts, in seconds.
float DeltaTime();
/// The sum of all frames so far, the current one included.
double Seconds();
/// Whether `Seconds` has reached `time`, forgiving the rounding of the frames' lengths.
inline bool HasReached(double time) { return Seconds() >= time - 1e-5; }
/// 0 before the first frame.
std::int64_t FrameCount();

/// The device's date and time. Any thread may ask.
std::chrono::system_clock::time_point Now();
/// Sets `Now`, which from then on advances with the frames and no longer by itself.
void SetNow(std::chrono::system_clock::time_point now);

/// A clock that setting the device's date and time does not move, for timers. Any thread may ask.
std::chrono::steady_clock::time_point SteadyNow();
/// Sets `SteadyNow`, which from then on advances with the frames and no longer by itself.
void SetSteadyNow(std::chrono::steady_clock::time_point now);

/// For the `Runtime`.
void BeginFrame(float seconds);
void Reset();

}  // namespace Engine::Time
