// The settings file and the name history under any bytes: the game's reading
// gives only values the rules know, the dialog opens with choices of its
// lists, and what the dialog saves reads back the same way in both readers.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "fuzz_dir.h"
#include "match/options_edit.h"
#include "store/settings_files.h"
#include "store/text.h"

using namespace nuboteru;

namespace {

void CheckGameSettings(const Settings& s) {
    if (s.acePoints != 1 && s.acePoints != 11 && s.acePoints != 15) {
        fuzz::Fail("ace points");
    }
    const bool numbers = s.facePoints == std::array<int, 3>{11, 12, 13};
    if (!numbers && s.facePoints != std::array<int, 3>{10, 10, 10}) {
        fuzz::Fail("face points");
    }
}

void CheckChoices(const OptionChoices& c) {
    if (c.ace < 0 || c.ace > 2 || c.face < 0 || c.face > 1 || c.joker < 0 || c.joker > 19 ||
        c.winnerRule < 0 || c.winnerRule > 1 || c.speed < 0 || c.speed > 4) {
        fuzz::Fail("a choice outside its list");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto& dir = fuzz::Dir();
    fuzz::WriteOnly("Option.txt", bytes);
    {
        std::FILE* history = std::fopen((dir / "Gamer.txt").c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), history);
        std::fclose(history);
    }

    const LoadedSettings loaded = LoadSettings(NamesSource::kHistory, "", dir);
    if (loaded.error) {
        fuzz::Fail("a readable file gave an error");
    }
    CheckGameSettings(loaded.settings);

    OptionsEdit dialog(loaded.names, dir);
    CheckChoices(dialog.Choices());
    for (int p = 1; p <= 4; ++p) {
        const auto& items = dialog.NameItems(p);
        if (items.empty() || items.front() != kDefaultNames[p - 1] ||
            std::set<std::string>(items.begin(), items.end()).size() != items.size()) {
            fuzz::Fail("a name box's items");
        }
    }
    if (const std::optional<FileError> error = dialog.Save()) {
        // A name that would split its line (a CR alone stays inside one)
        // is refused, and nothing is written.
        if (error->reason == FileReason{LineBreakInName{}}) {
            return 0;
        }
        fuzz::Fail("saving into a writable directory failed");
    }

    // Both readers agree on every line the dialog writes.
    const OptionChoices saved = dialog.Choices();
    if (OptionsEdit(kDefaultNames, dir).Choices() != saved) {
        fuzz::Fail("the dialog reads back other choices than it saved");
    }
    const Settings settings =
        LoadSettings(NamesSource::kNamesLine, dialog.NamesLine(), dir).settings;
    CheckGameSettings(settings);
    const int aces[] = {1, 11, 15};
    if (settings.acePoints != aces[saved.ace] || settings.jokerPoints != saved.joker + 1 ||
        (settings.winnerScore == WinnerScore::kZero) != (saved.winnerRule == 0) ||
        settings.moveSteps != saved.speed * 1000 + 100 ||
        (settings.facePoints[0] == 11) != (saved.face == 0)) {
        fuzz::Fail("the game reads the saved line otherwise than the dialog");
    }
    return 0;
}
