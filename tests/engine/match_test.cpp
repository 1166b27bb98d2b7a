// Scoring a game, the score table and the progress of a five-game match.
#include <gtest/gtest.h>

#include "engine/engine_fixture.h"

namespace nuboteru::test {
namespace {

// Adds helpers to play games out, to end a game on chosen hands and to read score cells; cells run
// four per game in player order, with the totals at 20 to 23.
class MatchRulesTest : public EngineTest {
  protected:
    // Plays the running game to its end with the computer's rules for all.
    void PlayOut() {
        // Autoplay lets the engine choose every player's moves; the 10000-step cap keeps a game
        // that never ends from looping forever.
        engine().SetAutoplay(true);
        for (int step = 0; step < 10000 && engine().GameRunning(); ++step) {
            engine().TurnStep();
        }
        ASSERT_FALSE(engine().GameRunning());
    }
    // Player p plays the last card while the others hold these hands.
    void EndWithEmptyHand(Player p, const std::vector<std::vector<Card>>& hands) {
        // The 5 of hearts on the field lets the 9 of hearts given below be played.
        SetField(C(kHearts, 5));
        for (Player q = 1; q <= kPlayers; ++q) {
            SetHand(q, hands[q - 1]);
        }
        // Overwrites p's entry from hands with the single playable card, so one autoplay step
        // empties p's hand and ends the game; hands needs one entry per player.
        SetHand(p, {C(kHearts, 9)});
        SetToMove(p);
        engine().SetAutoplay(true);
        engine().TurnStep();
        ASSERT_FALSE(engine().GameRunning());
    }
    std::array<std::string, 4> Row(int game) const {
        const auto& cells = engine_->cells();
        return {cells[CellIndex(game, 1)], cells[CellIndex(game, 2)], cells[CellIndex(game, 3)],
                cells[CellIndex(game, 4)]};
    }
    static std::array<std::string, kGameCells> ZeroCells() {
        std::array<std::string, kGameCells> cells;
        cells.fill("0");
        return cells;
    }
    // A record with the default names, resumed after game lastGame, with lowest as the player to
    // lead next.
    static RecordToResume Record(std::array<std::string, kGameCells> cells, int lastGame,
                                 Player lowest) {
        RecordToResume record;
        record.names = kDefaultNames;
        record.cells = std::move(cells);
        record.lastGame = lastGame;
        record.lowestPlayer = lowest;
        return record;
    }
    std::array<std::string, 4> Totals() const {
        const auto& cells = engine_->cells();
        return {cells[20], cells[21], cells[22], cells[23]};
    }
};

const std::vector<Card> kAceKingFive = {C(kClubs, 1), C(kSpades, 13), C(kDiamonds, 5)};  // 26
// The 3 of clubs and two eights make 19, and each eight doubles the hand: 19 × 2 × 2 = 76.
const std::vector<Card> kTwoEights = {C(kClubs, 8), C(kDiamonds, 8), C(kClubs, 3)};      // 76
const std::vector<Card> kJokerOnly = {kJoker};                                           // 15

TEST_F(MatchRulesTest, HandsAreScoredWithEightsDoublingAndTheWinnerRule) {
    for (WinnerScore rule : {WinnerScore::kMinusOthersTotal, WinnerScore::kZero}) {
        SCOPED_TRACE(static_cast<int>(rule));
        // Each winner rule is played on a fresh game.
        StartWith(2);
        Settings settings;
        settings.winnerScore = rule;
        engine().ApplySettings(settings);
        // Player 2 empties the hand while players 1, 3 and 4 keep hands worth 26, 76 and 15.
        EndWithEmptyHand(2, {kAceKingFive, {}, kTwoEights, kJokerOnly});
        const auto events = Events();
        // Under the minus rule the winner scores -(26 + 76 + 15) = -117; under the zero rule 0.
        EXPECT_EQ(Row(1),
                  (std::array<std::string, 4>{
                      "26", rule == WinnerScore::kMinusOthersTotal ? "-117" : "0", "76", "15"}));
        EXPECT_TRUE(InOrder(
            events, {"hand 2", "hand 3 ♣8 ♦8 ♣3", "hand 4 JK", "score 1 26", "score 2 " + Row(1)[1],
                     "score 3 76", "message 3 doubled 4", "score 4 15", "cell 0 26", "cell 2 76",
                     "cell 3 15", "cell 20 26", "marker 2", "name 2 Com1 turn down", "game 1 black",
                     "game 2 red", "enable continue", "enable score frame", "enable save record"}));
        EXPECT_TRUE(Has(events, "call 2 stop"));
        EXPECT_FALSE(Has(events, "call 1 hidden"));  // stock left: the calls stay
        // The winner leads the next game, and the game number has moved on to 2.
        EXPECT_EQ(engine().curPlayer(), 2);
        EXPECT_EQ(engine().gameNo(), 2);
    }
}

TEST_F(MatchRulesTest, OtherCardPointsCountAsSet) {
    StartWith(2);
    Settings settings;
    settings.acePoints = 15;
    settings.facePoints = {11, 12, 13};
    settings.jokerPoints = 3;
    engine().ApplySettings(settings);
    // Player 1 has 15 + 11 = 26, player 3 has 12 + 13 = 25, player 4 has (3 + 4 × 8) × 16 = 560
    // from four doublings, and the winner gets -(26 + 25 + 560) = -611.
    EndWithEmptyHand(2, {{C(kClubs, 1), C(kClubs, 11)},
                         {},
                         {C(kClubs, 12), C(kClubs, 13)},
                         {kJoker, C(kSpades, 8), C(kHearts, 8), C(kDiamonds, 8), C(kClubs, 8)}});
    EXPECT_EQ(Row(1), (std::array<std::string, 4>{"26", "-611", "25", "560"}));
}

TEST_F(MatchRulesTest, AnExhaustedStockScoresEveryoneAndTheFirstLowestLeads) {
    StartWith(4);
    SetField(C(kHearts, 9));
    // With no stock left the single step ends the game and scores every hand as it stands.
    SetStockLeft(0);
    SetHand(1, {C(kClubs, 5), C(kClubs, 7)});
    SetHand(2, {C(kClubs, 13), C(kDiamonds, 12), C(kHearts, 11)});
    SetHand(3, {C(kDiamonds, 5), C(kDiamonds, 7)});
    SetHand(4, {C(kSpades, 13), C(kSpades, 12), C(kSpades, 11), C(kSpades, 4), C(kSpades, 5),
                C(kSpades, 6)});
    engine().TurnStep();
    EXPECT_EQ(Row(1), (std::array<std::string, 4>{"12", "30", "12", "45"}));
    // Players 1 and 3 tie on the lowest score, 12; the first of them, player 1, leads next.
    EXPECT_EQ(engine().curPlayer(), 1);
    const auto events = Events();
    EXPECT_TRUE(
        InOrder(events, {"call 1 hidden", "call 2 hidden", "call 3 hidden", "call 4 hidden"}));
}

TEST_F(MatchRulesTest, TotalsReadCellsByTheirNumericValueAndRoundHalvesToEven) {
    // Player 1's two 1.5 cells each round half to even, to 2, totalling 4; player 2's "x" counts 0
    // and "7点" counts 7; player 3 has -3 + 2 from " 2"; player 4's empty cell and "abc" count 0.
    engine().ResumeRecord(Record({"1.5", "x", "-3", "",  "1.5", "7点", " 2", "abc", "0", "0",
                                  "0",   "0", "0",  "0", "0",   "0",   "0",  "0",   "0", "0"},
                                 2, 3));
    EXPECT_EQ(Totals(), (std::array<std::string, 4>{"4", "7", "-1", "0"}));
    EXPECT_EQ(engine().cells()[4], "1.5");  // shown as it came
}

// Cells beyond what a total holds in full count 0, as text that is no number
// does; up to the bound the total is exact to the last digit.
TEST_F(MatchRulesTest, CellsBeyondWhatATotalHoldsCountZero) {
    const std::string huge = "1" + std::string(308, '0');  // near the largest double
    // Player 3's five cells of 999999999999999 sum exactly to 4999999999999995; the first cells of
    // players 1, 2 and 4 count 0, leaving 3, 5 and 2 from their second cells.
    engine().ResumeRecord(Record({huge,
                                  "99999999999999999999",
                                  "999999999999999",
                                  "-1000000000000000",
                                  "3",
                                  "5",
                                  "999999999999999",
                                  "2",
                                  "0",
                                  "0",
                                  "999999999999999",
                                  "0",
                                  "0",
                                  "0",
                                  "999999999999999",
                                  "0",
                                  "0",
                                  "0",
                                  "999999999999999",
                                  "0"},
                                 5, 2));
    EXPECT_EQ(Totals(), (std::array<std::string, 4>{"3", "5", "4999999999999995", "2"}));
    EXPECT_EQ(engine().cells()[1], "99999999999999999999");  // shown as it came
}

TEST_F(MatchRulesTest, AMatchStartsWithATableClearedAndTheHandsDealt) {
    // Starting a match clears the table and the cells, deals, and makes player 1 the dealer of
    // game 1.
    engine().StartMatch();
    const auto events = Events();
    EXPECT_TRUE(InOrder(events, {"sound START",
                                 "panel hidden",
                                 "menu continue/stop",
                                 "disable continue",
                                 "enable stop",
                                 "disable score frame",
                                 "remain hidden",
                                 "heading 1 You",
                                 "score 1 hidden",
                                 "call 1 hidden",
                                 "game 5 black",
                                 "cell 0 0",
                                 "cell 23 0",
                                 "remain 32",
                                 "pile 32",
                                 "field ♦8",
                                 "hand 1 ♣A ♣5 ♣9 ♣K ♦4",
                                 "hand 2 back back back back back",
                                 "hand 4 back back back back back",
                                 "marker 1",
                                 "name 1 You turn down",
                                 "pause 1000",
                                 "game 1 red"}));
    EXPECT_TRUE(engine().GameRunning());
    EXPECT_FALSE(engine().saved());
    EXPECT_EQ(engine().gameNo(), 1);
    EXPECT_EQ(engine().dealer(), 1);

    engine().StartMatch();  // refused while the game runs
    EXPECT_TRUE(Events().empty());
    // NextGame is ignored too while the game runs.
    engine().NextGame();
    EXPECT_TRUE(Events().empty());
}

TEST_F(MatchRulesTest, HandsArePaintedFromTheLeaderOn) {
    Reset(SpreadValues(20000));
    engine().StartMatch();
    PlayOut();
    // After a game ends curPlayer is the next game's leader.
    const Player leader = engine().curPlayer();
    engine().Continue();
    Events();
    engine().NextGame();
    std::vector<std::string> order;
    for (const std::string& e : Events()) {
        // substr(5, 1) is the player digit after "hand ".
        if (e.starts_with("hand ")) {
            order.push_back(e.substr(5, 1));
        }
    }
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0], std::to_string(leader));
    // The next hand painted is the leader's successor, 4 wrapping to 1.
    EXPECT_EQ(order[1], std::to_string(leader % 4 + 1));
}

