// The strong player does not peek: its choice comes from what its seat may
// see, never from where the hidden cards really lie.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "ai/strong_player.h"
#include "engine/engine.h"
#include "engine/seat_decision.h"
#include "support/engine_test_access.h"
#include "support/match_games.h"

namespace nuboteru::test {
namespace {

// Some 5,500 positions in release; under the sanitizers, where a rollout is
// many times slower, a fifth of them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kMatches = 20;
#else
constexpr int kMatches = 100;
#endif

// The cards seat can't see laid out another way: many swaps of two of them
// between the other hands' positions and the stock, each card only where
// the view does not rule it out. Counts, the played cards and everything
// known stay as they are.
SampledDeal Rearranged(const Engine& engine, const SeatView& view, SeededRandom& random) {
    struct Place {
        Player p;  // 0: the stock
        int pos;
    };
    std::array<std::vector<Card>, kPlayers + 1> hands;
    std::vector<Place> places;
    for (Player p = 1; p <= kPlayers; ++p) {
        const Hand& hand = engine.table().hand(p);
        hands[p].assign(hand.cards().begin(), hand.cards().end());
        for (int pos = 1; p != view.seat && pos <= hand.count(); ++pos) {
            places.push_back(Place{p, pos});
        }
    }
    std::vector<Card> stock;
    for (int pos = engine.table().deckPos; pos <= kCardCount; ++pos) {
        stock.push_back(engine.table().deck.current[pos]);
    }
    for (int i = 0; i < static_cast<int>(stock.size()); ++i) {
        places.push_back(Place{0, i + 1});
    }
    const auto cardAt = [&](const Place& place) -> Card& {
        return place.p == 0 ? stock[place.pos - 1] : hands[place.p][place.pos - 1];
    };
    const auto allows = [&](const Place& place, Card card) {
        return place.p == 0 || (view.knowledge.Excluded(place.p, place.pos) & CardBit(card)) == 0;
    };
    const int size = static_cast<int>(places.size());
    for (int swap = 0; swap < 4 * size && size > 1; ++swap) {
        const Place& a = places[random.Pick(size) - 1];
        const Place& b = places[random.Pick(size) - 1];
        if (allows(a, cardAt(b)) && allows(b, cardAt(a))) {
            std::swap(cardAt(a), cardAt(b));
        }
    }
    SampledDeal deal;
    for (Player p = 1; p <= kPlayers; ++p) {
        for (Card card : hands[p]) {
            deal.hands[p].Append(card);
        }
    }
    for (Card card : stock) {
        deal.stock[deal.stockCount++] = card;
    }
    return deal;
}

// The moves the seat to move in engine chooses, decided on copies.
std::vector<Move> Decide(const Engine& engine, const RandomSource& random,
                         const StrongPlayer& strong) {
    SeatDecision decision(engine,
                          std::make_unique<SeededRandom>(dynamic_cast<const SeededRandom&>(random)),
                          std::make_unique<StrongPlayer>(strong));
    decision.Run();
    return decision.moves();
}

TEST(StrongPlayerHonestyTest, TheSameViewMakesTheSameChoiceWhereverTheHiddenCardsLie) {
    // Real positions of whole matches, the strong player in each seat in
    // turn: its choice, with the same seed, on the cards as they lie and on
    // the hidden cards laid out another way, views equal.
    int positions = 0;
    int moved = 0;  // positions where the layout really changed
    for (int match = 1; match <= kMatches; ++match) {
        const Player seat = static_cast<Player>(1 + match % kPlayers);
        SeededRandom random(static_cast<std::uint64_t>(match));
        SeededRandom shuffles(static_cast<std::uint64_t>(match) + 1000);
        Engine engine(random);
        StrongPlayer strong(static_cast<std::uint64_t>(match), SearchBudget{.deals = 4});
        engine.SetStrategy(seat, &strong);
        engine.SetRecording(false);
        engine.SetAutoplay(true);
        for (int game = 1; game <= kGamesPerMatch; ++game) {
            StartGame(engine, game);
            while (engine.GameRunning()) {
                if (engine.curPlayer() == seat) {
                    const SeatView view = engine.ViewFor(seat);
                    const SampledDeal deal = Rearranged(engine, view, shuffles);
                    const std::unique_ptr<Engine> other =
                        EngineTestAccess::WithHidden(engine, deal);
                    ASSERT_EQ(other->ViewFor(seat), view);
                    moved += other->table().hands == engine.table().hands ? 0 : 1;
                    const std::vector<Move> chosen = Decide(engine, random, strong);
                    ASSERT_EQ(Decide(*other, random, strong), chosen)
                        << "match " << match << ", game " << game;
                    ++positions;
                }
                engine.TurnStep();
            }
        }
    }
    EXPECT_GT(positions, 40 * kMatches);
    EXPECT_GT(moved, positions / 2);
}

}  // namespace
}  // namespace nuboteru::test
