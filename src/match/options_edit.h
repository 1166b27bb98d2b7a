// What the options dialog does, without drawing it: its lists and their
// items, the choices it opens with, 保存 and 閉じる.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_settings.h"
#include "match/session.h"
#include "store/files.h"
#include "store/textfile.h"

namespace nuboteru {

// The choices of the dialog, as positions of its option groups and lists.
struct OptionChoices {
    int ace = 1;         // 0 "１点", 1 "11点", 2 "15点"
    int face = 1;        // 0 "そのまま", 1 "すべて10点"
    int joker = 14;      // item k of the joker list: k + 1 points
    int winnerRule = 1;  // 0 "０点とする", 1 "残り３人の合計のﾏｲﾅｽ点とする"
    int speed = 4;       // item k of the speed list: speed k

    bool operator==(const OptionChoices&) const = default;
};

// The dialog's own reading of a settings line: a value within a choice's
// range picks the nearest choice; anything else keeps the usual one. A
// speed outside 0 to 4 picks the nearest of them, as the game reads it.
OptionChoices ChoicesFromSettingsLine(std::string_view line);

// The settings line 保存 writes for these choices, e.g. "1,1,15,1,4".
std::string SettingsLineFromChoices(const OptionChoices& choices);

class OptionsEdit {
  public:
    // Reads the name history and the settings file of dir. `headings` are the
    // score table's four column headings, which the name boxes start with.
    OptionsEdit(const PlayerNames& headings, std::filesystem::path dir = ".");

    // The lists' items: "0" to "4"; the joker's points 1 to 20, which the
    // window names ("1点" to "20点").
    static std::vector<std::string> SpeedItems();
    static std::vector<int> JokerPoints();
    // The name box of player p (1 to 4): the seat's default name, then every
    // other name that stood in that column of the history, first seen first.
    const std::vector<std::string>& NameItems(int player) const { return nameItems_[player - 1]; }
    const std::string& NameText(int player) const { return nameTexts_[player - 1]; }
    const OptionChoices& Choices() const { return choices_; }
    bool SaveEnabled() const { return saveEnabled_; }

    // The history could not be read: the name boxes list the default names
    // only. For the window to show.
    const std::optional<FileError>& OpeningError() const { return openingError_; }

    // What the user does; each enables 保存 again. Line breaks in a typed
    // name are dropped.
    void TypeName(int player, std::string text);
    void ChooseNameItem(int player, std::size_t index);
    void ChooseAce(int choice);
    void ChooseFace(int choice);
    void ChooseJoker(int item);
    void ChooseWinnerRule(int choice);
    void ChooseSpeed(int item);

    // The four names joined by ","; an empty box gives its seat's default name.
    std::string NamesLine() const;

    // 閉じる: the names take effect through the session's names line. (The
    // close box leaves the session as it was.) Then LoadSettings reads them.
    void Close(SessionStrings& session) const { session.namesLine = NamesLine(); }

    // 保存: writes the settings file anew and adds the names line to the
    // history, both or neither (see ReplaceFilesTogether; `hook` is for
    // tests). When either old file can't be read nothing is written, and
    // its error says so (FileError::nothingSaved). 保存
    // is disabled when both were written; an error names the file that
    // failed. The folder's FolderLock is held from the reading of the old
    // files to the end, so that the names another copy of the game saved
    // meanwhile stay in the history.
    std::optional<FileError> Save(const SaveStepHook& hook = {});

  private:
    std::filesystem::path dir_;
    std::array<std::vector<std::string>, 4> nameItems_;
    PlayerNames nameTexts_;
    OptionChoices choices_;
    bool saveEnabled_ = true;
    std::optional<FileError> openingError_;
};

}  // namespace nuboteru
