/// The sound device. Until it is opened, and when there is none, audio sources work as ever but
/// nothing is heard.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

class AudioClip;

namespace AudioOutput {

/// Opens the device for the rest of the run, or logs a warning.
void Open();

/// Decoded clips are kept up to this size, all the shipped sounds and a piece of music together.
/// Past it the least recently played that is not playing goes, to be decoded again when needed.
inline constexpr std::size_t kMostDecodedBytes = 16 * 1024 * 1024;
/// What the decoded clips take now.
std::size_t DecodedBytes();

/// Decodes `clip` now, so that its first play does not hold up a frame.
void Prepare(const AudioClip& clip);

/// One playing of a clip. It does nothing once that has ended, and dropping it lets it play on.
class Voice {
 public:
  /// `volume` runs from 0 to 1.
  Voice(const AudioClip& clip, float volume, bool loop);

  void SetVolume(float volume) const;
  void Stop() const;

 private:
  bool OwnsChannel() const;

  int _channel = -1;
  std::uint64_t _turn = 0;
};

}  // namespace AudioOutput
}  // namespace Engine
