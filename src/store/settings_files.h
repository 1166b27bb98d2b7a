// The settings file "Option.txt" and the name history "Gamer.txt".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/game_settings.h"
#include "store/files.h"
#include "store/textfile.h"

namespace nuboteru {

inline constexpr std::string_view kOptionFile = "Option.txt";
inline constexpr std::string_view kGamerFile = "Gamer.txt";
// The settings line used when "Option.txt" is missing or holds no line.
inline constexpr std::string_view kDefaultSettingsLine = "1,1,15,1,4";
inline constexpr std::string_view kDefaultNamesLine = "You,Com1,Com2,Com3";
inline constexpr std::string_view kSettingsFiller = ",1,1,1,1";
inline constexpr std::string_view kNamesFiller = ",,,";
// The card speeds the options offer, 0 (fastest) to 4.
inline constexpr int kSlowestSpeed = 4;

// Where the names come from: the history's last line at start-up, the names
// line the options dialog left behind after it closes.
enum class NamesSource { kHistory = 0, kNamesLine = 1 };

struct LoadedSettings {
    Settings settings;
    PlayerNames names;
    std::optional<FileError> error;  // a file that exists but could not be read
    // At start-up: a save of the options that a crash cut in two and that
    // could not be finished.
    std::optional<InterruptedSave> interruptedSave;
};

// The game's reading of a settings line: exact values choose, anything else
// falls to the usual choice; a speed outside 0 to 4 counts as the nearest of
// them.
Settings ParseSettingsLine(std::string_view line);
// The four names of a names line, each cut at kLongestName characters.
PlayerNames ParseNamesLine(std::string_view line);

// The five numeric values x1 to x5 of a settings line.
std::array<double, 5> SettingsValues(std::string_view line);

// The first line of "Option.txt", or the default line.
std::string ReadSettingsLine(const std::filesystem::path& dir,
                             std::optional<FileError>* error = nullptr);

// Reads "Option.txt" and, from the history, "Gamer.txt" in dir; namesLine is
// used for NamesSource::kNamesLine (the defaults when it is empty).
LoadedSettings LoadSettings(NamesSource source, std::string_view namesLine,
                            const std::filesystem::path& dir = ".");

// The game's start: first finishes a save of the options that a crash
// interrupted (FinishInterruptedSave), then reads the names from the history
// and the settings. (The simulator only reads, with LoadSettings.)
LoadedSettings LoadSettingsAtStartUp(const std::filesystem::path& dir);

}  // namespace nuboteru
