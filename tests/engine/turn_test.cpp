// The turn step, the effects of a card, the calls and the human's moves.
#include <gtest/gtest.h>

#include <functional>

#include "engine/engine_fixture.h"

namespace nuboteru::test {
namespace {

using TurnTest = EngineTest;

// Player 2 holds nothing that follows ♥7, so the step draws one card instead of playing, and the
// turn passes on to player 3.
TEST_F(TurnTest, APlayerWithNothingToPlayDrawsOneAndThePlayPasses) {
    StartWith(2);
    SetField(C(kHearts, 7));
    SetHand(2, {C(kClubs, 2), C(kSpades, 4)});
    EXPECT_EQ(engine().TurnStep(), StepResult::kDrew);
    // The full list fixes the order. The banner, the declaration, all four messages and player 2's
    // call are cleared first. The draw's sound, message and face-down flight come next, and the
    // name arrow moves last: player 2's name loses it and player 3's gains "turn down".
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "banner hidden", "field ♥7", "declared covered", "message 1 hidden",
                            "message 2 hidden", "message 3 hidden", "message 4 hidden",
                            "call 2 hidden", "sound GET1", "message 2 draws 1",
                            "fly stock to 2.3 showing back", "hand 2 back back back", "pile 31",
                            "remain 31", "name 2 Com1", "marker 3", "name 3 Com2 turn down"}));
    // The two cards set for player 2 fill slots 1 and 2, so the drawn card sits in slot 3, the
    // "2.3" of the fly event.
    EXPECT_EQ(table().hand(2).at(3), 22);
    // A plain draw with no chain pending leaves the chain at zero.
    EXPECT_EQ(table().chain, 0);
    EXPECT_EQ(engine().curPlayer(), 3);
}

TEST_F(TurnTest, AChainIsDrawnWholeWithASoundForItsSize) {
    struct Case {
        int chain;
        const char* sound;
        int drawn;
    };
    // The draw size is max(1, chain), and the sound follows that size: under 2 gives GET1, 2 to 4
    // gives GET2, 5 and over gives GET3. For chain 0 one card is drawn and the hand goes from 2 to
    // 3; for chain 9 it goes to 11.
    for (const Case& c :
         {Case{0, "sound GET1", 1}, Case{2, "sound GET2", 2}, Case{3, "sound GET2", 3},
          Case{4, "sound GET2", 4}, Case{5, "sound GET3", 5}, Case{9, "sound GET3", 9}}) {
        SCOPED_TRACE(c.chain);
        StartWith(3);
        SetField(C(kHearts, 1));
        SetChain(c.chain);
        SetHand(3, {C(kClubs, 9), C(kClubs, 5)});  // nothing to play
        engine().TurnStep();
        const auto events = Events();
        EXPECT_TRUE(
            InOrder(events, {c.sound, "message 3 draws " + std::to_string(std::max(1, c.chain))}));
        // The chain is spent by the draw, and from player 3 the turn goes on to player 4.
        EXPECT_EQ(table().hand(3).count(), 2 + c.drawn);
        EXPECT_EQ(table().chain, 0);
        EXPECT_EQ(engine().curPlayer(), 4);
    }
}

// Four cards are owed but only two remain. Both are drawn (1 + 2 = 3 held) while the message still
// names four. The stock reaches zero and the game ends with player 4 still to move.
TEST_F(TurnTest, AChainLargerThanTheStockEndsTheGameWithoutPassingTheTurn) {
    StartWith(4);
    SetField(C(kHearts, 1));
    SetChain(4);
    SetStockLeft(2);
    SetHand(4, {C(kClubs, 5)});
    engine().TurnStep();
    const auto events = Events();
    EXPECT_EQ(table().hand(4).count(), 3);
    EXPECT_TRUE(InOrder(events, {"sound GET2", "message 4 draws 4", "fly stock to 4.2 showing back",
                                 "fly stock to 4.3 showing back", "pile 0", "sound ENDING",
                                 "remain hidden", "call 1 hidden"}));
    // Passing the turn first redraws the mover's name without its arrow, as in the first test, so
    // the absence of that event shows player 4 keeps the turn.
    EXPECT_FALSE(Has(events, "name 4 Com3"));  // the turn does not pass
    EXPECT_FALSE(engine().GameRunning());
    EXPECT_EQ(engine().lastEnd(), GameEnd::kStockExhausted);
}

