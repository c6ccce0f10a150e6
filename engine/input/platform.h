/// The kind of device that the game runs on.
#pragma once

namespace Engine {

enum class Platform { Desktop, Android, Ios };

Platform RunningPlatform();
/// Lets a test take another platform's paths, until the end of the run.
void SetRunningPlatform(Platform platform);

inline bool IsMobilePlatform() { return RunningPlatform() != Platform::Desktop; }

}  // namespace Engine
