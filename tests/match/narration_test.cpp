// The play log's lines: what each play tells, never a card the human could
// not see, and never ahead of what the table has shown. The lines are read
// here in the words the window gives them.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "engine/engine_fixture.h"
#include "ui/table/table_words.h"

namespace nuboteru::test {
namespace {

// Hands laid out for a case, with a chain standing and the stock's count.
Position Lay(std::vector<std::pair<Player, std::vector<Card>>> hands, int chain = 0,
             std::optional<int> stockLeft = std::nullopt) {
    // Players not in the list keep what a default Position gives them. A stockLeft of nullopt
    // leaves the stock's count unset rather than zero.
    Position position;
    for (auto& [p, cards] : hands) {
        position.hands[p] = std::move(cards);
    }
    position.chain = chain;
    position.stockLeft = stockLeft;
    return position;
}

// Adds to the engine fixture a way to turn what the table showed into plain strings that the tests
// can compare in order.
class NarrationTest : public EngineTest {
  protected:
    // What the table shows, the lines told among it in their words.
    std::vector<std::string> Shown() {
        // TakeShown drains the events, so each call sees only what came after the previous call. A
        // test can call Shown just to discard earlier output.
        std::vector<std::string> shown;
        for (const TableEvent& event : TakeShown()) {
            // Spoken events become "log " or "say ", chosen by whether the line is kept in the
            // log, followed by the window's words. Every other event uses its Describe text, such
            // as "fly ..." or "hand ...".
            const auto* said = std::get_if<Said>(&event);
            shown.push_back(said == nullptr ? Describe(event)
                                            : (said->logged ? "log " : "say ") +
                                                  words::LineWords(said->line).toStdString());
        }
        return shown;
    }
};

TEST_F(NarrationTest, EachPlayIsToldAfterTheTableShowsIt) {
    struct Case {
        const char* what;
        Position position;
        Player toMove;
        std::vector<std::string> expected;  // in this order, others between
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        {"a card, then whose turn it is",
         Lay({{2, {C(kHearts, 9), C(kClubs, 4), C(kClubs, 6)}}}),
         2,
         {"fly 2.1 to field showing ♥9", "log Com1：ﾊｰﾄの9", "say Com2の番（下回り）"},
         {}},
        {"a chain card with the chain's length",
         Lay({{2, {C(kHearts, 2), C(kClubs, 4), C(kClubs, 6)}}}),
         2,
         {"log Com1：ﾊｰﾄの2", "log ﾁｪｰﾝ2"},
         {}},
        {"a J turns the order round",
         Lay({{2, {C(kHearts, 11), C(kClubs, 4), C(kClubs, 6)}}}),
         2,
         {"log Com1：ﾊｰﾄのJ", "log 回る向きが逆になりました（上回り）", "say Youの番（上回り）"},
         {}},
        {"the one-card call",
         Lay({{2, {C(kHearts, 9), C(kClubs, 4)}}}),
         2,
         {"call 2 one card", "log Com1：ﾊｰﾄの9", "log Com1：ドミロ！"},
         {}},
        {"a computer's draw tells only how many",
         Lay({{3, {C(kClubs, 9), C(kClubs, 4)}}}, 3),
         3,
         {"fly stock to 3.4 showing back", "hand 3 back back back back back",
          "log Com2：ﾁｪｰﾝで3枚引きます"},
         {}},
        {"the last card, who went out, the 8s that double a hand, the scores",
         Lay({{1, {C(kSpades, 8), C(kClubs, 4)}}, {2, {C(kHearts, 9)}}}),
         2,
         {"log Com1：ﾊｰﾄの9", "log Com1：ストップ！", "log Com1の上がり", "log You：8で得点2倍",
          "log 得点"},
         {}},
        {"the human's own draw names its cards",
         Lay({{1, {C(kClubs, 9)}}}, 3, 2),
         1,
         {"log You：ﾁｪｰﾝで3枚引きます（山札がなく2枚だけ）（ｽﾍﾟｰﾄﾞのK、ジョーカー）",
          "log 山札がなくなりました", "log 得点"},
         {}},
        {"a joker: its target, the draw, the declaration",
         Lay({{1, {C(kDiamonds, 4), C(kDiamonds, 6)}},
              {2, {kJoker, C(kClubs, 4), C(kClubs, 5), C(kHearts, 9)}}}),
         2,
         {"log Com1：ジョーカー", "log Com1：Youに１枚引かせます", "pause 1000", "hand 1 ♦4 ♦6",
          "log You：１枚引かされる！（", "declared ♣9", "log Com1：ｸﾗﾌﾞの9に変えます"},
         {}},
    };
    // Every case starts from the same setup: the given player to move, ♥5 on the field and the
    // laid-out hands. Then the engine takes a single step.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith(c.toMove);
        SetField(C(kHearts, 5));
        LayOut(c.position);
        engine().TurnStep();
        const std::vector<std::string> shown = Shown();
        // A line may end where the expectation leaves off (the cards drawn).
        std::string all;
        // The whole output, one line per shown item, is added to any failure message so a missing
        // line can be seen in context.
        for (const std::string& line : shown) {
            all += "\n  " + line;
        }
        // Expected lines must appear as a subsequence, with other lines allowed between them. `at`
        // only moves forward, so each prefix is searched only after the previous match. In the
        // first case, "log Com1：ﾊｰﾄの9" counts only if it comes after the "fly" line.
        for (std::size_t i = 0, at = 0; i < c.expected.size(); ++i) {
            while (at < shown.size() && !shown[at].starts_with(c.expected[i])) {
                ++at;
            }
            ASSERT_LT(at, shown.size()) << "missing (in order): " << c.expected[i] << all;
            // Stepping past the match keeps one shown line from satisfying two expectations in a
            // row.
            ++at;
        }
        for (const std::string& line : c.absent) {
            EXPECT_FALSE(Has(shown, line)) << line;
        }
    }
}

TEST_F(NarrationTest, AComputersDrawNeverNamesItsCards) {
    // Over a whole match played by the computer for everyone, no line names
    // a card a computer drew.
    Reset(SpreadValues(20000));
    // With autoplay the computer plays every seat, so the loop needs no input until the game
    // stops.
    engine().SetAutoplay(true);
    engine().StartMatch();
    int draws = 0;
    while (engine().GameRunning()) {
        engine().TurnStep();
        for (const std::string& line : Shown()) {
            // A draw line is any log line from a computer that contains 引. All other lines are
            // skipped.
            if (!line.starts_with("log Com") || line.find("引") == std::string::npos) {
                continue;
            }
            ++draws;
            // It may say that the stock gave fewer, never which cards.
            std::string said = line;
            // Erases from the note's start through the first closing bracket after it. For
            // "（山札がなく2枚だけ）" the whole bracket goes, so any bracket still left would hold card
            // names.
            if (const auto note = said.find("（山札がなく"); note != std::string::npos) {
                said.erase(note, said.find("）", note) + std::string("）").size() - note);
            }
            EXPECT_EQ(said.find("（"), std::string::npos) << line;
        }
    }
    // Without at least one draw, the checks above would pass without checking anything.
    EXPECT_GT(draws, 0);
}

TEST_F(NarrationTest, TheMatchEndsWithItsWinnerInWords) {
    Reset(SpreadValues(20000));
    engine().SetAutoplay(true);
    engine().StartMatch();
    std::vector<std::string> all;
    // StartMatch already began the first game. Each later game needs Continue and then NextGame
    // before its turns can run.
    for (int game = 1; game <= kGamesPerMatch; ++game) {
        if (game > 1) {
            engine().Continue();
            engine().NextGame();
        }
        while (engine().GameRunning()) {
            engine().TurnStep();
        }
        // Shown is drained once per game, after that game ends, so `all` gathers the whole match's
        // lines in order.
        for (const std::string& line : Shown()) {
            all.push_back(line);
        }
    }
    // MatchWinner counts players from 1, hence the -1 into the name list.
    const std::string winner = presenter_.playerNames()[engine().MatchWinner() - 1];
    ASSERT_GE(all.size(), 2U);
    // The winner line must be second to last, with the standings line last.
    EXPECT_EQ(all[all.size() - 2], "log " + winner + "の優勝です");
    // Then every player's total and place, the winner first.
    const std::string& standings = all.back();
    EXPECT_TRUE(standings.starts_with("log 順位　1位 " + winner + " ")) << standings;
    for (Player p = 1; p <= kPlayers; ++p) {
        // Each player's total is read from the cells starting at kTotalCell, one cell per seat in
        // seat order.
        const std::string total = engine().cells()[kTotalCell + p - 1];
        EXPECT_NE(standings.find(presenter_.playerNames()[p - 1] + " " + total + "点"),
                  std::string::npos)
            << standings;
    }
    // A game's end is no one's turn.
    const auto scores = std::find_if(
        all.rbegin(), all.rend(), [](const std::string& l) { return l.starts_with("log 得点"); });
    // No "say" line may follow the last scores line, so nothing after a game's end announces a
    // turn.
    ASSERT_NE(scores, all.rend());
    EXPECT_FALSE(std::any_of(all.rbegin(), scores,
                             [](const std::string& l) { return l.starts_with("say "); }));
}

TEST_F(NarrationTest, AStopIsToldAndARefusalIsSaidNotLogged) {
    StartWith(1);
    SetField(C(kClubs, 13));
    SetHand(1, {C(kHearts, 3), C(kClubs, 4)});
    engine().TurnStep();
    // Discards the opening turn's output, so the checks below see only what the refused play and
    // the stop produced.
    Shown();
    // ♥3 matches neither the suit nor the number of ♣K, so the engine refuses it and says why
    // without logging it.
    engine().PlayPosition(1);
    EXPECT_TRUE(Has(Shown(), "say マークも数字も違います"));
    engine().Stop();
    EXPECT_TRUE(Has(Shown(), "log ｹﾞｰﾑを中断しました"));
}

}  // namespace
}  // namespace nuboteru::test
