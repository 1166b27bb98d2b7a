/*
 * Tests the options dialog model, which lists name history from Gamer.txt and reads a settings
 * line from Option.txt in one folder. It lets names and choices change, and Save writes both
 * files. Save returns an optional FileError that is empty on success, and a success turns
 * SaveEnabled off until something changes again. Close hands the names back as a comma-joined
 * session line and touches no file. Several tests break the folder with directories standing in
 * for files, read-only folders, a non-root user or a child process killed mid-save, to check that
 * both files change together or neither does.
 */
#include "match/options_edit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "store/codec.h"
#include "store/settings_files.h"
#include "support/read_only_dir.h"
#include "support/temp_dir.h"

namespace nuboteru {
namespace {

using test::ReadOnlyDir;
using test::TempDir;
namespace fs = std::filesystem;

// Builds choices in the dialog's field order: ace, face cards, joker, winner rule, speed. These
// are positions in the lists, not stored values, so the joker's position is one below its points
// (14 for 15).
OptionChoices Choices(int ace, int face, int joker, int winnerRule, int speed) {
    return OptionChoices{ace, face, joker, winnerRule, speed};
}

TEST(OptionsDialogTest, OpensWithItsListsTheHeadingsAndTheDefaults) {
    TempDir dir;
    // An empty heading stays empty in its box. With no history file, each seat's list offers only
    // its default name.
    const PlayerNames headings = {"Taro", "", "Com2", "記録の名"};
    const OptionsEdit dialog(headings, dir.path());
    EXPECT_EQ(OptionsEdit::SpeedItems(), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    const std::vector<int> joker = OptionsEdit::JokerPoints();
    ASSERT_EQ(joker.size(), 20u);
    EXPECT_EQ(joker.front(), 1);
    // The joker list runs from 1 to 20, so item 14 is 15 points, the default chosen below.
    EXPECT_EQ(joker[14], 15);
    EXPECT_EQ(joker.back(), 20);
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(dialog.NameItems(p), std::vector<std::string>{kDefaultNames[p - 1]});
        EXPECT_EQ(dialog.NameText(p), headings[p - 1]);
    }
    EXPECT_EQ(dialog.Choices(), Choices(1, 1, 14, 1, 4));
    EXPECT_TRUE(dialog.SaveEnabled());
    EXPECT_FALSE(dialog.OpeningError());
}

TEST(OptionsDialogTest, NameBoxesListEachColumnsNamesInOrderOfFirstAppearance) {
    TempDir dir;
    // Rows split on CRLF, and the last row counts even without one. Fields past the fourth are
    // ignored, and missing or empty fields list as an empty name. A repeat such as row three's A
    // or D lists once. Matching is case-sensitive, so "you" sits beside the default "You", and 太郎
    // is read back from CP932.
    dir.Write("Gamer.txt", EncodeCp932("A,B,C,D\r\nE,F,G,H\r\nA,You,,D,extra\r\nyou\r\n太郎"));
    const OptionsEdit dialog(kDefaultNames, dir.path());
    EXPECT_EQ(dialog.NameItems(1), (std::vector<std::string>{"You", "A", "E", "you", "太郎"}));
    EXPECT_EQ(dialog.NameItems(2), (std::vector<std::string>{"Com1", "B", "F", "You", ""}));
    EXPECT_EQ(dialog.NameItems(3), (std::vector<std::string>{"Com2", "C", "G", ""}));
    EXPECT_EQ(dialog.NameItems(4), (std::vector<std::string>{"Com3", "D", "H", ""}));
}

TEST(OptionsDialogTest, ReadsTheSettingsLineItsOwnWay) {
    struct Case {
        const char* what;
        std::string line;
        OptionChoices choices;
    };
    // Face 0.5 going to 0 and speed 2.5 going to 2 show halves taken to the even neighbour. An
    // empty line gives a different set of choices from the defaults of a missing file.
    const std::vector<Case> cases = {
        {"the default line", "1,1,15,1,4", Choices(1, 1, 14, 1, 4)},
        {"all zero but the joker", "0,0,7,0,0", Choices(0, 0, 6, 0, 0)},
        {"an empty line", "", Choices(0, 1, 0, 1, 1)},
        {"only the ace", "2", Choices(2, 1, 0, 1, 1)},
        {"an ace of 1.5 is the nearest choice", "1.5,1,15,1,4", Choices(2, 1, 14, 1, 4)},
        {"an ace of 0.4", "0.4,1,15,1,4", Choices(0, 1, 14, 1, 4)},
        {"an ace outside 0 to 2", "3,1,15,1,4", Choices(1, 1, 14, 1, 4)},
        {"a negative ace", "-0.2,1,15,1,4", Choices(1, 1, 14, 1, 4)},
        {"face cards of 0.6", "1,0.6,15,1,4", Choices(1, 1, 14, 1, 4)},
        {"face cards of 0.5 round to even", "1,0.5,15,1,4", Choices(1, 0, 14, 1, 4)},
        {"a joker of 0", "1,1,0,1,4", Choices(1, 1, 14, 1, 4)},
        {"a joker of 25", "1,1,25,1,4", Choices(1, 1, 14, 1, 4)},
        {"a joker of 20", "1,1,20,1,4", Choices(1, 1, 19, 1, 4)},
        {"a joker of 1.5", "1,1,1.5,1,4", Choices(1, 1, 0, 1, 4)},
        {"a winner rule of 0.5", "1,1,15,0.5,4", Choices(1, 1, 14, 1, 4)},
        {"a speed of 2.5", "1,1,15,1,2.5", Choices(1, 1, 14, 1, 2)},
        {"a speed of -1 opens at 0, as it plays", "1,1,15,1,-1", Choices(1, 1, 14, 1, 0)},
        {"a speed of 5 opens at 4", "1,1,15,1,5", Choices(1, 1, 14, 1, 4)},
        {"a speed of 99999999999 opens at 4", "1,1,15,1,99999999999", Choices(1, 1, 14, 1, 4)},
        {"text counts 0", "a,b,c,d,e", Choices(0, 0, 14, 0, 0)},
    };
    // Each line is read twice, once by the parsing function directly and once by a dialog opened
    // on a file holding that line, and the two must agree.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChoicesFromSettingsLine(c.line), c.choices);
        TempDir dir;
        dir.Write("Option.txt", c.line + "\r\n");
        EXPECT_EQ(OptionsEdit(kDefaultNames, dir.path()).Choices(), c.choices);
    }
}

TEST(OptionsDialogTest, SaveAppendsTheNamesAndRewritesTheSettings) {
    TempDir dir;
    dir.Write("Gamer.txt", "A,B,C,D\r\n");
    // The stored line has a joker and a speed outside their lists, plus a second line. After Save,
    // only one rewritten line is left.
    dir.Write("Option.txt", "1.5,1,25,1,9\r\nsecond line\r\n");
    OptionsEdit dialog({"A", "B", "C", "D"}, dir.path());
    // An emptied box saves as its seat's default. Item 0 of a name list is that seat's default, so
    // seats 2 and 4 save as Com1 and Com3.
    dialog.TypeName(2, "");
    dialog.TypeName(3, "太郎");
    dialog.ChooseNameItem(4, 0);
    ASSERT_FALSE(dialog.Save());
    EXPECT_FALSE(dialog.SaveEnabled());
    // The new names are appended below the old line, with 太郎 stored in CP932.
    EXPECT_EQ(dir.Read("Gamer.txt"), "A,B,C,D\r\nA,Com1," + EncodeCp932("太郎") + ",Com3\r\n");
    // The line was read as ace 2 (1.5 rounded), with joker 25 keeping its default and speed 9
    // opening at 4. It is written back as plain numbers, with the joker one above its position.
    EXPECT_EQ(dir.Read("Option.txt"), "2,1,15,1,4\r\n");

    // Pressed again with nothing changed, it appends the same line again.
    ASSERT_FALSE(dialog.Save());
    // After a second unchanged save, the history holds the new line twice, and the names loaded
    // from it are the saved ones.
    EXPECT_EQ(LoadSettings(NamesSource::kHistory, "", dir.path()).names,
              (PlayerNames{"A", "Com1", "太郎", "Com3"}));
    // A name saved twice still lists only once, after the names already in that column.
    EXPECT_EQ(OptionsEdit(kDefaultNames, dir.path()).NameItems(3),
              (std::vector<std::string>{"Com2", "C", "太郎"}));
}

TEST(OptionsDialogTest, WritesEveryChoiceAsThePlainDecimalLine) {
    TempDir dir;
    OptionsEdit dialog(kDefaultNames, dir.path());
    dialog.ChooseAce(0);
    dialog.ChooseFace(0);
    // Joker item 6 is written as 7 points.
    dialog.ChooseJoker(6);
    dialog.ChooseWinnerRule(0);
    dialog.ChooseSpeed(0);
    dialog.ChooseSpeed(7);  // no such item: the choice stays
    ASSERT_FALSE(dialog.Save());
    EXPECT_EQ(dir.Read("Option.txt"), "0,0,7,0,0\r\n");
    // Reading the file back through the loader turns the written choices into the engine's
    // settings.
    const Settings settings = LoadSettings(NamesSource::kNamesLine, "", dir.path()).settings;
    EXPECT_EQ(settings, (Settings{1, {11, 12, 13}, 7, WinnerScore::kZero, 100}));
    // The writer used alone: each position maps to its number, with the joker adding one (19
    // becomes 20).
    EXPECT_EQ(SettingsLineFromChoices(Choices(2, 1, 19, 1, 3)), "2,1,20,1,3");
}

TEST(OptionsDialogTest, EveryChoiceEnablesSaveAgain) {
    struct Case {
        const char* what;
        void (*act)(OptionsEdit&);
    };
    const std::vector<Case> cases = {
        {"typing a name", [](OptionsEdit& d) { d.TypeName(1, "Hana"); }},
        {"choosing a name", [](OptionsEdit& d) { d.ChooseNameItem(2, 0); }},
        {"the ace", [](OptionsEdit& d) { d.ChooseAce(2); }},
        {"the face cards", [](OptionsEdit& d) { d.ChooseFace(0); }},
        {"the joker", [](OptionsEdit& d) { d.ChooseJoker(3); }},
        {"the winner rule", [](OptionsEdit& d) { d.ChooseWinnerRule(0); }},
        {"the speed", [](OptionsEdit& d) { d.ChooseSpeed(1); }},
    };
    for (const Case& c : cases) {
        // Each case starts with a fresh folder and a dialog that has just saved, so SaveEnabled is
        // off before the action runs.
        SCOPED_TRACE(c.what);
        TempDir dir;
        OptionsEdit dialog(kDefaultNames, dir.path());
        ASSERT_FALSE(dialog.Save());
        ASSERT_FALSE(dialog.SaveEnabled());
        c.act(dialog);
        EXPECT_TRUE(dialog.SaveEnabled());
    }
}

TEST(OptionsDialogTest, CloseHandsOnTheNamesWithEmptyBoxesAsTheDefaultNames) {
    TempDir dir;
    // Empty headings are empty boxes, and Close fills each one with its seat's default.
    OptionsEdit dialog({"", "", "", ""}, dir.path());
    SessionStrings session{"record", "line", ""};
    // Close sets only namesLine. The record name passes through unchanged.
    dialog.Close(session);
    EXPECT_EQ(session.namesLine, "You,Com1,Com2,Com3");
    EXPECT_EQ(session.recordName, "record");
    // Names are joined with commas and no escaping, so a comma inside a name adds a field, and a
    // lone space is kept as a name.
    dialog.TypeName(1, "A,B");
    dialog.TypeName(4, " ");
    dialog.Close(session);
    EXPECT_EQ(session.namesLine, "A,B,Com1,Com2, ");
    // Close writes nothing to disk, not even a history file.
    EXPECT_FALSE(fs::exists(dir.path() / "Gamer.txt"));
    // Read back, the name with "," moves the later names one seat on.
    EXPECT_EQ(LoadSettings(NamesSource::kNamesLine, session.namesLine, dir.path()).names,
              (PlayerNames{"A", "B", "Com1", "Com2"}));
}

// 保存 writes both files or neither: a retry after a failure must not add
// the names to the history a second time.
TEST(OptionsDialogTest, AFailedSaveWritesNeitherFile) {
    struct Case {
        const char* what;
        // Each case breaks saving in one way. failedFile is the name the error must carry.
        bool optionIsDirectory;  // the settings cannot be written
        bool gamerIsDirectory;   // the names cannot be appended
        bool readOnlyFolder;     // nothing new can be made; "Gamer.txt" may be appended to
        const char* failedFile;
    };
    const std::vector<Case> cases = {
        {"settings in the way", true, false, false, "Option.txt"},
        {"history in the way", false, true, false, "Gamer.txt"},
        {"a read-only folder with a writable history", false, false, true, "Option.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string history = "A,B,C,D\r\n";
        if (c.optionIsDirectory) {
            fs::create_directory(dir.path() / "Option.txt");
        } else {
            dir.Write("Option.txt", "0,0,7,0,0\r\n");
        }
        if (c.gamerIsDirectory) {
            fs::create_directory(dir.path() / "Gamer.txt");
        } else {
            dir.Write("Gamer.txt", history);
            // Giving everyone write permission keeps the history appendable even while the folder
            // is read-only in the third case.
            fs::permissions(dir.path() / "Gamer.txt", fs::perms::all & ~fs::perms::owner_exec &
                                                          ~fs::perms::group_exec &
                                                          ~fs::perms::others_exec);
        }
        OptionsEdit dialog(kDefaultNames, dir.path());
        dialog.TypeName(1, "Hana");
        dialog.ChooseJoker(19);
        // A second Save after a failure must fail the same way and leave both files untouched, so
        // retrying never appends the names twice.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            SCOPED_TRACE(attempt);
            std::optional<FileError> error;
            {
                // The folder is read-only only while Save runs. Leaving the scope restores it
                // before the files are read back.
                std::optional<ReadOnlyDir> locked;
                if (c.readOnlyFolder) {
                    locked.emplace(dir.path());
                }
                error = dialog.Save();
            }
            ASSERT_TRUE(error);
            EXPECT_EQ(error->file, c.failedFile);
            EXPECT_TRUE(dialog.SaveEnabled());
            // A directory standing in for a file can't be read as text, so the content check is
            // skipped for it.
            if (!c.optionIsDirectory) {
                EXPECT_EQ(dir.Read("Option.txt"), "0,0,7,0,0\r\n");
            }
            if (!c.gamerIsDirectory) {
                EXPECT_EQ(dir.Read("Gamer.txt"), history);
            }
        }
    }
}

// Old settings that can't be read (a file made private) stop 保存 before
// anything is written: the history that could not be written either must
// not be left behind new settings, and the file keeps its state.
TEST(OptionsDialogTest, OldSettingsThatCannotBeReadStopTheSave) {
    TempDir dir;
    ::chmod(dir.path().c_str(), 0777);
    // The folder is open to every user, so only the files' own modes stand in the way: Option.txt
    // can't be read at all, and Gamer.txt can only be read.
    dir.Write("Option.txt", "0,0,7,0,0\r\n");
    dir.Write("Gamer.txt", "A,B,C,D\r\n");
    ::chmod((dir.path() / "Option.txt").c_str(), 0);
    ::chmod((dir.path() / "Gamer.txt").c_str(), 0444);
    std::optional<FileError> error;
    {
        test::AsNobody nobody;  // root would read and write them all the same
        OptionsEdit dialog(kDefaultNames, dir.path());
        dialog.ChooseJoker(19);
        error = dialog.Save();
        EXPECT_TRUE(dialog.SaveEnabled());
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file, "Option.txt");
    // The error carries the system's permission refusal, and nothingSaved tells the caller that
    // neither file changed.
    EXPECT_EQ(error->reason, FileReason(SystemRefusal{EACCES}));
    EXPECT_TRUE(error->nothingSaved);
    EXPECT_EQ(dir.Read("Option.txt"), "0,0,7,0,0\r\n");
    EXPECT_EQ(dir.Read("Gamer.txt"), "A,B,C,D\r\n");
    // Option.txt keeps mode 0, so Save neither replaced the file nor changed its permissions.
    struct stat info {};
    ::stat((dir.path() / "Option.txt").c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0u);
}

// 保存 stopped by a crash at any step: the next start finds both files old
// or both new (it finishes a save whose journal was in place), also when
// both are links to files kept in another folder, which stay links.
TEST(OptionsDialogTest, ASaveStoppedAtAnyStepLeavesBothFilesOldOrBothNew) {
    // Only the joker and the first name change, so the new files differ from the old ones in
    // exactly those places.
    const std::string oldOption = "0,0,7,0,0\r\n";
    const std::string oldHistory = "A,B,C,D\r\n";
    const std::string newOption = "0,0,20,0,0\r\n";
    const std::string newHistory = oldHistory + "Hana,Com1,Com2,Com3\r\n";
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "linked files" : "files");
        std::vector<std::string> outcomes;
        // stopAt counts the Save's step callbacks. Each run kills the child one step later than
        // the last, until a child completes its save.
        for (int stopAt = 0; stopAt < 10; ++stopAt) {
            SCOPED_TRACE(stopAt);
            TempDir dir;
            TempDir elsewhere;
            // With links, the real files live in `elsewhere` and are read there, while `dir` holds
            // only the links.
            const TempDir& home = linked ? elsewhere : dir;
            home.Write("Option.txt", oldOption);
            home.Write("Gamer.txt", oldHistory);
            if (linked) {
                fs::create_symlink(elsewhere.path() / "Option.txt", dir.path() / "Option.txt");
                fs::create_symlink(elsewhere.path() / "Gamer.txt", dir.path() / "Gamer.txt");
            }
            OptionsEdit dialog(kDefaultNames, dir.path());
            dialog.TypeName(1, "Hana");
            dialog.ChooseJoker(19);
            // Save runs in a forked child, so exiting mid-save leaves the folder as a crash would,
            // while the parent's dialog stays untouched for the next run.
            const pid_t child = ::fork();
            if (child == 0) {
                int step = 0;
                const auto error = dialog.Save([&](SaveStep, std::string_view) {
                    if (step++ == stopAt) {
                        ::_exit(3);  // as a kill -9 would, with nothing tidied up
                    }
                });
                ::_exit(error ? 1 : 0);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status));
            // Exit status 1 means Save reported an error, 3 means a forced stop, and 0 means the
            // save finished.
            ASSERT_NE(WEXITSTATUS(status), 1);
            // Loading at start-up finishes any save whose journal was in place, so no interrupted
            // save may remain afterwards.
            const LoadedSettings loaded = LoadSettingsAtStartUp(dir.path());
            EXPECT_FALSE(loaded.interruptedSave);
            const std::string option = home.Read("Option.txt");
            const std::string history = home.Read("Gamer.txt");
            // Both files are compared byte for byte, and the loaded settings must agree with
            // whichever state the files show.
            if (option == oldOption && history == oldHistory) {
                outcomes.push_back("old");
                EXPECT_EQ(loaded.settings.jokerPoints, 7);
            } else if (option == newOption && history == newHistory) {
                outcomes.push_back("new");
                EXPECT_EQ(loaded.settings.jokerPoints, 20);
                EXPECT_EQ(loaded.names[0], "Hana");
            } else {
                ADD_FAILURE() << "one file new, the other old";
            }
            EXPECT_EQ(fs::is_symlink(dir.path() / "Option.txt"), linked);
            EXPECT_EQ(fs::is_symlink(dir.path() / "Gamer.txt"), linked);
            if (WEXITSTATUS(status) == 0) {
                break;  // the save ran to its end: every step has been tried
            }
        }
        // Both written; the journal; each file replaced; done; and the whole save.
        EXPECT_EQ(outcomes,
                  (std::vector<std::string>{"old", "old", "new", "new", "new", "new", "new"}));
    }
}

