// The ten sound effects, read as a player reads them.

#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <cstdint>
#include <vector>

#include "assets.h"

namespace {

// Filled from the fmt chunk and the data chunk after it; valid is set only when a data chunk
// follows an fmt chunk.
struct Wav {
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
    std::uint32_t fmtSize = 0;
    std::vector<std::int16_t> samples;  // interleaved left, right
    bool valid = false;
};

// Little-endian: the loop starts at the highest byte and shifts it up. The bytes 44 AC 00 00 give
// 0x0000AC44, 44100.
std::uint32_t le(const QByteArray& b, qsizetype at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
    }
    return v;
}

// Reads a RIFF WAVE file chunk by chunk.
Wav readWav(const QByteArray& b) {
    Wav w;
    // The RIFF size must be exactly the file size less 8; any other file comes back with valid
    // false.
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE" ||
        le(b, 4, 4) != static_cast<std::uint32_t>(b.size() - 8)) {
        return w;
    }
    bool haveFmt = false;
    // A chunk is read only while its 8-byte header fits in the file.
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const std::uint32_t size = le(b, at + 4, 4);
        const qsizetype body = at + 8;
        // A chunk running past the end stops the reading, and what was read so far is returned.
        if (body + static_cast<qsizetype>(size) > b.size()) {
            return w;
        }
        if (id == "fmt ") {
            w.fmtSize = size;
            w.format = static_cast<std::uint16_t>(le(b, body, 2));
            w.channels = static_cast<std::uint16_t>(le(b, body + 2, 2));
            w.rate = le(b, body + 4, 4);
            w.byteRate = le(b, body + 8, 4);
            w.blockAlign = static_cast<std::uint16_t>(le(b, body + 12, 2));
            w.bits = static_cast<std::uint16_t>(le(b, body + 14, 2));
            haveFmt = true;
        } else if (id == "data" && haveFmt) {
            // Samples are read in pairs of bytes; an odd last byte is left out.
            for (std::uint32_t i = 0; i + 1 < size; i += 2) {
                w.samples.push_back(static_cast<std::int16_t>(le(b, body + i, 2)));
            }
            // Valid only if the data holds whole frames of two 16-bit samples, 4 bytes each.
            w.valid = size % 4 == 0;
        }
        // An odd-sized chunk is followed by one pad byte, which the next chunk starts after.
        at = body + size + (size & 1);
    }
    return w;
}

