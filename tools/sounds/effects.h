// The ten sound effects of the game, by name.
#pragma once

#include <span>

#include "match/sounds.h"
#include "synth.h"

namespace sound {

struct Effect {
    nuboteru::Sound sound;  // stored as nuboteru::SoundName(sound) + ".wav"
    double seconds;         // the whole file, the closing silence included
};

// Every effect with its length, one for each of the game's sounds, in the
// order the game lists them.
std::span<const Effect> effects();

// Silence at the end of every effect: some players cut off the last tenth
// or two of a second of what they play, so the sound itself ends before.
inline constexpr double kTrailingSilence = 0.3;

// Peak level every effect is scaled to, in dBFS.
inline constexpr double kPeakDb = -3.0;

// Synthesises `effect`.
Buffer render(const Effect& effect);

}  // namespace sound
