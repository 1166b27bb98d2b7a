#include "engine/seat_decision.h"

#include <stdexcept>

namespace nuboteru {

namespace {

// Asks the strategy and keeps what it answered.
class Capturing final : public Strategy {
  public:
    Capturing(Strategy& strategy, std::vector<Move>& moves) : strategy_(strategy), moves_(moves) {}
    Move ChoosePlay(const SeatView& view, std::span<const Move> options, const Move& standard,
                    Playout& playout) override {
        return moves_.emplace_back(strategy_.ChoosePlay(view, options, standard, playout));
    }
    Move ChooseDeclaration(const SeatView& view, bool joker, const Move& standard,
                           Playout& playout) override {
        return moves_.emplace_back(strategy_.ChooseDeclaration(view, joker, standard, playout));
    }

  private:
    Strategy& strategy_;
    std::vector<Move>& moves_;
};

// Answers with the captured moves, in order, without looking at anything.
class Replaying final : public Strategy {
  public:
    explicit Replaying(const std::vector<Move>& moves) : moves_(moves) {}
    Move ChoosePlay(const SeatView&, std::span<const Move>, const Move&, Playout&) override {
        return Next(false);
    }
    Move ChooseDeclaration(const SeatView&, bool, const Move&, Playout&) override {
        return Next(true);
    }
    bool AllUsed() const { return next_ == moves_.size(); }

  private:
    Move Next(bool declaration) {
        if (next_ == moves_.size() || (moves_[next_].kind == Move::Kind::kDeclare) != declaration) {
            throw std::logic_error("a turn that asks otherwise than the decision's copy asked");
        }
        return moves_[next_++];
    }
    const std::vector<Move>& moves_;
    std::size_t next_ = 0;
};

// Stands in the copy for the strategies of the other seats, so that the view
// still tells they don't play by the standard rules. One turn of the seat to
// move never asks them.
class NeverAsked final : public Strategy {
  public:
    Move ChoosePlay(const SeatView&, std::span<const Move>, const Move&, Playout&) override {
        throw std::logic_error("another seat's strategy asked during one seat's turn");
    }
    Move ChooseDeclaration(const SeatView&, bool, const Move&, Playout&) override {
        throw std::logic_error("another seat's strategy asked during one seat's turn");
    }
};

NeverAsked kNeverAsked;

}  // namespace

SeatDecision::SeatDecision(const Engine& real, std::unique_ptr<RandomSource> gameRandom,
                           std::unique_ptr<Strategy> strategy)
    : gameRandom_(std::move(gameRandom)),
      strategy_(std::move(strategy)),
      seat_(real.state_.curPlayer) {
    copy_ = std::make_unique<Engine>(real, *gameRandom_);
    // The plain copy forgets what the play has shown and plays every seat by
    // the standard rules; this one must see the table as the real turn will.
    copy_->state_.knowledge = real.state_.knowledge;
    copy_->state_.inferring = real.state_.inferring;
    for (Player p = 1; p <= kPlayers; ++p) {
        copy_->strategies_[p] = real.strategies_[p] != nullptr ? &kNeverAsked : nullptr;
    }
    strategy_->SetCancel(&cancel_);
}

std::unique_ptr<SeatDecision> SeatDecision::AdviceForHuman(const Engine& real,
                                                           std::unique_ptr<Strategy> strategy) {
    // The advice draws nothing from the game's source; its copy gets one
    // all the same, never used.
    auto decision =
        std::make_unique<SeatDecision>(real, real.random_->Clone(), std::move(strategy));
    decision->advising_ = true;
    return decision;
}

void SeatDecision::Run() {
    if (ran_) {
        throw std::logic_error("a decision run twice");
    }
    ran_ = true;
    if (advising_) {
        advice_ = copy_->AdviseOffer(*strategy_);
        return;
    }
    if (copy_->strategies_[seat_] == nullptr) {
        return;  // a seat by the standard rules: nothing to decide ahead
    }
    Capturing capturing(*strategy_, moves_);
    copy_->strategies_[seat_] = &capturing;
    copy_->TurnStep();
    copy_->strategies_[seat_] = &kNeverAsked;
}

StepResult SeatDecision::Apply(Engine& real) {
    if (!ran_ || cancelled() || advising_) {
        throw std::logic_error("a decision applied before it ran, or after it was cancelled");
    }
    if (real.state_.curPlayer != seat_) {
        throw std::logic_error("a decision applied to a game that moved on");
    }
    Strategy* const own = real.strategies_[seat_];
    if (own == nullptr) {
        return real.TurnStep();
    }
    Replaying replaying(moves_);
    real.strategies_[seat_] = &replaying;
    StepResult result{};
    try {
        result = real.TurnStep();
    } catch (...) {
        real.strategies_[seat_] = own;
        throw;
    }
    real.strategies_[seat_] = own;
    if (!replaying.AllUsed()) {
        throw std::logic_error("a turn that asked less than the decision's copy asked");
    }
    return result;
}

std::unique_ptr<Strategy> SeatDecision::TakeStrategy() {
    strategy_->SetCancel(nullptr);
    return std::move(strategy_);
}

}  // namespace nuboteru