// The history gains a line of its own, whatever the old one ended with.
TEST(OptionsDialogTest, TheNamesGoOnALineOfTheirOwn) {
    struct Case {
        const char* what;
        std::optional<std::string> before;  // nullopt: no file
        std::string after;
    };
    // Old content is only completed, never rewritten: a missing ending gets CRLF, a lone CR gets
    // LF, and an LF ending stays as it is.
    const std::vector<Case> cases = {
        {"no file yet", std::nullopt, "E,F,G,H\r\n"},
        {"an empty file", "", "E,F,G,H\r\n"},
        {"a whole line", "A,B,C,D\r\n", "A,B,C,D\r\nE,F,G,H\r\n"},
        {"a line ended by LF", "A,B,C,D\n", "A,B,C,D\nE,F,G,H\r\n"},
        {"a last line without its end", "A,B,C,D", "A,B,C,D\r\nE,F,G,H\r\n"},
        {"a last line cut after CR", "A,B,C,D\r", "A,B,C,D\r\nE,F,G,H\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // With no earlier content, no Gamer.txt exists, and Save must create it with just the new
        // line.
        if (c.before) {
            dir.Write("Gamer.txt", *c.before);
        }
        OptionsEdit dialog(kDefaultNames, dir.path());
        for (int p = 1; p <= 4; ++p) {
            // 'D' + p gives E, F, G and H for seats 1 to 4.
            dialog.TypeName(p, std::string(1, static_cast<char>('D' + p)));
        }
        EXPECT_FALSE(dialog.Save());
        EXPECT_EQ(dir.Read("Gamer.txt"), c.after);
    }
}

TEST(OptionsDialogTest, ASaveThatCannotKeepTheOldSettingsRemovesTheNewOnes) {
    TempDir dir;
    // A directory named Gamer.txt makes Save fail. Since there was no old Option.txt to keep, none
    // may be left behind.
    fs::create_directory(dir.path() / "Gamer.txt");
    OptionsEdit dialog(kDefaultNames, dir.path());
    ASSERT_TRUE(dialog.Save());
    EXPECT_FALSE(fs::exists(dir.path() / "Option.txt"));  // there was none before
}

// A line break pasted into a name would split the history's line, and the
// next start would read the names from half a line.
TEST(OptionsDialogTest, LineBreaksInANameAreDropped) {
    TempDir dir;
    dir.Write("Gamer.txt", "A\rB,C,D,E\r\n");  // a CR alone stays inside a line
    OptionsEdit dialog(kDefaultNames, dir.path());
    // The lone CR is dropped from the listed name, which gives AB.
    EXPECT_EQ(dialog.NameItems(1), (std::vector<std::string>{"You", "AB"}));
    dialog.TypeName(2, "Ha\r\nna\n");
    // CR and LF are removed wherever they appear in typed text.
    EXPECT_EQ(dialog.NameText(2), "Hana");
    EXPECT_FALSE(dialog.Save());
    // The old line keeps its CR byte for byte, and only the new line is appended.
    EXPECT_EQ(dir.Read("Gamer.txt"), "A\rB,C,D,E\r\nYou,Hana,Com2,Com3\r\n");
}

TEST(OptionsDialogTest, BadBytesInTheFilesStillOpenTheDialog) {
    TempDir dir;
    // A first row of stray bytes, one of them a NUL. The explicit length of 6 keeps the NUL and
    // everything after it.
    std::string history = std::string("\x81,\0,\xFF\xFF", 6) + "\r\n";
    for (int i = 0; i < 2000; ++i) {
        // 2000 rows that cycle through seven names, each followed by 500 empty fields. Then comes
        // a 2 MiB line of z with no comma and no line ending.
        history += "n" + std::to_string(i % 7) + std::string(500, ',') + "\r\n";
    }
    history += std::string(2 * 1024 * 1024, 'z');
    dir.Write("Gamer.txt", history);
    // The settings file is a single 1 MiB run of digits with no line ending.
    dir.Write("Option.txt", std::string(1024 * 1024, '9'));
    const OptionsEdit dialog(kDefaultNames, dir.path());
    // The list holds the default, the first row's first field, n0 to n6 once each, and the cut
    // long name.
    EXPECT_EQ(dialog.NameItems(1).size(), 1u + 1u + 7u + 1u);
    // A name as long as the line is cut where a name can't go on.
    EXPECT_EQ(dialog.NameItems(1).back(), std::string(kLongestName, 'z'));
    // Column 2 holds the default, the NUL field, and one empty name standing for every empty or
    // missing field.
    EXPECT_EQ(dialog.NameItems(2), (std::vector<std::string>{"Com1", std::string("\0", 1), ""}));
    EXPECT_EQ(dialog.Choices(), Choices(1, 1, 0, 1, 1));
}

}  // namespace
}  // namespace nuboteru
