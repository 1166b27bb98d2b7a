// The statistics file: a match's line and back, lines that are torn or not
// ours, adding to the file without losing what it held, and the figures of
// the 成績 dialog.
#include "store/stats.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "match/stats_dialog.h"
#include "support/read_only_dir.h"
#include "support/temp_dir.h"

namespace nuboteru {
namespace {

using test::AsNobody;
using test::ReadOnlyDir;
using test::TempDir;

const LocalDateTime kEvening{2026, 12, 13, 19, 5, 7};

// A finished match with these rows; the totals are their sums and the
// winner the lowest total.
MatchStats Finished(const PlayerNames& names, const std::array<std::array<long long, 4>, 5>& rows,
                    const LocalDateTime& when = kEvening) {
    MatchStats match;
    match.when = when;
    match.names = names;
    match.rows = rows;
    for (std::size_t p = 0; p < 4; ++p) {
        for (const auto& row : rows) {
            match.totals[p] += row[p];
        }
    }
    match.winner = 1;
    for (Player p = 2; p <= 4; ++p) {
        if (match.totals[p - 1] < match.totals[match.winner - 1]) {
            match.winner = p;
        }
    }
    return match;
}

const std::array<std::array<long long, 4>, 5> kRows = {
    {{0, 12, 30, 54}, {7, -96, 9, 3}, {20, 0, 14, 8}, {11, 5, -40, 2}, {0, 0, 0, 0}}};

// The check is the CRC-32 of zip and PNG, so any tool can verify a line
// (Python: zlib.crc32 of the bytes before " crc=").
TEST(MatchLineTest, IsOneSelfDescribingLineWithItsCheck) {
    EXPECT_EQ(MatchLine(Finished(kDefaultNames, kRows)),
              "nuboteru-stats/1 finished date=2026-12-13T19:05:07 names=You,Com1,Com2,Com3 "
              "strength=standard,standard,standard ace=11 jqk=10,10,10 joker=15 "
              "winner-scores=minus-others steps=4100 game1=0,12,30,54 game2=7,-96,9,3 "
              "game3=20,0,14,8 game4=11,5,-40,2 game5=0,0,0,0 totals=38,-79,13,67 winner=2 "
              "crc=30ee6b8e");
    EXPECT_EQ(MatchLine(StoppedMatch(kEvening, {"太郎", "a b", "c,d", "e%f"})),
              "nuboteru-stats/1 stopped date=2026-12-13T19:05:07 "
              "names=太郎,a%20b,c%2Cd,e%25f crc=5d84ed90");
}

TEST(MatchLineTest, RoundTrips) {
    Settings house;
    house.acePoints = 1;
    house.facePoints = {11, 12, 13};
    house.jokerPoints = -7;
    house.winnerScore = WinnerScore::kZero;
    house.moveSteps = 100;
    MatchStats strong = Finished({"x", "y", "z", "w"}, kRows);
    strong.strength = {"strong", "standard", "strong"};
    strong.settings = house;
    MatchStats huge = Finished(kDefaultNames, {{{9'000'000'000'000'000'000LL, 0, 0, 0}}});
    huge.totals = {-9'000'000'000'000'000'000LL, 1, 2, 3};
    struct Case {
        const char* name;
        MatchStats match;
    };
    for (const Case& c : {
             Case{"default names", Finished(kDefaultNames, kRows)},
             Case{"names with every separator",
                  Finished({"a b,c=d%e", "tab\there", "", "改\r\n行"}, kRows)},
             Case{"Japanese names", Finished({"山田太郎", "ｺﾝﾋﾟｭｰﾀ", "Com2", "Com3"}, kRows)},
             Case{"strong seats and house rules", strong},
             Case{"the ends of the numbers", huge},
             Case{"stopped", StoppedMatch({1999, 1, 2, 0, 0, 0}, {"A", "B", "C", "D"})},
         }) {
        SCOPED_TRACE(c.name);
        const std::string line = MatchLine(c.match);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(ParseMatchLine(line), c.match);
    }
}

TEST(MatchLineTest, TakesAFinishedMatchFromTheScoreTable) {
    std::array<std::string, kScoreCells> cells;
    cells.fill("0");
    cells[CellIndex(1, 1)] = "12";
    cells[CellIndex(1, 2)] = "-96";
    cells[CellIndex(2, 3)] = "abc";  // a resumed record may bring any text
    cells[CellIndex(3, 4)] = "2.5";  // counted as the totals count it
    cells[kTotalCell] = "12";
    cells[kTotalCell + 1] = "-96";
    cells[kTotalCell + 3] = "2";
    const MatchStats match = FinishedMatch(kEvening, {"A", "B", "C", "D"}, cells, 2, Settings{});
    EXPECT_EQ(match.end, MatchEnd::kFinished);
    EXPECT_EQ(match.rows[0], (std::array<long long, 4>{12, -96, 0, 0}));
    EXPECT_EQ(match.rows[1][2], 0);
    EXPECT_EQ(match.rows[2][3], 2);
    EXPECT_EQ(match.totals, (std::array<long long, 4>{12, -96, 0, 2}));
    EXPECT_EQ(match.winner, 2);
    EXPECT_EQ(match.strength[0], kStandardStrength);
}

TEST(MatchLineTest, RefusesWhatIsNotAGoodLineOfItsVersion) {
    const std::string good = MatchLine(Finished(kDefaultNames, kRows));
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string line = good;
        line.replace(line.find(from), from.size(), to);
        return line;
    };
    struct Case {
        const char* name;
        std::string line;
    };
    for (const Case& c : {
             Case{"cut short", good.substr(0, good.size() / 2)},
             Case{"cut in its check", good.substr(0, good.size() - 1)},
             Case{"a digit changed", replaced("game2=7", "game2=8")},
             Case{"two lines run together", good.substr(0, 80) + good},
             Case{"another version", replaced("nuboteru-stats/1", "nuboteru-stats/2")},
             Case{"another program", "2026-12-13 You won the match"},
             Case{"the check in capitals", good.substr(0, good.size() - 8) +
                                               [&] {
                                                   std::string crc = good.substr(good.size() - 8);
                                                   for (char& ch : crc) {
                                                       ch = static_cast<char>(std::toupper(ch));
                                                   }
                                                   return crc;
                                               }()},
             Case{"nothing", ""},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseMatchLine(c.line), std::nullopt);
    }
}

// A directory with a statistics file of these bytes.
struct StatsDir {
    TempDir dir;
    explicit StatsDir(std::string_view bytes) { dir.Write(kStatsFile, bytes); }
};

TEST(ReadStatsTest, SkipsTornAndForeignLinesAndNamesThem) {
    const MatchStats first = Finished(kDefaultNames, kRows, {2026, 12, 1, 8, 0, 0});
    const MatchStats stopped = StoppedMatch({2026, 12, 2, 9, 30, 0}, kDefaultNames);
    const MatchStats last = Finished({"B", "A", "D", "C"}, kRows, {2026, 12, 3, 10, 0, 0});
    const std::string a = MatchLine(first);
    const std::string b = MatchLine(stopped);
    const std::string c = MatchLine(last);
    const StatsDir stats(a + "\n" +                              // 1
                         a.substr(0, 60) + "\n" +                // 2 torn
                         "\n" +                                  // 3 empty: passed over
                         b + "\r\n" +                            // 4 CR LF is read too
                         "# my notes about the games\n" +        // 5 foreign
                         "nuboteru-stats/9 finished future\n" +  // 6 a later version
                         c.substr(0, 50) + c + "\n" +            // 7 two run together
                         c + "\n" +                              // 8
                         c.substr(0, c.size() - 3));             // 9 cut, no line end
    const StatsFile file = ReadStats(stats.dir.path());
    EXPECT_FALSE(file.missing);
    EXPECT_FALSE(file.error);
    EXPECT_EQ(file.matches, (std::vector<MatchStats>{first, stopped, last}));
    EXPECT_EQ(file.skippedLines, (std::vector<long>{2, 5, 6, 7, 9}));
}

TEST(ReadStatsTest, TellsAMissingFileFromOneThatCannotBeRead) {
    TempDir empty;
    const StatsFile none = ReadStats(empty.path());
    EXPECT_TRUE(none.missing);
    EXPECT_FALSE(none.error);

    const StatsDir stats(MatchLine(Finished(kDefaultNames, kRows)) + "\n");
    ::chmod((stats.dir.path() / kStatsFile).c_str(), 0);
    const AsNobody nobody;
    const StatsFile unreadable = ReadStats(stats.dir.path());
    EXPECT_FALSE(unreadable.missing);
    ASSERT_TRUE(unreadable.error);
    EXPECT_EQ(unreadable.error->file, kStatsFile);
    EXPECT_TRUE(unreadable.matches.empty());
}

// However many lines are skipped, and however long a line, the reading
// holds only a few numbers of lines and one line at a time: the lines
// around them are read all the same.
TEST(ReadStatsTest, KeepsLittleOfWhatItSkips) {
    const MatchStats match = Finished(kDefaultNames, kRows);
    const std::string good = MatchLine(match);
    std::string bytes = good + "\n";  // line 1
    for (int i = 0; i < 100; ++i) {
        bytes += "torn\n";  // lines 2 to 101
    }
    bytes += std::string(kLongestStatsLine + 1, 'x') + "\n";  // 102: too long to read
    bytes += good + "\n";                                     // 103
    bytes += std::string(kLongestStatsLine * 2, 'y');         // 104: too long, no end
    const StatsDir stats(bytes);
    const StatsFile file = ReadStats(stats.dir.path());
    EXPECT_FALSE(file.error);
    EXPECT_EQ(file.matches, (std::vector<MatchStats>{match, match}));
    EXPECT_EQ(file.skipped, 102);
    ASSERT_EQ(file.skippedLines.size(), kSkippedLinesKept);
    EXPECT_EQ(file.skippedLines.front(), 2);
    EXPECT_EQ(file.skippedLines.back(), static_cast<long>(kSkippedLinesKept) + 1);
}

TEST(AppendMatchesTest, AddsLinesAfterWhateverTheFileHeld) {
    const std::string a = MatchLine(Finished(kDefaultNames, kRows));
    const MatchStats stopped = StoppedMatch(kEvening, kDefaultNames);
    struct Case {
        const char* name;
        std::optional<std::string> before;  // nothing: no file yet
        std::string after;
    };
    for (const Case& c : {
             Case{"no file yet", std::nullopt, MatchLine(stopped) + "\n"},
             Case{"an empty file", "", MatchLine(stopped) + "\n"},
             Case{"lines of its own", a + "\n", a + "\n" + MatchLine(stopped) + "\n"},
             // A torn last line stays, on a line of its own, and is still
             // named as skipped when read.
             Case{"a last line cut short", "junk\r\n" + a.substr(0, 30),
                  "junk\r\n" + a.substr(0, 30) + "\n" + MatchLine(stopped) + "\n"},
         }) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (c.before) {
            dir.Write(kStatsFile, *c.before);
        }
        EXPECT_EQ(AppendMatches(dir.path(), {stopped}), std::nullopt);
        EXPECT_EQ(dir.Read(kStatsFile), c.after);
    }
}

