// What a seat may see, copies of a game for looking ahead, and how a seat
// with a strategy of its own plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ai/strong_player.h"
#include "engine/engine_fixture.h"
#include "match/trace.h"

namespace nuboteru::test {
namespace {

// Plays exactly as the standard rules do, and counts the decisions it is
// asked for; or always passes, or always declares one card.
class ScriptedStrategy final : public Strategy {
  public:
    enum class Plays { kStandard, kPass };
    explicit ScriptedStrategy(Plays plays = Plays::kStandard, Move declaration = {})
        : plays_(plays), declaration_(declaration) {}

    Move ChoosePlay(const SeatView& view, std::span<const Move> options, const Move& standard,
                    Playout&) override {
        ++plays;
        lastView = view;
        lastOptions.assign(options.begin(), options.end());
        return plays_ == Plays::kPass ? Move{Move::Kind::kPass, 0, 0, 0} : standard;
    }
    Move ChooseDeclaration(const SeatView&, bool, const Move& standard, Playout&) override {
        ++declarations;
        return declaration_.declared != 0 ? declaration_ : standard;
    }

    int plays = 0;
    int declarations = 0;
    SeatView lastView;
    std::vector<Move> lastOptions;

  private:
    Plays plays_;
    Move declaration_;
};

// The trace of the plays the engine told since the last call, to compare
// two games.
std::string TraceOf(Engine& engine) {
    std::string trace;
    for (const Fact& fact : engine.TakeFacts()) {
        AppendTrace(fact, trace);
    }
    return trace;
}

// A whole match, every seat by the computer; its trace.
std::string PlayMatch(Engine& engine) {
    engine.SetAutoplay(true);
    engine.StartMatch();
    std::string trace = TraceOf(engine);
    for (int game = 1; game <= kGamesPerMatch; ++game) {
        if (game > 1) {
            engine.Continue();
            engine.NextGame();
        }
        while (engine.GameRunning()) {
            engine.TurnStep();
            trace += TraceOf(engine);
        }
    }
    return trace;
}

TEST(StrategyTest, AStrategyThatChoosesAsTheStandardRulesLeavesTheGameAsItWas) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        SeededRandom plainRandom(seed);
        Engine plain(plainRandom);
        const std::string plainTrace = PlayMatch(plain);

        SeededRandom random(seed);
        Engine engine(random);
        ScriptedStrategy second;
        ScriptedStrategy fourth;
        engine.SetStrategy(2, &second);
        engine.SetStrategy(4, &fourth);
        const std::string trace = PlayMatch(engine);

        EXPECT_EQ(trace, plainTrace);
        EXPECT_EQ(random.Used(), plainRandom.Used());
        EXPECT_EQ(engine.cells(), plain.cells());
        EXPECT_GT(second.plays, 0);
        EXPECT_GT(fourth.plays + fourth.declarations, 0);
    }
}

using StrategyEngineTest = EngineTest;

TEST_F(StrategyEngineTest, ASeatIsAskedAmongEveryPlayableCardAndThePass) {
    struct Case {
        const char* name;
        int chain;
        std::vector<Move> options;
    };
    const Move play2{Move::Kind::kPlay, 2, 0, 0};
    const Move play3{Move::Kind::kPlay, 3, 0, 0};
    const Move pass{Move::Kind::kPass, 0, 0, 0};
    for (const Case& c : {Case{"no chain: both cards and the pass", 0, {play2, play3, pass}},
                          // A card that is no chain card may be played on a chain, as the
                          // human may.
                          Case{"a chain: both cards, no pass", 2, {play2, play3}}}) {
        SCOPED_TRACE(c.name);
        StartWith(3);
        SetField(C(kHearts, 1));
        SetChain(c.chain);
        SetHand(3, {C(kClubs, 9), C(kHearts, 2), C(kHearts, 9)});
        ScriptedStrategy strategy;
        engine().SetStrategy(3, &strategy);
        engine().TurnStep();
        EXPECT_EQ(strategy.lastOptions, c.options);
        EXPECT_EQ(strategy.lastView.seat, 3);
        EXPECT_EQ(table().hand(3).count(), 2);
    }
}

TEST_F(StrategyEngineTest, ASeatThatPassesDrawsOneAndThePlayMovesOn) {
    StartWith(3);
    SetField(C(kHearts, 1));
    SetHand(3, {C(kClubs, 9), C(kHearts, 9)});
    const Card next = NextStockCard();
    ScriptedStrategy strategy(ScriptedStrategy::Plays::kPass);
    engine().SetStrategy(3, &strategy);
    EXPECT_EQ(engine().TurnStep(), StepResult::kDrew);
    const std::vector<Fact> facts = engine().TakeFacts();
    EXPECT_TRUE(
        InOrder(Described(presenter_.Present(facts)), {"sound GET1", "message 3 pass and draw"}));
    EXPECT_EQ(table().hand(3).count(), 3);
    EXPECT_EQ(table().hand(3).at(3), next);
    EXPECT_EQ(engine().curPlayer(), 4);
    std::string trace;
    for (const Fact& fact : facts) {
        AppendTrace(fact, trace);
    }
    EXPECT_EQ(trace, "pass 3 " + std::to_string(next) + "\n");
}