TEST_F(MatchRulesTest, TheContinuationPanelsTicksReplayTheDealAndTheGame) {
    Reset(SpreadValues(20000));
    engine().StartMatch();
    const Table firstDeal = table();
    PlayOut();
    // The game has already ended, so this PlayOut does nothing.
    PlayOut();
    engine().Continue();
    PlayOut();  // does nothing: no game runs
    // Continue opens the panel for choosing the next deal, with its boxes disabled and the
    // same-card box unticked.
    EXPECT_EQ(engine().phase(), MatchPhase::kChoosingDeal);
    EXPECT_TRUE(InOrder(Events(), {"message 1 hidden", "disable continue", "disable redo deal",
                                   "disable keep leader", "samecard unticked", "panel shown"}));

    // 親も変えない and 重ね書き can only be ticked with the same cards.
    engine().SetRedo(true);
    engine().SetKeepLeader(true);
    // Ticks set while their boxes are disabled are refused.
    EXPECT_FALSE(engine().dealChoice().redo);
    // Ticking the same cards enables the other two boxes, so the repeated ticks now take.
    engine().SetSameCard(true);
    EXPECT_TRUE(InOrder(Events(), {"enable redo deal", "enable keep leader"}));
    engine().SetRedo(true);
    engine().SetKeepLeader(true);
    engine().NextGame();
    // Game 1 is played again on the same deal, led by the same player.
    EXPECT_EQ(engine().gameNo(), 1);
    // Replaying game 1 resets its four cells and the totals to 0.
    EXPECT_EQ(Row(1), (std::array<std::string, 4>{"0", "0", "0", "0"}));
    EXPECT_TRUE(InOrder(Events(), {"cell 0 0", "cell 3 0", "cell 20 0", "panel hidden",
                                   "menu continue/stop", "game 2 black", "game 1 red"}));
    EXPECT_EQ(engine().dealer(), 1);
    for (Player p = 1; p <= kPlayers; ++p) {
        EXPECT_EQ(table().hand(p), firstDeal.hand(p));
    }
    EXPECT_EQ(table().fieldCard, firstDeal.fieldCard);

    // The ticks stay while their boxes are disabled, but do not count: the
    // next game is game 2 on a fresh deal, led by the lowest score, and
    // game 1's row keeps its scores.
    PlayOut();
    // The replayed game's scores, which the next deal must keep.
    const std::array<std::string, 4> replayed = Row(1);
    engine().Continue();
    EXPECT_TRUE(engine().dealChoice().redo);
    EXPECT_TRUE(engine().dealChoice().keepLeader);
    const Player lowest = engine().curPlayer();
    engine().NextGame();
    EXPECT_EQ(engine().gameNo(), 2);
    EXPECT_EQ(Row(1), replayed);
    // Without the same-card tick the next game goes to the player with the lowest score, the one
    // curPlayer showed after Continue.
    EXPECT_EQ(engine().dealer(), lowest);

    // Ticked again, 今と同じ配列 brings them back into force.
    PlayOut();
    engine().Continue();
    // With redo and keep-leader still ticked, this repeats game 2 under the same dealer and clears
    // its row.
    engine().SetSameCard(true);
    const Player dealer = engine().dealer();
    engine().NextGame();
    EXPECT_EQ(engine().gameNo(), 2);
    EXPECT_EQ(engine().dealer(), dealer);
    EXPECT_EQ(Row(2), (std::array<std::string, 4>{"0", "0", "0", "0"}));
}

