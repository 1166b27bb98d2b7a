// The human's hand shown sorted: the order itself, and the presenter's events
// of the human's row in that order while the engine keeps its own.
#include "match/hand_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/presenter.h"
#include "support/cards.h"

namespace nuboteru::test {
namespace {

// Cards from all four suits, held in an order unlike the sorted one. The club K before the diamond
// A shows that suit outranks number.
constexpr Card kClubs3 = C(kClubs, 3);
constexpr Card kClubsK = C(kClubs, 13);
constexpr Card kDiamondsA = C(kDiamonds, 1);
constexpr Card kHearts5 = C(kHearts, 5);
constexpr Card kSpades2 = C(kSpades, 2);

// Joins each card's picture with single spaces and no leading space; an empty list gives an empty
// string.
std::string Cards(const std::vector<Card>& cards) {
    std::string text;
    for (Card card : cards) {
        text += (text.empty() ? "" : " ") + PictureText(card);
    }
    return text;
}

TEST(HandOrderTest, SortsBySuitThenNumberWithTheJokerLast) {
    struct Case {
        std::vector<Card> hand;
        const char* shown;
    };
    for (const Case& c : {
             // Clubs, diamonds, hearts, spades; a club's K before a diamond's A.
             Case{{kSpades2, kClubsK, kJoker, kDiamondsA, kClubs3}, "♣3 ♣K ♦A ♠2 JK"},
             Case{{C(kHearts, 10), C(kHearts, 9), C(kHearts, 1)}, "♥A ♥9 ♥10"},
             Case{{kJoker}, "JK"},
             Case{{}, ""},
         }) {
        // The order is built from the held cards and applied back to the same list, giving the
        // cards in shown order.
        const HandOrder order = HandOrder::Sorted(c.hand);
        EXPECT_EQ(Cards(order.Shown(c.hand)), c.shown);
        // An as-held order of the same count leaves any list unchanged, so a toggled-off display
        // matches the engine's own order.
        EXPECT_EQ(Cards(HandOrder::AsHeld(order.count()).Shown(c.hand)), Cards(c.hand));
    }
}

TEST(HandOrderTest, PositionsGoFromShownToHeldAndBack) {
    // Held ♠2 ♥5 ♣K ♦A, shown ♣K ♦A ♥5 ♠2.
    const HandOrder order = HandOrder::Sorted({kSpades2, kHearts5, kClubsK, kDiamondsA});
    struct Case {
        int shown;
        int held;
    };
    // For example shown position 1 is ♣K, which is held third, and shown 4 is ♠2, held first.
    for (const Case& c : {Case{1, 3}, Case{2, 4}, Case{3, 2}, Case{4, 1}}) {
        EXPECT_EQ(order.HandPosition(c.shown), c.held) << c.shown;
        EXPECT_EQ(order.ShownPosition(c.held), c.shown) << c.held;
    }
    // Positions outside 1 to the hand's count map to 0 both ways.
    for (int beside : {-1, 0, 5}) {
        EXPECT_EQ(order.HandPosition(beside), 0) << beside;
        EXPECT_EQ(order.ShownPosition(beside), 0) << beside;
    }
    // A list of another length than the hand's is not reordered.
    EXPECT_EQ(order.Shown(std::vector<bool>{true, false}), (std::vector<bool>{true, false}));
}

// The facts of a little game, and what the human's row shows of them.
Hands HumanHolds(std::vector<Card> cards) {
    // Only the human and player 2 get cards, so the rows of players 3 and 4 stay empty.
    Hands hands;
    hands[kHuman] = std::move(cards);
    // These neighbouring values show as ♠3 and ♣Q, and only the game's end reveals them.
    hands[2] = {kSpades2 + 1, kClubsK - 1};
    return hands;
}
Dealt Deal(std::vector<Card> human) {
    return Dealt{kHuman, HumanHolds(std::move(human)), C(kHearts, 7), 30, 0};
}

// The events of the rows of the human and of player 2 (the others hold
// nothing here), described, the row beside a flight with it.
std::vector<std::string> RowEvents(const std::vector<TableEvent>& events) {
    std::vector<std::string> described;
    for (const TableEvent& event : events) {
        // Paints of players 3 and 4 carry nothing of interest here and are dropped.
        if (const auto* paint = std::get_if<PaintHand>(&event); paint && paint->player > 2) {
            continue;
        }
        // A flight to the field also lists the human's row as shown after the card left, with "-"
        // in the expected text marking the gap.
        if (const auto* fly = std::get_if<FlyToField>(&event)) {
            std::string row;
            for (Picture picture : fly->rowPictures) {
                row += ' ' + PictureText(picture);
            }
            described.push_back(Describe(event) + " beside" + row);
        } else if (std::holds_alternative<PaintHand>(event) ||
                   std::holds_alternative<FlyFromStock>(event) ||
                   std::holds_alternative<Offer>(event)) {
            // Only hand paints, flights from the stock and offers are kept; every other event is
            // ignored.
            described.push_back(Describe(event));
        }
    }
    return described;
}

TEST(SortedHandTest, TheHumansRowSpeaksOfShownPositions) {
    struct Case {
        const char* what;
        std::vector<Fact> facts;
        std::vector<std::string> shown;
    };
    const std::vector<Card> held = {kSpades2, kHearts5, kClubsK, kDiamondsA};
    for (const Case& c : {
             // The held order ♠2 ♥5 ♣K ♦A is painted sorted, while player 2's row shows only card
             // backs.
             Case{"the deal", {Deal(held)}, {"hand 1 ♣K ♦A ♥5 ♠2", "hand 2 back back"}},
             Case{"a play from the middle: held second, shown third",
                  {Deal(held), Played{kHuman, 2, kHearts5, {kSpades2, kClubsK, kDiamondsA}}},
                  {"hand 1 ♣K ♦A ♥5 ♠2", "hand 2 back back",
                   "fly 1.3 to field showing ♥5 beside ♣K ♦A - ♠2", "hand 1 ♣K ♦A ♠2"}},
             Case{"the joker, held first, shown last",
                  {Deal({kJoker, kClubs3}), Played{kHuman, 1, kJoker, {kClubs3}}},
                  {"hand 1 ♣3 JK", "hand 2 back back", "fly 1.2 to field showing JK beside ♣3 -",
                   "hand 1 ♣3"}},
             Case{"two cards drawn, each to its place",
                  {Deal({kSpades2, kDiamondsA}), Drew{kHuman,
                                                      DrawReason::kChain,
                                                      2,
                                                      {kClubsK, kHearts5},
                                                      {kSpades2, kDiamondsA, kClubsK, kHearts5},
                                                      28,
                                                      false}},
                  {"hand 1 ♦A ♠2", "hand 2 back back", "fly stock to 1.1 showing ♣K",
                   "hand 1 ♣K ♦A ♠2", "fly stock to 1.3 showing ♥5", "hand 1 ♣K ♦A ♥5 ♠2"}},
             Case{"a pass's card",
                  {Deal({kSpades2, kDiamondsA}), Drew{kHuman,
                                                      DrawReason::kPass,
                                                      1,
                                                      {kClubsK},
                                                      {kSpades2, kDiamondsA, kClubsK},
                                                      29,
                                                      false}},
                  {"hand 1 ♦A ♠2", "hand 2 back back", "fly stock to 1.1 showing ♣K",
                   "hand 1 ♣K ♦A ♠2"}},
             Case{"an offer: ♠2 and ♦A may be played, ♦A advised",
                  {Deal(held), OfferChanged{true, true, {true, false, false, true}, 4},
                   OfferChanged{false, false, {}, 0}},
                  {"hand 1 ♣K ♦A ♥5 ♠2", "hand 2 back back",
                   "offer with pass playable 2 4 advised 2", "offer closed"}},
             Case{"the others' cards revealed as they are held",
                  {Deal(held), GameEnded{1, 2, false, HumanHolds(held), {}, {}}},
                  {"hand 1 ♣K ♦A ♥5 ♠2", "hand 2 back back", "hand 2 ♠3 ♣Q"}},
         }) {
        SCOPED_TRACE(c.what);
        Presenter presenter;
        std::vector<TableEvent> none;
        // Sorting is switched on before any facts arrive. The played and drawn cases then check
        // that held positions in the facts come out as shown positions, such as held 2 as shown
        // 1.3.
        presenter.SetSortedHand(true, none);
        EXPECT_TRUE(none.empty());  // no hand yet: nothing to paint again
        EXPECT_EQ(RowEvents(presenter.Present(c.facts)), c.shown);

        // Switched off again, it shows exactly what it showed before it was on.
        Presenter wasSorted;
        // The presenter is switched on and then off before any facts, then compared event for
        // event with one never switched.
        wasSorted.SetSortedHand(true, none);
        wasSorted.SetSortedHand(false, none);
        Presenter asHeld;
        std::vector<std::string> before;
        for (const TableEvent& event : asHeld.Present(c.facts)) {
            before.push_back(Describe(event));
        }
        std::vector<std::string> after;
        for (const TableEvent& event : wasSorted.Present(c.facts)) {
            after.push_back(Describe(event));
        }
        EXPECT_EQ(after, before);
    }
}

TEST(SortedHandTest, SwitchedDuringAnOfferTheRowAndTheOfferAreShownAgain) {
    // Held ♠2 ♥5 ♣K ♦A; ♠2 and ♦A may be played, ♦A advised.
    Presenter presenter;
    // The offer's flags are in held order: ♠2 at 1 and ♦A at 4 are playable, and 4 is the advised
    // one.
    presenter.Present({Deal({kSpades2, kHearts5, kClubsK, kDiamondsA}),
                       OfferChanged{true, false, {true, false, false, true}, 4}});
    EXPECT_EQ(presenter.HandPosition(1), 1);  // as held, a position is the hand's

    std::vector<TableEvent> shown;
    // Turning sorting on in the middle of an offer paints the row again and repeats the offer.
    // Held 1 and 4 become shown 4 and 2, so the offer reads "playable 2 4 advised 2".
    presenter.SetSortedHand(true, shown);
    EXPECT_EQ(RowEvents(shown),
              (std::vector<std::string>{"hand 1 ♣K ♦A ♥5 ♠2", "offer playable 2 4 advised 2"}));
    struct Case {
        int shown;
        int held;
    };
    // Unlike HandOrder, the presenter maps a position one past the hand (5) to itself instead of
    // to 0.
    for (const Case& c : {Case{1, 3}, Case{2, 4}, Case{3, 2}, Case{4, 1}, Case{5, 5}}) {
        EXPECT_EQ(presenter.HandPosition(c.shown), c.held) << c.shown;
        EXPECT_EQ(presenter.ShownPosition(c.held), c.shown) << c.held;
    }

    shown.clear();
    presenter.SetSortedHand(true, shown);
    EXPECT_TRUE(shown.empty());  // no change, nothing to show
    // Switching off repaints in held order and restores the offer's held positions 1 and 4, with 4
    // advised.
    presenter.SetSortedHand(false, shown);
    EXPECT_EQ(RowEvents(shown),
              (std::vector<std::string>{"hand 1 ♠2 ♥5 ♣K ♦A", "offer playable 1 4 advised 4"}));
    EXPECT_EQ(presenter.HandPosition(2), 2);
}

}  // namespace
}  // namespace nuboteru::test