TEST_F(TurnTest, AGameEndedOnAnEmptyStockLeavesOneArrowOnTheNextLeader) {
    // Com1 draws the stock empty holding the most points; the next game's
    // leader is another player, and only that row shows the turn.
    Reset(IdentityShuffleThenZeros());
    // Events from the deal are kept below, so every row's name is known even if the ending step
    // redraws only some of them.
    engine().StartMatch();  // the rows' names from the deal on
    SetToMove(2);
    SetField(C(kHearts, 1));
    SetChain(4);
    SetStockLeft(2);
    SetHand(2, {C(kClubs, 13), C(kHearts, 12)});
    SetHand(3, {C(kClubs, 2)});
    // Events from before the step are kept and the step's are appended, so the last name event per
    // row gives what the row finally shows.
    std::vector<std::string> events = Events();
    engine().TurnStep();
    for (std::string& event : Events()) {
        events.push_back(std::move(event));
    }
    ASSERT_FALSE(engine().GameRunning());
    // After the end, curPlayer is the next game's leader; the test only needs it to differ from
    // player 2, who emptied the stock.
    const Player leader = engine().curPlayer();
    ASSERT_NE(leader, 2);
    std::array<std::string, kPlayers + 1> names{};
    for (const std::string& event : events) {
        if (event.starts_with("name ")) {
            // In "name N ..." the player's digit sits at index 5 and the shown text starts at
            // index 7; a later event for the same row overwrites an earlier one.
            names[event[5] - '0'] = event.substr(7);
        }
    }
    for (Player p = 1; p <= kPlayers; ++p) {
        // Either arrow counts, and only the leader's row may carry one.
        const bool arrow = names[p].ends_with(" turn down") || names[p].ends_with(" turn up");
        EXPECT_EQ(arrow, p == leader) << p << ' ' << names[p];
    }
}

// With the stock already at zero, the draw's sound and message still come out, but no card flies,
// the hand keeps its one card and the empty stock ends the game.
TEST_F(TurnTest, ADrawFromAnEmptyStockStillShowsItsMessageAndEndsTheGame) {
    StartWith(2);
    SetField(C(kHearts, 1));
    SetStockLeft(0);
    SetHand(2, {C(kClubs, 5)});
    engine().TurnStep();
    const auto events = Events();
    EXPECT_TRUE(InOrder(events, {"sound GET1", "message 2 draws 1", "pile 0", "sound ENDING"}));
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.starts_with("fly"); }),
              0);
    EXPECT_EQ(table().hand(2).count(), 1);
    EXPECT_FALSE(engine().GameRunning());
}

// The human with nothing playable draws like anyone else and gets no offer, and the drawn card
// flies face up.
TEST_F(TurnTest, TheHumanIsOfferedTheHandOnlyWithSomethingToPlay) {
    StartWith(1);
    SetField(C(kHearts, 1));
    SetHand(1, {C(kClubs, 5), C(kSpades, 9)});
    EXPECT_EQ(engine().TurnStep(), StepResult::kDrew);
    EXPECT_FALSE(engine().offer().open);
    EXPECT_TRUE(Has(Events(), "fly stock to 1.3 showing ♦9"));  // face up for the human

    // Now ♥9 follows the field by suit, so the step stops with an offer: position 1 is playable
    // and advised, and a pass is allowed.
    SetToMove(1);
    SetHand(1, {C(kHearts, 9), C(kSpades, 9)});
    EXPECT_EQ(engine().TurnStep(), StepResult::kOffered);
    EXPECT_TRUE(Has(Events(), "offer with pass playable 1 advised 1"));
    EXPECT_TRUE(engine().offer().pass);

    // With a chain of 2 set, the next step again returns kOffered; ♠9 is left out and only ♥2 at
    // position 2 is offered.
    SetChain(2);
    SetHand(1, {C(kSpades, 9), C(kHearts, 2)});
    EXPECT_EQ(engine().TurnStep(), StepResult::kOffered);
    // No pass while a chain is pending, and only the chain's answer plays.
    EXPECT_TRUE(Has(Events(), "offer playable 2 advised 2"));
    EXPECT_FALSE(engine().offer().pass);
    // An open offer holds the turn: curPlayer stays 1 until the human plays or passes.
    EXPECT_EQ(engine().curPlayer(), 1);
}

