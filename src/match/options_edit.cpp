#include "match/options_edit.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "store/files.h"
#include "store/settings_files.h"
#include "store/text.h"

namespace nuboteru {

namespace {

constexpr int kSpeeds = 5;
constexpr int kJokerItems = 20;

// The nearest choice when the value lies within [low, high], else `otherwise`.
int NearestWithin(double value, double low, double high, int otherwise) {
    return value >= low && value <= high ? RoundToInt(value) : otherwise;
}

}  // namespace

OptionChoices ChoicesFromSettingsLine(std::string_view line) {
    const auto [ace, face, joker, winner, speed] = SettingsValues(line);
    OptionChoices choices;
    choices.ace = NearestWithin(ace, 0, 2, choices.ace);
    choices.face = NearestWithin(face, 0, 1, choices.face);
    choices.joker = joker >= 1 && joker <= kJokerItems ? RoundToInt(joker - 1) : choices.joker;
    choices.winnerRule = winner == 0 ? 0 : 1;
    choices.speed = RoundToInt(std::clamp(speed, 0.0, double{kSpeeds - 1}));
    return choices;
}

std::string SettingsLineFromChoices(const OptionChoices& choices) {
    const int ace = choices.ace == 0 ? 0 : choices.ace == 2 ? 2 : 1;
    return std::to_string(ace) + "," + (choices.face == 0 ? "0" : "1") + "," +
           std::to_string(choices.joker + 1) + "," + (choices.winnerRule == 0 ? "0" : "1") + "," +
           std::to_string(choices.speed);
}

OptionsEdit::OptionsEdit(const PlayerNames& headings, std::filesystem::path dir)
    : dir_(std::move(dir)), nameTexts_(headings) {
    std::array<std::unordered_set<std::string>, 4> seen;
    for (int p = 0; p < 4; ++p) {
        nameItems_[p].push_back(kDefaultNames[p]);
        seen[p].insert(kDefaultNames[p]);
    }
    FileLines history = ReadTextLines(dir_ / kGamerFile, LinesToRead::kAll);
    openingError_ = history.error;
    for (const std::string& line : history.lines) {
        const PlayerNames names = ParseNamesLine(line);
        for (int p = 0; p < 4; ++p) {
            const std::string name = WithoutLineBreaks(names[p]);
            if (seen[p].insert(name).second) {
                nameItems_[p].push_back(name);
            }
        }
    }
    std::optional<FileError> settingsError;
    choices_ = ChoicesFromSettingsLine(ReadSettingsLine(dir_, &settingsError));
    if (!openingError_) {
        openingError_ = settingsError;
    }
}

std::vector<std::string> OptionsEdit::SpeedItems() {
    std::vector<std::string> items;
    for (int speed = 0; speed < kSpeeds; ++speed) {
        items.push_back(std::to_string(speed));
    }
    return items;
}

std::vector<int> OptionsEdit::JokerPoints() {
    std::vector<int> items;
    for (int points = 1; points <= kJokerItems; ++points) {
        items.push_back(points);
    }
    return items;
}

void OptionsEdit::TypeName(int player, std::string text) {
    // A pasted line break would split the names line in two.
    nameTexts_[player - 1] = WithoutLineBreaks(text);
    saveEnabled_ = true;
}

void OptionsEdit::ChooseNameItem(int player, std::size_t index) {
    const std::vector<std::string>& items = nameItems_[player - 1];
    if (index < items.size()) {
        nameTexts_[player - 1] = items[index];
        saveEnabled_ = true;
    }
}

namespace {
// A choice within [0, count) replaces *target and enables 保存.
void Choose(int choice, int count, int* target, bool* saveEnabled) {
    if (choice >= 0 && choice < count) {
        *target = choice;
        *saveEnabled = true;
    }
}
}  // namespace

void OptionsEdit::ChooseAce(int choice) {
    Choose(choice, 3, &choices_.ace, &saveEnabled_);
}
void OptionsEdit::ChooseFace(int choice) {
    Choose(choice, 2, &choices_.face, &saveEnabled_);
}
void OptionsEdit::ChooseJoker(int item) {
    Choose(item, kJokerItems, &choices_.joker, &saveEnabled_);
}
void OptionsEdit::ChooseWinnerRule(int choice) {
    Choose(choice, 2, &choices_.winnerRule, &saveEnabled_);
}
void OptionsEdit::ChooseSpeed(int item) {
    Choose(item, kSpeeds, &choices_.speed, &saveEnabled_);
}

std::string OptionsEdit::NamesLine() const {
    std::string line;
    for (int p = 0; p < 4; ++p) {
        if (p > 0) {
            line += ',';
        }
        line += nameTexts_[p].empty() ? kDefaultNames[p] : nameTexts_[p];
    }
    return line;
}

std::optional<FileError> OptionsEdit::Save(const SaveStepHook& hook) {
    const std::string names = NamesLine();
    if (HasLineBreak(names)) {
        return FileError{std::string(kGamerFile), LineBreakInName{}};
    }
    // Another copy of the game saving into this folder now is waited for,
    // and the history is read only then: each copy adds its line to what
    // the other left.
    const FolderLock lock(dir_);
    if (lock.error()) {
        return lock.error();
    }
    // Both old files are read whole first. One that can't be read stops the
    // save before anything is written: the history could not be kept, and
    // a failure halfway could not put the old settings back.
    std::vector<FileReplacement> files;
    for (const std::string_view name : {kOptionFile, kGamerFile}) {
        WholeFile old = ReadFileWhole(dir_, name);
        if (old.error) {
            old.error->nothingSaved = true;
            return old.error;
        }
        files.push_back(FileReplacement{
            std::string(name),
            old.missing ? std::nullopt : std::optional<std::string>(std::move(old.bytes)), ""});
    }
    files[0].newBytes = EncodeLine(SettingsLineFromChoices(choices_));
    // The history gains one line; a last line without its line end gets one
    // first, so that the new names stand on a line of their own.
    std::string& history = files[1].newBytes;
    history = files[1].oldBytes.value_or("");
    if (!history.empty() && history.back() != '\n') {
        history += history.back() == '\r' ? "\n" : "\r\n";
    }
    history += EncodeLine(names);
    if (auto error = ReplaceFilesTogether(dir_, files, hook)) {
        return error;
    }
    saveEnabled_ = false;
    return std::nullopt;
}

}  // namespace nuboteru
