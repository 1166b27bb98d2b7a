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
#include <vector>

#include "game/game_state.h"
#include "game/random.h"
#include "store/files.h"
#include "store/stats.h"
#include "store/textfile.h"

namespace nuboteru {

inline constexpr std::string_view kKeptGameFile = "Kept.txt";
// 2 added the game's play log; a file of version 1 is read without one.
// 3 keeps each line of the log as what it tells, in no language (the middle
// box writes it: match/log_line.h); version 2's lines are the words as the
// log showed them, read as they are.
inline constexpr int kKeptGameVersion = 3;
// The most lines of the play log kept: a game's log holds some hundreds.
inline constexpr int kMostKeptLogLines = 2000;
// A kept game takes some 10 KB; anything far larger is no kept game, and is
// not read into memory.
inline constexpr std::uintmax_t kMaxKeptGameBytes = 1 << 20;

// Everything that goes on with the match: the engine's state, the game's
// random stream, each seat's strong player's stream ([1] advises ヒント,
// [2] to [4] play when the computers are strong), and the strength the
// match has been played at so far, for its statistics line.
struct KeptGame {
    GameState state;
    RandomState random;
    std::array<RandomState, kPlayers + 1> strong{};  // [1] to [4]
    std::string strength{kStandardStrength};
    // The play log's lines of the game under way, brought back into the log
    // with the game: each as the words the middle box gave it (its kind and
    // values, match/log_line.h), any text in a word; or, from a version 2
    // file (logInWords), a single word: the text the log showed.
    std::vector<std::vector<std::string>> log;
    bool logInWords = false;
    bool operator==(const KeptGame&) const = default;
};

std::string EncodeKeptGame(const KeptGame& game);

// Why a kept file was not taken: a flaw of the whole file, a line's value,
// a position the rules never reach, or the system's refusal to read it.
struct KeptGameFault {
    FileReason reason;
    // A later version of the format: left alone.
    bool later() const { return reason == FileReason(KeptGameFlaw{KeptGameFlaw::Kind::kLater}); }
    bool operator==(const KeptGameFault&) const = default;
};

// The game in text, or why it is no game. Everything is checked before it
// is used: every number against its range, every count before what it
// counts is read, and then the whole position against what the rules can
// reach (game/position_check.h), so that a restored engine never reads or
// writes past a hand, plays a card twice or counts a score past its type.
std::variant<KeptGame, KeptGameFault> DecodeKeptGame(std::string_view text);

// One copy of the game owns the kept game of a folder for as long as it
// runs: two copies keeping one file would each overwrite the other's game,
// and one that stops its match would delete the game the other still
// plays. The claim is a FolderLock under this name, taken without waiting
// (LockWait::kTry) and held for the copy's life; the kernel drops it when
// the program ends in any way, a crash included, so a claim never outlives
// its copy. (flock belongs to the open file, so a second claim in the same
// process is refused as well, and the descriptor is closed on exec, so a
// help viewer started by the game never holds it.)
inline constexpr std::string_view kKeptGameLockName = ".nuboteru-kept-lock";

// Something stands where dir's kept game goes (a file, a link, anything).
bool KeptGameThere(const std::filesystem::path& dir);

// What the start found in the data folder.
struct KeptGameRead {
    std::optional<KeptGame> game;
    // A file that was there and could not be used, or could not be read or
    // set aside; its message says which file, why, and what became of it.
    std::optional<FileError> problem;
    std::string setAsideAs;  // the refused file's new name, if it was moved
    bool later = false;      // a later version's file, left where it is
    // A refused file that could not be set aside, and why: it is still
    // there, and nothing may be written over it (it may be a link to a file
    // of someone else's), so nothing is kept in this run.
    std::optional<FileReason> stuck;
};

// Reads the kept game of dir. A file that can't be used or can't be read
// (no permission, a named pipe) is moved to "Kept.txt.damaged" (or
// "Kept.txt.damaged-2" and on, never over an earlier one), so the game
// starts fresh, keeps its next game in a file of its own, and the refused
// one is still there to look at. A later version's file stays as it is:
// the caller keeps nothing in its place unless the player chooses to set
// it aside (SetLaterKeptGameAside), so the later program still finds its
// game when it runs again.
KeptGameRead ReadKeptGame(const std::filesystem::path& dir);

// Moves a later version's kept game to "Kept.txt.later" (or "-2" and on),
// so that this version may keep its own games again.
std::optional<FileError> SetLaterKeptGameAside(const std::filesystem::path& dir,
                                               std::string& asName);

// What the player is told of the kept game, as values; the window gives
// the words (ui/dialogs/file_words.h).
//
// A file that could not be used, moved to `asName`: the game starts fresh.
struct KeptGameSetAside {
    std::string file;
    FileReason reason;
    std::string asName;
    bool operator==(const KeptGameSetAside&) const = default;
};
// A file that could not be used nor moved (`whyNot`): it stays, the game
// starts fresh, and nothing is kept in this run.
struct KeptGameNotSetAside {
    std::string file;
    FileReason reason;
    FileReason whyNot;
    bool operator==(const KeptGameNotSetAside&) const = default;
};
// A later version's file: a question, set it aside and keep games again?
// No leaves it alone, and nothing is kept in this run.
struct KeptGameOfLaterVersion {
    std::string file;
    bool operator==(const KeptGameOfLaterVersion&) const = default;
};
// Another copy of the game runs in the same folder and keeps its own game
// there: this one starts fresh and keeps nothing.
struct KeptGameOwnedElsewhere {
    bool operator==(const KeptGameOwnedElsewhere&) const = default;
};
// The kept game could not be written, removed or set aside; the game goes
// on.
struct KeptGameNotKept {
    FileError error;
    bool operator==(const KeptGameNotKept&) const = default;
};
using KeptGameNotice = std::variant<KeptGameSetAside, KeptGameNotSetAside, KeptGameOfLaterVersion,
                                    KeptGameOwnedElsewhere, KeptGameNotKept>;

// What to tell of what the start found: nothing for a game or no file; for
// a later version's file the question whether to set it aside.
std::optional<KeptGameNotice> KeptGameNoticeOf(const KeptGameRead& read);

// Replaces dir's kept game, written whole (WriteFileWhole).
std::optional<FileError> WriteKeptGame(const std::filesystem::path& dir, std::string_view text);

// Removes dir's kept game; one that is not there is no error, and a later
// version's stays where it is.
std::optional<FileError> RemoveKeptGame(const std::filesystem::path& dir);

}  // namespace nuboteru
