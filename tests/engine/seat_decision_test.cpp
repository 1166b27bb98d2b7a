// A strategy's turn decided on copies, on another thread, and applied to the
// real game: the game must go exactly as when the turn is played at once.
#include "engine/seat_decision.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ai/strong_player.h"
#include "engine/engine.h"
#include "match/trace.h"
#include "support/match_games.h"

namespace nuboteru::test {
namespace {

struct Played {
    std::string trace;  // the simulator's trace of the match
    std::array<std::string, kScoreCells> cells;
    std::uint64_t gameValues = 0;
    std::array<std::uint64_t, kPlayers + 1> decisions{};
};

// A whole match with strong players in seats 1 and 3, each turn of theirs
// either played at once or decided on copies by a thread of its own.
Played PlayMatch(std::uint64_t seed, bool onAnotherThread) {
    SeededRandom random(seed);
    Engine engine(random);
    std::string trace;
    const auto traceFacts = [&] {
        for (const Fact& fact : engine.TakeFacts()) {
            AppendTrace(fact, trace);
        }
    };
    engine.SetAutoplay(true);
    std::array<std::unique_ptr<StrongPlayer>, kPlayers + 1> strong;
    for (Player p : {1, 3}) {
        strong[p] = std::make_unique<StrongPlayer>(seed * 10 + static_cast<std::uint64_t>(p),
                                                   SearchBudget{.deals = 3});
        engine.SetStrategy(p, strong[p].get());
    }
    for (int game = 1; game <= kGamesPerMatch; ++game) {
        StartGame(engine, game);
        while (engine.GameRunning()) {
            traceFacts();
            const Player p = engine.curPlayer();
            if (!onAnotherThread || strong[p] == nullptr) {
                engine.TurnStep();
                continue;
            }
            SeatDecision decision(engine, std::make_unique<SeededRandom>(random),
                                  std::make_unique<StrongPlayer>(*strong[p]));
            std::thread worker([&decision] { decision.Run(); });
            worker.join();
            decision.Apply(engine);
            *strong[p] = dynamic_cast<StrongPlayer&>(*decision.TakeStrategy());
        }
    }
    traceFacts();
    Played played{trace, engine.cells(), random.Used(), {}};
    for (Player p : {1, 3}) {
        played.decisions[p] = strong[p]->times().decisions();
    }
    return played;
}

TEST(SeatDecisionTest, AMatchGoesAsWhenEveryTurnIsPlayedAtOnce) {
    for (std::uint64_t seed : {3u, 8u}) {
        SCOPED_TRACE(seed);
        const Played atOnce = PlayMatch(seed, false);
        const Played onCopies = PlayMatch(seed, true);
        EXPECT_EQ(onCopies.trace, atOnce.trace);
        EXPECT_EQ(onCopies.cells, atOnce.cells);
        EXPECT_EQ(onCopies.gameValues, atOnce.gameValues);
        EXPECT_EQ(onCopies.decisions, atOnce.decisions);
        EXPECT_GT(atOnce.decisions[1], 0u);
    }
}

// The standard move, always.
class Standard final : public Strategy {
  public:
    Move ChoosePlay(const SeatView&, std::span<const Move>, const Move& standard,
                    Playout&) override {
        return standard;
    }
    Move ChooseDeclaration(const SeatView&, bool, const Move& standard, Playout&) override {
        return standard;
    }
};

TEST(SeatDecisionTest, ACancelledSearchStopsAtOnceAndIsNeverApplied) {
    // A budget that would take seconds a decision: cancelled before it runs,
    // the search plays no deal and answers with the standard moves.
    SeededRandom random(4);
    Engine engine(random);
    engine.SetRecording(false);
    engine.SetAutoplay(true);
    Standard standard;
    for (Player p = 1; p <= kPlayers; ++p) {
        engine.SetStrategy(p, &standard);
    }
    engine.StartMatch();
    int decided = 0;
    while (engine.GameRunning() && decided < 8) {
        SeatDecision search(engine, std::make_unique<SeededRandom>(random),
                            std::make_unique<StrongPlayer>(1, SearchBudget{.deals = 20'000}));
        search.Cancel();
        std::thread worker([&search] { search.Run(); });
        worker.join();
        EXPECT_THROW(search.Apply(engine), std::logic_error);
        SeatDecision plain(engine, std::make_unique<SeededRandom>(random),
                           std::make_unique<Standard>());
        plain.Run();
        EXPECT_EQ(search.moves(), plain.moves());
        plain.Apply(engine);
        decided += plain.moves().empty() ? 0 : 1;
    }
    EXPECT_EQ(decided, 8);
}

}  // namespace
}  // namespace nuboteru::test
