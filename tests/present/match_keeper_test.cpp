#include "present/match_keeper.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace nuboteru {
namespace {

using test::TempDir;

constexpr LocalDateTime kNoon{2026, 12, 13, 12, 0, 0};

// The match as the window runs it: every command through the keeper.
struct Table {
    explicit Table(const std::filesystem::path& dir)
        : random(7), keeper(random, dir, {11, 12, 13, 14, 15}, [] { return kNoon; }) {
        Run([](Engine& e) { e.SetAutoplay(true); });
    }
    void Run(const std::function<void(Engine&)>& command) { keeper.Run(command); }
    void PlayGame() {
        while (keeper.engine().GameRunning()) {
            Run([](Engine& e) { e.TurnStep(); });
        }
    }
    void NextGame() {
        Run([](Engine& e) {
            e.Continue();
            e.NextGame();
        });
        PlayGame();
    }
    void Start() {
        Run([](Engine& e) { e.StartMatch(); });
        PlayGame();
    }
    void PlayMatch() {
        Start();
        for (int game = 2; game <= kGamesPerMatch; ++game) {
            NextGame();
        }
    }
    void Stop() {
        Run([](Engine& e) { e.Stop(); });
    }
    void Resume(int lastGame) {
        RecordToResume record;
        record.name = "rec";
        record.names = {"花子", "B", "C", "D"};
        record.cells.fill("0");
        record.lastGame = lastGame;
        Run([&](Engine& e) { e.ResumeRecord(record); });
    }

    SeededRandom random;
    MatchKeeper keeper;
};

// A match is written to the statistics once, when the engine tells its end,
// under the names of its own score table and the strength it was played at.
TEST(MatchKeeperTest, EachMatchIsCountedOnceAsItEnds) {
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
                      t.Run([](Engine& e) { e.StartMatch(); });
                      t.Run([](Engine& e) { e.TurnStep(); });
                      t.Stop();
                  },
                  {stopped}},
             Case{"stopped between games",
                  [](Table& t) {
                      t.Start();
                      t.Stop();
                      t.Stop();  // a second 中断 has no match to stop
                  },
                  {stopped}},
             Case{"replaced by a record, which then is played out",
                  [](Table& t) {
                      t.Start();
                      t.Resume(2);
                      for (int game = 3; game <= kGamesPerMatch; ++game) {
                          t.NextGame();
                      }
                  },
                  {stopped, Line{MatchEnd::kFinished, "花子", "standard"}}},
             Case{"a finished record is only looked at",
                  [](Table& t) {
                      t.Resume(kGamesPerMatch);
                      t.Stop();
                  },
                  {}},
             // A stopped match's line keeps no strength: only a played one's.
             Case{"the computers' strength changed during the match",
                  [](Table& t) {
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
        EXPECT_FALSE(table.keeper.matchOpen());
        EXPECT_FALSE(table.keeper.TakeStatsError());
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

TEST(MatchKeeperTest, AFailedWriteIsToldOnceAndThePlayGoesOn) {
    TempDir dir;
    dir.Write("not-a-folder", "x");
    Table table(dir.path() / "not-a-folder");
    table.Run([](Engine& e) { e.StartMatch(); });
    table.Stop();
    const std::optional<FileError> error = table.keeper.TakeStatsError();
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->reason.empty());
    EXPECT_FALSE(table.keeper.TakeStatsError());
    table.Start();  // a new match starts all the same
    EXPECT_TRUE(table.keeper.matchOpen());
}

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
    EXPECT_EQ(advise(), -1);  // player 1 leads: no offer yet
    for (int step = 0; step < 200 && !table.keeper.engine().HumanToMove(); ++step) {
        table.Run([](Engine& e) { e.TurnStep(); });
    }
    ASSERT_TRUE(table.keeper.engine().HumanToMove());
    const std::uint64_t used = table.random.Used();
    const int advised = advise();
    EXPECT_GE(advised, 0);
    EXPECT_EQ(table.random.Used(), used);
}

}  // namespace
}  // namespace nuboteru
