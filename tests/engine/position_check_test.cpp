// The positions the rules reach pass the check, and those they never reach
// are named by the rule they break: the simulator's --check and the kept
// game's reader both rely on it.
#include "game/position_check.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "ai/strong_player.h"
#include "engine/engine.h"
#include "support/match_games.h"

namespace nuboteru {
namespace {

using Kind = BrokenRule::Kind;

std::string Named(const std::optional<BrokenRule>& broken) {
    return broken ? "kind " + std::to_string(static_cast<int>(broken->kind)) + " player " +
                        std::to_string(broken->player) + " card " + std::to_string(broken->card) +
                        " count " + std::to_string(broken->count)
                  : "nothing";
}

// Plays whole matches and checks the state kept after every command: the
// human moves by hand (so that offers and owed declarations are kept too),
// the computers are strong (so that what play showed of the hands is kept),
// and every third match is dealt from the same cards.
TEST(PositionCheckTest, EveryPositionAMatchReachesPasses) {
    int checked = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SeededRandom random(seed);
        Engine engine(random);
        std::array<std::unique_ptr<StrongPlayer>, kPlayers + 1> strong;
        for (Player p = 2; p <= kPlayers; ++p) {
            strong[p] = std::make_unique<StrongPlayer>(seed + p, SearchBudget{.deals = 2});
            engine.SetStrategy(p, strong[p].get());
        }
        const auto expectPasses = [&](const char* after) {
            const GameState state = engine.Keep();
            const std::optional<BrokenRule> broken = CheckKeptState(state);
            ASSERT_FALSE(broken) << "seed " << seed << " game " << state.gameNo << " after "
                                 << after << ": " << Named(broken);
            ++checked;
        };
        engine.StartMatch();
        for (int step = 0; engine.phase() != MatchPhase::kNoMatch; ++step) {
            ASSERT_LT(step, 100'000) << "the match does not end";
            expectPasses("a command");
            if (engine.phase() == MatchPhase::kChoosingDeal) {
                engine.SetSameCard(seed % 3 == 0);
                engine.SetKeepLeader(seed % 2 == 0);
            }
            test::NextCommand(engine);
        }
    }
    EXPECT_GT(checked, 10'000);
}

// A table laid out from one played a few turns in.
class TableCheckTest : public ::testing::Test {
  protected:
    TableCheckTest() {
        SeededRandom random(1);
        table_.ShuffleDeck(random);
        table_.DealCards();
    }
    Table table_;
};

TEST_F(TableCheckTest, BrokenTablesAreNamedByTheRuleTheyBreak) {
    struct Case {
        const char* what;
        std::function<void(Table&)> change;
        bool turnStarts;
        std::optional<Kind> broken;
    };
    const Case cases[] = {
        {"as dealt", [](Table&) {}, true, std::nullopt},
        {"the stock past its end", [](Table& t) { t.deckPos = 55; }, false, Kind::kStockPosition},
        {"the stock before the deal's end", [](Table& t) { t.deckPos = 21; }, false,
         Kind::kStockPosition},
        {"the joker in force as a turn starts", [](Table& t) { t.fieldCard = kJoker; }, true,
         Kind::kNoCardInForce},
        // In the middle of a play, before its declaration, it may be.
        {"the joker in force within a play", [](Table& t) { t.fieldCard = kJoker; }, false,
         std::nullopt},
        {"a card held twice", [](Table& t) { t.hand(2).Append(t.hand(1).at(1)); }, false,
         Kind::kCardTwice},
        {"a card held and in the stock", [](Table& t) { t.hand(3).Append(t.deck.current[30]); },
         false, Kind::kCardTwice},
        {"a card that is none", [](Table& t) { t.hand(4).Append(54); }, false, Kind::kNoSuchCard},
        {"fifty cards in a hand",
         [](Table& t) {
             t.hand(1).Clear();
             for (int i = 0; i < 50; ++i) {
                 t.hand(1).Append(1 + i % 52);
             }
         },
         false, Kind::kHandTooLarge},
        {"the shuffle with a card twice",
         [](Table& t) { t.deck.arrangement[1] = t.deck.arrangement[2]; }, false,
         Kind::kArrangement},
    };
    for (const Case& c : cases) {
        Table table = table_;
        c.change(table);
        const std::optional<BrokenRule> broken = CheckTable(table, c.turnStarts);
        EXPECT_EQ(broken ? std::optional<Kind>(broken->kind) : std::nullopt, c.broken)
            << c.what << ": " << Named(broken);
    }
}

}  // namespace
}  // namespace nuboteru
