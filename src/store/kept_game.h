// The game kept across a restart: the file "Kept.txt" in the data folder,
// written whole after every step of a match and read back at the next start.
//
// The file is text in UTF-8 (the names may be Japanese), one value or row of
// values a line, in a fixed order:
//
//     nuboteru-kept-game 1          the format and its version
//     phase 1                       ... the engine's state, the streams ...
//     crc 89abcdef                  CRC-32 of every byte before this line
//
// A file that can't be used is never taken for a game: one cut short, one
// whose check fails, one with a number or a card that can't be, or one that
// is not ours at all is told to the player and set aside under another name,
// and the game starts fresh. A file of a later version of the format is left
// where it is, untouched, for the program that wrote it (see ReadKeptGame).
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "game/kept_state.h"
#include "game/random.h"
#include "store/stats.h"
#include "store/textfile.h"

namespace nuboteru {

inline constexpr std::string_view kKeptGameFile = "Kept.txt";
inline constexpr int kKeptGameVersion = 1;
// A kept game takes some 10 KB; anything far larger is no kept game, and is
// not read into memory.
inline constexpr std::uintmax_t kMaxKeptGameBytes = 1 << 20;

// Everything that goes on with the match: the engine's state, the game's
// random stream, each seat's strong player's stream ([1] advises ヒント,
// [2] to [4] play when the computers are strong), and the strength the
// match has been played at so far, for its statistics line.
struct KeptGame {
    KeptState state;
    RandomState random;
    std::array<RandomState, kPlayers + 1> strong{};  // [1] to [4]
    std::string strength{kStandardStrength};
    bool operator==(const KeptGame&) const = default;
};

std::string EncodeKeptGame(const KeptGame& game);

// Why a kept file was not taken: in Japanese, for the player.
struct KeptGameFault {
    bool later = false;  // a later version of the format: left alone
    std::string reason;
};

// The game in text, or why it is no game. Everything is checked before it
// is used: every number against its range, every count before what it
// counts is read, and the cards (each card of the hands and the stock once,
// the deck a whole pack), so that a restored engine never reads past a hand
// or plays a card twice.
std::variant<KeptGame, KeptGameFault> DecodeKeptGame(std::string_view text);

// What the start found in the data folder.
struct KeptGameRead {
    std::optional<KeptGame> game;
    // A file that was there and could not be used, or could not be read or
    // set aside; its message says which file, why, and what became of it.
    std::optional<FileError> problem;
    std::string setAsideAs;  // the damaged file's new name, if it was moved
    bool later = false;      // a later version's file, left where it is
};

// Reads the kept game of dir. A damaged file is moved to "Kept.txt.damaged"
// (or "Kept.txt.damaged-2" and on, never over an earlier one), so the game
// starts fresh and the file is still there to look at. A later version's
// file stays as it is: the caller then keeps nothing in its place, so the
// later program still finds its game when it runs again.
KeptGameRead ReadKeptGame(const std::filesystem::path& dir);

// The message box text for a file that could not be used.
std::string KeptGameMessage(const KeptGameRead& read);

// The message box text for a kept game that could not be written or removed.
std::string KeptGameWriteMessage(const FileError& error);

// Replaces dir's kept game, written whole (WriteFileWhole).
std::optional<FileError> WriteKeptGame(const std::filesystem::path& dir, std::string_view text);

// Removes dir's kept game; one that is not there is no error, and a later
// version's stays where it is.
std::optional<FileError> RemoveKeptGame(const std::filesystem::path& dir);

}  // namespace nuboteru
