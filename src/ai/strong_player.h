// The strong computer player: it looks ahead instead of following a fixed
// order of cards.
//
// For every move it may make it plays out sampled deals of the cards its seat
// has not seen, each one dealt consistently with what the seat has seen
// (including what the others' draws and choices told), with the standard
// rules for every seat, and makes the move with the best mean result. Near
// the end of a game, where little is left hidden, its own later turns in a
// playout are decided on the deal instead. All moves are tried on the same
// deals, so that the luck of a deal does not decide between them.
// It draws from a random stream of its own: the game's stream is left exactly as the standard
// player leaves it.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "ai/seat_view.h"
#include "ai/strategy.h"
#include "game/random.h"

namespace nuboteru {

// How much the strong player looks at: a count of sampled deals a decision,
// never a time. A budget of time would make its play depend on how busy the
// machine is, so that a seeded game could not be played again; a count of
// deals plays the same on every machine and under any load.
struct SearchBudget {
    // The default keeps a decision within 30 ms of processor time at its 99th
    // percentile on a slow machine of two cores, also while other programs
    // crowd it: over the 402,608 decisions of 10,000 matches, 800 deals took
    // a mean 7.1 ms, 23.7 ms at the 99th percentile and 42.1 ms at the
    // 99.9th; 1,000 deals (before the endgame below) reached 27.2 ms at the
    // 99th percentile on a quiet machine, but 36 ms with nine programs
    // running on the two cores.
    static constexpr int kDefaultDeals = 800;
    int deals = kDefaultDeals;
    // Deals sampled evenly over all those the view allows (a chain of swaps
    // from the first fill, each next deal going on from the last) instead of
    // by filling the most constrained hand positions first, which favours
    // some deals. Not the default: at 1,000 deals a decision, on 1,000
    // matches paired on the same deals, it won 45.1 % against 45.7 % (-0.6
    // points, +-4.1) and took a little longer.
    bool evenDeals = false;
    // Near the end of a game, with at most endgameCards cards in all hands,
    // every playout decides the seat's own later turns on its deal, in up
    // to endgameLines playouts, instead of playing them by the standard
    // rules (Playout::PlayOutBest). On 10,000 matches paired on the same
    // deals it won 43.2 % against 42.1 % without (+1.1 points, +-1.3);
    // playouts are short then, and the decisions took 7.1 ms on the mean
    // against 8.0, 23.7 ms at the 99th percentile against 22.8.
    int endgameCards = 10;
    int endgameLines = 6;
};

// The processor time of every decision that looked ahead, for a
// measurement: the time the search itself used, which other programs on a
// busy machine don't lengthen (the wall clock's would be).
class DecisionTimes {
  public:
    void Add(double cpuMs) { cpuMs_.push_back(static_cast<float>(cpuMs)); }
    std::uint64_t decisions() const { return cpuMs_.size(); }
    double MeanMs() const;
    // The time below which a share q (0 to 1) of the decisions stayed: the
    // smallest recorded time with at least q of them at or below it; 0
    // without decisions.
    double PercentileMs(double q) const;
    double MaxMs() const { return PercentileMs(1.0); }
    // Every decision's time in milliseconds, in the order they were made.
    const std::vector<float>& samples() const { return cpuMs_; }

  private:
    std::vector<float> cpuMs_;
};

class StrongPlayer final : public Strategy {
  public:
    StrongPlayer(std::uint64_t seed, SearchBudget budget);

    Move ChoosePlay(const SeatView& view, std::span<const Move> options, const Move& standard,
                    Playout& playout) override;
    Move ChooseDeclaration(const SeatView& view, bool joker, const Move& standard,
                           Playout& playout) override;

    const DecisionTimes& times() const { return times_; }

    // Where the player's own stream stands, for a game kept across a
    // restart, and back: a player restored so decides as it would have.
    // Nothing else it holds lasts from one decision to the next.
    RandomState StreamState() const { return *random_.State(); }
    bool RestoreStream(const RandomState& state) { return random_.Restore(state); }

    // A cancelled search stops after the deal it is playing, with the best
    // move found so far (the standard one before any deal).
    void SetCancel(const std::atomic<bool>* cancel) override { cancel_ = cancel; }

    // One deal of the cards view's seat has not seen, consistent with the
    // view: the seat's own hand as it is, every count as it is, and no card
    // where the play showed it can't be; with evenDeals, every such deal as
    // likely as any other. Public for the tests.
    SampledDeal SampleDeal(const SeatView& view);

  private:
    // The option with the best mean result over a share of the deals the
    // budget allows, standard on a tie.
    Move Search(const SeatView& view, std::span<const Move> options, const Move& standard,
                Playout& playout, double dealShare);
    // How good the game's scores are for the seat: the lower its score
    // against the others' mean, the better.
    static double Value(const SeatView& view, const GameScores& scores);
    bool Cancelled() const {
        return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed);
    }
    // The other seats' positions, the most constrained first; then deals from
    // them.
    void PrepareSlots(const SeatView& view);
    void SampleInto(const SeatView& view, SampledDeal& deal);
    // Cards by place: the slots in their order, then the stock.
    using Places = std::array<Card, kCardCount>;
    // The hidden cards dealt to the places, each slot's where the play
    // allows it if any deal can; true when the deal follows the play.
    bool FillPlaces(CardSet hidden, Places& cards);
    // The chain of swaps that evens out the deals the view allows.
    void EvenOut(Places& cards, int placeCount);
    // The places' cards into the hands, the stock in a random order.
    void DealPlaces(const SeatView& view, const Places& cards, int placeCount, SampledDeal& deal);

    SeededRandom random_;
    SearchBudget budget_;
    DecisionTimes times_;
    const std::atomic<bool>* cancel_ = nullptr;
    // The other seats' hand positions, the most constrained first, for the
    // decision under way.
    struct Slot {
        Player p;
        int pos;
        CardSet excluded;
    };
    std::vector<Slot> slots_;
    // The last deal's cards by place (the slots in order, then the stock),
    // where the chain of swaps goes on from; live within one decision.
    std::vector<Card> chain_;
    bool chainLive_ = false;
};

}  // namespace nuboteru
