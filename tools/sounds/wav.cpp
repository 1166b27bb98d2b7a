/*
 * Serialises a Buffer as a 44-byte header followed by interleaved left and right 16-bit samples,
 * then writes those bytes to a file. put16 and put32 emit little-endian bytes whatever the host
 * order. putTag copies exactly four characters with no terminator.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace sound {

namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

std::int16_t toPcm(float v) {
    const double c = std::clamp(static_cast<double>(v), -1.0, 1.0);
    // Scaling by 32767 maps -1 to -32767, keeping the range symmetric.
    return static_cast<std::int16_t>(std::lround(c * 32767.0));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const Buffer& buffer) {
    const std::uint32_t channels = 2;
    const std::uint32_t bytesPerFrame = channels * 2;
    const auto frames = static_cast<std::uint32_t>(buffer.frames());
    const std::uint32_t dataBytes = frames * bytesPerFrame;
    const auto rate = static_cast<std::uint32_t>(buffer.rate());

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size counts everything after its first 8 bytes: 36 header bytes plus the data.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, channels);
    put32(out, rate);
    // Byte rate: 22050 × 4 = 88200.
    put32(out, rate * bytesPerFrame);
    put16(out, bytesPerFrame);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        put16(out, static_cast<std::uint16_t>(toPcm(buffer.left()[i])));
        put16(out, static_cast<std::uint16_t>(toPcm(buffer.right()[i])));
    }
    return out;
}

bool writeWav(const std::string& path, const Buffer& buffer) {
    const std::vector<std::uint8_t> bytes = encodeWav(buffer);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    // The stream state turns false if opening or writing failed.
    return static_cast<bool>(f);
}

}  // namespace sound
