#include "tools/synthesiser/instruments.h"
#include "tools/synthesiser/score.h"

namespace Synthesiser {
namespace {

Track Effect(double length) { return {length, Track::Ending::Fade}; }

/// One drop.
Track Click() { return Effect(0.2).Add(0, Glide(620, 1500, 0.08)).Submerge(0.3, 0.2).Master(23); }

/// Water that rushes one way, with two bubbles: up to open, down to close.
Track Page(double fromPitch, double toPitch) {
  return Effect(0.5)
      .Add(0, Wash(fromPitch, toPitch, 0.28, 0.4), 0.3)
      .Add(0.03, Glide(fromPitch, fromPitch * 1.3, 0.12), 0.7, -0.2)
      .Add(0.13, Glide(toPitch, toPitch * 1.3, 0.14), 0.7, 0.2)
      .Submerge(0.5, 0.45)
      .Master(24);
}

/// Two nibbles and a gulp.
Track Eat() {
  return Effect(0.42)
      .Add(0, Wash(2100, 1300, 0.05, 0.15), 0.5, -0.15)
      .Add(0.08, Wash(1800, 1100, 0.05, 0.15), 0.45, 0.15)
      .Add(0.16, Glide(260, 720, 0.13))
      .Submerge(0.35, 0.3)
      .Master(23);
}

/// A snap and a thud.
Track Attack() {
  return Effect(0.42)
      .Add(0, Wash(1900, 350, 0.15, 0.08), 0.55)
      .Add(0.015, Glide(380, 70, 0.24))
      .Add(0.015, Glide(760, 160, 0.1), 0.35)
      .Submerge(0.35, 0.35)
      .Master(20);
}

/// A sinking moan, and the last bubbles.
Track Die() {
  Track track = Effect(1.2);
  track.Add(0, Glide(520, 130, 0.9)).Add(0, Glide(530, 136, 0.9), 0.5);
  for (int i = 0; i < 5; ++i) {
    const double pitch = 560 + 110 * i;
    track.Add(0.28 + 0.12 * i, Glide(pitch, pitch * 1.7, 0.07), 0.36 - 0.05 * i, i % 2 - 0.5);
  }
  return track.Submerge(0.6, 0.8).Master(21);
}

/// A rising chord in the music's key.
Track Complete() {
  Track track = Effect(2.4);
  double start = 0;
  for (const int note : {69, 74, 78, 81, 86}) {
    track.Add(start, Chime(Pitch(note), 1.5), 0.7, start * 2 - 0.45);
    start += 0.11;
  }
  for (const int note : {62, 66, 69}) track.Add(0.1, Pad(Pitch(note), 1.8), 0.22);
  return track.Submerge(0.8, 1.6).Master(20);
}

/// A slow fall into the minor.
Track Extinct() {
  Track track = Effect(3);
  double start = 0;
  for (const int note : {71, 66, 62, 59}) {
    track.Add(start, Chime(Pitch(note), 1.6), 0.7, 0.3 - start / 2);
    start += 0.36;
  }
  for (const int note : {47, 54}) track.Add(0.4, Pad(Pitch(note), 2.3), 0.25);
  return track.Add(0.2, Wash(600, 120, 2.4, 0.3), 0.08).Submerge(0.9, 2).Master(20);
}

}  // namespace

std::map<std::string, Track> Effects() {
  return {
      {"btn_click", Click()},
      {"ui_page_open", Page(420, 840)},
      {"ui_page_close", Page(700, 350)},
      {"eat_grass", Eat()},
      {"attack", Attack()},
      {"animal_die", Die()},
      {"complete", Complete()},
      {"extince", Extinct()},
  };
}

}  // namespace Synthesiser
