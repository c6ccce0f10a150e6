/// The voices that every sound is made of. Each starts and ends at silence.
#pragma once

#include "tools/synthesiser/track.h"

namespace Synthesiser {

/// The pitch of a MIDI note; 69 is the A at 440 Hz.
double Pitch(int note);

/// A sine that glides as it dies away: upwards it is a bubble, downwards a thud.
Voice Glide(double fromPitch, double toPitch, double length);

/// A struck note, between a marimba and a glass.
Voice Chime(double pitch, double length);

/// A held note that swells in and out.
Voice Pad(double pitch, double length);

/// Moving water: a band of noise that sweeps between two pitches. `rise` is the share of its length
/// that it takes to swell.
Voice Wash(double fromPitch, double toPitch, double length, double rise);

}  // namespace Synthesiser