TEST_F(MatchRulesTest, AfterTheFifthGameTheLowestTotalWins) {
    Reset(SpreadValues(2000));
    // Before game 5 the totals are 40, 25, 25 and 60; with aces worth 1 and the winner scoring 0,
    // game 5 adds one point each to players 2, 3 and 4 and nothing to player 1.
    engine().ResumeRecord(Record({"10", "5",  "5",  "15", "10", "5",  "5", "15", "10", "5",
                                  "5",  "15", "10", "10", "10", "15", "0", "0",  "0",  "0"},
                                 4, 2));
    engine().Continue();
    // Starts game 5; settings applied while it runs count when it is scored.
    engine().NextGame();
    EXPECT_EQ(engine().gameNo(), 5);
    Settings settings;
    settings.acePoints = 1;
    settings.winnerScore = WinnerScore::kZero;
    engine().ApplySettings(settings);
    Events();
    EndWithEmptyHand(1, {{}, {C(kClubs, 1)}, {C(kDiamonds, 1)}, {C(kSpades, 1)}});
    EXPECT_EQ(Totals(), (std::array<std::string, 4>{"40", "26", "26", "61"}));
    // Players 2 and 3 tie on 26; the first of them, player 2, wins.
    EXPECT_EQ(engine().MatchWinner(), 2);
    EXPECT_TRUE(InOrder(Events(), {"game 5 black", "menu start/end", "heading colours 2 winner",
                                   "enable score frame"}));
    // The game number moves past the last game and the match ends.
    EXPECT_EQ(engine().gameNo(), 6);
    EXPECT_EQ(engine().phase(), MatchPhase::kNoMatch);
}