TEST(AppendMatchesTest, NeverWritesOverAFileItCannotRead) {
    const MatchStats stopped = StoppedMatch(kEvening, kDefaultNames);
    TempDir dir;
    dir.Write(kStatsFile, "precious\n");
    const std::filesystem::path path = dir.path() / kStatsFile;
    // Anyone may replace it in its folder, nobody may read it.
    ::chmod(dir.path().c_str(), 0777);
    ::chmod(path.c_str(), 0);
    {
        const AsNobody nobody;
        const std::optional<FileError> error = AppendMatches(dir.path(), {stopped});
        ASSERT_TRUE(error);
        EXPECT_EQ(error->file, kStatsFile);
    }
    ::chmod(path.c_str(), 0600);
    EXPECT_EQ(dir.Read(kStatsFile), "precious\n");
}

// The lines go in place: the file stays the same file, so a second name
// of it (a hard link, a backup tool's watch) sees them, and the cost of a
// match's end does not grow with the file.
TEST(AppendMatchesTest, AddsInPlaceToTheSameFile) {
    TempDir dir;
    dir.Write(kStatsFile, "old\n");
    struct stat before {};
    ::stat((dir.path() / kStatsFile).c_str(), &before);
    EXPECT_EQ(AppendMatches(dir.path(), {StoppedMatch(kEvening, kDefaultNames)}), std::nullopt);
    struct stat after {};
    ::stat((dir.path() / kStatsFile).c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(dir.Read(kStatsFile),
              "old\n" + MatchLine(StoppedMatch(kEvening, kDefaultNames)) + "\n");
}

// A file that may not be written, or a folder where none may be made: the
// error names the file, and what was there stays.
TEST(AppendMatchesTest, SaysWhyWhenTheFolderCannotBeWritten) {
    for (const bool fileThere : {true, false}) {
        SCOPED_TRACE(fileThere ? "a read-only file" : "no file in a read-only folder");
        TempDir dir;
        if (fileThere) {
            dir.Write(kStatsFile, "old\n");
            ::chmod((dir.path() / kStatsFile).c_str(), 0444);
        }
        {
            const ReadOnlyDir readOnly(dir.path());
            const std::optional<FileError> error =
                AppendMatches(dir.path(), {StoppedMatch(kEvening, kDefaultNames)});
            ASSERT_TRUE(error);
            EXPECT_EQ(error->file, kStatsFile);
        }
        if (fileThere) {
            EXPECT_EQ(dir.Read(kStatsFile), "old\n");
        } else {
            EXPECT_FALSE(std::filesystem::exists(dir.path() / kStatsFile));
        }
    }
}

// --- The 成績 dialog's figures ---

TEST(StatsFiguresTest, CountsEachNameOverTheMatches) {
    // Three finished matches and a stopped one; "You" sits in seat 1 in the
    // first two and seat 3 in the last.
    const std::vector<MatchStats> matches = {
        Finished(kDefaultNames, {{{0, 10, 20, 30},
                                  {5, 0, 5, 9},
                                  {1, 2, 0, 4},
                                  {0, 3, 3, 3},
                                  {6, 6, 0, 8}}}),  // totals 12 21 28 54
        StoppedMatch(kEvening, kDefaultNames),
        Finished(kDefaultNames, {{{-60, 20, 20, 20},
                                  {9, 0, 9, 9},
                                  {3, 3, 3, 0},
                                  {0, 1, 1, 1},
                                  {2, 0, 5, 5}}}),  // totals -46 24 38 35
        // Equal lowest scores in game 5 each win it.
        Finished({"Com1", "Com2", "You", "Guest"}, {{{40, 0, 50, 60},
                                                     {1, 2, 3, 0},
                                                     {5, 0, 5, 5},
                                                     {0, 9, 9, 9},
                                                     {2, 2, 2, 2}}}),  // totals 48 13 69 76
    };
    const StatsFigures figures = WorkOutFigures(matches);
    EXPECT_EQ(figures.finished, 3);
    EXPECT_EQ(figures.stopped, 1);
    struct Expected {
        const char* name;
        long matches, won;
        double mean;
        long long best, worst;
        long gamesWon, stopped;
    };
    const std::vector<Expected> expected = {
        // name  matches won  mean          best worst games stopped
        {"You", 3, 2, (12 - 46 + 69) / 3.0, -46, 69, 2 + 2 + 1, 1},
        {"Com1", 3, 0, (21 + 24 + 48) / 3.0, 21, 48, 1 + 2 + 2, 1},
        {"Com2", 3, 1, (28 + 38 + 13) / 3.0, 13, 38, 2 + 0 + 3, 1},
        {"Com3", 2, 0, (54 + 35) / 2.0, 35, 54, 0 + 1, 1},
        {"Guest", 1, 0, 76.0, 76, 76, 2, 0},
    };
    ASSERT_EQ(figures.players.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const PlayerFigures& got = figures.players[i];
        const Expected& want = expected[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.matches, want.matches);
        EXPECT_EQ(got.won, want.won);
        EXPECT_DOUBLE_EQ(got.MeanTotal(), want.mean);
        EXPECT_EQ(got.best, want.best);
        EXPECT_EQ(got.worst, want.worst);
        EXPECT_EQ(got.gamesWon, want.gamesWon);
        EXPECT_EQ(got.stopped, want.stopped);
    }
}

TEST(StatsFiguresTest, TheChartShowsTheLastFinishedMatchesOldestFirst) {
    std::vector<MatchStats> matches;
    for (int i = 1; i <= 35; ++i) {
        matches.push_back(Finished(kDefaultNames, {{{i, 0, 0, 0}}}));
        matches.push_back(StoppedMatch(kEvening, {"Stopper", "Com1", "Com2", "Com3"}));
    }
    matches.push_back(Finished({"New", "Com1", "Com2", "Com3"}, {{{99, 1, 1, 1}}}));
    const StatsFigures figures = WorkOutFigures(matches, 30);
    EXPECT_EQ(figures.chartMatches, 30);
    ASSERT_EQ(figures.chart.size(), 5u);  // You, Com1, Com2, Com3, New; no Stopper
    EXPECT_EQ(figures.chart[0].name, "You");
    ASSERT_EQ(figures.chart[0].points.size(), 29u);
    EXPECT_EQ(figures.chart[0].points.front(), (std::pair<int, long long>{1, 7}));
    EXPECT_EQ(figures.chart[0].points.back(), (std::pair<int, long long>{29, 35}));
    EXPECT_EQ(figures.chart[4].name, "New");
    EXPECT_EQ(figures.chart[4].points, (std::vector<std::pair<int, long long>>{{30, 99}}));

    const StatsFigures none = WorkOutFigures({StoppedMatch(kEvening, kDefaultNames)});
    EXPECT_EQ(none.chartMatches, 0);
    EXPECT_TRUE(none.chart.empty());
}

// Totals of 10^15 or more either way count 0, as a record's score cells
// do; sums of any number of large totals that count stay exact.
TEST(StatsFiguresTest, CountsAbsurdTotalsAsZeroAndNeverOverflows) {
    constexpr long long kLargest = 999'999'999'999'999;
    struct Case {
        const char* name;
        std::vector<long long> totals;  // You's, match after match
        double mean;
        long long best, worst;
    };
    for (const Case& c : {
             Case{"the largest that counts", {kLargest, kLargest}, 1e15 - 1, kLargest, kLargest},
             Case{"10^15 and beyond count 0",
                  {1'000'000'000'000'000, -9'000'000'000'000'000'000, 6},
                  2.0,
                  0,
                  6},
             Case{"the ends of a long long",
                  {9'223'372'036'854'775'807, -9'223'372'036'854'775'807 - 1},
                  0.0,
                  0,
                  0},
             // Twenty thousand of them would overflow a sum of 64 bits.
             Case{"many of the largest", std::vector<long long>(20'000, -kLargest), -(1e15 - 1),
                  -kLargest, -kLargest},
         }) {
        SCOPED_TRACE(c.name);
        std::vector<MatchStats> matches;
        for (const long long total : c.totals) {
            MatchStats match = Finished(kDefaultNames, kRows);
            match.totals[0] = total;
            match.rows[0][0] = total;  // its game won as its score counts
            matches.push_back(match);
        }
        const StatsFigures figures = WorkOutFigures(matches);
        ASSERT_FALSE(figures.players.empty());
        const PlayerFigures& you = figures.players[0];
        EXPECT_DOUBLE_EQ(you.MeanTotal(), c.mean);
        EXPECT_EQ(you.best, c.best);
        EXPECT_EQ(you.worst, c.worst);
        for (const auto& [x, total] : figures.chart[0].points) {
            EXPECT_LE(total < 0 ? -total : total, kLargest);
        }
    }
}

// A file written to wear 成績 out keeps it bounded: names beyond the table's
// bound are left out (and said to be), the chart draws the names with the
// most matches, and names of any length cost the same.
TEST(StatsFiguresTest, KeepsBoundedNamesAndSaysWhatItLeftOut) {
    std::vector<MatchStats> matches;
    for (std::size_t i = 0; i < kNamesKept; i += kPlayers) {
        const std::string n = std::to_string(i);
        matches.push_back(Finished({"P" + n, "Q" + n, "R" + n, "S" + n}, kRows));
    }
    // The last match holds a name of the match before it, and the first name.
    matches.push_back(Finished({"P1996", "P0", "Late", "Late2"}, kRows));
    StatsFigures figures = WorkOutFigures(matches);
    EXPECT_EQ(figures.players.size(), kNamesKept);
    EXPECT_TRUE(figures.namesLeftOut);
    EXPECT_EQ(figures.players[0].name, "P0");
    EXPECT_EQ(figures.players[0].matches, 2);  // a kept name still counts
    EXPECT_EQ(figures.players[1].name, "Q0");
    // The chart's 30 matches hold 119 names: the one of two of them is
    // drawn, and the first seven of the others, in their order.
    ASSERT_EQ(figures.chart.size(), kChartNames);
    EXPECT_EQ(figures.chartNamesLeftOut, 4 * kChartMatches - 1 - kChartNames);
    EXPECT_EQ(figures.chart[0].name, "P1884");
    EXPECT_EQ(figures.chart[7].name, "P1996");
    EXPECT_EQ(figures.chart[7].points.size(), 2u);
    EXPECT_FALSE(WorkOutFigures({matches.back()}).namesLeftOut);

    // Long names alike in their first bytes count apart, each kept short.
    const std::string a(100'000, 'a');
    const std::string b = a + "b";
    figures =
        WorkOutFigures({Finished({a, b, a, "x"}, kRows), Finished({b, "y", "z", "w"}, kRows)});
    ASSERT_EQ(figures.players.size(), 6u);
    EXPECT_EQ(figures.players[0].matches, 2);  // a, twice in one match
    EXPECT_EQ(figures.players[1].matches, 2);  // b
    for (const PlayerFigures& player : figures.players) {
        EXPECT_LE(player.name.size(), kNameKeptBytes + std::string("…").size());
    }
    EXPECT_EQ(figures.players[0].name, std::string(kNameKeptBytes, 'a') + "…");
    for (const ChartLine& line : figures.chart) {
        EXPECT_LE(line.name.size(), kNameKeptBytes + std::string("…").size());
    }
}

// Names shown: cut between characters, ended by "…" when cut, set apart in
// direction and without direction controls of their own.
TEST(StatsFiguresTest, ShowsNamesShortAndSetApart) {
    const std::string fsi = "\u2068";
    const std::string pdi = "\u2069";
    struct Case {
        const char* name;
        std::string full;
        std::size_t characters;
        std::string shown;  // between FSI and PDI
    };
    for (const Case& c : {
             Case{"short", "You", 32, "You"},
             Case{"exactly the length", "abcd", 4, "abcd"},
             Case{"one more", "abcde", 4, "abcd…"},
             Case{"Japanese", "山田太郎花子", 4, "山田太郎…"},
             Case{"four bytes each", "😀😁😂", 2, "😀😁…"},
             Case{"an override", "\u202Eevil", 32, "evil"},
             Case{"every control", "a\u202A\u202B\u202C\u202D\u2066\u2067\u2068\u2069b", 32, "ab"},
             Case{"stray continuation bytes", std::string("a\x80\x80\x80\x80\x80") + "b", 1,
                  "a\x80\x80\x80…"},
             Case{"empty", "", 32, ""},
             Case{"a megabyte", std::string(1 << 20, 'x'), 3, "xxx…"},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShownName(c.full, c.characters), fsi + c.shown + pdi);
    }
}

TEST(StatsFiguresTest, NamesTheSkippedLinesBriefly) {
    EXPECT_EQ(SkippedLinesText({}), "");
    EXPECT_EQ(SkippedLinesText({3}), "3");
    EXPECT_EQ(SkippedLinesText({3, 7, 12}), "3, 7, 12");
    EXPECT_EQ(SkippedLinesText({1, 2, 3, 4}, 3), "1, 2, 3, …");
}

}  // namespace
}  // namespace nuboteru
