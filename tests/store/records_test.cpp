/*
 * Checks the record store end to end: SaveRecord turns four names and twenty score cells into one
 * line in a .tos file named after the record or the minute. ListRecords reads back the first line
 * of each such file in a fixed order. RecordProgressOf, RecordInfoOf and ReadRecordToResume parse
 * such a line for the list and for resuming. Each test works in its own TempDir, so no test sees
 * another's files. Failures come back as FileError values that name the file and give a
 * FileReason.
 */
#include "store/records.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "store/codec.h"
#include "support/read_only_dir.h"
#include "support/temp_dir.h"

namespace nuboteru {
namespace {

using test::ReadOnlyDir;
using test::TempDir;
namespace fs = std::filesystem;

// The seconds of 7 let a later test move within the same minute, which gives the same record name.
const LocalDateTime kMorning{2004, 1, 13, 9, 5, 7};

// The cells of a started match with these rows of games from game 1 on; a
// row left {} and the games after the rows are "0".
GameCells Cells(const std::vector<std::array<const char*, 4>>& rows) {
    // Every cell starts as "0", so a game the rows do not reach reads as a game played with no
    // score rather than as an empty field.
    GameCells cells;
    cells.fill("0");
    // Row g, seat p lands at index 4 * g + p, so the second row's third entry goes to cell 6. A
    // row written {} holds null pointers, which the check below skips, leaving "0".
    for (size_t g = 0; g < rows.size(); ++g) {
        for (size_t p = 0; p < 4; ++p) {
            if (rows[g][p] != nullptr) {
                cells[4 * g + p] = rows[g][p];
            }
        }
    }
    return cells;
}

// A record line with these names and cells.
std::string Line(const GameCells& cells, const PlayerNames& names = kDefaultNames) {
    // A saved file holds EncodeLine of this line, so tests can compare both files and listings
    // against it.
    return RecordLine(names, cells);
}

TEST(RecordNameTest, IsTheDateAndTheMinute) {
    struct Case {
        LocalDateTime when;
        const char* name;
    };
    // The hour is not padded while the minute is, so 0:00 becomes "0-00" and 23:59 becomes
    // "23-59". Seconds never appear, so 59 seconds still names minute 59.
    for (const Case& c :
         {Case{kMorning, "2004_01_13 9-05"}, Case{{1999, 12, 31, 23, 59, 59}, "1999_12_31 23-59"},
          Case{{2026, 7, 4, 0, 0, 30}, "2026_07_04 0-00"}}) {
        EXPECT_EQ(RecordNameAt(c.when), c.name);
    }
}

TEST(SaveRecordTest, WritesTheHeadingsAndTheTwentyCells) {
    TempDir dir;
    // Default-constructed cells are empty strings, so the line written is the four names and then
    // twenty empty fields, that is twenty commas before the CR LF.
    GameCells empty;  // no match started since start-up
    const SavedRecord atStartUp = SaveRecord("", kDefaultNames, empty, kMorning, dir.path());
    ASSERT_FALSE(atStartUp.error);
    EXPECT_EQ(atStartUp.name, "2004_01_13 9-05");
    EXPECT_EQ(dir.Read("2004_01_13 9-05.tos"),
              "You,Com1,Com2,Com3" + std::string(20, ',') + "\r\n");

    const GameCells afterTwo = Cells({{"12", "-96", "30", "54"}, {"0", "7", "9", "3"}});
    // An explicit name replaces the minute's name. The twelve cells after the two rows were set to
    // "0" by Cells, so they are written as 0 rather than left empty.
    const SavedRecord named =
        SaveRecord("match", {"A", "B", "C", "D"}, afterTwo, kMorning, dir.path());
    ASSERT_FALSE(named.error);
    EXPECT_EQ(named.name, "match");
    EXPECT_EQ(dir.Read("match.tos"), "A,B,C,D,12,-96,30,54,0,7,9,3,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
}

TEST(SaveRecordTest, ASecondSaveInTheSameMinuteReplacesTheFirst) {
    TempDir dir;
    // Only the seconds change, so both saves resolve to one file name and the listing finds the
    // second save's cells.
    LocalDateTime later = kMorning;
    later.second = 59;
    ASSERT_FALSE(SaveRecord("", kDefaultNames, Cells({}), kMorning, dir.path()).error);
    ASSERT_FALSE(
        SaveRecord("", kDefaultNames, Cells({{"1", "2", "3", "4"}}), later, dir.path()).error);
    const RecordListing listing = ListRecords(dir.path());
    ASSERT_EQ(listing.records.size(), 1u);
    EXPECT_EQ(listing.records[0].line, Line(Cells({{"1", "2", "3", "4"}})));
}

TEST(SaveRecordTest, ANameWithADotIsSavedUnderItsFullName) {
    TempDir dir;
    dir.Write("a.tos", "kept\r\n");
    // The dot is part of the name, not an extension: the record goes to "a.b.tos" and the existing
    // "a.tos" keeps its bytes.
    ASSERT_FALSE(SaveRecord("a.b", kDefaultNames, Cells({}), kMorning, dir.path()).error);
    EXPECT_EQ(dir.Read("a.tos"), "kept\r\n");
    EXPECT_EQ(dir.Read("a.b.tos"), EncodeLine(Line(Cells({}))));
}

TEST(SaveRecordTest, JapaneseNamesGoOutInCodePage932AndComeBack) {
    TempDir dir;
    const PlayerNames names = {"太郎", "ﾊﾅｺ", "次郎", "Com3"};
    ASSERT_FALSE(
        SaveRecord("対戦", names, Cells({{"5", "0", "8", "2"}}), kMorning, dir.path()).error);
    // On disk the names are code page 932, so the first field's bytes equal EncodeCp932 of the
    // first name rather than its UTF-8 form. The listing and ReadRecordToResume turn them back
    // into the same UTF-8 names.
    const std::string bytes = dir.Read("対戦.tos");
    EXPECT_EQ(bytes.substr(0, bytes.find(',')), EncodeCp932("太郎"));

    const RecordListing listing = ListRecords(dir.path());
    ASSERT_EQ(listing.records.size(), 1u);
    EXPECT_EQ(listing.records[0].name, "対戦");
    EXPECT_EQ(ReadRecordToResume("対戦", listing.records[0].line).names, names);
}

TEST(SaveRecordTest, ANameWithALineBreakIsRefusedAndNothingIsWritten) {
    // Each of LF, CR and a trailing CR LF would split the record into two lines. The save is
    // refused with LineBreakInName, the error still names the file it would have written, and the
    // directory stays empty.
    for (const char* name : {"Ha\nna", "Ha\rna", "Hana\r\n"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        const SavedRecord saved =
            SaveRecord("X", {"You", name, "Com2", "Com3"}, Cells({}), kMorning, dir.path());
        ASSERT_TRUE(saved.error);
        EXPECT_EQ(saved.error->file, "X.tos");
        EXPECT_EQ(saved.error->reason, FileReason(LineBreakInName{}));
        EXPECT_TRUE(fs::is_empty(dir.path()));
    }
}

TEST(SaveRecordTest, AFailedSaveSaysWhichFileAndWhy) {
    TempDir dir;
    // A directory that already holds the record's file name makes the save fail, and that
    // directory is left in place.
    fs::create_directory(dir.path() / "X.tos");
    const SavedRecord onDirectory = SaveRecord("X", kDefaultNames, Cells({}), kMorning, dir.path());
    ASSERT_TRUE(onDirectory.error);
    EXPECT_EQ(onDirectory.error->file, "X.tos");
    EXPECT_TRUE(fs::is_directory(dir.path() / "X.tos"));

    dir.Write("old.tos", "old\r\n");
    SavedRecord readOnly;
    SavedRecord fresh;
    {
        // While the directory is read-only, neither replacing an existing record nor creating a
        // fresh one succeeds. Both results are checked once the ReadOnlyDir scope has ended: the
        // old file keeps its bytes and the fresh minute-named file does not exist.
        ReadOnlyDir locked(dir.path());
        readOnly = SaveRecord("old", kDefaultNames, Cells({}), kMorning, dir.path());
        fresh = SaveRecord("", kDefaultNames, Cells({}), kMorning, dir.path());
    }
    ASSERT_TRUE(readOnly.error);
    EXPECT_EQ(readOnly.error->file, "old.tos");
    EXPECT_EQ(dir.Read("old.tos"), "old\r\n");
    ASSERT_TRUE(fresh.error);
    EXPECT_EQ(fresh.error->file, "2004_01_13 9-05.tos");
    EXPECT_FALSE(fs::exists(dir.path() / "2004_01_13 9-05.tos"));
}

TEST(ListRecordsTest, ListsRecordFilesInNameOrderUnderTheirFullNames) {
    TempDir dir;
    // Written in an order unlike the listing's, so that the order shown is
    // the sort's and not the directory's.
    for (const char* name : {"_x", "b", "ab", "C", "a.b", "a", "A", "2004_01_13 9-05"}) {
        dir.Write(std::string(name) + ".tos", std::string(name) + "\r\n");
    }
    // An empty file is still listed, with an empty line. Option.txt, the upper-case ".TOS", a file
    // named only ".tos", "x.tos.bak" and the directory "folder.tos" are all left out, as the
    // expected names show.
    dir.Write("empty.tos", "");
    dir.Write("Option.txt", "1,1,15,1,4\r\n");
    dir.Write("upper.TOS", "not ours\r\n");
    dir.Write(".tos", "no name\r\n");
    dir.Write("x.tos.bak", "old\r\n");
    fs::create_directory(dir.path() / "folder.tos");

    const RecordListing listing = ListRecords(dir.path());
    EXPECT_TRUE(listing.errors.empty());
    std::vector<std::string> names;
    for (const RecordEntry& record : listing.records) {
        names.push_back(record.name);
        // Each file holds its own name followed by CR LF, so a listed line equal to the name shows
        // that the line break was stripped.
        EXPECT_EQ(record.line, record.name == "empty" ? "" : record.name);
    }
    // Letters compare as capitals, so "_" sorts after them; "A" and "a" tie
    // and go in byte order.
    EXPECT_EQ(names, (std::vector<std::string>{"2004_01_13 9-05", "A", "a", "a.b", "ab", "b", "C",
                                               "empty", "_x"}));
}

TEST(ListRecordsTest, ReadsOnlyTheFirstLineOfAnyBytes) {
    TempDir dir;
    // The NUL byte stays inside the line and a lone LF ends it. The other high bytes come back as
    // the three-byte sequences the expected value lists, which is why seven bytes in become
    // eleven.
    dir.Write("nul.tos", std::string("A\0B,\x81,\xFF", 7) + "\n");
    dir.Write("fields.tos", std::string(60000, ',') + "\r\n");
    // Only "a,b,c,d,1" may reach the listing; the three-megabyte second line must never be read.
    dir.Write("second.tos", "a,b,c,d,1\r\n" + std::string(3 * 1024 * 1024, 'x') + "\r\n");
    const RecordListing listing = ListRecords(dir.path());
    // The listing is sorted by name, so the entries are "fields", "nul" and "second", in that
    // order.
    ASSERT_EQ(listing.records.size(), 3u);
    // (Compared as truth values, so that a failure does not print megabytes.)
    EXPECT_TRUE(listing.records[0].line == std::string(60000, ','));
    EXPECT_EQ(listing.records[1].line, std::string("A\0B,\xEF\xBF\xBD,\xEF\xBF\xBD", 11));
    EXPECT_EQ(listing.records[2].line, "a,b,c,d,1");
    for (const RecordEntry& record : listing.records) {
        if (record.name != "second") {
            // Neither of the first two lines has a cell with a number other than 0: one has sixty
            // thousand empty fields and the other only three fields. "second" is left out because
            // its fifth field, 1, is a score in game 1.
            EXPECT_EQ(RecordProgressOf(record.line), RecordProgress{0});
        }
    }
    // A directory that does not exist yields no records and at least one error, so a caller can
    // tell it apart from an empty folder.
    EXPECT_TRUE(ListRecords(dir.path() / "missing").records.empty());
    EXPECT_FALSE(ListRecords(dir.path() / "missing").errors.empty());
}

// A line longer than the game reads would come back cut, its cells lost, and
// a save would write the record again without them: such a record is named
// as unreadable instead, and its file stays as it is.
TEST(ListRecordsTest, ARecordWhoseLineWasCutIsRefused) {
    TempDir dir;
    // The first name alone already fills kMaxLineBytes, so the whole line is longer than the
    // reading allows.
    const std::string longLine =
        std::string(kMaxLineBytes, 'N') + ",Com1,Com2,Com3,10,20,30,40" + "\r\n";
    dir.Write("long.tos", longLine);
    dir.Write("short.tos", "A,B,C,D,1,2,3,4\r\n");
    const RecordListing listing = ListRecords(dir.path());
    ASSERT_EQ(listing.records.size(), 1u);
    EXPECT_EQ(listing.records[0].name, "short");
    ASSERT_EQ(listing.errors.size(), 1u);
    EXPECT_EQ(listing.errors[0].file, "long.tos");
    EXPECT_EQ(listing.errors[0].reason, FileReason(RecordLineTooLong{}));
    EXPECT_TRUE(dir.Read("long.tos") == longLine);
}

TEST(RecordProgressTest, CountsTheGamesToTheLastWithANonZeroCell) {
    struct Case {
        const char* what;
        std::string line;
        int gamesPlayed;
    };
    // Cells follow the four name fields, so in "A,B,C,D,0,0,0,0,5" the 5 is cell 4, which is seat
    // 1 of game 2, giving 2 games. A name holding "," takes two fields and pushes every cell one
    // place on. Game 5's seat 3 becomes seat 4, still in game 5, while game 5's seat 4 falls past
    // the twentieth cell and is lost.
    const std::vector<Case> cases = {
        {"saved at start-up", Line(GameCells{}), 0},
        {"an empty line", "", 0},
        {"a new match", Line(Cells({})), 0},
        {"after game 1", Line(Cells({{"0", "30", "12", "8"}})), 1},
        {"after game 2", Line(Cells({{"0", "30", "12", "8"}, {"4", "0", "0", "0"}})), 2},
        {"after game 4",
         Line(Cells({{"1", "1", "1", "1"},
                     {"0", "0", "0", "0"},
                     {"0", "0", "0", "0"},
                     {"-9", "0", "0", "0"}})),
         4},
        {"after game 5", Line(Cells({{}, {}, {}, {}, {"0", "0", "0", "3"}})), 5},
        {"a played game whose cells are all 0 counts as not played",
         Line(Cells({{"5", "0", "0", "0"}, {"0", "0", "0", "0"}})), 1},
        {"fractions round as they add up: 0.4 + 0.4 is nothing",
         Line(Cells({{"0.4", "0.4", "0", "0"}})), 0},
        {"0.6 rounds to 1", Line(Cells({{"0.6", "0", "0", "0"}})), 1},
        {"text that is no number counts 0", Line(Cells({{"abc", "点", "", " "}})), 0},
        {"a short line", "A,B,C,D,0,0,0,0,5", 2},
        {"surplus fields are ignored", Line(Cells({})) + ",99,99", 0},
        {"a name with \",\" moves the cells one on",
         Line(Cells({{}, {}, {}, {}, {"0", "0", "7", "0"}}), {"A,a", "B", "C", "D"}), 5},
        {"a name with \",\" loses the last cell",
         Line(Cells({{}, {}, {}, {}, {"0", "0", "0", "7"}}), {"A,a", "B", "C", "D"}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RecordProgressOf(c.line).gamesPlayed, c.gamesPlayed);
    }
}

TEST(RecordInfoTest, ShowsTheNamesAndTheProgress) {
    const RecordInfo info =
        RecordInfoOf(Line(Cells({{"0", "5", "5", "5"}}), {"太郎", "", "C", "D"}));
    EXPECT_EQ(info.names, (PlayerNames{"太郎", "", "C", "D"}));
    EXPECT_EQ(info.progress, RecordProgress{1});
    EXPECT_EQ(RecordInfoOf("Taro").names, (PlayerNames{"Taro", "", "", ""}));
}

TEST(ReadRecordToResumeTest, FindsTheLastGameAndItsLowestScorer) {
    // "-1" followed by 308 zeros is minus ten to the 308th. Like the twenty-digit cell of game 2,
    // it is far beyond any total, so both count 0 and no game counts as played.
    const std::string hugeNegative = "-1" + std::string(308, '0');
    struct Case {
        const char* what;
        GameCells cells;
        int lastGame;
        Player lowest;
    };
    // Seats run from 1 to 4, and ties keep the earliest seat. As the -0.3 case shows, game 1's
    // cells still choose the seat when lastGame is 0.
    const std::vector<Case> cases = {
        {"saved at start-up", GameCells{}, 0, 1},
        {"a new match", Cells({}), 0, 1},
        {"after game 2, lowest of game 2", Cells({{"0", "30", "12", "8"}, {"20", "9", "0", "14"}}),
         2, 3},
        {"a tie goes to the first in seat order", Cells({{"7", "3", "9", "3"}}), 1, 2},
        {"a winner's negative score is the lowest", Cells({{"26", "-96", "30", "40"}}), 1, 2},
        {"after game 5", Cells({{}, {}, {}, {}, {"8", "0", "1", "2"}}), 5, 2},
        {"a game of zeros after a played one", Cells({{"0", "4", "4", "4"}, {"0", "0", "0", "0"}}),
         1, 1},
        {"the lowest value so far is kept rounded: 5.2 is not below 5",
         Cells({{"5.4", "5.2", "6", "7"}}), 1, 1},
        {"unplayed cells that round away still choose game 1's leader",
         Cells({{"0.4", "-0.3", "0", "0"}}), 0, 2},
        {"nobody below 99999: player 1", Cells({{"99999", "100000", "99999", "99999"}}), 1, 1},
        {"cells beyond a total's reach count 0",
         Cells({{"0", hugeNegative.c_str(), "0", "0"}, {"0", "99999999999999999999", "0", "0"}}), 0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RecordToResume record = ReadRecordToResume("rec", Line(c.cells));
        EXPECT_EQ(record.lastGame, c.lastGame);
        EXPECT_EQ(record.lowestPlayer, c.lowest);
    }
}

TEST(ReadRecordToResumeTest, KeepsTheNamesAndCellsAsText) {
    // Cell 19 is game 5's seat 4. The values "x", "" and "9点" show that cells are kept as written
    // rather than turned into numbers.
    GameCells cells = Cells({{"12", "x", "-3", ""}});
    cells[19] = "9点";
    const RecordToResume record = ReadRecordToResume("a.b", Line(cells, {"A", "", "太郎", "D"}));
    EXPECT_EQ(record.name, "a.b");
    EXPECT_EQ(record.names, (PlayerNames{"A", "", "太郎", "D"}));
    EXPECT_EQ(record.cells, cells);

    const RecordToResume shifted =
        ReadRecordToResume("r", Line(Cells({{"1", "2", "3", "4"}}), {"A,a", "B", "C", "D"}));
    // "A,a" splits into two names, so "D" is read as cell 0 and every score moves one cell on. The
    // "4" lands in cell 4 and makes game 2 the last game. Game 2's row is "4","0","0","0", so its
    // lowest is seat 2, the first of the tied zeros.
    EXPECT_EQ(shifted.names, (PlayerNames{"A", "a", "B", "C"}));
    EXPECT_EQ(shifted.cells[0], "D");
    EXPECT_EQ(shifted.cells[1], "1");
    // Game 1's last score moved on into game 2, where the empty cells count 0.
    EXPECT_EQ(shifted.cells[4], "4");
    EXPECT_EQ(shifted.lastGame, 2);
    EXPECT_EQ(shifted.lowestPlayer, 2);
}

TEST(DeleteRecordTest, DeletesTheRecordOfThatFullName) {
    TempDir dir;
    dir.Write("a.tos", "a\r\n");
    dir.Write("a.b.tos", "ab\r\n");
    // DeleteRecord returns no error on success. Only the file of the full name "a.b" goes, and
    // "a.tos" remains.
    EXPECT_FALSE(DeleteRecord("a.b", dir.path()));
    EXPECT_TRUE(fs::exists(dir.path() / "a.tos"));
    EXPECT_FALSE(fs::exists(dir.path() / "a.b.tos"));
    // Deleting again fails, and the error names the file that is no longer there.
    const auto again = DeleteRecord("a.b", dir.path());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->file, "a.b.tos");
}

}  // namespace
}  // namespace nuboteru
