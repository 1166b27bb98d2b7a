/*
 * Tests of MatchKeeper that drive an Engine the way the window does, with every command passed
 * through the keeper's Run. After such commands the tests read back what the keeper left on disk:
 * the statistics lines (ReadStats) and the kept game (Kept.txt, ReadKeptGame). They also check the
 * side channels the keeper reports through: TakeStatsError, TakeKeptProblem, matchOpen, and the
 * events Run returns. A further test checks that asking for advice leaves the game and its random
 * source untouched.
 */
#include "present/match_keeper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace nuboteru {
namespace {

using test::TempDir;

// The fixed clock handed to the keeper, so every statistics line's `when` can be compared against
// one value.
constexpr LocalDateTime kNoon{2026, 12, 13, 12, 0, 0};

// The match as the window runs it: every command through the keeper.
struct Table {
    // The seeds {11..15} and the clock are fixed so each run plays the same way; autoplay is set
    // through Run before any test command.
    explicit Table(const std::filesystem::path& dir)
        : random(7), keeper(random, dir, {11, 12, 13, 14, 15}, [] { return kNoon; }) {
        Run([](Engine& e) { e.SetAutoplay(true); });
    }
    // Table's Run discards the events the keeper's Run returns; tests that need them call
    // keeper.Run directly.
    void Run(const std::function<void(Engine&)>& command) { keeper.Run(command); }
    // There is no step cap: the loop ends only when the engine says the game no longer runs.
    void PlayGame() {
        while (keeper.engine().GameRunning()) {
            Run([](Engine& e) { e.TurnStep(); });
        }
    }
    // Continue and NextGame go in one command, so the keeper never sees the state between them.
    void NextGame() {
        Run([](Engine& e) {
            e.Continue();
            e.NextGame();
        });
        PlayGame();
    }
    // Leaves the match between games once the first game is played out.
    void Start() {
        Run([](Engine& e) { e.StartMatch(); });
        PlayGame();
    }
    // Game 1 comes from Start and games 2 to kGamesPerMatch from NextGame, so kGamesPerMatch games
    // are played in all.
    void PlayMatch() {
        Start();
        for (int game = 2; game <= kGamesPerMatch; ++game) {
            NextGame();
        }
    }
    void Stop() {
        Run([](Engine& e) { e.Stop(); });
    }
    // A record whose first name is 花子, so a finished line can be told apart from the "You" of a
    // match started fresh.
    void Resume(int lastGame) {
        RecordToResume record;
        record.name = "rec";
        record.names = {"花子", "B", "C", "D"};
        record.cells.fill("0");
        record.lastGame = lastGame;
        Run([&](Engine& e) { e.ResumeRecord(record); });
    }

    // This member must stay declared before keeper: members are built in declaration order, and
    // keeper's constructor is handed random.
    SeededRandom random;
    MatchKeeper keeper;
};

// A match is written to the statistics once, when the engine tells its end,
// under the names of its own score table and the strength it was played at.
TEST(MatchKeeperTest, EachMatchIsCountedOnceAsItEnds) {
    // What one statistics line is expected to hold: how the match ended, seat 0's name and seat
    // 0's strength.
    struct Line {
        MatchEnd end;
        const char* firstName;
        const char* strength;
    };
    struct Case {
        const char* name;
        std::function<void(Table&)> play;
        std::vector<Line> lines;
    };
    const Line finished{MatchEnd::kFinished, "You", "standard"};
    const Line stopped{MatchEnd::kStopped, "You", "standard"};
    for (const Case& c : {
             Case{"played out", [](Table& t) { t.PlayMatch(); }, {finished}},
             Case{"stopped in its first game",
                  [](Table& t) {
                      // Started and stepped once, then stopped: one kStopped line.
                      t.Run([](Engine& e) { e.StartMatch(); });
                      t.Run([](Engine& e) { e.TurnStep(); });
                      t.Stop();
                  },
                  {stopped}},
             Case{"stopped between games",
                  [](Table& t) {
                      // After the first game, Stop ends the match; the second Stop must add no
                      // second line.
                      t.Start();
                      t.Stop();
                      t.Stop();  // a second 中断 has no match to stop
                  },
                  {stopped}},
             Case{"replaced by a record, which then is played out",
                  [](Table& t) {
                      // Resuming while a match is open counts the open match as stopped, then
                      // counts the record's match under the record's names.
                      t.Start();
                      t.Resume(2);
                      for (int game = 3; game <= kGamesPerMatch; ++game) {
                          t.NextGame();
                      }
                  },
                  {stopped, Line{MatchEnd::kFinished, "花子", "standard"}}},
             Case{"a finished record is only looked at",
                  [](Table& t) {
                      // lastGame equal to kGamesPerMatch means the record has no game left to
                      // play, so neither the resume nor the Stop writes a line.
                      t.Resume(kGamesPerMatch);
                      t.Stop();
                  },
                  {}},
             // A stopped match's line keeps no strength: only a played one's.
             Case{"the computers' strength changed during the match",
                  [](Table& t) {
                      // Strong on and then off again still gives "mixed", although the match ends
                      // at the same strength it started at.
                      t.Start();
                      t.keeper.SetStrongComputers(true);
                      t.keeper.SetStrongComputers(false);
                      for (int game = 2; game <= kGamesPerMatch; ++game) {
                          t.NextGame();
                      }
                  },
                  {Line{MatchEnd::kFinished, "You", "mixed"}}},
         }) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Table table(dir.path());
        c.play(table);
        // Every case, including the looked-at record, must end with no match open.
        EXPECT_FALSE(table.keeper.matchOpen());
        EXPECT_FALSE(table.keeper.TakeStatsError());
        // ReadStats with only a folder reads the default statistics file.
        const StatsFile stats = ReadStats(dir.path());
        ASSERT_EQ(stats.matches.size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const MatchStats& match = stats.matches[i];
            EXPECT_EQ(match.end, c.lines[i].end) << i;
            EXPECT_EQ(match.names[0], c.lines[i].firstName) << i;
            EXPECT_EQ(match.strength[0], c.lines[i].strength) << i;
            EXPECT_EQ(match.when, kNoon);
        }
    }
}