TEST_F(TurnTest, TheTurnWrapsAroundInBothDirections) {
    struct Case {
        Player from;
        int direction;
        Player to;
    };
    // Player 1 moving with direction -1 wraps to 4, and player 4 with +1 wraps to 1. The new
    // mover's name reads "turn down" for +1 and "turn up" for -1.
    for (const Case& c : {Case{1, -1, 4}, Case{4, 1, 1}, Case{2, -1, 1}, Case{3, 1, 4}}) {
        StartWith(c.from);
        SetDirection(c.direction);
        SetField(C(kHearts, 1));
        SetHand(c.from, {C(kClubs, 5)});
        engine().TurnStep();
        EXPECT_EQ(engine().curPlayer(), c.to);
        const std::string arrow = c.direction > 0 ? " turn down" : " turn up";
        EXPECT_TRUE(Has(Events(), "name " + std::to_string(c.to) + " " +
                                      presenter_.playerNames()[c.to - 1] + arrow));
    }
}

// Without a running game the step returns kNothing and shows nothing, both before any match and
// after Stop.
TEST_F(TurnTest, AStepDoesNothingWhileNoGameRuns) {
    EXPECT_EQ(engine().TurnStep(), StepResult::kNothing);  // before any match
    EXPECT_TRUE(Events().empty());
    StartWith(2);
    engine().Stop();
    // Drains what Stop showed, so the check below sees only the step's own events.
    Events();
    EXPECT_EQ(engine().TurnStep(), StepResult::kNothing);
    EXPECT_TRUE(Events().empty());
}

// Autoplay switched on while the human's offer is open leaves that offer without a pass. The next
// step plays for the human: the offer closes before the card is put down, and ♥9 flies from slot
// 1.
TEST_F(TurnTest, AutoplayPlaysForTheHumanAtTheNextStep) {
    StartWith(1);
    SetField(C(kHearts, 1));
    SetHand(1, {C(kHearts, 9), C(kSpades, 9)});
    engine().TurnStep();
    engine().SetAutoplay(true);
    EXPECT_FALSE(engine().offer().pass);
    Events();
    EXPECT_EQ(engine().TurnStep(), StepResult::kPlayed);
    EXPECT_TRUE(InOrder(Events(), {"offer closed", "sound PUT", "fly 1.1 to field showing ♥9",
                                   "field ♥9", "hand 1 ♠9"}));
    EXPECT_EQ(table().fieldCard, C(kHearts, 9));
    EXPECT_EQ(engine().curPlayer(), 2);
}

// Player 3 plays the middle of three cards. The fly event carries the row as it looks once the
// card has left, backs around an empty slot 2, with the played card face up.
TEST_F(TurnTest, ThePlayedCardFliesFromARowWithAGap) {
    StartWith(3);
    SetField(C(kHearts, 1));
    SetHand(3, {C(kClubs, 5), C(kHearts, 9), C(kSpades, 4)});
    engine().TurnStep();
    for (const TableEvent& event : TakeShown()) {
        if (const auto* fly = std::get_if<FlyToField>(&event)) {
            EXPECT_EQ(fly->rowPictures, (std::vector<Picture>{kCardBack, kNoPicture, kCardBack}));
            EXPECT_EQ(fly->picture, C(kHearts, 9));
        }
    }
}

