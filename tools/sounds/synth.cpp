/*
 * Synthesises sound into a stereo Buffer. play(Note) sums sine partials chosen by timbre, shaped
 * by an attack and release envelope, an optional glide and vibrato, and equal-power panning.
 * play(Hiss) passes seeded pseudo-random noise through a band-pass filter. Both mix into the
 * buffer through add(), which drops frames past its end. Buffer::reverb feeds a mono sum through
 * four damped combs and two all-passes per channel. Buffer::finish applies the fades and then
 * rescales by the peak it finds, so anything added after it is not normalised.
 */
#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace sound {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// partials() drops any partial above this. For a 2000 Hz brass note, harmonics 1 to 5 stay (5 ×
// 2000 = 10000 is not above it) and the 6th and higher go.
constexpr double kTop = 10000.0;  // no partial above this (Nyquist is 11025)

// Half a cosine from 1 down to 0 as t goes from 0 to 1.
double fall(double t) {
    // The clamp holds the result at 1 for t ≤ 0 and at 0 for t ≥ 1, so callers may pass times
    // outside the span. For example, t = 0.5 gives 0.5.
    return 0.5 * (1.0 + std::cos(std::numbers::pi * std::clamp(t, 0.0, 1.0)));
}

struct Partial {
    double ratio;
    double amp;
    double tau;  // decay time constant in seconds; 0 = sustained
};

// Ratios multiply the fundamental and amps are relative levels. Brass harmonics fall as 1/n^1.05.
// Reed gives odd harmonics full weight and even ones 0.55, both over n. Bell uses non-integer
// upper ratios.
std::vector<Partial> partials(Timbre timbre, double freq) {
    std::vector<Partial> out;
    switch (timbre) {
        case Timbre::Bell:
            out = {{1.0, 1.0, 1.1},  {2.0, 0.45, 0.7},  {3.0, 0.22, 0.45},
                   {4.16, 0.2, 0.3}, {5.43, 0.12, 0.2}, {6.79, 0.06, 0.12}};
            break;
        case Timbre::Marimba:
            out = {{1.0, 1.0, 0.32}, {3.93, 0.3, 0.07}, {9.2, 0.07, 0.025}};
            break;
        case Timbre::Brass:
            for (int n = 1; n <= 14; ++n) {
                out.push_back({static_cast<double>(n), 1.0 / std::pow(n, 1.05), 0});
            }
            break;
        case Timbre::Reed:
            for (int n = 1; n <= 10; ++n) {
                out.push_back({static_cast<double>(n), (n % 2 ? 1.0 : 0.55) / n, 0});
            }
            break;
        case Timbre::Flute:
            out = {{1.0, 1.0, 0}, {2.0, 0.12, 0}, {3.0, 0.04, 0}};
            break;
    }
    // The caller passes the higher end of a glide, so no kept partial rises above kTop during the
    // glide.
    std::erase_if(out, [freq](const Partial& p) { return p.ratio * freq > kTop; });
    return out;
}

// How bright a sustained horn sounds at time t into the note: higher
// partials swell during the attack and settle.
double brightness(Timbre timbre, double t) {
    // Brass rises from 0.3 at t = 0 to 0.75 at 0.06 s, then sinks to 0.63 by 0.36 s and stays
    // there. Reed rises from 0.45 to 0.6 over 0.08 s.
    if (timbre == Timbre::Brass) {
        return 0.3 + 0.45 * std::min(1.0, t / 0.06) -
               0.12 * std::min(1.0, std::max(0.0, t - 0.06) / 0.3);
    }
    if (timbre == Timbre::Reed) {
        return 0.45 + 0.15 * std::min(1.0, t / 0.08);
    }
    // With 1.0, pow(bright, ratio - 1) leaves every partial's amplitude unchanged.
    return 1.0;
}

double attackTime(Timbre timbre) {
    switch (timbre) {
        case Timbre::Bell:
            return 0.003;
        case Timbre::Marimba:
            return 0.002;
        case Timbre::Brass:
            return 0.03;
        case Timbre::Reed:
            return 0.04;
        case Timbre::Flute:
            return 0.025;
    }
    // Reached only by a value outside the listed enumerators.
    return 0.01;
}

void panGains(double pan, double& l, double& r) {
    // Maps pan from [-1, 1] to an angle in [0, π/2], so l² + r² = 1 everywhere. Pan 0 gives about
    // 0.707 on each side.
    const double a = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    l = std::cos(a);
    r = std::sin(a);
}

