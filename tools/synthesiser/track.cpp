/*
 * Mixes voices into two channels of samples, adds reverberation and sets the level, all in place.
 * Submerge echoes only what has been added before it, and Master measures what it finds, so it
 * belongs last. The ending chosen at the start decides whether sound past the end wraps round or
 * is cut off.
 */
#include "tools/synthesiser/track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Synthesiser {
namespace {

std::size_t Samples(double seconds) { return std::lround(seconds * kSampleRate); }

/// Feeds its output back, a little quieter and duller on each round.
class Echo {
 public:
  // Sound goes round decay / delay times within the decay, and this factor brings it to a
  // thousandth by then: a delay of 0.03 and a decay of 0.3 make ten rounds at about 0.5 each.
  Echo(double delay, double decay)
      : _line(Samples(delay)), _feedback(std::pow(0.001, delay / decay)) {}

  double Next(double input) {
    // The slot still holds what went in one delay ago, so it is read before the new input replaces
    // it.
    double& slot = _line[_position++ % _line.size()];
    _dulled += 0.35 * (slot - _dulled);
    slot = input + _dulled * _feedback;
    return _dulled;
  }

 private:
  std::vector<double> _line;
  double _feedback;
  double _dulled = 0;
  std::size_t _position = 0;
};

}  // namespace

Track::Track(double length, Ending ending) : _ending(ending) {
  _channels.fill(Channel(Samples(length)));
}

Track& Track::Add(double start, const Voice& voice, double gain, double pan) {
  // The angle runs over a quarter turn, so the squares of both gains add up to the same power at
  // every pan; the centre gives each side 0.707.
  const double angle = (pan + 1) * std::numbers::pi / 4;
  const std::array gains{gain * std::cos(angle), gain * std::sin(angle)};
  const std::size_t size = _channels[0].size();
  const std::size_t first = Samples(start);
  const std::size_t count = Samples(voice.length);
  // In a loop the index wraps: with a size of 100, sample 103 lands on 3.
  for (std::size_t i = 0; i < count && (_ending == Ending::Loop || first + i < size); ++i) {
    const double sample = voice.next(static_cast<double>(i) / kSampleRate);
    for (const int side : {0, 1}) {
      _channels[side][(first + i) % size] += static_cast<float>(sample * gains[side]);
    }
  }
  return *this;
}

Track& Track::Submerge(double wet, double decay) {
  // Delays without common factors do not ring, and differing between the sides gives width.
  double stretch = 1;
  for (Channel& channel : _channels) {
    std::vector<Echo> echoes;
    for (const double delay : {0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0619, 0.0713, 0.0839}) {
      echoes.emplace_back(delay * stretch, decay);
    }
    const auto reverberate = [&](double input) {
      double sum = 0;
      for (Echo& echo : echoes) sum += echo.Next(input);
      return static_cast<float>(sum * wet / static_cast<double>(echoes.size()));
    };
    // A loop starts with the echoes of its own end.
    if (_ending == Ending::Loop) std::ranges::for_each(channel, reverberate);
    for (float& sample : channel) sample += reverberate(sample);
    stretch = 1.043;
  }
  return *this;
}

Track& Track::Master(double decibels) {
  const std::size_t size = _channels[0].size();
  const std::size_t window = Samples(0.1);
  const auto power = [&](std::size_t i) {
    return (std::pow(_channels[0][i], 2) + std::pow(_channels[1][i], 2)) / 2;
  };
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < size; ++i) {
    // A running sum over the last 4410 samples: the new one enters and the one that falls out of
    // the window leaves.
    energy += power(i) - (i >= window ? power(i - window) : 0);
    most = std::max(most, energy);
  }

  // The target is a root mean square over both channels; 20 decibels give 0.1.
  const double gain = std::pow(10, -decibels / 20) / std::sqrt(most / static_cast<double>(window));
  for (Channel& channel : _channels) {
    for (std::size_t i = 0; i < size; ++i) {
      const double left = 1 - static_cast<double>(i) / static_cast<double>(size);
      // The last fifth fades in a straight line, so a track of 0.5 seconds starts to fade at 0.4.
      const double fade = _ending == Ending::Fade ? std::min(left * 5, 1.0) : 1;
      channel[i] *= static_cast<float>(gain * fade);
    }
  }
  return *this;
}

}  // namespace Synthesiser
