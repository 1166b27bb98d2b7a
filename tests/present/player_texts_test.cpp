/*
 * Checks the words the player sees for a card and for each reason the engine gives for refusing a
 * play.
 */
#include "present/player_texts.h"

#include <gtest/gtest.h>

namespace nuboteru::texts {
namespace {

TEST(PlayerTextsTest, CardNameIsSuitThenNoThenNumber) {
    struct Case {
        Card card;
        const char* name;
    };
    // The cases fit blocks of 13 per suit: 21 is 13 + 8, the diamonds' 8, and 37 is 26 + 11, the
    // hearts' J.
    for (const Case& c : {Case{1, "ｸﾗﾌﾞのA"}, Case{10, "ｸﾗﾌﾞの10"}, Case{21, "ﾀﾞｲﾔの8"},
                          Case{37, "ﾊｰﾄのJ"}, Case{51, "ｽﾍﾟｰﾄﾞのQ"}, Case{52, "ｽﾍﾟｰﾄﾞのK"}}) {
        EXPECT_EQ(CardName(c.card), c.name) << c.card;
    }
}

TEST(PlayerTextsTest, EachRefusalHasItsWords) {
    // The engine tells why; these are the words the human's row shows.
    struct Case {
        Refusal why;
        int handCount;
        const char* words;
    };
    for (const Case& c : {
             Case{Refusal::kDoesNotFollow, 5, "マークも数字も違います"},
             Case{Refusal::kEightInSmallHand, 2, "手札2枚では8は出せません"},
             Case{Refusal::kJokerInSmallHand, 1, "手札1枚ではジョーカーは出せません"},
             Case{Refusal::kJokerWithoutPoints, 4, "点が0以下のジョーカーは出せません"},
         }) {
        // The hand count goes into the words, as in the 2 and 1 of the small-hand refusals.
        EXPECT_EQ(RefusalWords(c.why, c.handCount), c.words);
    }
}

}  // namespace
}  // namespace nuboteru::texts