// Robert Bristow-Johnson's band-pass biquad (constant peak gain).
class BandPass {
  public:
    // Coefficients are divided by a0 so step() needs no division. In this form b1 is zero, so it
    // has no term.
    BandPass(double centre, double q, double rate) {
        const double w = kTwoPi * centre / rate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2.0 * std::cos(w) / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    double step(double x) {
        // Direct form I: uses the last two inputs and outputs, which start at zero.
        const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    double b0_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

class Comb {
  public:
    // delay must be at least one frame, because pos_ wraps modulo the line length.
    Comb(std::size_t delay, double feedback) : line_(delay, 0.0), g_(feedback) {}
    double step(double x) {
        // The sample written `delay` frames ago. It also feeds back, through the damping filter,
        // scaled by g_.
        const double y = line_[pos_];
        // A gentle low-pass in the loop makes the tail darker as it dies.
        damp_ = y * 0.7 + damp_ * 0.3;
        line_[pos_] = x + damp_ * g_;
        pos_ = (pos_ + 1) % line_.size();
        return y;
    }

  private:
    std::vector<double> line_;
    double g_;
    double damp_ = 0;
    std::size_t pos_ = 0;
};

class AllPass {
  public:
    explicit AllPass(std::size_t delay) : line_(delay, 0.0) {}
    double step(double x) {
        const double d = line_[pos_];
        // Schroeder all-pass with a coefficient of 0.6. It smears echoes in time without colouring
        // the overall spectrum.
        const double y = -0.6 * x + d;
        line_[pos_] = x + 0.6 * y;
        pos_ = (pos_ + 1) % line_.size();
        return y;
    }

  private:
    std::vector<double> line_;
    std::size_t pos_ = 0;
};

}  // namespace

// Frames are rounded from the duration. For example, 1.5 s at 22050 Hz gives 33075 frames.
Buffer::Buffer(double seconds, int rate)
    : rate_(rate),
      left_(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0f),
      right_(left_.size(), 0.0f) {}

void Buffer::add(std::size_t i, double l, double r) {
    if (i < left_.size()) {
        left_[i] += static_cast<float>(l);
        right_[i] += static_cast<float>(r);
    }
}

double Buffer::peak() const {
    double p = 0;
    for (std::size_t i = 0; i < frames(); ++i) {
        p = std::max({p, std::fabs(static_cast<double>(left_[i])),
                      std::fabs(static_cast<double>(right_[i]))});
    }
    return p;
}

void Buffer::reverb(double wet, double seconds) {
    auto channel = [&](const std::array<double, 4>& combMs, const std::array<double, 2>& apMs) {
        std::vector<Comb> combs;
        for (double ms : combMs) {
            const double delay = ms / 1000.0;
            combs.emplace_back(static_cast<std::size_t>(delay * rate_),
                               std::pow(10.0, -3.0 * delay / seconds));
        }
        std::vector<AllPass> aps;
        for (double ms : apMs) {
            aps.emplace_back(static_cast<std::size_t>(ms / 1000.0 * rate_));
        }
        std::vector<double> out(frames());
        for (std::size_t i = 0; i < frames(); ++i) {
            const double x = 0.5 * (left_[i] + right_[i]);
            double y = 0;
            for (Comb& c : combs) {
                y += c.step(x);
            }
            // Averages the four combs so their sum keeps the input's scale.
            y *= 0.25;
            for (AllPass& a : aps) {
                y = a.step(y);
            }
            out[i] = y;
        }
        return out;
    };
    const std::vector<double> l = channel({29.7, 37.1, 41.1, 43.7}, {5.0, 1.7});
    // Different delays for left and right decorrelate the channels into a stereo tail.
    const std::vector<double> r = channel({30.9, 35.9, 42.3, 45.1}, {5.3, 1.9});
    for (std::size_t i = 0; i < frames(); ++i) {
        // The dry signal is scaled by 1 - wet/2 and the reverb by wet. For example, wet 0.4 keeps
        // 0.8 of the dry signal.
        left_[i] = static_cast<float>(left_[i] * (1.0 - wet * 0.5) + l[i] * wet);
        right_[i] = static_cast<float>(right_[i] * (1.0 - wet * 0.5) + r[i] * wet);
    }
}

void Buffer::finish(double silence, double fade, double peakDb) {
    // end is the first silent frame. The min keeps it at 0 instead of wrapping when the silence
    // outlasts the buffer.
    const std::size_t end =
        frames() - std::min(frames(), static_cast<std::size_t>(std::lround(silence * rate_)));
    const auto fadeFrames = static_cast<std::size_t>(std::lround(fade * rate_));
    // Truncated: 0.002 × 22050 = 44.1 gives 44 frames.
    const auto inFrames = static_cast<std::size_t>(0.002 * rate_);
    for (std::size_t i = 0; i < frames(); ++i) {
        double g = 1.0;
        if (i >= end) {
            g = 0.0;
        } else if (i + fadeFrames >= end) {
            g = fall(1.0 - static_cast<double>(end - i) / static_cast<double>(fadeFrames));
        }
        if (i < inFrames) {
            // 1 - fall rises from 0 to 1 across the first inFrames frames.
            g *= 1.0 - fall(static_cast<double>(i) / static_cast<double>(inFrames));
        }
        left_[i] = static_cast<float>(left_[i] * g);
        right_[i] = static_cast<float>(right_[i] * g);
    }
    const double p = peak();
    // An all-silent buffer is left as it is instead of being divided by zero.
    if (p > 0) {
        // -3 dBFS gives a linear target of about 0.708.
        const double target = std::pow(10.0, peakDb / 20.0);
        for (std::size_t i = 0; i < frames(); ++i) {
            left_[i] = static_cast<float>(left_[i] * target / p);
            right_[i] = static_cast<float>(right_[i] * target / p);
        }
    }
}

void play(Buffer& buffer, const Note& note) {
    const double rate = buffer.rate();
    const std::vector<Partial> parts = partials(note.timbre, std::max(note.freq, note.freqEnd));
    const double attack = attackTime(note.timbre);
    const double total = note.length + note.release;
    const auto first = static_cast<std::size_t>(std::lround(note.start * rate));
    // Truncated frame count covering both length and release. Frames past the buffer are dropped
    // by add().
    const auto count = static_cast<std::size_t>(total * rate);
    double gl = 0;
    double gr = 0;
    panGains(note.pan, gl, gr);
    double phase = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const double t = static_cast<double>(k) / rate;
        double f = note.freq;
        if (note.freqEnd > 0) {
            const double u = std::min(1.0, t / note.length);
            // Exponential glide, held at freqEnd once u reaches 1. From 440 to 880 Hz, halfway
            // through the length gives about 622 Hz.
            f = note.freq * std::pow(note.freqEnd / note.freq, u);
        }
        if (note.vibrato > 0 && t > 0.12) {
            const double depth = note.vibrato * std::min(1.0, (t - 0.12) / 0.15);
            // 5.5 Hz vibrato starting at 0.12 s, its depth in semitones ramping in over 0.15 s.
            f *= std::pow(2.0, depth / 12.0 * std::sin(kTwoPi * 5.5 * (t - 0.12)));
        }
        // Accumulating phase keeps the waveform continuous while f changes.
        phase += kTwoPi * f / rate;
        double env = std::min(1.0, t / attack);
        if (t > note.length) {
            // After length, the envelope falls over release seconds and reaches zero at length +
            // release.
            env *= fall((t - note.length) / note.release);
        }
        const double bright = brightness(note.timbre, t);
        double s = 0;
        for (const Partial& p : parts) {
            // bright^(ratio - 1) leaves the fundamental alone and dims higher partials more. With
            // bright at 0.3, the 3rd harmonic is scaled by 0.09.
            double a = p.amp * std::pow(bright, p.ratio - 1.0);
            if (p.tau > 0) {
                a *= std::exp(-t / p.tau);
            }
            s += a * std::sin(phase * p.ratio);
        }
        // 0.3 leaves headroom when notes overlap, before finish() normalises the mix.
        s *= env * note.gain * 0.3;
        buffer.add(first + k, s * gl, s * gr);
    }
}

void play(Buffer& buffer, const Hiss& hiss) {
    const double rate = buffer.rate();
    BandPass filter(hiss.centre, hiss.q, rate);
    // The multiply spreads nearby seeds far apart in the generator's state.
    std::uint32_t state = hiss.seed * 2654435761u + 1u;
    double gl = 0;
    double gr = 0;
    panGains(hiss.pan, gl, gr);
    const auto first = static_cast<std::size_t>(std::lround(hiss.start * rate));
    const auto count = static_cast<std::size_t>(hiss.length * rate);
    // The last 5 ms, or half the length if the hiss is shorter, fade to zero.
    const double tail = std::min(0.005, hiss.length / 2);
    for (std::size_t k = 0; k < count; ++k) {
        const double t = static_cast<double>(k) / rate;
        state = state * 1664525u + 1013904223u;
        // The top 24 bits over 2^23, minus 1, give white noise in [-1, 1).
        const double white = static_cast<double>(state >> 8) / 8388608.0 - 1.0;
        // Linear rise over attack, then exponential decay with time constant decay.
        double env = t < hiss.attack ? t / hiss.attack : std::exp(-(t - hiss.attack) / hiss.decay);
        env *= fall((t - (hiss.length - tail)) / tail);
        const double s = filter.step(white) * env * hiss.gain;
        buffer.add(first + k, s * gl, s * gr);
    }
}

double midi(double note) {
    // Twelve notes per octave around 69. For example, note 60 gives about 261.63 Hz.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

}  // namespace sound
