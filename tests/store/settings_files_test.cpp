/*
 * Checks how settings and player names are read at start. LoadSettings takes the first line of
 * Option.txt as comma fields and turns them into Settings. It takes the names either from the last
 * line of Gamer.txt or from a names line passed in, as NamesSource says. Files are only read, and
 * one that cannot be read gives the defaults plus a FileError naming it. Names from every reader
 * are cut to kLongestName characters.
 */
#include "store/settings_files.h"

#include <gtest/gtest.h>

#include "store/codec.h"
#include "store/records.h"
#include "support/read_only_dir.h"
#include "support/temp_dir.h"

namespace nuboteru {
namespace {

using test::AsNobody;
using test::TempDir;

// winner as in the file: 0 the winner scores 0, 1 minus the others' total.
Settings Make(int ace, std::array<int, 3> face, int joker, int winner, int steps) {
    // The ace, face and joker arguments are the values expected in Settings, not the file's
    // fields. For example, a file's ace field of 1 gives 11, 0 gives 1 and 2 gives 15.
    return Settings{ace, face, joker,
                    winner == 0 ? WinnerScore::kZero : WinnerScore::kMinusOthersTotal, steps};
}

TEST(LoadSettingsTest, ReadsTheFirstLineOfTheSettingsFile) {
    struct Case {
        const char* what;
        std::optional<std::string> file;  // nullopt: no file
        Settings expected;
    };
    // A face field of 1 gives 10 for each face card, and 0 gives 11, 12 and 13.
    const std::array<int, 3> ten = {10, 10, 10};
    const std::array<int, 3> numbers = {11, 12, 13};
    // The speed field gives 1000 times the speed plus 100 steps, with the speed held between 0 and
    // 4. So 2.5 gives 2600, 4 and anything beyond give 4100, and a negative gives 100. A speed of
    // 0.0005 gives 100.5, which rounds half to even to 100. An absent field differs from one that
    // reads 0: compare the empty first line with the line of text.
    const std::vector<Case> cases = {
        {"no file: the defaults", std::nullopt, Make(11, ten, 15, 1, 4100)},
        {"a file with no line reads as the default line", "", Make(11, ten, 15, 1, 4100)},
        {"all zero", "0,0,7,0,0\r\n", Make(1, numbers, 7, 0, 100)},
        {"only the ace field", "2\r\n", Make(15, ten, 1, 1, 1100)},
        {"an empty first line", "\r\n1,1,15,1,4\r\n", Make(1, ten, 1, 1, 1100)},
        {"an ace of 1.5 counts 11", "1.5,1,15,1,4\r\n", Make(11, ten, 15, 1, 4100)},
        {"a joker of 0 is taken", "1,1,0,1,4\r\n", Make(11, ten, 0, 1, 4100)},
        {"a joker of 25 is taken", "1,1,25,1,4\r\n", Make(11, ten, 25, 1, 4100)},
        {"a joker of 2.5 rounds to even", "1,1,2.5,1,4", Make(11, ten, 2, 1, 4100)},
        {"later lines are never read", "0,0,1,0,0\n2,1,20,1,4\n", Make(1, numbers, 1, 0, 100)},
        {"text counts 0, surplus fields ignored", "x,y,z,w,v,9,9\r\n", Make(1, numbers, 0, 0, 100)},
        {"speed 2.5 gives 2600 steps", "1,1,15,1,2.5", Make(11, ten, 15, 1, 2600)},
        {"speed 0.0005 rounds the steps half to even", "1,1,15,1,0.0005",
         Make(11, ten, 15, 1, 100)},
        {"a negative speed counts as 0", "1,1,15,1,-1", Make(11, ten, 15, 1, 100)},
        {"a speed far beyond 4 counts as 4", "1,1,15,1,99999999999", Make(11, ten, 15, 1, 4100)},
        {"a speed of 4.4 counts as 4", "1,1,15,1,4.4", Make(11, ten, 15, 1, 4100)},
        {"a speed beyond a double counts as 4", "1,1,15,1," + std::string(400, '9'),
         Make(11, ten, 15, 1, 4100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // Without a file the defaults are expected; with one, the bytes are checked afterwards to
        // be unchanged.
        if (c.file) {
            dir.Write("Option.txt", *c.file);
        }
        const LoadedSettings loaded = LoadSettings(NamesSource::kHistory, "", dir.path());
        EXPECT_EQ(loaded.settings, c.expected);
        EXPECT_FALSE(loaded.error);
        if (c.file) {
            EXPECT_EQ(dir.Read("Option.txt"), *c.file);  // read, never rewritten
        }
    }
}

TEST(LoadSettingsTest, StartUpNamesComeFromTheLastLineOfTheHistory) {
    struct Case {
        const char* what;
        std::optional<std::string> file;
        PlayerNames names;
    };
    // No history file gives the default names, but an empty file or an empty last line gives four
    // empty names. A line with fewer than four names is padded with empty ones, and a longer one
    // loses the extra names.
    const std::vector<Case> cases = {
        {"no history", std::nullopt, {"You", "Com1", "Com2", "Com3"}},
        {"two lines", "A,B,C,D\r\nE,F,G,H\r\n", {"E", "F", "G", "H"}},
        {"a line ended by LF only", "A,B,C,D\nE,F,G,H", {"E", "F", "G", "H"}},
        {"a single name", "A,B,C,D\r\nTaro\r\n", {"Taro", "", "", ""}},
        {"no line at all", "", {"", "", "", ""}},
        {"an empty last line", "A,B,C,D\r\n\r\n", {"", "", "", ""}},
        {"surplus names are dropped", "a,b,c,d,e\r\n", {"a", "b", "c", "d"}},
        {"a name in code page 932",
         EncodeCp932("太郎,ﾊﾅｺ,Com2,Com3") + "\r\n",
         {"太郎", "ﾊﾅｺ", "Com2", "Com3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        if (c.file) {
            dir.Write("Gamer.txt", *c.file);
        }
        EXPECT_EQ(LoadSettings(NamesSource::kHistory, "ignored", dir.path()).names, c.names);
    }
}

TEST(LoadSettingsTest, AfterTheDialogNamesComeFromTheNamesLine) {
    TempDir dir;
    dir.Write("Gamer.txt", "A,B,C,D\r\n");
    dir.Write("Option.txt", "0,0,7,0,0\r\n");
    // With kNamesLine the names come from the given string, not from Gamer.txt's "A,B,C,D", while
    // the settings still come from Option.txt. An empty names line falls back to kDefaultNames.
    const LoadedSettings named = LoadSettings(NamesSource::kNamesLine, "花子,X,Y,Z", dir.path());
    EXPECT_EQ(named.names, (PlayerNames{"花子", "X", "Y", "Z"}));
    EXPECT_EQ(named.settings.jokerPoints, 7);
    EXPECT_EQ(LoadSettings(NamesSource::kNamesLine, "", dir.path()).names, kDefaultNames);
}

// A name longer than the options let one be typed is cut where a file gives
// it: the history, a names line and a record. Drawn whole, a name of 65,000
// characters held the window for seconds at every start.
TEST(LoadSettingsTest, ALongNameIsCutAtItsCharacters) {
    std::string longest;
    // "名" takes several bytes in UTF-8, so this name is well over kLongestName bytes. It must
    // still survive whole, which shows that the cut counts characters, not bytes.
    for (int i = 0; i < kLongestName; ++i) {
        longest += "名";
    }
    struct Case {
        const char* what;
        std::string name;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"as long as a name may be", longest, longest},
        {"a character longer", longest + "前", longest},
        {"65,000 letters", std::string(65'000, 'x'), std::string(kLongestName, 'x')},
        {"short", "花子", "花子"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // The same name goes through four readers at different seats: the history, a names line, a
        // record to resume and a record's info. Each must cut it alike.
        dir.Write("Gamer.txt", EncodeCp932(c.name + ",B,C,D") + "\r\n");
        EXPECT_EQ(LoadSettings(NamesSource::kHistory, "", dir.path()).names[0], c.expected);
        EXPECT_EQ(ParseNamesLine("A," + c.name + ",C,D")[1], c.expected);
        EXPECT_EQ(ReadRecordToResume("r", "A,B," + c.name + ",D").names[2], c.expected);
        EXPECT_EQ(RecordInfoOf("A,B,C," + c.name).names[3], c.expected);
    }
}

TEST(LoadSettingsTest, UnreadableFilesGiveDefaultsAndAnErrorNamingTheFile) {
    TempDir dir;
    dir.Write("Option.txt", "0,0,7,0,0\r\n");
    // The file is closed to everyone while the folder gains search permission for others, so under
    // AsNobody the file can be reached but not opened.
    std::filesystem::permissions(dir.path() / "Option.txt", std::filesystem::perms::none);
    std::filesystem::permissions(dir.path(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    AsNobody asNobody;
    const LoadedSettings loaded = LoadSettings(NamesSource::kHistory, "", dir.path());
    EXPECT_EQ(loaded.settings, Settings{});
    ASSERT_TRUE(loaded.error);
    EXPECT_EQ(loaded.error->file, "Option.txt");
}

TEST(LoadSettingsTest, BadBytesNeverBreakTheReading) {
    TempDir dir;
    // The first name comes from two high bytes that come back as the replacement sequences
    // expected below, and the second name keeps an embedded NUL. The two hundred thousand commas
    // after them make fields past the fourth, which are dropped.
    dir.Write("Gamer.txt",
              std::string("\x81\xFF,\0x,,\x82", 8) + std::string(200000, ',') + "\r\n");
    // A single field of three hundred thousand sevens must be read without failing, and its ace
    // still comes out as 11.
    dir.Write("Option.txt", std::string(300000, '7') + "\r\n");
    const LoadedSettings loaded = LoadSettings(NamesSource::kHistory, "", dir.path());
    EXPECT_EQ(loaded.names[0], "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(loaded.names[1], std::string("\0x", 2));
    EXPECT_EQ(loaded.settings.jokerPoints, 1);  // the joker field comes from the filler
    EXPECT_EQ(loaded.settings.acePoints, 11);
}

}  // namespace
}  // namespace nuboteru