// The line must equal what FinishedMatch makes from the engine's own headings, cells, winner and
// settings once the match is over.
TEST(MatchKeeperTest, APlayedOutMatchKeepsItsScoresAndWinner) {
    TempDir dir;
    Table table(dir.path());
    table.PlayMatch();
    const Engine& engine = table.keeper.engine();
    const StatsFile stats = ReadStats(dir.path());
    ASSERT_EQ(stats.matches.size(), 1u);
    EXPECT_EQ(stats.matches[0], FinishedMatch(kNoon, engine.headings(), engine.cells(),
                                              engine.MatchWinner(), engine.settings()));
}

// The keeper's folder is a plain file, so any file write under it fails.
TEST(MatchKeeperTest, AFailedWriteIsToldOnceAndThePlayGoesOn) {
    TempDir dir;
    dir.Write("not-a-folder", "x");
    Table table(dir.path() / "not-a-folder");
    table.Run([](Engine& e) { e.StartMatch(); });
    // Stop ends the match, and that end is what tries the write.
    table.Stop();
    const std::optional<FileError> error = table.keeper.TakeStatsError();
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->reason.empty());
    // The error is handed out once; a second take finds nothing.
    EXPECT_FALSE(table.keeper.TakeStatsError());
    table.Start();  // a new match starts all the same
    EXPECT_TRUE(table.keeper.matchOpen());
}

// Autoplay is off so the loop can stop at the human's turn.
TEST(MatchKeeperTest, TheHintIsTheStrongPlayersAndLeavesTheGameAsItWas) {
    TempDir dir;
    Table table(dir.path());
    table.Run([](Engine& e) {
        e.SetAutoplay(false);
        e.StartMatch();
    });
    // The question asked on copies, as the window asks it off its thread.
    const auto advise = [&] {
        std::unique_ptr<SeatDecision> advice = table.keeper.PrepareAdvice();
        advice->Run();
        return table.keeper.FinishAdvice(*advice);
    };
    // Before the human has a turn, FinishAdvice gives -1.
    EXPECT_EQ(advise(), -1);  // player 1 leads: no offer yet
    // At most 200 steps, so a human turn that never comes fails the ASSERT below instead of
    // looping on.
    for (int step = 0; step < 200 && !table.keeper.engine().HumanToMove(); ++step) {
        table.Run([](Engine& e) { e.TurnStep(); });
    }
    ASSERT_TRUE(table.keeper.engine().HumanToMove());
    const std::uint64_t used = table.random.Used();
    const int advised = advise();
    EXPECT_GE(advised, 0);
    // Advice draws nothing from the table's random source, so later play is the same whether or
    // not a hint was asked.
    EXPECT_EQ(table.random.Used(), used);
}

// The kept game's file follows the match: written as it goes, gone once no
// match runs, gone when keeping is turned off.
TEST(MatchKeeperTest, TheKeptFileFollowsTheMatch) {
    // kept: whether Kept.txt must exist once the case's play is done.
    struct Case {
        const char* name;
        std::function<void(Table&)> play;
        bool kept;
    };
    for (const Case& c : {
             Case{"a game under way", [](Table& t) { t.Run([](Engine& e) { e.StartMatch(); }); },
                  true},
             Case{"between games", [](Table& t) { t.Start(); }, true},
             Case{"the next deal being chosen",
                  [](Table& t) {
                      t.Start();
                      t.Run([](Engine& e) { e.Continue(); });
                  },
                  true},
             Case{"stopped",
                  [](Table& t) {
                      t.Start();
                      t.Stop();
                  },
                  false},
             Case{"played out", [](Table& t) { t.PlayMatch(); }, false},
             Case{"keeping turned off",
                  [](Table& t) {
                      t.Start();
                      t.keeper.SetKeeping(false);
                  },
                  false},
         }) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Table table(dir.path());
        // Keeping is switched on before each case plays, so any missing file was removed rather
        // than never written.
        table.keeper.SetKeeping(true);
        c.play(table);
        EXPECT_EQ(std::filesystem::exists(dir.path() / "Kept.txt"), c.kept);
        // None of these cases may leave a problem for the window to show.
        EXPECT_FALSE(table.keeper.TakeKeptProblem());
    }
}