Wav load(const QString& name) {
    QFile f(assets::soundPath(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return readWav(f.readAll());
}

// The lengths the game was designed with; each file may differ by 5 %.
const struct {
    const char* name;
    double seconds;
} kEffects[] = {
    {"START", 2.98}, {"PUT", 2.03},  {"EIGHT", 1.65},  {"JOKER", 2.08},    {"GET1", 0.67},
    {"GET2", 2.22},  {"GET3", 2.47}, {"DOMIRO", 1.99}, {"CALLSTOP", 4.59}, {"ENDING", 2.01},
};

constexpr int kRate = 22050;

TEST(SoundEffects, AreSixteenBitStereoPcmAt22050Hz) {
    for (const auto& e : kEffects) {
        SCOPED_TRACE(e.name);
        const Wav w = load(QString::fromLatin1(e.name));
        ASSERT_TRUE(w.valid);
        EXPECT_EQ(w.fmtSize, 16u);
        EXPECT_EQ(w.format, 1);
        EXPECT_EQ(w.channels, 2);
        EXPECT_EQ(w.rate, 22050u);
        EXPECT_EQ(w.bits, 16);
        EXPECT_EQ(w.blockAlign, 4);
        // 2 channels of 2 bytes make a 4-byte block; 22050 × 4 = 88200 bytes a second.
        EXPECT_EQ(w.byteRate, 88200u);
    }
}

TEST(SoundEffects, LastWithinFivePercentOfTheirLengthsAndEndInSilence) {
    for (const auto& e : kEffects) {
        SCOPED_TRACE(e.name);
        const Wav w = load(QString::fromLatin1(e.name));
        // The samples interleave two channels, so half their count is frames. PUT at 2.03 s may
        // last from 1.9285 to 2.1315 s.
        const double seconds = static_cast<double>(w.samples.size()) / 2.0 / kRate;
        EXPECT_NEAR(seconds, e.seconds, e.seconds * 0.05);
        // 0.3 s of exact silence at the end, and sound before it.
        const size_t tail = static_cast<size_t>(0.3 * kRate) * 2;
        // The tail is 6615 frames, 13230 samples; there must be more than that.
        ASSERT_GT(w.samples.size(), tail);
        for (size_t i = w.samples.size() - tail; i < w.samples.size(); ++i) {
            ASSERT_EQ(w.samples[i], 0) << "sample " << i;
        }
    }
}

TEST(SoundEffects, PeakUnderMinusOneDecibelWithoutClicksAtTheEnds) {
    // −1 dB of full scale: 32767 × 10^(−1/20), about 29203.6, truncated to 29203.
    const int limit = static_cast<int>(32767 * std::pow(10.0, -1.0 / 20.0));
    for (const auto& e : kEffects) {
        SCOPED_TRACE(e.name);
        const Wav w = load(QString::fromLatin1(e.name));
        ASSERT_FALSE(w.samples.empty());
        int peak = 0;
        // An index into the interleaved samples, not a frame number.
        size_t last = 0;  // the last frame that sounds
        for (size_t i = 0; i < w.samples.size(); ++i) {
            peak = std::max(peak, std::abs(static_cast<int>(w.samples[i])));
            if (w.samples[i] != 0) {
                last = i;
            }
        }
        EXPECT_LT(peak, limit);
        EXPECT_GT(peak, limit / 4) << "too quiet to hear beside the others";
        // It starts from silence and fades to it: the first and the last
        // 2 ms that sound are far below the peak.
        const size_t edge = static_cast<size_t>(0.002 * kRate) * 2;
        // edge is 44 frames, 88 samples. The start is checked from the file's first sample, the
        // end backwards from the last one that sounds.
        for (size_t i = 0; i < edge; ++i) {
            EXPECT_LT(std::abs(static_cast<int>(w.samples[i])), peak / 20) << "start " << i;
            EXPECT_LT(std::abs(static_cast<int>(w.samples[last - i])), peak / 50) << "end " << i;
        }
    }
}

TEST(SoundEffects, AreTenDifferentSounds) {
    std::vector<std::vector<std::int16_t>> seen;
    for (const auto& e : kEffects) {
        const Wav w = load(QString::fromLatin1(e.name));
        for (const auto& other : seen) {
            // Half the samples of the shorter sound are compared.
            const size_t n = std::min(other.size(), w.samples.size()) / 2;
            double same = 0;
            double energy = 0;
            for (size_t i = 0; i < n; ++i) {
                // The int16 values are promoted to int before the subtraction, so the difference
                // cannot wrap.
                same += std::abs(other[i] - w.samples[i]);
                energy += std::abs(other[i]) + std::abs(w.samples[i]);
            }
            // The summed differences must exceed 30 % of the summed magnitudes; two identical
            // sounds give 0.
            EXPECT_GT(same, energy * 0.3) << e.name << " sounds like an earlier effect";
        }
        // Each effect is compared with every earlier one: 45 pairs for ten.
        seen.push_back(w.samples);
    }
}

TEST(SoundEffects, AMissingNameHasNoSound) {
    // An unknown name still yields a path, but no file stands there.
    EXPECT_FALSE(QFile::exists(assets::soundPath(QStringLiteral("NOSUCH"))));
    EXPECT_EQ(assets::soundUrl(QStringLiteral("PUT")).toString(),
              QStringLiteral("qrc:/sounds/PUT.wav"));
}

}  // namespace
