// A small additive synthesiser for the game's sound effects.
#pragma once

#include <cstddef>
#include <vector>

namespace sound {

inline constexpr int kRate = 22050;

// Stereo samples in [-1, 1] of a fixed length.
class Buffer {
  public:
    explicit Buffer(double seconds, int rate = kRate);

    int rate() const { return rate_; }
    std::size_t frames() const { return left_.size(); }
    const std::vector<float>& left() const { return left_; }
    const std::vector<float>& right() const { return right_; }

    // Adds to frame `i`; frames past the end are dropped.
    void add(std::size_t i, double l, double r);

    // The largest absolute sample of either channel.
    double peak() const;

    // A small room: a stereo reverberation of the whole buffer mixed in at
    // `wet`, dying away by 60 dB in `seconds`.
    void reverb(double wet, double seconds);

    // Ends the effect: the last `silence` seconds become exact zeros, the
    // `fade` seconds before them fade out smoothly, the first milliseconds
    // fade in, and the whole is scaled so that its peak is `peakDb` dBFS.
    void finish(double silence, double fade, double peakDb);

  private:
    int rate_;
    std::vector<float> left_;
    std::vector<float> right_;
};

enum class Timbre {
    Bell,     // struck metal: inharmonic partials, long ring
    Marimba,  // struck wood: short, round
    Brass,    // a horn: bright attack, sustained
    Reed,     // a muted horn: darker, with a wobble
    Flute,    // almost pure, soft attack
};

struct Note {
    double start = 0;     // seconds
    double length = 0.2;  // seconds until the release begins
    double freq = 440;    // Hz
    double freqEnd = 0;   // glides to this over the length when not 0
    double gain = 1;
    double pan = 0;  // -1 left ... +1 right
    Timbre timbre = Timbre::Bell;
    double vibrato = 0;  // depth in semitones, starting after the attack
    double release = 0.06;
};

void play(Buffer& buffer, const Note& note);

// Band-passed noise: the snap of a card, the slide of a card over cloth.
struct Hiss {
    double start = 0;
    double length = 0.05;
    double centre = 3000;  // Hz
    double q = 1.0;
    double gain = 1;
    double pan = 0;
    double attack = 0.001;
    double decay = 0.01;  // time constant of the fall after the attack
    unsigned seed = 1;
};

void play(Buffer& buffer, const Hiss& hiss);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double midi(double note);

}  // namespace sound