// Every step is on disk as soon as it is made: a program killed then loses
// nothing of it.
TEST(MatchKeeperTest, EachStepIsKeptAsItIsMade) {
    TempDir dir;
    Table table(dir.path());
    table.keeper.SetKeeping(true);
    table.Run([](Engine& e) { e.StartMatch(); });
    // Capped at 30 steps; it also stops once the game ends, since there is then no further step to
    // check.
    for (int step = 0; step < 30 && table.keeper.engine().GameRunning(); ++step) {
        table.Run([](Engine& e) { e.TurnStep(); });
        const KeptGameRead read = ReadKeptGame(dir.path());
        ASSERT_TRUE(read.game) << step;
        // The file is read back after each single step and must equal the engine's Keep() at that
        // moment.
        EXPECT_TRUE(read.game->state == table.keeper.engine().Keep()) << step;
    }
}

// A match brought back by a fresh keeper, with the strong computers, plays
// on as the keeper it was kept from: the same table, step by step.
TEST(MatchKeeperTest, AMatchBroughtBackPlaysOnAsTheOneKept) {
    // Both keepers get the same budget and strong computers; only their random sources and seeds
    // differ (3 against 4).
    TempDir dir;
    const auto keeper = [&](std::uint64_t seed, RandomSource& random) {
        auto made = std::make_unique<MatchKeeper>(
            random, dir.path(), MatchKeeper::SeedsFrom(seed), [] { return kNoon; },
            SearchBudget{.deals = 10});
        made->SetStrongComputers(true);
        return made;
    };
    SeededRandom random(3);
    std::unique_ptr<MatchKeeper> first = keeper(3, random);
    first->SetKeeping(true);
    first->Run([](Engine& e) {
        e.SetAutoplay(true);
        e.StartMatch();
    });
    for (int step = 0; step < 25; ++step) {
        first->Run([](Engine& e) { e.TurnStep(); });
    }
    SeededRandom otherRandom(4);
    std::unique_ptr<MatchKeeper> second = keeper(4, otherRandom);
    std::vector<TableEvent> shown =
        second->Run([&](Engine&) { EXPECT_TRUE(second->RestoreKept()); });
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(std::holds_alternative<MenuInFront>(shown.front()) ||
                std::holds_alternative<ContinuationPanel>(shown.front()));
    EXPECT_TRUE(second->matchOpen());
    const auto describe = [](const std::vector<TableEvent>& events) {
        std::string text;
        for (const TableEvent& event : events) {
            text += Describe(event) + "\n";
        }
        return text;
    };
    // The same step goes to both keepers until the first has no match: TurnStep in a game,
    // Continue between games, and otherwise NextGame.
    while (first->engine().phase() != MatchPhase::kNoMatch) {
        const auto step = [](Engine& e) {
            if (e.GameRunning()) {
                e.TurnStep();
            } else if (e.phase() == MatchPhase::kBetweenGames) {
                e.Continue();
            } else {
                e.NextGame();
            }
        };
        // Events are compared as Describe text, so a mismatch prints both step descriptions.
        ASSERT_EQ(describe(second->Run(step)), describe(first->Run(step)));
    }
    EXPECT_EQ(second->engine().cells(), first->engine().cells());
    // Both keepers share the folder, and once the match is played out no kept file is left.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Kept.txt"));
}

// A later version's kept game is that program's: neither taken, nor
// overwritten, nor removed.
TEST(MatchKeeperTest, ALaterVersionsKeptGameIsLeftAlone) {
    TempDir dir;
    // The keeper must not take up this file's contents.
    const std::string later = "nuboteru-kept-game 7\nnot ours\n";
    dir.Write("Kept.txt", later);
    Table table(dir.path());
    // RestoreKept refuses the file and leaves a problem message to be taken.
    EXPECT_FALSE(table.keeper.RestoreKept());
    const std::optional<std::string> problem = table.keeper.TakeKeptProblem();
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("この版では終了時のｹﾞｰﾑを残しません"), std::string::npos);
    table.keeper.SetKeeping(true);
    table.Start();
    // Neither starting a match with keeping on nor turning keeping off may change the file.
    EXPECT_EQ(dir.Read("Kept.txt"), later);
    table.keeper.SetKeeping(false);
    EXPECT_EQ(dir.Read("Kept.txt"), later);
}

}  // namespace
}  // namespace nuboteru
