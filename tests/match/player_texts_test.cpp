/*
 * Tests the fixed texts a match shows: a card's name from its number, the words for each refused
 * play, and the standings line built from four totals. Each test checks a table of inputs against
 * the exact expected string.
 */
#include "match/player_texts.h"

#include <gtest/gtest.h>

namespace nuboteru::texts {
namespace {

TEST(PlayerTextsTest, CardNameIsSuitThenNoThenNumber) {
    struct Case {
        Card card;
        const char* name;
    };
    // Cards run 1 to 13 per suit in the order clubs, diamonds, hearts, spades. So 21 is 21 − 13 =
    // 8 of diamonds, and 37 is 37 − 26 = 11, the J of hearts.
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
        // The hand count goes into the words where the refused rule depends on it, as with the 8
        // and the joker.
        EXPECT_EQ(RefusalWords(c.why, c.handCount), c.words);
    }
}

TEST(PlayerTextsTest, StandingsGiveEachTotalAndPlace) {
    const std::array<std::string, 4> names = {"You", "Com1", "Com2", "Com3"};
    struct Case {
        const char* what;
        std::array<std::string, 4> totals;
        const char* line;
    };
    for (const Case& c : {
             Case{"all apart",
                  {"30", "-5", "51", "12"},
                  "順位　1位 Com1 -5点　2位 Com3 12点　3位 You 30点　4位 Com2 51点"},
             Case{"two share a place, the next after both",
                  {"30", "12", "30", "51"},
                  "順位　1位 Com1 12点　2位 You 30点　2位 Com2 30点　4位 Com3 51点"},
             Case{"all equal",
                  {"0", "0", "0", "0"},
                  "順位　1位 You 0点　1位 Com1 0点　1位 Com2 0点　1位 Com3 0点"},
         }) {
        // The lowest total takes first place. Tied players share a place and keep seat order, and
        // the next place skips past them, so two at 2位 are followed by 4位.
        EXPECT_EQ(log::Standings(names, c.totals), c.line) << c.what;
    }
}

}  // namespace
}  // namespace nuboteru::texts