TEST_F(StrategyEngineTest, ADeclarationTheRulesRefuseFallsBackToTheAdvice) {
    struct Case {
        const char* name;
        Card played;
        Move declaration;
        Card field;  // the card in force afterwards
    };
    const Card eight = C(kDiamonds, 8);
    for (const Case& c : {
             Case{"an 8 declares a suit",
                  eight,
                  {Move::Kind::kDeclare, 0, C(kSpades, 8), 0},
                  C(kSpades, 8)},
             Case{"after an 8 the number stays 8",
                  eight,
                  {Move::Kind::kDeclare, 0, C(kSpades, 5), 0},
                  C(kClubs, 8)},
             Case{"the joker declares any card",
                  kJoker,
                  {Move::Kind::kDeclare, 0, C(kSpades, 5), 2},
                  C(kSpades, 5)},
             Case{"the joker can't make its own player draw",
                  kJoker,
                  {Move::Kind::kDeclare, 0, C(kSpades, 5), 3},
                  C(kClubs, 13)},
         }) {
        SCOPED_TRACE(c.name);
        StartWith(3);
        SetField(C(kHearts, 4));
        SetHand(3, {c.played, C(kClubs, 13), C(kClubs, 9), C(kHearts, 6)});
        ScriptedStrategy strategy(ScriptedStrategy::Plays::kStandard, c.declaration);
        engine().SetStrategy(3, &strategy);
        engine().TurnStep();
        EXPECT_EQ(strategy.declarations, 1);
        EXPECT_EQ(table().fieldCard, c.field);
    }
}

TEST_F(EngineTest, TheStockCanBeLaidOutInOrder) {
    StartWith(2);
    Position position;
    position.stock = std::vector<Card>{C(kSpades, 5), C(kHearts, 12), kJoker};
    LayOut(position);
    EXPECT_EQ(table().StockLeft(), 3);
    SetField(C(kHearts, 7));
    SetHand(2, {C(kClubs, 2)});
    engine().TurnStep();  // nothing to play: draws the stock's first card
    EXPECT_EQ(table().hand(2).at(2), C(kSpades, 5));
    EXPECT_EQ(NextStockCard(), C(kHearts, 12));
}

TEST(EngineCopyTest, ACopyDrawsFromItsOwnSourceAndLeavesTheOriginalAlone) {
    SeededRandom random(8);
    Engine engine(random);
    SeededRandom twinRandom(8);
    Engine twin(twinRandom);
    for (Engine* e : {&engine, &twin}) {
        e->SetRecording(false);
        e->SetAutoplay(true);
        e->StartMatch();
        for (int step = 0; step < 6; ++step) {
            e->TurnStep();
        }
    }
    const std::uint64_t used = random.Used();
    const Table before = engine.table();

    SeededRandom copyRandom(99);
    Engine copy(engine, copyRandom);
    while (copy.GameRunning()) {
        copy.TurnStep();
    }
    EXPECT_GT(copyRandom.Used(), 0u);
    EXPECT_EQ(random.Used(), used);
    EXPECT_EQ(engine.table().hand(1), before.hand(1));
    EXPECT_EQ(engine.table().deckPos, before.deckPos);

    // And the original plays on exactly as its untouched twin.
    while (engine.GameRunning()) {
        engine.TurnStep();
        twin.TurnStep();
        ASSERT_EQ(engine.table().deckPos, twin.table().deckPos);
        ASSERT_EQ(engine.table().fieldCard, twin.table().fieldCard);
    }
    EXPECT_EQ(engine.gameScores(), twin.gameScores());
    EXPECT_FALSE(twin.GameRunning());
}

// Which cards really lie in the other hands and the stock.
CardSet HiddenInTruth(const Table& table, Player seat) {
    CardSet cards = 0;
    for (Player p = 1; p <= kPlayers; ++p) {
        for (Card card : table.hand(p).cards()) {
            cards |= p == seat ? 0 : CardBit(card);
        }
    }
    for (int pos = table.deckPos; pos <= kCardCount; ++pos) {
        cards |= CardBit(table.deck.current[pos]);
    }
    return cards;
}

