// The table's words: what each message the middle box tells says on the
// table and in the play log, exactly as the player has always read it.
#include "ui/table/table_words.h"

#include <gtest/gtest.h>

namespace nuboteru::words {
namespace {

// Cards are numbered thirteen to a suit, as these cases show: 21 is 21 - 13 = 8 of the second
// suit, and 37 is 37 - 26 = 11, the J, of the third. kJoker stands outside that numbering and has
// a name of its own.
TEST(TableWordsTest, CardNameIsSuitThenNoThenNumber) {
    struct Case {
        Card card;
        const char* name;
    };
    for (const Case& c :
         {Case{1, "ｸﾗﾌﾞのA"}, Case{10, "ｸﾗﾌﾞの10"}, Case{21, "ﾀﾞｲﾔの8"}, Case{37, "ﾊｰﾄのJ"},
          Case{51, "ｽﾍﾟｰﾄﾞのQ"}, Case{52, "ｽﾍﾟｰﾄﾞのK"}, Case{kJoker, "ジョーカー"}}) {
        // Streaming the card's number after the check names the failing case in the output.
        EXPECT_EQ(CardName(c.card).toStdString(), c.name) << c.card;
    }
}

TEST(TableWordsTest, EachRefusalHasItsWords) {
    // The engine tells why; these are the words the human's row shows.
    struct Case {
        Refusal why;
        int handCount;
        const char* words;
    };
    // Each refusal is worded by three routes: RefusalWords directly, the log's Refused line, and
    // the human's row message. All three must give the same words.
    for (const Case& c : {
             // The hand count shows in the words only for the two small-hand refusals, where 2 and
             // 1 are written in. The 5 and the 4 given to the other two refusals do not appear in
             // their words.
             Case{Refusal::kDoesNotFollow, 5, "マークも数字も違います"},
             Case{Refusal::kEightInSmallHand, 2, "手札2枚では8は出せません"},
             Case{Refusal::kJokerInSmallHand, 1, "手札1枚ではジョーカーは出せません"},
             Case{Refusal::kJokerWithoutPoints, 4, "点が0以下のジョーカーは出せません"},
         }) {
        EXPECT_EQ(RefusalWords(c.why, c.handCount).toStdString(), c.words);
        EXPECT_EQ(LineWords(line::Refused{c.why, c.handCount}).toStdString(), c.words);
        // A row message for the human with kRefused and a reason reads exactly as the refusal's
        // own words.
        EXPECT_EQ(RowMessage(Message{kHuman, RowNote::kRefused, c.handCount, c.why}).toStdString(),
                  c.words);
    }
}

// Each case's words are built once in the array, so on a failure the case's `what` is streamed
// rather than its text.
TEST(TableWordsTest, TheTablesMessagesHaveTheirWords) {
    struct Case {
        const char* what;
        QString words;
        const char* expected;
    };
    // A message, banner or outcome with no note, and Calling::kNone, give empty text. Each number
    // in a case (3 draws, chain 5, 4 times, -117 points, 32 left) is written as given, sign
    // included. RowNameWords takes a turn direction: 0 adds no arrow, 1 adds a down arrow and -1
    // an up arrow, and a "%1%" in the name stays as typed.
    const Case cases[] = {
        {"hidden message", RowMessage(Message{2}), ""},
        {"draws", RowMessage(Message{2, RowNote::kDraws, 3}), "3枚引く！"},
        {"passes", RowMessage(Message{2, RowNote::kPassAndDraw}), "パス。１枚引きます"},
        {"a joker's victim", RowMessage(Message{3, RowNote::kMadeToDraw}), "１枚引かされる！"},
        {"chain", RowMessage(Message{4, RowNote::kChain, 5}), "ﾁｪｰﾝ5"},
        {"doubled", RowMessage(Message{1, RowNote::kDoubled, 4}), "4倍！"},
        {"no call", CallWords(Calling::kNone), ""},
        {"one card", CallWords(Calling::kOneCard), "ドミロ！"},
        {"stop", CallWords(Calling::kStop), "ストップ！"},
        {"points", GamePoints(-117), "-117点"},
        {"no banner", BannerWords(Banner{}), ""},
        {"changed to", BannerWords(Banner{BannerNote::kChangedTo, 51}), "ｽﾍﾟｰﾄﾞのQに変えます"},
        {"not changed", BannerWords(Banner{BannerNote::kNotChanged}), "変えません"},
        {"resumed", BannerWords(Banner{BannerNote::kResumed}), "前回の続き"},
        {"stock", StockLeft(32), "残り32枚"},
        {"no outcome", OutcomeWords(Outcome{}), ""},
        {"went out", OutcomeWords(Outcome{OutcomeNote::kWentOut, "Com1"}), "Com1の上がり"},
        {"stock ran out", OutcomeWords(Outcome{OutcomeNote::kStockRanOut}), "山札がなくなりました"},
        {"champion", OutcomeWords(Outcome{OutcomeNote::kChampion, "Com2"}), "Com2の優勝です"},
        {"row's name", RowNameWords("Com1", 0), "Com1"},
        {"turn down", RowNameWords("Com1", 1), "↓Com1"},
        {"turn up", RowNameWords("Com1", -1), "↑Com1"},
        {"a name with a percent", RowNameWords("%1%", 1), "↓%1%"},
        {"suit", SuitName(2), "ﾊｰﾄ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.words.toStdString(), c.expected) << c.what;
    }
}

// Every kind of LogLine is worded through the one LineWords call. Directions 1 and -1 read as
// downward and upward, as they do in the row names.
TEST(TableWordsTest, EachLogLineHasItsWords) {
    const std::array<std::string, 4> names = {"You", "Com1", "Com2", "Com3"};
    struct Case {
        const char* what;
        LogLine line;
        const char* words;
    };
    // For Draws, a second count below the first adds a note that the stock gave only that many (3
    // asked, 2 got). A non-empty card list adds those cards in brackets after it, and an empty
    // list adds nothing. Card 31 is 31 - 26 = 5 of hearts. A Literal line is passed through
    // unchanged.
    const Case cases[] = {
        {"game starts", line::GameStarts{2, 31, "Com1"}, "第2ｹﾞｰﾑ　場のカードはﾊｰﾄの5、親はCom1"},
        {"the joker in force", line::GameStarts{1, kJoker, "You"},
         "第1ｹﾞｰﾑ　場のカードはジョーカー、親はYou"},
        {"turn down", line::TurnOf{"Com1", 1}, "Com1の番（下回り）"},
        {"turn up", line::TurnOf{"Com1", -1}, "Com1の番（上回り）"},
        {"plays", line::Plays{"Com1", 35}, "Com1：ﾊｰﾄの9"},
        {"plays the joker", line::Plays{"Com1", kJoker}, "Com1：ジョーカー"},
        {"one card call", line::Calls{"Com1", false}, "Com1：ドミロ！"},
        {"stop call", line::Calls{"Com1", true}, "Com1：ストップ！"},
        {"reversed", line::Reversed{-1}, "回る向きが逆になりました（上回り）"},
        {"reversed back", line::Reversed{1}, "回る向きが逆になりました（下回り）"},
        {"chain", line::Chain{5}, "ﾁｪｰﾝ5"},
        {"declares", line::Declares{"Com2", 47, true}, "Com2：ｽﾍﾟｰﾄﾞの8に変えます"},
        {"keeps", line::Declares{"Com2", 47, false}, "Com2：変えません"},
        {"aims", line::AimsJoker{"Com3", "Com1"}, "Com3：Com1に１枚引かせます"},
        {"chain draw", line::Draws{"Com1", DrawReason::kChain, 3, 3, {}},
         "Com1：ﾁｪｰﾝで3枚引きます"},
        {"nothing to play, shown", line::Draws{"You", DrawReason::kNothingToPlay, 1, 1, {29}},
         "You：出せるｶｰﾄﾞがなく1枚引きます（ﾊｰﾄの3）"},
        {"pass", line::Draws{"Com1", DrawReason::kPass, 1, 1, {}}, "Com1：パス。１枚引きます"},
        {"a joker's victim, short, shown", line::Draws{"You", DrawReason::kJokerVictim, 1, 0, {}},
         "You：１枚引かされる！（山札がなく0枚だけ）"},
        {"many shown, short", line::Draws{"You", DrawReason::kChain, 3, 2, {52, kJoker}},
         "You：ﾁｪｰﾝで3枚引きます（山札がなく2枚だけ）（ｽﾍﾟｰﾄﾞのK、ジョーカー）"},
        {"stock ran out", line::StockRanOut{}, "山札がなくなりました"},
        {"went out", line::WentOut{"Com1"}, "Com1の上がり"},
        {"doubled", line::DoubledBy8s{"You", 2}, "You：8で得点2倍"},
        {"scores", line::Scores{names, {26, -117, 76, 15}},
         "得点　You 26点　Com1 -117点　Com2 76点　Com3 15点"},
        {"champion", line::Champion{"Com2"}, "Com2の優勝です"},
        {"stopped", line::Stopped{}, "ｹﾞｰﾑを中断しました"},
        {"restored playing", line::Restored{3, true},
         "前回終了したときのｹﾞｰﾑを続けます（第3ｹﾞｰﾑの途中から）"},
        {"restored between", line::Restored{3, false},
         "前回終了したときのｹﾞｰﾑを続けます（第3ｹﾞｰﾑの前から）"},
        {"an older kept line", line::Literal{"Com1：ﾊｰﾄの9"}, "Com1：ﾊｰﾄの9"},
    };
    // The case's `what` is streamed so a failure names which log line differs.
    for (const Case& c : cases) {
        EXPECT_EQ(LineWords(c.line).toStdString(), c.words) << c.what;
    }
}

TEST(TableWordsTest, APercentSignInANameStaysAsItIs) {
    // A name is the player's own text: a "%1" or "%n" in it is never a place
    // for another of the line's values.
    struct Case {
        const char* what;
        QString words;
        const char* expected;
    };
    // Each name is one of "%1", "%2" or "%n", sometimes next to another such name in the same line
    // ("%2" aiming at "%1"). Every expected line keeps them exactly as typed, each followed by its
    // own values.
    const Case cases[] = {
        {"a card played", LineWords(line::Plays{"%2", 35}), "%2：ﾊｰﾄの9"},
        {"a joker aimed", LineWords(line::AimsJoker{"%2", "%1"}), "%2：%1に１枚引かせます"},
        {"a short draw, shown", LineWords(line::Draws{"%1%n", DrawReason::kChain, 3, 2, {52}}),
         "%1%n：ﾁｪｰﾝで3枚引きます（山札がなく2枚だけ）（ｽﾍﾟｰﾄﾞのK）"},
        {"scores", LineWords(line::Scores{{"%2", "%1", "%n", "C"}, {1, 2, 3, 4}}),
         "得点　%2 1点　%1 2点　%n 3点　C 4点"},
        {"game starts", LineWords(line::GameStarts{1, 31, "%1"}),
         "第1ｹﾞｰﾑ　場のカードはﾊｰﾄの5、親は%1"},
        {"went out", OutcomeWords(Outcome{OutcomeNote::kWentOut, "%1"}), "%1の上がり"},
        {"whose turn", TurnOf(QStringLiteral("%2"), 1), "%2の番（下回り）"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.words.toStdString(), c.expected) << c.what;
    }
}

// Places go by total, lowest first, and players who tie share a place while the next place skips
// past them. So totals 30, 12, 30, 51 rank 2, 1, 2, 4, and the tied pair keep the order of `names`
// (You before Com2). When all are equal, everyone is first.
TEST(TableWordsTest, StandingsGiveEachTotalAndPlace) {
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
        // StandingsOf builds a log line, and LineWords words it like any other line.
        EXPECT_EQ(LineWords(StandingsOf(names, c.totals)).toStdString(), c.line) << c.what;
    }
}

}  // namespace
}  // namespace nuboteru::words
