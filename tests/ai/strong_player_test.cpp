// The strong player: the deals it samples and the moves it finds.
#include "ai/strong_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/engine_fixture.h"

namespace nuboteru::test {
namespace {

using StrongPlayerTest = EngineTest;

// Every card but these lies in the played pile: the hands hold them, the
// stock is empty.
Position OnlyTheseCardsLeft(std::vector<Card> hand2, std::vector<Card> hand1,
                            std::vector<Card> hand3, std::vector<Card> hand4) {
    Position position;
    position.hands[1] = std::move(hand1);
    position.hands[2] = std::move(hand2);
    position.hands[3] = std::move(hand3);
    position.hands[4] = std::move(hand4);
    position.stock = std::vector<Card>{};
    return position;
}

// Endgames where every deal of the unseen cards gives the same answer.
TEST_F(StrongPlayerTest, FindsTheBestMoveOfAnEndgame) {
    struct Case {
        const char* name;
        std::vector<Card> hand;
        Card field;
        int expectedPos;  // 0: a pass
    };
    for (const Case& c : {
             // Its last card wins the game; a pass would give the next
             // player, who follows hearts, the game.
             Case{"the last card goes out", {C(kHearts, 12)}, C(kHearts, 5), 1},
             // The queen, which the standard rules play first, lets the next
             // player go out with a heart; the 3 makes him draw three from an
             // empty stock, which ends the game with only 10 points left.
             Case{"a 3 stops the next player going out",
                  {C(kHearts, 12), C(kHearts, 3)},
                  C(kHearts, 5),
                  2},
         }) {
        SCOPED_TRACE(c.name);
        StartWith(2);
        LayOut(OnlyTheseCardsLeft(c.hand, {C(kHearts, 6)}, {C(kHearts, 7)}, {C(kHearts, 10)}));
        SetField(c.field);
        StrongPlayer strong(7, SearchBudget{.deals = 6});
        engine().SetStrategy(2, &strong);
        engine().TurnStep();
        std::vector<Card> left = c.hand;
        left.erase(left.begin() + (c.expectedPos - 1));
        EXPECT_EQ(std::vector<Card>(table().hand(2).cards().begin(), table().hand(2).cards().end()),
                  left);
        EXPECT_EQ(strong.times().decisions(), 1u);
    }
}

TEST_F(StrongPlayerTest, ItsJokerMakesThePlayerOnOneCardDraw) {
    // Seat 4 holds one card and would go out on anything declared in its
    // suit; the others hold many. The joker's draw and the declaration
    // are both searched.
    StartWith(2);
    LayOut(OnlyTheseCardsLeft({kJoker, C(kClubs, 13), C(kClubs, 12), C(kClubs, 11)},
                              {C(kSpades, 2), C(kSpades, 3), C(kSpades, 4)},
                              {C(kSpades, 5), C(kSpades, 6), C(kSpades, 7)}, {C(kDiamonds, 9)}));
    Position stock;
    stock.stock = std::vector<Card>{C(kDiamonds, 10), C(kDiamonds, 11)};
    LayOut(stock);
    SetField(C(kClubs, 4));
    StrongPlayer strong(3, SearchBudget{.deals = 8});
    engine().SetStrategy(2, &strong);
    engine().TurnStep();  // the joker goes first: someone is on one card
    EXPECT_EQ(table().hand(4).count(), 2);
    EXPECT_NE(SuitOf(table().fieldCard), kDiamonds);
}

TEST_F(StrongPlayerTest, ItsDealsAgreeWithTheView) {
    // Random positions from real play: every sampled deal keeps the seat's
    // hand and every count, places each unseen card once, and none where the
    // view rules it out.
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        SeededRandom random(seed);
        Engine engine(random);
        StrongPlayer strong(seed, SearchBudget{.deals = 2});
        engine.SetStrategy(3, &strong);
        engine.SetRecording(false);
        engine.SetAutoplay(true);
        engine.StartMatch();
        while (engine.GameRunning()) {
            for (Player seat = 1; seat <= kPlayers; ++seat) {
                const SeatView view = engine.ViewFor(seat);
                const SampledDeal deal = strong.SampleDeal(view);
                CardSet placed = 0;
                for (Player p = 1; p <= kPlayers; ++p) {
                    ASSERT_EQ(deal.hands[p].count(), view.handCounts[p]);
                    for (int pos = 1; pos <= deal.hands[p].count(); ++pos) {
                        const Card card = deal.hands[p].at(pos);
                        if (p != seat) {
                            EXPECT_EQ(view.knowledge.Excluded(p, pos) & CardBit(card), 0u);
                            placed |= CardBit(card);
                        }
                    }
                }
                ASSERT_EQ(deal.hands[seat], view.hand);
                ASSERT_EQ(deal.stockCount, view.stockLeft);
                for (int i = 0; i < deal.stockCount; ++i) {
                    placed |= CardBit(deal.stock[i]);
                }
                ASSERT_EQ(placed, view.Hidden());
            }
            engine.TurnStep();
        }
    }
}

TEST_F(StrongPlayerTest, ItsDealsAreUniformOverTheDealsTheViewAllows) {
    // Few hidden cards, some places ruling some out: every deal the view
    // allows is counted, and the sampled deals must come out of them evenly.
    // Filling the most constrained places first would favour some deals.
    struct Case {
        const char* name;
        std::array<int, kPlayers + 1> counts;  // seat 1 holds one card
        int stock;
        // Cards ruled out for a hand's positions, as CannotHold then Drew
        // in order: {p, cards, drawsAfter}.
        std::vector<std::tuple<Player, std::vector<Card>, int>> shown;
    };
    const Card h1 = C(kHearts, 2), h2 = C(kHearts, 3), h3 = C(kSpades, 4), h4 = C(kSpades, 5),
               h5 = C(kDiamonds, 6);
    for (const Case& c : {
             Case{"a hand with one position known better",
                  {0, 1, 2, 1, 0},
                  2,
                  {{2, {h2}, 1}, {2, {h1}, 0}, {3, {h2, h3}, 0}}},
             Case{"two hands that could not follow, the stock free",
                  {0, 1, 2, 2, 0},
                  1,
                  {{2, {h1, h2}, 0}, {3, {h1}, 0}}},
         }) {
        SCOPED_TRACE(c.name);
        const std::vector<Card> hidden{h1, h2, h3, h4, h5};
        SeatView view;
        view.seat = 1;
        view.toMove = 1;
        view.hand.Append(C(kClubs, 9));
        view.played = kAllCards & ~CardBit(C(kClubs, 9));
        for (Card card : hidden) {
            view.played &= ~CardBit(card);
        }
        view.handCounts = c.counts;
        view.stockLeft = c.stock;
        std::array<int, kPlayers + 1> dealt = c.counts;
        for (const auto& [p, cards, draws] : c.shown) {
            dealt[p] -= draws;
        }
        view.knowledge.Reset(dealt);
        for (const auto& [p, cards, draws] : c.shown) {
            CardSet set = 0;
            for (Card card : cards) {
                set |= CardBit(card);
            }
            view.knowledge.CannotHold(p, set);
            for (int i = 0; i < draws; ++i) {
                view.knowledge.Drew(p);
            }
        }
        // A deal by its hands (the stock's order aside).
        const auto key = [&](const SampledDeal& deal) {
            std::vector<Card> cards;
            for (Player p = 2; p <= kPlayers; ++p) {
                cards.insert(cards.end(), deal.hands[p].cards().begin(),
                             deal.hands[p].cards().end());
            }
            return cards;
        };
        // Every order of the hidden cards whose hand positions allow them.
        std::map<std::vector<Card>, int> counts;
        std::vector<Card> order = hidden;
        std::ranges::sort(order);
        do {
            SampledDeal deal;
            int at = 0;
            bool allowed = true;
            for (Player p = 2; p <= kPlayers; ++p) {
                for (int pos = 1; pos <= c.counts[p]; ++pos, ++at) {
                    allowed =
                        allowed && (view.knowledge.Excluded(p, pos) & CardBit(order[at])) == 0;
                    deal.hands[p].Append(order[at]);
                }
            }
            if (allowed) {
                counts[key(deal)] = 0;
            }
        } while (std::ranges::next_permutation(order).found);
        ASSERT_GT(counts.size(), 3u);

        StrongPlayer strong(17, SearchBudget{.evenDeals = true});
        constexpr int kSamples = 20'000;
        for (int i = 0; i < kSamples; ++i) {
            const auto found = counts.find(key(strong.SampleDeal(view)));
            ASSERT_NE(found, counts.end()) << "a deal the view rules out";
            ++found->second;
        }
        // Each count within five standard deviations of an even share.
        const double share = 1.0 / static_cast<double>(counts.size());
        const double expected = kSamples * share;
        const double tolerance = 5 * std::sqrt(kSamples * share * (1 - share));
        for (const auto& [deal, count] : counts) {
            EXPECT_NEAR(count, expected, tolerance);
        }
    }
}

TEST_F(StrongPlayerTest, TheSameSeedMakesTheSameMoves) {
    std::vector<std::array<std::string, kScoreCells>> cells;
    for (int run = 0; run < 2; ++run) {
        SeededRandom random(11);
        Engine engine(random);
        StrongPlayer strong(5, SearchBudget{.deals = 3});
        engine.SetStrategy(1, &strong);
        engine.SetRecording(false);
        engine.SetAutoplay(true);
        engine.StartMatch();
        while (engine.GameRunning()) {
            engine.TurnStep();
        }
        cells.push_back(engine.cells());
    }
    EXPECT_EQ(cells[0], cells[1]);
}

}  // namespace
}  // namespace nuboteru::test
