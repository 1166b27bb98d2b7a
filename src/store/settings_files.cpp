/*
 * Turns the first line of "Option.txt" into game settings, and a names line into four player
 * names. Both parsers split with a filler first, so fields a short line lacks take the filler's
 * values. LoadSettings takes the names from the dialog's line or from the last line of
 * "Gamer.txt", then reads the settings, keeping one read error.
 */
#include "store/settings_files.h"

#include <algorithm>

#include "game/card.h"
#include "store/text.h"

namespace nuboteru {

std::array<double, 5> SettingsValues(std::string_view line) {
    // A short line takes the filler's values: "0" becomes "0,1,1,1,1" and reads as 0, 1, 1, 1, 1.
    // A full line keeps its own five values.
    const auto fields = SplitFields(line, kSettingsFiller);
    std::array<double, 5> values{};
    for (size_t i = 0; i < values.size(); ++i) {
        values[i] = NumericValue(fields[i]);
    }
    return values;
}

Settings ParseSettingsLine(std::string_view line) {
    // The default line "1,1,15,1,4" gives aces 11, faces 10 each, joker 15, the winner minus the
    // others' total, and 4100 steps.
    const auto [ace, face, joker, winner, speed] = SettingsValues(line);
    Settings settings;
    settings.acePoints = ace == 0 ? 1 : ace == 2 ? 15 : 11;
    settings.facePoints =
        face == 0 ? std::array<int, 3>{11, 12, 13} : std::array<int, 3>{10, 10, 10};
    settings.jokerPoints = RoundToInt(joker);
    settings.winnerScore = winner == 0 ? WinnerScore::kZero : WinnerScore::kMinusOthersTotal;
    // A speed beyond the dialog's choices counts as the nearest of them: a
    // hand-edited 99999999999 would make one flight last for days.
    settings.moveSteps = RoundToInt(std::clamp(speed, 0.0, double{kSlowestSpeed}) * 1000 + 100);
    return settings;
}

PlayerNames ParseNamesLine(std::string_view line) {
    const auto fields = SplitFields(line, kNamesFiller);
    PlayerNames names;
    for (int p = 0; p < kPlayers; ++p) {
        names[p] = CutName(fields[p]);
    }
    return names;
}

std::string ReadSettingsLine(const std::filesystem::path& dir, std::optional<FileError>* error) {
    FileLines file = ReadTextLines(dir / kOptionFile, LinesToRead::kFirst);
    // *error is set even when the read succeeds, so an earlier error held by the caller is
    // cleared.
    if (error != nullptr) {
        *error = file.error;
    }
    // A file with no line at all reads like a missing one.
    if (file.missing || file.error || file.lines.empty()) {
        return std::string(kDefaultSettingsLine);
    }
    return file.lines.front();
}

LoadedSettings LoadSettings(NamesSource source, std::string_view namesLine,
                            const std::filesystem::path& dir) {
    LoadedSettings loaded;
    std::string names;
    if (source == NamesSource::kNamesLine) {
        names = namesLine.empty() ? std::string(kDefaultNamesLine) : std::string(namesLine);
    } else {
        FileLines history = ReadTextLines(dir / kGamerFile, LinesToRead::kAll);
        if (history.missing || history.error) {
            names = kDefaultNamesLine;
            loaded.error = history.error;
        } else if (!history.lines.empty()) {
            names = history.lines.back();
        }  // a history with no line at all gives four empty names
    }
    loaded.names = ParseNamesLine(names);

    std::optional<FileError> settingsError;
    loaded.settings = ParseSettingsLine(ReadSettingsLine(dir, &settingsError));
    // A settings error replaces one from the history, so when both fail only the settings' error
    // reaches the caller.
    if (settingsError) {
        loaded.error = settingsError;
    }
    return loaded;
}

LoadedSettings LoadSettingsAtStartUp(const std::filesystem::path& dir) {
    // Runs before the read, so "Option.txt" is read only after the interrupted save has been
    // finished.
    std::optional<InterruptedSave> interrupted = FinishInterruptedSave(dir);
    LoadedSettings loaded = LoadSettings(NamesSource::kHistory, "", dir);
    loaded.interruptedSave = std::move(interrupted);
    return loaded;
}

}  // namespace nuboteru
