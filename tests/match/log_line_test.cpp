// The play log's lines as a kept game holds them: every kind comes back as
// it went, whatever its names hold, and a text that is no line is refused.
#include "match/log_line.h"

#include <gtest/gtest.h>

namespace nuboteru {
namespace {

using Words = std::vector<std::string>;

// Each line kind is turned into words and parsed back, and must come back equal. Names include
// non-ASCII text, a space and an empty string.
TEST(LogLineTest, EveryKindComesBackAsItWent) {
    // These four names feed the Scores and StandingsOf cases, one per player in seat order.
    const std::array<std::string, 4> names = {"You", "Com1", "太郎", "Com3"};
    struct Case {
        const char* what;
        LogLine line;
        Words words;  // the kept form, where a case pins it
    };
    // In the expected words the standings come back ranked by value as given, 1.5, then 12, then
    // the two 30s sharing place 3. In draws, the word before the card list counts the cards: 2 for
    // two cards, 0 for none.
    const Case cases[] = {
        {"game starts", line::GameStarts{2, 31, "Com1"}, {"game-starts", "2", "31", "Com1"}},
        {"turn", line::TurnOf{"Com1", -1}, {"turn", "Com1", "-1"}},
        {"plays", line::Plays{"太郎", kJoker}, {"plays", "太郎", "53"}},
        {"calls", line::Calls{"Com1", true}, {"calls", "Com1", "1"}},
        {"reversed", line::Reversed{1}, {"reversed", "1"}},
        {"chain", line::Chain{5}, {"chain", "5"}},
        {"declares", line::Declares{"Com2", 47, false}, {"declares", "Com2", "47", "0"}},
        {"aims", line::AimsJoker{"Com3", "You"}, {"aims-joker", "Com3", "You"}},
        {"draws, shown",
         line::Draws{"You", DrawReason::kNothingToPlay, 3, 2, {29, kJoker}},
         {"draws", "You", "nothing-to-play", "3", "2", "2", "29", "53"}},
        {"draws, none shown",
         line::Draws{"Com1", DrawReason::kJokerVictim, 1, 1, {}},
         {"draws", "Com1", "joker", "1", "1", "0"}},
        {"stock ran out", line::StockRanOut{}, {"stock-ran-out"}},
        {"went out", line::WentOut{"Com1"}, {}},
        {"doubled", line::DoubledBy8s{"You", 4}, {"doubled-by-8s", "You", "4"}},
        {"scores",
         line::Scores{names, {26, -117, 76, 15}},
         {"scores", "You", "26", "Com1", "-117", "太郎", "76", "Com3", "15"}},
        {"champion", line::Champion{"Com2"}, {}},
        {"standings",
         StandingsOf(names, {"30", "12", "30", "1.5"}),
         {"standings", "1", "Com3", "1.5", "2", "Com1", "12", "3", "You", "30", "3", "太郎", "30"}},
        {"stopped", line::Stopped{}, {"stopped"}},
        {"restored", line::Restored{3, true}, {"restored", "3", "1"}},
        {"refused",
         line::Refused{Refusal::kEightInSmallHand, 2},
         {"refused", "eight-in-small-hand", "2"}},
        {"literal", line::Literal{"Com1：ﾊｰﾄの9"}, {"literal", "Com1：ﾊｰﾄの9"}},
        // Names are the player's: anything may stand in them.
        {"a space", line::WentOut{"a b"}, {"went-out", "a b"}},
        {"an empty name", line::Champion{""}, {"champion", ""}},
    };
    for (const Case& c : cases) {
        const Words words = LogLineWords(c.line);
        // Cases with no words given, such as went out and champion, check the round trip alone.
        if (!c.words.empty()) {
            EXPECT_EQ(words, c.words) << c.what;
        }
        // Wrapping in an optional lets a refusal, which parses to nullopt, show up as a mismatch.
        EXPECT_EQ(LogLineFromWords(words), std::optional<LogLine>(c.line)) << c.what;
    }
}

// Each case must parse to nullopt: wrong arity, an unknown kind, or values out of range.
TEST(LogLineTest, WordsThatAreNoLineAreRefused) {
    const struct {
        const char* what;
        Words words;
    } cases[] = {
        {"nothing", {}},
        {"a kind no version knows", {"sings", "Com1"}},
        {"a value missing", {"plays", "Com1"}},
        {"a value more", {"plays", "Com1", "35", "7"}},
        {"no card", {"plays", "Com1", "54"}},
        {"no card either", {"plays", "Com1", "0"}},
        {"no number", {"plays", "Com1", "3x"}},
        {"no way the order runs", {"turn", "Com1", "2"}},
        {"no flag", {"calls", "Com1", "2"}},
        {"no reason to draw", {"draws", "You", "dreams", "1", "1", "0"}},
        {"fewer cards than counted", {"draws", "You", "pass", "1", "1", "2", "29"}},
        {"no place", {"standings", "5", "a", "1", "1", "b", "1", "1", "c", "1", "1", "d", "1"}},
        {"words, as version 2 kept them", {"Com1：ﾊｰﾄの9"}},
    };
    for (const auto& c : cases) {
        // Per the cases, only 1 to 53 are cards, the order's direction accepts -1 but not 2, a
        // flag is 0 or 1, and the card count must match the cards listed.
        EXPECT_EQ(LogLineFromWords(c.words), std::nullopt) << c.what;
    }
}

TEST(LogLineTest, DescribedInPlainEnglish) {
    // These expected strings give card 35 as ♥9, 52 as ♠K and the joker as JK, each following the
    // player's name.
    EXPECT_EQ(Describe(line::Plays{"Com1", 35}), "plays Com1 ♥9");
    EXPECT_EQ(Describe(line::Draws{"You", DrawReason::kChain, 3, 2, {52, kJoker}}),
              "draws You chain 3 2 2 ♠K JK");
}

}  // namespace
}  // namespace nuboteru
