// The game's ten sound effects and the names they are stored under: the one
// list that the table's events, the tool that synthesises the sounds and
// the resource list of the assets all read. The assets' CMakeLists.txt reads
// the names out of kSoundNames below, so keep them on its lines, in quotes.
#pragma once

#include <array>
#include <cstddef>

namespace nuboteru {

enum class Sound { kStart, kPut, kEight, kJoker, kGet1, kGet2, kGet3, kDomiro, kCallStop, kEnding };

inline constexpr std::size_t kSoundCount = 10;

// By Sound: the resource ":/sounds/PUT.wav" holds Sound::kPut.
inline constexpr std::array<const char*, kSoundCount> kSoundNames = {
    "START", "PUT", "EIGHT", "JOKER", "GET1", "GET2", "GET3", "DOMIRO", "CALLSTOP", "ENDING"};

// The name under which a sound is stored: "START", "PUT", ...
constexpr const char* SoundName(Sound sound) {
    return kSoundNames[static_cast<std::size_t>(sound)];
}

}  // namespace nuboteru
