// Declaring a new card after an 8 or the joker, by the computer and by the
// human in the dialog.
#include <gtest/gtest.h>

#include "engine/engine_fixture.h"

namespace nuboteru::test {
namespace {

using DeclarationTest = EngineTest;

// Each case gives the computer, player 3, an 8 of clubs on a club field and plays one step; the
// declaration is made within that step, so nothing stays pending and the chain ends at 0.
TEST_F(DeclarationTest, TheComputerDeclaresTheSuitItHoldsMost) {
    // expected must appear in this order among the described events; each absent line must appear
    // nowhere.
    struct Case {
        const char* what;
        std::vector<Card> hand;
        Card field;
        Card fieldAfter;
        std::vector<std::string> expected;
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        {"an 8 of clubs among clubs changes nothing",
         {C(kClubs, 8), C(kClubs, 4), C(kClubs, 5), C(kHearts, 9)},
         C(kClubs, 2),
         C(kClubs, 8),
         {"sound PUT", "sound EIGHT", "banner not changed", "message 3 hidden", "marker 4"},
         {"declared ♣8"}},
        {"an 8 of clubs among hearts declares the 8 of hearts",
         {C(kClubs, 8), C(kHearts, 4), C(kHearts, 5), C(kClubs, 9)},
         C(kClubs, 2),
         C(kHearts, 8),
         {"sound EIGHT", "declared ♥8", "banner changed to ♥8", "marker 4"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // StartWith builds a fresh engine, so no case inherits another's table.
        StartWith(3);
        SetField(c.field);
        SetHand(3, c.hand);
        engine().TurnStep();
        const auto events = Events();
        EXPECT_TRUE(InOrder(events, c.expected));
        for (const std::string& line : c.absent) {
            EXPECT_FALSE(Has(events, line)) << line;
        }
        // When the suit held most is the 8's own, the field stays that 8 and no declaration is
        // told; otherwise it becomes the 8 of the suit held most.
        EXPECT_EQ(table().fieldCard, c.fieldAfter);
        EXPECT_EQ(table().chain, 0);
        EXPECT_FALSE(engine().DeclarationPending());
    }
}

// The computer's joker makes the player with the fewest cards draw; that is the human, whose drawn
// card is shown face up as the third card of hand 1.
TEST_F(DeclarationTest, AComputersJokerMakesTheHumanDrawFaceUp) {
    StartWith(2);
    SetField(C(kHearts, 5));
    SetChain(0);
    SetHand(1, {C(kDiamonds, 4), C(kDiamonds, 6)});
    SetHand(2, {kJoker, C(kClubs, 4), C(kClubs, 5), C(kHearts, 9)});
    SetHand(3, {C(kSpades, 2), C(kSpades, 3), C(kSpades, 4)});
    SetHand(4, {C(kSpades, 5), C(kSpades, 6), C(kSpades, 7)});
    // Read before the step, since the draw moves the deck position on.
    const Card drawn = NextStockCard();
    engine().TurnStep();
    // Player 1 holds the fewest cards; clubs is the suit held most, and the 9
    // the highest number held once.
    EXPECT_TRUE(InOrder(Events(), {"sound PUT", "fly 2.1 to field showing JK", "sound JOKER",
                                   "call 1 hidden", "sound GET1", "message 1 made to draw",
                                   "pause 1000", "fly stock to 1.3 showing " + CardText(drawn),
                                   "hand 1 ♦4 ♦6 " + CardText(drawn), "pile 31", "declared ♣9",
                                   "banner changed to ♣9", "message 2 hidden", "marker 3"}));
    EXPECT_EQ(table().fieldCard, C(kClubs, 9));
    EXPECT_EQ(table().hand(1).count(), 3);
}

// With the stock set empty, the joker's draw still shows a card flying to position 2 of hand 1,
// the hand keeps its two cards, the pile reads 0, the declaration follows and the game keeps
// running.
TEST_F(DeclarationTest, AJokersDrawFromAnEmptyStockStillFliesTheLastCard) {
    StartWith(2);
    SetField(C(kHearts, 5));
    SetStockLeft(0);
    SetHand(1, {C(kDiamonds, 4), C(kDiamonds, 6)});
    SetHand(2, {kJoker, C(kClubs, 4), C(kClubs, 5), C(kHearts, 9)});
    engine().TurnStep();
    EXPECT_TRUE(InOrder(Events(), {"message 1 made to draw", "fly stock to 1.2 showing ♦6",
                                   "hand 1 ♦4 ♦6", "pile 0", "declared ♣9"}));
    EXPECT_TRUE(engine().GameRunning());
}

TEST_F(DeclarationTest, TheHumansEightOpensTheSuitDialogAndWaitsForIt) {
    StartWith(1);
    SetField(C(kHearts, 5));
    SetHand(1, {C(kDiamonds, 8), C(kSpades, 4), C(kSpades, 5), C(kHearts, 9)});
    engine().TurnStep();
    // Discards what the first step told, so only the play is checked.
    Events();
    // Plays the card at position 1 of the human's hand, the ♦8.
    engine().PlayPosition(1);
    EXPECT_TRUE(
        InOrder(Events(), {"sound PUT", "sound EIGHT", "dialog eight suit 3 number 8 target 0"}));
    // The human's 8 leaves the declaration pending with player 1 still to move.
    ASSERT_TRUE(engine().DeclarationPending());
    EXPECT_EQ(engine().curPlayer(), 1);
    EXPECT_EQ(engine().TurnStep(), StepResult::kNothing);  // the dialog holds the game
    engine().Stop();                                       // and the stop button
    EXPECT_TRUE(engine().GameRunning());

    // A suit outside the four is refused and the dialog stays open.
    engine().Declare(4, 8, 0);  // no such suit
    EXPECT_TRUE(engine().DeclarationPending());
    // Accepted with the number ignored: the field becomes the 8 of clubs and player 2 moves next.
    engine().Declare(kClubs, 3, 0);  // the hidden number row always says 8
    EXPECT_FALSE(engine().DeclarationPending());
    EXPECT_EQ(table().fieldCard, C(kClubs, 8));
    EXPECT_TRUE(InOrder(Events(), {"declared ♣8", "banner changed to ♣8", "marker 2"}));
}

TEST_F(DeclarationTest, TheHumansJokerOpensTheFullDialogWithTheAdvice) {
    StartWith(1);
    SetField(C(kClubs, 2));
    SetHand(1, {kJoker, C(kSpades, 4), C(kSpades, 5), C(kHearts, 9)});
    // Player 3 holds the fewest cards, so the advised target is 3.
    SetHand(3, {C(kDiamonds, 4), C(kDiamonds, 6)});
    engine().SetPlayerNames({"太郎", "A", "B", "C"});
    engine().TurnStep();
    Events();
    engine().PlayPosition(1);
    const auto events = TakeShown();
    // The dialog question is the last event shown after the play.
    const auto* dialog = std::get_if<DeclarationQuestion>(&events.back());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Describe(*dialog), "dialog joker suit 3 number 9 target 3");
    // The target choices name the other three players in order, leaving out player 1.
    EXPECT_EQ(dialog->targetNames, (std::array<std::string, 3>{"A", "B", "C"}));

    // Target 1 is the human himself, so the declaration is refused.
    engine().Declare(kHearts, 12, 1);  // the human cannot make himself draw
    EXPECT_TRUE(engine().DeclarationPending());
    // Number 14 lies beyond the allowed numbers and is refused as well.
    engine().Declare(kHearts, 14, 4);
    EXPECT_TRUE(engine().DeclarationPending());
    // Accepted: player 4 draws one card, face down, to hold six.
    engine().Declare(kHearts, 12, 4);
    EXPECT_EQ(table().fieldCard, C(kHearts, 12));
    EXPECT_EQ(table().hand(4).count(), 6);
    EXPECT_TRUE(InOrder(Events(), {"message 4 made to draw", "fly stock to 4.6 showing back",
                                   "declared ♥Q", "banner changed to ♥Q", "marker 2"}));
}

// Under autoplay one step plays and declares the human's 8 without a dialog; spades, held twice,
// give the 8 of spades.
TEST_F(DeclarationTest, UnderAutoplayTheHumanDeclaresTheAdvice) {
    StartWith(1);
    engine().SetAutoplay(true);
    SetField(C(kHearts, 5));
    SetHand(1, {C(kDiamonds, 8), C(kSpades, 4), C(kSpades, 5), C(kHearts, 9)});
    engine().TurnStep();
    EXPECT_FALSE(engine().DeclarationPending());
    EXPECT_EQ(table().fieldCard, C(kSpades, 8));
}

}  // namespace
}  // namespace nuboteru::test
