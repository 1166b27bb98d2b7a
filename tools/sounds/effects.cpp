/*
 * Holds the table of sound effects with their lengths and composes each effect from notes and
 * filtered noise played into a Buffer. render makes a Buffer from the effect's seconds, hands it
 * to the one composer for its Sound, and finishes it with the same call for every effect. The
 * composers build on small helpers for card noises and instrument voices, and each ends with a
 * reverb call. The table must list one entry per Sound in enumerator order, which the
 * static_assert checks at compile time.
 */
#include "effects.h"

#include <array>

namespace sound {

namespace {

using nuboteru::Sound;

constexpr std::array<Effect, nuboteru::kSoundCount> kEffects = {{
    {Sound::kStart, 2.98},
    {Sound::kPut, 2.03},
    {Sound::kEight, 1.65},
    {Sound::kJoker, 2.08},
    {Sound::kGet1, 0.67},
    {Sound::kGet2, 2.22},
    {Sound::kGet3, 2.47},
    {Sound::kDomiro, 1.99},
    {Sound::kCallStop, 4.59},
    {Sound::kEnding, 2.01},
}};

constexpr bool InTheGamesOrder() {
    for (std::size_t i = 0; i < kEffects.size(); ++i) {
        // Entry i must carry the Sound whose value is i, so that the table reads in enumerator
        // order.
        if (kEffects[i].sound != static_cast<Sound>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(InTheGamesOrder(), "one effect for each sound, in the order of nuboteru::Sound");

// MIDI note numbers.
constexpr double C4 = 60, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71;
// Fractional values are allowed, as in get3's E4 - 0.5, a quarter tone below E4; the bare 66 in
// get3 is the F sharp between G4 and F4.
constexpr double C5 = 72, D5 = 74, E5 = 76, G5 = 79, A5 = 81, C6 = 84, D6 = 86, E6 = 88, G6 = 91;

// A card slapped onto the table: a bright crack, the body of the card, a
// thud of the table under it.
void cardSnap(Buffer& b, double at, double pan, unsigned seed) {
    // Three layers start together: a short high hiss, a longer lower one with a seed of its own,
    // and a pitch falling from 170 to 110.
    play(b, Hiss{.start = at,
                 .length = 0.05,
                 .centre = 3200,
                 .q = 0.8,
                 .gain = 1.6,
                 .pan = pan,
                 .attack = 0.0008,
                 .decay = 0.007,
                 .seed = seed});
    play(b, Hiss{.start = at,
                 .length = 0.09,
                 .centre = 900,
                 .q = 1.2,
                 .gain = 1.1,
                 .pan = pan,
                 .attack = 0.0015,
                 .decay = 0.02,
                 .seed = seed + 7});
    play(b, Note{.start = at,
                 .length = 0.02,
                 .freq = 170,
                 .freqEnd = 110,
                 .gain = 1.2,
                 .pan = pan,
                 .timbre = Timbre::Flute,
                 .release = 0.05});
}

// A card pulled off the stock and slid across the cloth.
void cardSlide(Buffer& b, double at, double pan, unsigned seed) {
    // Unlike the crack in cardSnap, this hiss has an attack of 0.05 against its 0.16 length.
    play(b, Hiss{.start = at,
                 .length = 0.16,
                 .centre = 2400,
                 .q = 0.7,
                 .gain = 0.5,
                 .pan = pan,
                 .attack = 0.05,
                 .decay = 0.05,
                 .seed = seed});
}

void bell(Buffer& b, double at, double note, double length, double gain, double pan) {
    play(b, Note{.start = at,
                 .length = length,
                 .freq = midi(note),
                 .gain = gain,
                 .pan = pan,
                 .timbre = Timbre::Bell,
                 .release = 0.2});
}

void marimba(Buffer& b, double at, double note, double gain, double pan) {
    play(b, Note{.start = at,
                 .length = 0.45,
                 .freq = midi(note),
                 .gain = gain,
                 .pan = pan,
                 .timbre = Timbre::Marimba,
                 .release = 0.1});
}

void horn(Buffer& b, double at, double note, double length, double gain, double pan,
          double vibrato = 0) {
    play(b, Note{.start = at,
                 .length = length,
                 .freq = midi(note),
                 .gain = gain,
                 .pan = pan,
                 .timbre = Timbre::Brass,
                 .vibrato = vibrato,
                 .release = 0.07});
}

// A match begins: a rising arpeggio on the marimba that opens into a chord.
void start(Buffer& b) {
    const double notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) {
        // Notes 0.12 seconds apart from 0.02 to 0.38, panned from -0.6 to 0.6 in steps of 0.4, so
        // the arpeggio moves left to right before the chord at 0.5.
        marimba(b, 0.02 + i * 0.12, notes[i], 1.0, -0.6 + i * 0.4);
    }
    for (double n : {C5, E5, G5, C6}) {
        bell(b, 0.5, n, 1.9, 0.55, 0);
    }
    play(b, Note{.start = 0.5,
                 .length = 1.6,
                 .freq = midi(C4),
                 .gain = 0.6,
                 .timbre = Timbre::Flute,
                 .release = 0.4});
    b.reverb(0.35, 1.2);
}

void put(Buffer& b) {
    cardSnap(b, 0.005, 0.1, 3);
    b.reverb(0.18, 0.4);
}

// An 8: a sparkle running up to a ringing high note.
void eight(Buffer& b) {
    const double run[] = {G5, A5, C6, D6, E6, G6};
    for (int i = 0; i < 6; ++i) {
        // Six bells 0.045 apart, the pan rising from -0.7 to 0.7, the last starting at 0.235,
        // shortly before the held G6 and D6 at 0.3.
        bell(b, 0.01 + i * 0.045, run[i], 0.15, 0.45, -0.7 + i * 0.28);
    }
    bell(b, 0.3, G6, 0.9, 0.9, 0.2);
    bell(b, 0.3, D6, 0.9, 0.5, -0.2);
    b.reverb(0.4, 1.0);
}

// The joker: a cheeky hop down and up on a wobbling reed, then a slide up.
void joker(Buffer& b) {
    const double laugh[] = {G5, E5, G5, E5, C5};
    for (int i = 0; i < 5; ++i) {
        // Odd notes pan to 0.4 and even ones to -0.4, so the hops alternate sides, one every 0.13
        // seconds from 0.02 to 0.54.
        play(b, Note{.start = 0.02 + i * 0.13,
                     .length = 0.08,
                     .freq = midi(laugh[i]),
                     .gain = 0.8,
                     .pan = (i % 2 ? 0.4 : -0.4),
                     .timbre = Timbre::Reed,
                     .release = 0.04});
    }
    play(b, Note{.start = 0.72,
                 .length = 0.55,
                 .freq = midi(C5),
                 .freqEnd = midi(C6),
                 .gain = 0.9,
                 .timbre = Timbre::Flute,
                 .vibrato = 0.4,
                 .release = 0.15});
    marimba(b, 1.3, C6, 0.8, 0.3);
    b.reverb(0.3, 0.8);
}

// Drawing one card: a slide and a short falling blip.
void get1(Buffer& b) {
    cardSlide(b, 0.0, -0.3, 5);
    play(b, Note{.start = 0.04,
                 .length = 0.1,
                 .freq = midi(A5),
                 .freqEnd = midi(E5),
                 .gain = 0.9,
                 .pan = 0.2,
                 .timbre = Timbre::Flute,
                 .release = 0.08});
    b.reverb(0.15, 0.3);
}

// Drawing two to four: two slides and a falling pair of notes.
void get2(Buffer& b) {
    cardSlide(b, 0.0, -0.4, 6);
    // The second slide starts 0.2 later on the other side and has a seed of its own.
    cardSlide(b, 0.2, 0.4, 8);
    marimba(b, 0.05, E5, 0.9, -0.3);
    marimba(b, 0.3, C5, 0.9, 0.3);
    bell(b, 0.55, G4, 0.8, 0.45, 0);
    b.reverb(0.3, 0.9);
}

// Drawing five or more: a muted horn sighing down, the last note wobbling.
void get3(Buffer& b) {
    const double sigh[] = {G4, 66, F4};
    for (int i = 0; i < 3; ++i) {
        play(b, Note{.start = 0.02 + i * 0.38,
                     .length = 0.28,
                     .freq = midi(sigh[i]),
                     .gain = 0.8,
                     .timbre = Timbre::Reed,
                     .release = 0.06});
    }
    // The held note falls from E4 to half a semitone below it while its vibrato plays.
    play(b, Note{.start = 1.16,
                 .length = 0.75,
                 .freq = midi(E4),
                 .freqEnd = midi(E4 - 0.5),
                 .gain = 0.85,
                 .timbre = Timbre::Reed,
                 .vibrato = 0.35,
                 .release = 0.12});
    b.reverb(0.25, 0.8);
}

// One card left: a rising call, do-mi-so, the last one held.
void domiro(Buffer& b) {
    play(b, Note{.start = 0.01,
                 .length = 0.18,
                 .freq = midi(G4),
                 .freqEnd = midi(C5),
                 .gain = 0.6,
                 .timbre = Timbre::Flute,
                 .release = 0.03});
    horn(b, 0.22, C5, 0.16, 0.8, -0.3);
    horn(b, 0.42, E5, 0.16, 0.8, 0.0);
    horn(b, 0.62, G5, 0.75, 0.85, 0.3, 0.2);
    // G6 is an octave above the held G5 and starts with it.
    bell(b, 0.62, G6, 0.6, 0.25, 0.3);
    b.reverb(0.3, 0.9);
}

// The hand is empty: a fanfare, three quick calls, a leap and a full chord.
void callstop(Buffer& b) {
    const double t0 = 0.02;
    // Three short G4 calls 0.15 apart, then C5 held from 0.47 to 1.02, before the rising A4, C5
    // and E5 at 0.25 steps and the chord at 1.87.
    horn(b, t0 + 0.00, G4, 0.1, 0.85, -0.2);
    horn(b, t0 + 0.15, G4, 0.1, 0.85, -0.2);
    horn(b, t0 + 0.30, G4, 0.1, 0.85, -0.2);
    horn(b, t0 + 0.45, C5, 0.55, 0.95, 0.0);
    horn(b, t0 + 1.05, A4, 0.2, 0.85, 0.2);
    horn(b, t0 + 1.30, C5, 0.2, 0.85, 0.2);
    horn(b, t0 + 1.55, E5, 0.2, 0.85, 0.2);
    // The closing chord.
    horn(b, t0 + 1.85, C5, 1.7, 0.6, -0.5, 0.12);
    horn(b, t0 + 1.85, E5, 1.7, 0.55, 0.0, 0.12);
    horn(b, t0 + 1.85, G5, 1.7, 0.55, 0.5, 0.12);
    horn(b, t0 + 1.85, C4, 1.7, 0.5, 0.0);
    for (double n : {C5, E5, G5, C6}) {
        bell(b, t0 + 1.85, n, 1.9, 0.25, 0);
    }
    // Drum rolls under the calls and under the chord.
    for (int i = 0; i < 14; ++i) {
        // Fourteen hits 0.05 apart from 1.87 to 2.52, the gain rising by 0.06 each, from 0.5 to
        // 1.28, each hit with its own seed counting up from 40.
        play(b, Hiss{.start = t0 + 1.85 + i * 0.05,
                     .length = 0.1,
                     .centre = 180,
                     .q = 1.5,
                     .gain = 0.5 + 0.06 * i,
                     .attack = 0.002,
                     .decay = 0.04,
                     .seed = 40u + static_cast<unsigned>(i)});
    }
    b.reverb(0.35, 1.4);
}

// The stock ran out: a gentle bell cadence falling home.
void ending(Buffer& b) {
    bell(b, 0.02, E5, 0.3, 0.8, 0.3);
    bell(b, 0.27, D5, 0.3, 0.8, 0.0);
    bell(b, 0.52, B4, 0.3, 0.8, -0.3);
    bell(b, 0.8, C5, 0.7, 0.9, 0.0);
    bell(b, 0.8, G4, 0.7, 0.55, -0.2);
    bell(b, 0.8, E4, 0.7, 0.45, 0.2);
    // Half of C4's frequency, an octave below it, under the C5, G4 and E4 chord at 0.8.
    play(b, Note{.start = 0.8,
                 .length = 0.6,
                 .freq = midi(C4) / 2,
                 .gain = 0.7,
                 .timbre = Timbre::Flute,
                 .release = 0.25});
    b.reverb(0.35, 1.0);
}

}  // namespace

// A view of the static table, so the span stays valid for the whole run.
std::span<const Effect> effects() {
    return kEffects;
}

Buffer render(const Effect& effect) {
    Buffer b(effect.seconds);
    // The switch has no default, so a Sound outside the listed cases leaves the buffer without
    // voices before finish.
    switch (effect.sound) {
        case Sound::kStart:
            start(b);
            break;
        case Sound::kPut:
            put(b);
            break;
        case Sound::kEight:
            eight(b);
            break;
        case Sound::kJoker:
            joker(b);
            break;
        case Sound::kGet1:
            get1(b);
            break;
        case Sound::kGet2:
            get2(b);
            break;
        case Sound::kGet3:
            get3(b);
            break;
        case Sound::kDomiro:
            domiro(b);
            break;
        case Sound::kCallStop:
            callstop(b);
            break;
        case Sound::kEnding:
            ending(b);
            break;
    }
    // Every effect gets the same finish after its voices, with the shared kTrailingSilence and
    // kPeakDb.
    b.finish(kTrailingSilence, 0.12, kPeakDb);
    return b;
}

}  // namespace sound