// The winner's heading stays white on red until the next game starts: new
// names (the options dialog closed) and a resumed record change captions only.
TEST_F(MatchRulesTest, TheWinnersColoursLastUntilTheNextGameStarts) {
    Reset(SpreadValues(20000));
    engine().SetAutoplay(true);
    engine().StartMatch();
    // Plays all kGamesPerMatch games under autoplay, moving on after each but the last.
    for (int game = 1; game <= kGamesPerMatch; ++game) {
        PlayOut();
        if (game < kGamesPerMatch) {
            engine().Continue();
            engine().NextGame();
        }
    }
    const Player winner = engine().MatchWinner();
    EXPECT_TRUE(Has(Events(), "heading colours " + std::to_string(winner) + " winner"));

    // True when no heading colour change was shown.
    const auto noColours = [](const std::vector<std::string>& events) {
        return std::none_of(events.begin(), events.end(),
                            [](const std::string& e) { return e.starts_with("heading colours"); });
    };
    engine().SetPlayerNames({"A", "B", "C", "D"});
    auto events = Events();
    EXPECT_TRUE(Has(events, "heading 1 A"));
    EXPECT_TRUE(noColours(events));

    // A record resumed after the last game leaves no match running, as the resume cases below
    // show.
    RecordToResume record = Record(ZeroCells(), kGamesPerMatch, 1);
    record.names = {"E", "F", "G", "H"};
    engine().ResumeRecord(record);
    events = Events();
    EXPECT_TRUE(Has(events, "heading 1 E"));
    EXPECT_TRUE(noColours(events));

    engine().StartMatch();
    // Only a new match sets all four headings back to plain.
    EXPECT_TRUE(InOrder(Events(), {"heading colours 1 plain", "heading colours 2 plain",
                                   "heading colours 3 plain", "heading colours 4 plain"}));
}

