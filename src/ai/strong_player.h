// The strong computer player: it looks ahead instead of following a fixed
// order of cards.
//
// For every move it may make it plays out sampled deals of the cards its seat
// has not seen, each one dealt consistently with what the seat has seen
// (including what the others' draws and choices told), with the standard
// rules for every seat, and makes the move with the best mean result. All
// moves are tried on the same deals, so that the luck of a deal does not
// decide between them. It draws from a random stream of its own: the game's
// stream is left exactly as the standard player leaves it.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <span>
#include <vector>

#include "ai/seat_view.h"
#include "ai/strategy.h"
#include "game/random.h"

namespace nuboteru {

// How long the strong player may look.
struct SearchBudget {
    // The look stops once this much time has passed since the decision began,
    // so that the window never waits long for a move.
    std::chrono::microseconds time{25000};
    // When above 0, exactly this many sampled deals per decision instead,
    // however long it takes: a measurement or a test that must come out the
    // same on every machine.
    int deals = 0;
};

// The time the decisions took, for a measurement: as the clock on the wall
// runs, and the processor's time, which other programs on a busy machine
// don't lengthen.
struct DecisionTimes {
    std::uint64_t decisions = 0;  // decisions that looked ahead
    double slowestMs = 0;
    double totalMs = 0;
    double slowestCpuMs = 0;
};

class StrongPlayer final : public Strategy {
  public:
    StrongPlayer(std::uint64_t seed, SearchBudget budget);

    Move ChoosePlay(const SeatView& view, std::span<const Move> options, const Move& standard,
                    Playout& playout) override;
    Move ChooseDeclaration(const SeatView& view, bool joker, const Move& standard,
                           Playout& playout) override;

    const DecisionTimes& times() const { return times_; }

    // One deal of the cards view's seat has not seen, consistent with the
    // view: the seat's own hand as it is, every count as it is, and no card
    // where the play showed it can't be. Public for the tests.
    SampledDeal SampleDeal(const SeatView& view);

  private:
    using Clock = std::chrono::steady_clock;
    // The option with the best mean result over the deals the budget allows,
    // standard on a tie: a share of the deals, or the time until the given
    // share of the time has passed since start.
    Move Search(const SeatView& view, std::span<const Move> options, const Move& standard,
                Playout& playout, Clock::time_point start, double dealShare, double timeShare);
    // How good the game's scores are for the seat: the lower its score
    // against the others' mean, the better.
    static double Value(const SeatView& view, const GameScores& scores);
    void Record(Clock::time_point start, std::clock_t cpuStart);
    // The other seats' positions, the most constrained first; then deals from
    // them.
    void PrepareSlots(const SeatView& view);
    void SampleInto(const SeatView& view, SampledDeal& deal);

    SeededRandom random_;
    SearchBudget budget_;
    DecisionTimes times_;
    // The other seats' hand positions, the most constrained first, for the
    // decision under way.
    struct Slot {
        Player p;
        int pos;
        CardSet excluded;
    };
    std::vector<Slot> slots_;
};

}  // namespace nuboteru
