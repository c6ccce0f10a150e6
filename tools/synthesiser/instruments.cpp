/*
 * Builds each voice as a closure that computes one sample per call, shaped by Strike or Swell so
 * that it begins and ends at zero. Chime and Pad depend on the time alone. Glide and Wash carry a
 * phase or filter state from one sample to the next, so they have to be called in order, and a
 * used voice would go on from its old state.
 */
#include "tools/synthesiser/instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Synthesiser {
namespace {

constexpr double kPi = std::numbers::pi;

double Sine(double cycles) { return std::sin(2 * kPi * cycles); }

// Moves by equal musical intervals in equal shares: half way from 420 to 840 is about 594, not
// 630. Neither pitch may be 0.
double Sweep(double from, double to, double share) { return from * std::pow(to / from, share); }

/// A few milliseconds of attack, which spare the click, and a decay that reaches zero.
double Strike(double time, double length) {
  const double share = time / length;
  // The exponential alone would still stand at 0.03 at the end; the last factor takes it to 0.
  return std::min(time / 0.005, 1.0) * std::exp(-3.5 * share) * (1 - share * share);
}

double Swell(double share, double rise) {
  // With a rise of 0.35, a share of 0.175 gives a height of 0.5, and the squared sine a level of
  // 0.5.
  const double height = share < rise ? share / rise : (1 - share) / (1 - rise);
  return std::pow(std::sin(height * kPi / 2), 2);
}

}  // namespace

// Twelve notes double the pitch, so 81 gives 880.
double Pitch(int note) { return 440 * std::pow(2, (note - 69) / 12.0); }

Voice Glide(double fromPitch, double toPitch, double length) {
  return {length, [=, cycles = 0.0](double time) mutable {
            // The phase is summed sample by sample, because the current pitch times the time would
            // make the glide run ahead of its sweep.
            cycles += Sweep(fromPitch, toPitch, time / length) / kSampleRate;
            return Sine(cycles) * Strike(time, length);
          }};
}

Voice Chime(double pitch, double length) {
  return {length, [=](double time) {
            const double overtones = 0.22 * Sine(2 * pitch * time) * std::exp(-4 * time) +
                                     0.12 * Sine(4 * pitch * time) * std::exp(-14 * time);
            return (Sine(pitch * time) + overtones) * Strike(time, length);
          }};
}

Voice Pad(double pitch, double length) {
  return {length, [=](double time) {
            // Slightly detuned partials beat slowly, like light through the surface.
            const double tone = Sine(pitch * time) + 0.4 * Sine(1.003 * pitch * time) +
                                0.2 * Sine(1.998 * pitch * time) +
                                0.06 * Sine(3.002 * pitch * time);
            return 0.6 * tone * Swell(time / length, 0.35);
          }};
}

Voice Wash(double fromPitch, double toPitch, double length, double rise) {
  struct BandPass {
    double Next(double input, double tuning) {
      low += tuning * band;
      band += tuning * (input - low - 0.6 * band);
      return band;
    }
    double low = 0;
    double band = 0;
  };
  using Noise = std::minstd_rand;
  // The seed comes from the starting pitch, so the same call gives the same noise on every run.
  return {length, [=, noise = Noise(std::lround(fromPitch)), first = BandPass(),
                   second = BandPass()](double time) mutable {
            const double share = time / length;
            const double tuning =
                2 * std::sin(kPi * Sweep(fromPitch, toPitch, share) / kSampleRate);
            const double white = 2.0 * static_cast<double>(noise()) / Noise::max() - 1;
            // A lower band is narrower, and so lets less through.
            const double level = 0.5 / std::sqrt(tuning);
            return second.Next(first.Next(white, tuning), tuning) * level * Swell(share, rise);
          }};
}

}  // namespace Synthesiser