TEST_F(MatchRulesTest, AStopAbandonsTheGameUnscored) {
    Reset(SpreadValues(20000));
    engine().StartMatch();
    engine().SetAutoplay(true);
    // One step is played and its events discarded before the stop.
    engine().TurnStep();
    Events();
    engine().Stop();
    EXPECT_FALSE(engine().GameRunning());
    EXPECT_FALSE(engine().saved());
    EXPECT_EQ(engine().gameNo(), 1);
    EXPECT_EQ(Row(1), (std::array<std::string, 4>{"0", "0", "0", "0"}));
    // Nothing is scored, the game number stays 1 and the start/end menu returns.
    EXPECT_EQ(Events(), (std::vector<std::string>{"offer closed", "outcome none", "menu start/end",
                                                  "enable score frame", "enable save record"}));
    engine().Stop();  // the start and end buttons are in front now
    EXPECT_TRUE(Events().empty());
}

TEST_F(MatchRulesTest, AStopRightAtTheStartTakesEffect) {
    engine().StartMatch();
    engine().Stop();
    // A stop straight after the start keeps any step from playing.
    EXPECT_EQ(engine().TurnStep(), StepResult::kNothing);
    EXPECT_FALSE(engine().GameRunning());
}

TEST_F(MatchRulesTest, AStopBetweenGamesHidesTheOpenPanelAndGivesUpTheMatch) {
    Reset(SpreadValues(20000));
    engine().StartMatch();
    PlayOut();
    engine().Continue();
    Events();
    engine().Stop();
    // The stop closes the panel and ends the match.
    EXPECT_TRUE(InOrder(Events(), {"menu start/end", "panel hidden"}));
    EXPECT_EQ(engine().phase(), MatchPhase::kNoMatch);
    engine().NextGame();  // its button is gone with the panel
    EXPECT_FALSE(engine().GameRunning());
}

