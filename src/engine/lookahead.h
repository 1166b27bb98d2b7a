// The engine's side of a strategy's look-ahead: sampled deals played out on
// copies of the game. Private to the engine (its turn and its advice).
#pragma once

#include <array>
#include <stdexcept>

#include "ai/strategy.h"
#include "engine/engine.h"

namespace nuboteru {

// Plays sampled deals out on copies of the game. The copy it starts from has
// every card its seat can't see taken off the table: the other hands, the
// stock and the deck's arrangement, so a deal that came from anywhere but
// the view could not be completed from the truth.
class Engine::Lookahead final : public Playout {
  public:
    explicit Lookahead(const Engine& real) : base_(real, *real.random_) {
        seat_ = real.curPlayer_;
        for (Player p = 1; p <= kPlayers; ++p) {
            counts_[p] = real.table_.hand(p).count();
            if (p != seat_) {
                base_.table_.hand(p).Clear();
            }
        }
        stockCount_ = real.table_.StockLeft();
        base_.table_.deck.current.fill(0);
        base_.table_.deck.arrangement.fill(0);
        base_.table_.deck.shuffled = false;
        base_.autoplay_ = true;  // the human's seat plays by the rules too
        base_.offer_ = HumanOffer{};
    }

    GameScores PlayOut(const SampledDeal& deal, const Move& first, RandomSource& random) override {
        for (Player p = 1; p <= kPlayers; ++p) {
            if (deal.hands[p].count() != counts_[p] ||
                (p == seat_ && !(deal.hands[p] == base_.table_.hand(p)))) {
                throw std::logic_error("a sampled deal that disagrees with the seat's view");
            }
        }
        if (deal.stockCount != stockCount_) {
            throw std::logic_error("a sampled deal with a stock of another size");
        }
        Engine game(base_, random);
        game.autoplay_ = true;
        game.table_.hands = deal.hands;
        for (int i = 0; i < deal.stockCount; ++i) {
            game.table_.deck.current[game.table_.deckPos + i] = deal.stock[i];
        }
        switch (first.kind) {
            case Move::Kind::kPlay:
                if (!game.cardEval_.Playable(first.pos)) {
                    throw std::logic_error("a look-ahead from a card that can't be played");
                }
                game.PlayCard(seat_, first.pos);
                break;
            case Move::Kind::kPass:
                game.PassTurn(seat_);
                break;
            case Move::Kind::kDeclare:
                game.CompleteDeclaration(first.declared, first.target);
                break;
        }
        while (game.GameRunning()) {
            game.TurnStep();
        }
        return game.gameScore_;
    }

  private:
    Engine base_;
    Player seat_ = 0;
    std::array<int, kPlayers + 1> counts_{};
    int stockCount_ = 0;
};

}  // namespace nuboteru
