/// A stereo recording that voices are added to. Times are seconds, and pitches hertz.
#pragma once

#include <array>
#include <functional>
#include <vector>

namespace Synthesiser {

inline constexpr int kSampleRate = 44'100;

/// A sound's samples: `next` is called once for each, in order, with the time since the start.
struct Voice {
  double length = 0;
  std::function<double(double time)> next;
};

class Track {
 public:
  using Channel = std::vector<float>;

  /// What runs past the end of a loop comes in again at its start, so it has no seam.
  enum class Ending { Fade, Loop };

  Track(double length, Ending ending);

  /// `pan` runs from -1 (left) to 1 (right).
  Track& Add(double start, const Voice& voice, double gain = 1, double pan = 0);

  /// Mixes in a dull reverberation that dies away within `decay`.
  Track& Submerge(double wet, double decay);

  /// Fades the end, unless it loops, and brings its loudest tenth of a second to `decibels` below
  /// full scale.
  Track& Master(double decibels);

  const std::array<Channel, 2>& Channels() const { return _channels; }

 private:
  Ending _ending;
  std::array<Channel, 2> _channels;
};

}  // namespace Synthesiser