TEST_F(MatchRulesTest, ResumingARecordSetsUpTheNextGame) {
    struct Case {
        int lastGame;
        Player lowest;
        int gameNo;
        MatchPhase phase;
        const char* menu;
        Player current;
    };
    constexpr auto kBetween = MatchPhase::kBetweenGames;
    constexpr auto kNoMatch = MatchPhase::kNoMatch;
    // After game 2 or 4 the match waits between games with the record's lowest player to move;
    // after game 5, or with lastGame 0, no match runs and the game number is 0, but only lastGame
    // 0 keeps the lowest player as current.
    for (const Case& c : {Case{2, 3, 3, kBetween, "menu continue/stop", 3},
                          Case{4, 1, 5, kBetween, "menu continue/stop", 1},
                          Case{5, 2, 0, kNoMatch, "menu start/end", 0},
                          Case{0, 1, 0, kNoMatch, "menu start/end", 1}}) {
        SCOPED_TRACE(c.lastGame);
        Reset(IdentityShuffleThenZeros());
        RecordToResume record = Record(ZeroCells(), c.lastGame, c.lowest);
        record.name = "2004_01_13 9-05";
        record.names = {"花子", "B", "C", "D"};
        engine().ResumeRecord(record);
        EXPECT_EQ(engine().gameNo(), c.gameNo);
        EXPECT_EQ(engine().phase(), c.phase);
        EXPECT_EQ(engine().curPlayer(), c.current);
        // Headings take the record's names.
        EXPECT_EQ(engine().headings()[0], "花子");
        const auto events = Events();
        EXPECT_EQ(presenter_.playerNames()[0], "You");  // the players' own names stay
        EXPECT_TRUE(Has(events, c.menu));
        // Continue is offered exactly when the match waits between games.
        EXPECT_EQ(Has(events, "enable continue"), c.phase == kBetween);
        EXPECT_TRUE(
            InOrder(events, {"frame 2004_01_13 9-05", "heading 1 花子", "name 1 花子", "cell 0 0",
                             "cell 20 0", "marker " + std::to_string(c.current)}));
        // A current player of 0 marks nobody, so no turn name is checked.
        if (c.current != 0) {
            EXPECT_TRUE(Has(events, "name " + std::to_string(c.current) + " " +
                                        presenter_.playerNames()[c.current - 1] + " turn down"));
        }
        // A resumed record counts as saved.
        EXPECT_TRUE(engine().saved());
    }
}

TEST_F(MatchRulesTest, AResumedMatchContinuesWithAFreshDealWhenAskedForTheSameCards) {
    std::array<std::string, kGameCells> cells = ZeroCells();
    cells[4] = "-20";
    Reset(SpreadValues(2000));
    engine().ResumeRecord(Record(cells, 2, 2));
    engine().Continue();
    engine().SetSameCard(true);  // there is no arrangement to reuse yet
    engine().NextGame();
    EXPECT_TRUE(engine().GameRunning());
    // The fresh deal goes to the record's lowest player, 2, as game 3.
    EXPECT_EQ(engine().dealer(), 2);
    EXPECT_EQ(engine().gameNo(), 3);
}

TEST_F(MatchRulesTest, ASaveIsRememberedUntilTheNextGameStarts) {
    Reset(SpreadValues(20000));
    engine().StartMatch();
    PlayOut();
    Events();
    // Recording a save disables the save button and shows the record's name in the frame.
    engine().RecordSaved("rec");
    EXPECT_TRUE(engine().saved());
    EXPECT_EQ(Events(), (std::vector<std::string>{"disable save record", "frame rec"}));
    engine().Continue();
    engine().NextGame();
    // Starting the next game clears the saved state.
    EXPECT_FALSE(engine().saved());
}

}  // namespace
}  // namespace nuboteru::test
