// The engine's playouts for a look-ahead: a sampled deal played to the end,
// the seat's own later turns by the standard rules or decided on the deal.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "ai/strong_player.h"
#include "engine/engine_fixture.h"
#include "support/match_games.h"

namespace nuboteru::test {
namespace {

using PlayoutTest = EngineTest;

// The seat's margin: the others' mean score less its own.
double Margin(Player seat, const GameScores& scores) {
    double others = 0;
    for (Player p = 1; p <= kPlayers; ++p) {
        others += p == seat ? 0.0 : static_cast<double>(scores[p]);
    }
    return others / (kPlayers - 1) - static_cast<double>(scores[seat]);
}

// Plays one deal out from the standard move, plainly and then with the
// seat's later turns tried within a count of lines, and plays the standard
// move.
class Probe final : public Strategy {
  public:
    Probe(SampledDeal deal, int lines) : deal_(deal), lines_(lines) {}
    Move ChoosePlay(const SeatView& view, std::span<const Move>, const Move& standard,
                    Playout& playout) override {
        const std::function<double(const GameScores&)> value =
            [seat = view.seat](const GameScores& scores) { return Margin(seat, scores); };
        SeededRandom plainValues(5);
        plain = playout.PlayOut(deal_, standard, plainValues);
        SeededRandom bestValues(5);
        best = playout.PlayOutBest(deal_, standard, bestValues, value, lines_);
        return standard;
    }
    Move ChooseDeclaration(const SeatView&, bool, const Move& standard, Playout&) override {
        return standard;
    }
    GameScores plain{};
    GameScores best{};

  private:
    SampledDeal deal_;
    int lines_;
};

TEST_F(PlayoutTest, TheSeatsLaterTurnIsDecidedOnTheDealWhenTheLinesAllow) {
    // Seat 2 plays its ♥4; 3, 4 and 1 follow hearts. Back at seat 2, the
    // standard rules play the ♥Q, on which seat 3 goes out with its ♥7. The
    // ♥3 makes seat 3 draw three from the empty stock instead: the game ends
    // with seat 2 holding the queen, a better margin. That turn has three
    // moves (the queen, the 3, a pass), so it is tried only with three lines.
    const std::vector<Card> seat1 = {C(kHearts, 5), C(kSpades, 13), C(kClubs, 13)};
    const std::vector<Card> seat2 = {C(kHearts, 4), C(kHearts, 12), C(kHearts, 3)};
    const std::vector<Card> seat3 = {C(kHearts, 9), C(kHearts, 7)};
    const std::vector<Card> seat4 = {C(kHearts, 6), C(kSpades, 2)};
    SampledDeal deal;
    deal.hands[1] = HandOf(seat1);
    deal.hands[2] = HandOf(seat2);
    deal.hands[3] = HandOf(seat3);
    deal.hands[4] = HandOf(seat4);

    struct Case {
        int lines;
        bool triesTheThree;
    };
    for (const Case& c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{50, true}}) {
        SCOPED_TRACE(c.lines);
        StartWith(2);
        Position position;
        position.hands[1] = seat1;
        position.hands[2] = seat2;
        position.hands[3] = seat3;
        position.hands[4] = seat4;
        position.stock = std::vector<Card>{};
        LayOut(position);
        SetField(C(kClubs, 4));
        Probe probe(deal, c.lines);
        engine().SetStrategy(2, &probe);
        engine().TurnStep();

        const Settings settings;
        const long long queen = CardPoints(C(kHearts, 12), settings);
        const long long seat1Left =
            CardPoints(C(kSpades, 13), settings) + CardPoints(C(kClubs, 13), settings);
        // Plainly, seat 3 goes out and scores minus the others' total.
        EXPECT_EQ(probe.plain, (GameScores{0, seat1Left, 3, -(seat1Left + 3 + 2), 2}));
        const GameScores threeStops{0, seat1Left, queen, 7, 2};
        EXPECT_EQ(probe.best, c.triesTheThree ? threeStops : probe.plain);
        EXPECT_GT(Margin(2, threeStops), Margin(2, probe.plain));
        // The look-ahead played on copies: the real table is as it was.
        EXPECT_EQ(table().hand(2).count(), 2);
        EXPECT_EQ(table().fieldCard, C(kHearts, 4));
    }
}

// Sampled deals of every decision of a seeded match, played from each
// option plainly and with a single line: nothing may be tried then, and the
// playout must draw its values as the plain one does.
class OneLineProbe final : public Strategy {
  public:
    explicit OneLineProbe(std::uint64_t seed) : sampler_(seed, SearchBudget{}) {}
    Move ChoosePlay(const SeatView& view, std::span<const Move> options, const Move& standard,
                    Playout& playout) override {
        Compare(view, options, playout);
        return standard;
    }
    Move ChooseDeclaration(const SeatView& view, bool, const Move& standard,
                           Playout& playout) override {
        Compare(view, std::span<const Move>(&standard, 1), playout);
        return standard;
    }
    int compared = 0;

  private:
    void Compare(const SeatView& view, std::span<const Move> options, Playout& playout) {
        const std::function<double(const GameScores&)> value =
            [seat = view.seat](const GameScores& scores) { return Margin(seat, scores); };
        const SampledDeal deal = sampler_.SampleDeal(view);
        for (const Move& option : options) {
            SeededRandom plainValues(static_cast<std::uint64_t>(compared) + 1);
            SeededRandom oneLineValues(static_cast<std::uint64_t>(compared) + 1);
            const GameScores plain = playout.PlayOut(deal, option, plainValues);
            EXPECT_EQ(playout.PlayOutBest(deal, option, oneLineValues, value, 1), plain);
            EXPECT_EQ(oneLineValues.Used(), plainValues.Used());
            ++compared;
        }
    }
    StrongPlayer sampler_;
};

TEST(PlayoutWithOneLineTest, IsThePlainPlayout) {
    for (std::uint64_t seed : {4u, 19u}) {
        SCOPED_TRACE(seed);
        SeededRandom random(seed);
        Engine engine(random);
        engine.SetAutoplay(true);
        OneLineProbe probe(seed);
        engine.SetStrategy(1, &probe);
        for (int game = 1; game <= kGamesPerMatch; ++game) {
            StartGame(engine, game);
            while (engine.GameRunning()) {
                engine.TurnStep();
            }
        }
        EXPECT_GT(probe.compared, 50);
    }
}

}  // namespace
}  // namespace nuboteru::test