// Random positions from real play. At every step, for every seat: the view
// is the same whichever way the cards the seat can't see are dealt among
// the other hands and the stock, so no hidden card can leak into it; what
// the view says the play showed never rules out a card that is really
// there; and the hidden cards are exactly those in the other hands and the
// stock.
TEST(SeatViewTest, NoHiddenCardLeaksIntoTheView) {
    std::mt19937_64 shuffler(5);
    int views = 0;
    int ruledOut = 0;  // positions where the play showed something
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        SeededRandom random(seed);
        Engine engine(random);
        ScriptedStrategy strategy;  // so that the engine keeps what the play shows
        engine.SetStrategy(static_cast<Player>(seed % 4 + 1), &strategy);
        engine.SetRecording(false);
        engine.SetAutoplay(true);
        engine.StartMatch();
        for (int game = 1; game <= 3; ++game) {
            if (game > 1) {
                engine.Continue();
                engine.NextGame();
            }
            while (engine.GameRunning()) {
                const Table& table = engine.table();
                for (Player seat = 1; seat <= kPlayers; ++seat) {
                    const SeatView view = engine.ViewFor(seat);
                    ASSERT_EQ(view.Hidden(), HiddenInTruth(table, seat));
                    ASSERT_EQ(view.hand, table.hand(seat));
                    for (Player p = 1; p <= kPlayers; ++p) {
                        for (int pos = 1; pos <= table.hand(p).count(); ++pos) {
                            ASSERT_EQ(
                                view.knowledge.Excluded(p, pos) & CardBit(table.hand(p).at(pos)),
                                0u)
                                << "player " << p << " position " << pos;
                            ruledOut += view.knowledge.Excluded(p, pos) != 0 ? 1 : 0;
                        }
                    }

                    // The same table with the unseen cards dealt another way.
                    std::vector<Card> unseen;
                    for (CardSet rest = view.Hidden(); rest != 0; rest &= rest - 1) {
                        unseen.push_back(std::countr_zero(rest));
                    }
                    std::shuffle(unseen.begin(), unseen.end(), shuffler);
                    Position other;
                    auto next = unseen.begin();
                    for (Player p = 1; p <= kPlayers; ++p) {
                        if (p != seat) {
                            other.hands[p] = std::vector<Card>(next, next + table.hand(p).count());
                            next += table.hand(p).count();
                        }
                    }
                    other.stock = std::vector<Card>(next, unseen.end());
                    SeededRandom copyRandom(1);
                    Engine redealt(engine, copyRandom);
                    redealt.SetUpPosition(other);
                    SeatView seen = engine.ViewFor(seat);
                    SeatView seenRedealt = redealt.ViewFor(seat);
                    // The copy keeps no record of the play (it only looks
                    // ahead), so that part is compared above, not here.
                    seen.knowledge = seenRedealt.knowledge;
                    seen.standardRules = seenRedealt.standardRules;
                    ASSERT_TRUE(seen == seenRedealt);
                    ++views;
                }
                engine.TurnStep();
            }
        }
    }
    EXPECT_GT(views, 500);
    EXPECT_GT(ruledOut, 1000);
}

TEST(SeatViewTest, WhatTheStandardRulesPassOverIsKnownNotToBeHeld) {
    // The standard rules play an 8 before any card that follows by suit:
    // a player that follows by suit holds no 8 (in a hand of three or more).
    const RatingTable ratings{Settings{}};
    const Card field = C(kHearts, 7);
    const int key = ratings.ForField(field, 5).card[C(kHearts, 5)].key;
    const CardSet ruledOut = RuledOutByChoice(ratings, field, 5, 0, false, key);
    EXPECT_NE(ruledOut & CardBit(C(kSpades, 8)), 0u);
    EXPECT_NE(ruledOut & CardBit(C(kHearts, 13)), 0u);  // a K counts more than a 5
    EXPECT_EQ(ruledOut & CardBit(C(kHearts, 4)), 0u);
    EXPECT_EQ(ruledOut & CardBit(C(kClubs, 4)), 0u);  // follows nothing
    // A player who drew could follow nothing; during a chain only the chain
    // cards count.
    EXPECT_NE(RuledOutByChoice(ratings, field, 5, 0, false, 0) & CardBit(C(kSpades, 7)), 0u);
    EXPECT_EQ(RuledOutByChoice(ratings, field, 5, 2, false, 0) & CardBit(C(kSpades, 7)), 0u);
    EXPECT_NE(RuledOutByChoice(ratings, C(kHearts, 2), 5, 2, false, 0) & CardBit(C(kSpades, 2)),
              0u);
    // When the joker must go first, a card of the joker's key tells nothing.
    const int jokerKey = ratings.ForField(field, 5).card[kJoker].key;
    EXPECT_EQ(RuledOutByChoice(ratings, field, 5, 0, true, jokerKey), 0u);
    EXPECT_NE(RuledOutByChoice(ratings, field, 5, 0, true, key) & CardBit(kJoker), 0u);
}

}  // namespace
}  // namespace nuboteru::test