// Each case has player 3 play the first card of its hand. A 2 on nothing makes a chain of 2, an A
// on a chain of 2 makes 3, and a 3 on nothing makes 3. A J clears the chain and flips the
// direction, and any other card leaves everything as it was.
TEST_F(TurnTest, CallsAndEffectsFollowEveryPlay) {
    struct Case {
        const char* what;
        Card field;
        int chain;
        std::vector<Card> hand;  // player 3's
        std::vector<std::string> expected;
        int chainAfter;
        int directionAfter;
        Player next;
    };
    // In the first case two cards go down to one, so the one-card call and its sound come before
    // the 2's chain is told. In the second, three cards leave two and the call shown is hidden. In
    // the J case the turn runs backwards to player 2, whose name gains "turn up".
    const std::vector<Case> cases = {
        {"second-to-last card: the call, and the 2 still counts",
         C(kHearts, 5),
         0,
         {C(kHearts, 2), C(kClubs, 9)},
         {"sound PUT", "sound DOMIRO", "call 3 one card", "message 3 chain 2", "marker 4"},
         2,
         1,
         4},
        {"an A raises a chain",
         C(kHearts, 2),
         2,
         {C(kHearts, 1), C(kClubs, 9), C(kClubs, 10)},
         {"call 3 hidden", "message 3 chain 3", "marker 4"},
         3,
         1,
         4},
        {"a 3 on nothing starts a chain",
         C(kSpades, 5),
         0,
         {C(kSpades, 3), C(kClubs, 9), C(kClubs, 10)},
         {"message 3 chain 3"},
         3,
         1,
         4},
        {"a J reverses",
         C(kSpades, 5),
         0,
         {C(kSpades, 11), C(kClubs, 9), C(kClubs, 10)},
         {"message 3 hidden", "name 3 Com2", "marker 2", "name 2 Com1 turn up"},
         0,
         -1,
         2},
        {"a plain card leaves everything",
         C(kSpades, 5),
         0,
         {C(kSpades, 6), C(kClubs, 9), C(kClubs, 10)},
         {"message 3 hidden", "marker 4"},
         0,
         1,
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith(3);
        SetField(c.field);
        SetChain(c.chain);
        SetHand(3, c.hand);
        EXPECT_EQ(engine().TurnStep(), StepResult::kPlayed);
        EXPECT_TRUE(InOrder(Events(), c.expected));
        EXPECT_EQ(table().chain, c.chainAfter);
        EXPECT_EQ(table().direction, c.directionAfter);
        EXPECT_EQ(engine().curPlayer(), c.next);
    }
}

// Player 3's only card empties the hand, so the game ends before the J's effect: the direction
// stays 1, and the stop call follows the put sound.
TEST_F(TurnTest, TheLastCardEndsTheGameWithoutItsEffect) {
    StartWith(3);
    SetField(C(kHearts, 5));
    SetHand(3, {C(kHearts, 11)});  // a J, which would reverse
    engine().TurnStep();
    const auto events = Events();
    EXPECT_TRUE(InOrder(
        events, {"sound PUT", "call 3 hidden", "sound CALLSTOP", "call 3 stop", "offer closed"}));
    EXPECT_EQ(table().direction, 1);
    EXPECT_FALSE(engine().GameRunning());
    EXPECT_EQ(engine().lastEnd(), GameEnd::kEmptyHand);
    EXPECT_EQ(engine().curPlayer(), 3);  // the winner leads the next game
}

// --- The human's choice ---

TEST_F(TurnTest, TheOfferTellsEveryCardsPlayabilityAndTheRatingsChoice) {
    // On ♥K, ♥5 follows by suit and ♠K by number; on ♣A only ♦8 plays, because an 8 goes on
    // anything. The offer is the last event the step shows, and its flag list covers every card,
    // playable or not.
    struct Case {
        const char* what;
        Card field;
        std::vector<Card> hand;
        const char* offer;
    };
    for (const Case& c : {
             Case{"by suit and by number",
                  C(kHearts, 13),
                  {C(kClubs, 4), C(kHearts, 5), C(kSpades, 13), C(kClubs, 7)},
                  "offer with pass playable 2 3 advised 3"},
             Case{"an 8 plays on anything",
                  C(kClubs, 1),
                  {C(kHearts, 4), C(kDiamonds, 8), C(kHearts, 6), C(kSpades, 5)},
                  "offer with pass playable 2 advised 2"},
         }) {
        SCOPED_TRACE(c.what);
        StartWith(1);
        SetField(c.field);
        SetHand(1, c.hand);
        engine().TurnStep();
        const std::vector<TableEvent> events = TakeShown();
        const auto* offer = std::get_if<Offer>(&events.back());
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(Describe(*offer), c.offer);
        EXPECT_EQ(offer->playable.size(), c.hand.size());  // one flag per card
    }
}

TEST_F(TurnTest, APlayablePositionIsPlayedAndAnyOtherLeavesTheOfferOpen) {
    struct Case {
        int pos;
        bool played;
        std::vector<std::string> told;  // a refused card says why; no card says nothing
    };
    const std::vector<std::string> noMatch = {"message 1 refused does not follow hand 5"};
    // On ♥K: ♥4, ♣5, ♥6, ♠7, ♥9 - the clubs and the spade may not be played.
    const std::vector<Card> hand = {C(kHearts, 4), C(kClubs, 5), C(kHearts, 6), C(kSpades, 7),
                                    C(kHearts, 9)};
    // Positions 1, 3 and 5 hold hearts and play on ♥K. Positions 2 and 4 are refused with a
    // message carrying the hand count of 5. Positions 0, 6 and -1 fall outside the hand and are
    // ignored without a word.
    for (const Case& c :
         {Case{1, true, {}}, Case{3, true, {}}, Case{5, true, {}}, Case{2, false, noMatch},
          Case{4, false, noMatch}, Case{0, false, {}}, Case{6, false, {}}, Case{-1, false, {}}}) {
        SCOPED_TRACE(c.pos);
        StartWith(1);
        SetField(C(kHearts, 13));
        SetHand(1, hand);
        engine().TurnStep();
        Events();
        // The random count is taken once the offer is open, so a refused or ignored choice must
        // leave it unchanged.
        const std::uint64_t used = random_->Used();
        engine().PlayPosition(c.pos);
        if (c.played) {
            // Positions are one-based: position p plays hand[p - 1].
            EXPECT_EQ(table().fieldCard, hand[c.pos - 1]);
            EXPECT_EQ(table().hand(1).count(), 4);
            EXPECT_EQ(engine().curPlayer(), 2);
            EXPECT_FALSE(engine().offer().open);
        } else {
            // Nothing else happens: no random value, the same offer still
            // open for another choice.
            EXPECT_EQ(Events(), c.told);
            EXPECT_EQ(random_->Used(), used);
            EXPECT_EQ(table().hand(1).count(), 5);
            EXPECT_EQ(engine().curPlayer(), 1);
            EXPECT_TRUE(engine().offer().open);
            EXPECT_TRUE(engine().offer().pass);
        }
    }
}

// ♥3 on ♣K is refused, yet the offer stays open, and the ♣4 at position 2 then plays normally,
// closing the offer first.
TEST_F(TurnTest, AfterARefusedPositionThePlayableOneStillPlays) {
    StartWith(1);
    SetField(C(kClubs, 13));
    SetHand(1, {C(kHearts, 3), C(kClubs, 4)});
    engine().TurnStep();
    Events();
    engine().PlayPosition(1);
    EXPECT_EQ(Events(), std::vector<std::string>{"message 1 refused does not follow hand 2"});
    engine().PlayPosition(2);
    EXPECT_TRUE(InOrder(Events(), {"offer closed", "sound PUT", "fly 1.2 to field showing ♣4"}));
    EXPECT_EQ(table().fieldCard, C(kClubs, 4));
}

TEST_F(TurnTest, TheRefusalsReasonGoesTheMomentTheHumanMoves) {
    // On ♣K the ♥3 is refused; then the human moves in one of these ways,
    // and the reason is gone before anything else of the move is shown (a
    // joker's dialog, a pass's own words).
    struct Case {
        const char* what;
        std::function<void(Engine&)> move;
        const char* next;  // the start of what the table shows of the move
    };
    // The hand is ♥3, ♣4 and the joker. Position 2 plays, position 3 opens the joker dialog, and
    // the refused position 1 leaves its reason in message 1 until the move.
    for (const Case& c : {
             Case{"a playable card", [](Engine& e) { e.PlayPosition(2); }, "sound PUT"},
             Case{"the joker", [](Engine& e) { e.PlayPosition(3); }, "dialog joker"},
             Case{"a pass", [](Engine& e) { e.Pass(); }, "message 1 pass and draw"},
             Case{"autoplay",
                  [](Engine& e) {
                      e.SetAutoplay(true);
                      e.TurnStep();  // the computer plays for the human
                  },
                  "sound PUT"},
         }) {
        SCOPED_TRACE(c.what);
        StartWith(1);
        SetField(C(kClubs, 13));
        SetHand(1, {C(kHearts, 3), C(kClubs, 4), kJoker});
        engine().TurnStep();
        Events();
        engine().PlayPosition(1);
        EXPECT_EQ(Events(), std::vector<std::string>{"message 1 refused does not follow hand 3"});
        c.move(engine());
        const std::vector<std::string> events = Events();
        // If the reason is never cleared, cleared is events.end(), which the assert has placed
        // after next, so the comparison fails.
        const auto cleared = std::find(events.begin(), events.end(), "message 1 hidden");
        const auto next = std::find_if(events.begin(), events.end(),
                                       [&](const std::string& e) { return e.starts_with(c.next); });
        ASSERT_NE(next, events.end());
        EXPECT_LT(cleared, next);
    }
}

TEST_F(TurnTest, ARefusedCardIsToldWithWhy) {
    struct Case {
        const char* what;
        int jokerPoints;
        std::vector<Card> hand;  // the first card is clicked
        Refusal told;
    };
    // All four reasons arise on the same field, ♥5. A club 4 follows neither suit nor number. An 8
    // and the joker are refused in a hand of only two cards. With jokerPoints 0, the joker is
    // refused even in a hand of four.
    for (const Case& c : {
             Case{"neither suit nor number",
                  15,
                  {C(kClubs, 4), C(kHearts, 9)},
                  Refusal::kDoesNotFollow},
             Case{"an 8 in a hand of two",
                  15,
                  {C(kClubs, 8), C(kHearts, 9)},
                  Refusal::kEightInSmallHand},
             Case{"the joker in a hand of two",
                  15,
                  {kJoker, C(kHearts, 9)},
                  Refusal::kJokerInSmallHand},
             Case{"the joker without points",
                  0,
                  {kJoker, C(kHearts, 9), C(kClubs, 4), C(kClubs, 5)},
                  Refusal::kJokerWithoutPoints},
         }) {
        SCOPED_TRACE(c.what);
        StartWith(1);
        Settings settings;
        settings.jokerPoints = c.jokerPoints;
        // Only jokerPoints is set; the rest of Settings keeps its defaults.
        engine().ApplySettings(settings);
        SetField(C(kHearts, 5));
        SetHand(1, c.hand);
        engine().TurnStep();
        Events();
        engine().PlayPosition(1);
        // The refusal is reported as exactly one Refused fact, carrying the reason and the hand's
        // card count.
        const std::vector<Fact> facts = engine().TakeFacts();
        ASSERT_EQ(facts.size(), 1u);
        const auto* refused = std::get_if<Refused>(&facts.front());
        ASSERT_NE(refused, nullptr);
        EXPECT_EQ(refused->why, c.told);
        EXPECT_EQ(refused->handCount, static_cast<int>(c.hand.size()));
        EXPECT_TRUE(engine().offer().open);
        // The card that may be played still plays.
        engine().PlayPosition(2);
        EXPECT_EQ(table().fieldCard, C(kHearts, 9));
    }
}

TEST_F(TurnTest, TheChainsLengthIsToldUntilTheChainEnds) {
    // Players 2, 3 and 4 build a chain of 5 on ♥5; the human passes it on
    // with a 9 and player 2 draws it; then the human's J ends a new chain.
    StartWith(2);
    SetField(C(kHearts, 5));
    // Chain totals traced: ♥2 on ♥5 gives 2, ♠2 adds 2 to make 4, and ♠A adds 1 to make 5. Each
    // computer play tells its new total once.
    SetHand(2, {C(kHearts, 2), C(kClubs, 9), C(kClubs, 10)});
    SetHand(3, {C(kSpades, 2), C(kClubs, 11), C(kClubs, 12)});
    SetHand(4, {C(kSpades, 1), C(kDiamonds, 9), C(kDiamonds, 10)});
    SetHand(1, {C(kSpades, 9), C(kHearts, 1)});  // the A opens the offer
    // Each call drains Events(), so it lists only the chain events shown since the previous call.
    auto chains = [&] {
        std::vector<std::string> told;
        for (const std::string& e : Events()) {
            if (e.starts_with("chain ")) {
                told.push_back(e);
            }
        }
        return told;
    };
    engine().TurnStep();
    EXPECT_EQ(chains(), std::vector<std::string>{"chain 2"});
    engine().TurnStep();
    EXPECT_EQ(chains(), std::vector<std::string>{"chain 4"});
    engine().TurnStep();
    EXPECT_EQ(chains(), std::vector<std::string>{"chain 5"});
    // The human's turn: the chain stays in sight while the offer is open.
    engine().TurnStep();
    EXPECT_TRUE(engine().offer().open);
    // No chain event appears while the offer is open, nor when the human's 9 passes the same chain
    // on, since the total does not change.
    EXPECT_EQ(chains(), std::vector<std::string>{});
    engine().PlayPosition(1);  // a 9 passes the chain on
    EXPECT_EQ(chains(), std::vector<std::string>{});
    EXPECT_EQ(table().chain, 5);
    SetHand(2, {C(kClubs, 7), C(kDiamonds, 6)});
    engine().TurnStep();  // player 2 has nothing and draws five
    // Player 2 held two cards and draws all five owed, making seven, and the chain shown goes back
    // to 0.
    EXPECT_EQ(chains(), std::vector<std::string>{"chain 0"});
    EXPECT_EQ(table().hand(2).count(), 7);

    // The field is set directly to ♣5, so player 3's ♣3 starts a new chain of 3.
    SetField(C(kClubs, 5));
    SetHand(3, {C(kClubs, 3), C(kDiamonds, 9), C(kDiamonds, 10)});
    engine().TurnStep();
    EXPECT_EQ(chains(), std::vector<std::string>{"chain 3"});
    SetToMove(1);
    SetHand(1, {C(kClubs, 11), C(kClubs, 1)});
    engine().TurnStep();
    engine().PlayPosition(1);  // a J ends it
    EXPECT_EQ(chains(), std::vector<std::string>{"chain 0"});
}

TEST_F(TurnTest, AStopOrTheGamesEndTakesTheChainAway) {
    // A Stop shows the chain as 0, and so does a game ended by player 4 playing its last card
    // after player 3's 3 started a chain.
    StartWith(3);
    SetField(C(kSpades, 5));
    SetHand(3, {C(kSpades, 3), C(kClubs, 9), C(kClubs, 10)});
    engine().TurnStep();
    EXPECT_TRUE(Has(Events(), "chain 3"));
    engine().Stop();
    EXPECT_TRUE(Has(Events(), "chain 0"));

    StartWith(3);
    SetField(C(kSpades, 5));
    SetHand(3, {C(kSpades, 3), C(kClubs, 9), C(kClubs, 10)});
    SetHand(4, {C(kSpades, 1)});  // its last card ends the game
    engine().TurnStep();
    engine().TurnStep();
    EXPECT_FALSE(engine().GameRunning());
    EXPECT_TRUE(InOrder(Events(), {"chain 3", "chain 0"}));
}

// A strategy that answers as told and remembers what it was offered.
class ToldStrategy final : public Strategy {
  public:
    explicit ToldStrategy(Move answer) : answer_(answer) {}
    // Records the seat, a copy of the options and the standard move on each call, then returns the
    // fixed answer whatever it was offered.
    Move ChoosePlay(const SeatView& view, std::span<const Move> options, const Move& standard,
                    Playout&) override {
        seat = view.seat;
        offered.assign(options.begin(), options.end());
        this->standard = standard;
        return answer_;
    }
    // Declarations are not under test here, so the standard move comes back unchanged.
    Move ChooseDeclaration(const SeatView&, bool, const Move& standard, Playout&) override {
        return standard;
    }
    Player seat = 0;
    std::vector<Move> offered;
    Move standard;

  private:
    Move answer_;
};

TEST_F(TurnTest, AdviceForTheHumansOfferLeavesTheGameAsItWas) {
    using K = Move::Kind;
    struct Case {
        const char* what;
        Move answer;
        int advised;
    };
    // The answer decides the advice: a card gives its position and a pass gives 0. A card outside
    // the options (position 2, the unplayable ♣5) falls back to the standard move's position 3.
    for (const Case& c :
         {Case{"a card", {K::kPlay, 1, 0, 0}, 1}, Case{"パス", {K::kPass, 0, 0, 0}, 0},
          Case{"a refused card gives the rating's", {K::kPlay, 2, 0, 0}, 3}}) {
        SCOPED_TRACE(c.what);
        StartWith(1);
        SetField(C(kHearts, 13));
        SetHand(1, {C(kHearts, 4), C(kClubs, 5), C(kSpades, 13)});
        ToldStrategy strategy(c.answer);
        // -1 means there is no open offer to advise on.
        EXPECT_EQ(engine().AdviseOffer(strategy), -1);  // no offer yet
        engine().TurnStep();
        Events();
        const std::uint64_t used = random_->Used();
        EXPECT_EQ(engine().AdviseOffer(strategy), c.advised);
        EXPECT_EQ(strategy.seat, 1);
        // Only the playable positions are options, 1 (♥4 by suit) and 3 (♠K by number), with the
        // pass last.
        EXPECT_EQ(
            strategy.offered,
            (std::vector<Move>{{K::kPlay, 1, 0, 0}, {K::kPlay, 3, 0, 0}, {K::kPass, 0, 0, 0}}));
        EXPECT_EQ(strategy.standard, (Move{K::kPlay, 3, 0, 0}));  // ♠K by number
        // Advice is worked out without showing anything, drawing a random value or touching the
        // hand, and the offer stays open.
        EXPECT_TRUE(Events().empty());
        EXPECT_EQ(random_->Used(), used);
        EXPECT_EQ(table().hand(1).count(), 3);
        EXPECT_TRUE(engine().offer().open);
    }
}

TEST_F(TurnTest, TheHumanMayAnswerAChainWithAnyPlayableCard) {
    struct Case {
        const char* what;
        Card clicked;
        int chainAfter;
        int directionAfter;
        const char* message;
    };
    // With a chain of 2 on ♥5, a Q keeps the chain at 2 for the next player, while a J clears it
    // and reverses the direction.
    for (const Case& c :
         {Case{"a Q passes the chain on", C(kHearts, 12), 2, 1, "message 1 chain 2"},
          Case{"a J cancels it and reverses", C(kHearts, 11), 0, -1, "message 1 hidden"}}) {
        SCOPED_TRACE(c.what);
        StartWith(1);
        SetField(C(kHearts, 5));
        SetChain(2);
        SetHand(1, {c.clicked, C(kHearts, 2), C(kClubs, 4)});
        engine().TurnStep();
        engine().PlayPosition(1);
        EXPECT_EQ(table().fieldCard, c.clicked);
        EXPECT_EQ(table().chain, c.chainAfter);
        EXPECT_EQ(table().direction, c.directionAfter);
        EXPECT_TRUE(Has(Events(), c.message));
    }
}

TEST_F(TurnTest, APassDrawsOneCardAndLeavesTheStockTextAlone) {
    StartWith(1);
    SetField(C(kHearts, 5));
    SetHand(1, {C(kHearts, 9), C(kClubs, 4)});
    SetStockLeft(1);
    // Read before the step, since this is the card the pass will take into slot 3.
    const Card last = NextStockCard();
    engine().TurnStep();
    Events();
    engine().Pass();
    const auto events = Events();
    // The pass takes the last stock card and the pile reaches zero, but it shows no remain text
    // and does not end the game.
    EXPECT_TRUE(InOrder(events, {"offer closed", "call 1 hidden", "sound GET1",
                                 "message 1 pass and draw", "pile 0", "marker 2"}));
    EXPECT_FALSE(std::any_of(events.begin(), events.end(),
                             [](const std::string& e) { return e.starts_with("remain"); }));
    EXPECT_EQ(table().hand(1).at(3), last);
    EXPECT_TRUE(engine().GameRunning());  // the next draw of a turn ends it

    // Player 2's ♣7 does not follow ♥5, so its turn must draw from the empty stock, which ends the
    // game.
    SetHand(2, {C(kClubs, 7)});
    engine().TurnStep();
    EXPECT_FALSE(engine().GameRunning());
    EXPECT_EQ(engine().lastEnd(), GameEnd::kStockExhausted);
}

TEST_F(TurnTest, MovesOutsideAnOpenOfferChangeNothing) {
    StartWith(2);
    // Player 2 is to move, so no offer is open, and a play, a pass or a declaration from the human
    // shows nothing.
    engine().PlayPosition(1);
    engine().Pass();
    engine().Declare(0, 8, 2);
    EXPECT_TRUE(Events().empty());

    StartWith(1);
    SetField(C(kHearts, 1));
    // A pending chain of 1 opens the offer without a pass, so the pass below is ignored and the
    // hand keeps its two cards.
    SetChain(1);
    SetHand(1, {C(kHearts, 2), C(kClubs, 4)});
    engine().TurnStep();
    Events();
    engine().Pass();  // no pass while a chain is pending
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(table().hand(1).count(), 2);
}

}  // namespace
}  // namespace nuboteru::test
