// RIFF WAVE output: PCM, 16 bits, two channels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "synth.h"

namespace sound {

// The whole file: "RIFF" header, a 16-byte "fmt " chunk and the "data" chunk.
// Samples are clamped to [-1, 1] and rounded to 16 bits.
std::vector<std::uint8_t> encodeWav(const Buffer& buffer);

// Writes encodeWav(buffer) to `path`; false when the file cannot be written.
bool writeWav(const std::string& path, const Buffer& buffer);

}  // namespace sound
