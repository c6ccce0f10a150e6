#include <random>

#include "tools/synthesiser/instruments.h"
#include "tools/synthesiser/score.h"

namespace Synthesiser {
namespace {

constexpr double kBeat = 0.75;
constexpr int kBeatsPerPhrase = 8;
constexpr double kPhrase = kBeat * kBeatsPerPhrase;

struct Phrase {
  int bass;
  std::array<int, 4> chord;
  /// A note for each beat, or 0 for a rest.
  std::array<int, kBeatsPerPhrase> melody;
};

/// In D major. The last phrase leads back to the first.
constexpr Phrase kPhrases[] = {
    {50, {57, 61, 64, 66}, {0, 0, 78, 0, 81, 0, 76, 0}},
    {47, {57, 59, 62, 66}, {74, 0, 0, 0, 0, 71, 74, 76}},
    {43, {54, 59, 62, 69}, {78, 0, 0, 74, 0, 0, 71, 0}},
    {45, {57, 59, 64, 66}, {69, 0, 0, 0, 0, 0, 0, 0}},
    {42, {57, 61, 64, 69}, {0, 0, 81, 0, 85, 0, 81, 0}},
    {43, {54, 59, 62, 69}, {83, 0, 0, 81, 78, 0, 0, 0}},
    {40, {55, 59, 62, 66}, {0, 76, 78, 0, 83, 0, 78, 0}},
    {45, {57, 59, 62, 64}, {76, 0, 0, 0, 0, 0, 0, 0}},
};

void AddPhrase(Track& track, double start, const Phrase& phrase) {
  // Held notes outlast the phrase, so each chord melts into the next.
  track.Add(start, Pad(Pitch(phrase.bass), kPhrase * 1.35), 0.34);
  double pan = -0.6;
  for (const int note : phrase.chord) {
    track.Add(start, Pad(Pitch(note), kPhrase * 1.45), 0.17, pan);
    pan += 0.4;
  }

  // The chord has swelled by the second beat, so the struck notes count from there.
  constexpr std::array<int, kBeatsPerPhrase> kRipple{0, 2, 1, 3, 0, 2, 3, 1};
  for (int beat = 0; beat < kBeatsPerPhrase; ++beat) {
    const double time = start + (beat + 2) * kBeat;
    const double side = beat % 2 - 0.5;
    track.Add(time + kBeat / 2, Chime(Pitch(phrase.chord[kRipple[beat]]), 1.4), 0.2, side);
    if (phrase.melody[beat] == 0) continue;
    const double pitch = Pitch(phrase.melody[beat]);
    track.Add(time, Chime(pitch, 3), 0.42).Add(time + kBeat * 1.5, Chime(pitch, 2), 0.08, side);
  }
}

void AddWater(Track& track, double start, std::minstd_rand& random) {
  const auto chance = [&] { return static_cast<double>(random() % 1000) / 1000; };
  const double pitch = 200 + 150 * chance();
  track.Add(start, Wash(pitch, pitch * 1.6, kPhrase * 1.8, 0.5), 0.03, chance() - 0.5);

  double time = start + kPhrase * chance();
  const double pan = 1.6 * chance() - 0.8;
  for (int i = 0; i < 4; ++i) {
    const double bubble = 650 + 600 * chance();
    track.Add(time, Glide(bubble, bubble * 1.8, 0.07), 0.06, pan);
    time += 0.07 + 0.14 * chance();
  }
}

}  // namespace

Track Music() {
  Track track(kPhrase * std::size(kPhrases), Track::Ending::Loop);
  std::minstd_rand random(7);
  double start = 0;
  for (const Phrase& phrase : kPhrases) {
    AddPhrase(track, start, phrase);
    AddWater(track, start, random);
    start += kPhrase;
  }
  return track.Submerge(0.7, 3).Master(23);
}

}  // namespace Synthesiser
