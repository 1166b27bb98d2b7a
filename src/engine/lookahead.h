// The engine's side of a strategy's look-ahead: sampled deals played out on
// copies of the game. Private to the engine (its turn and its advice).
#pragma once

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "ai/evaluate.h"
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
        seat_ = real.state_.curPlayer;
        for (Player p = 1; p <= kPlayers; ++p) {
            counts_[p] = real.state_.table.hand(p).count();
            if (p != seat_) {
                base_.state_.table.hand(p).Clear();
            }
        }
        stockCount_ = real.state_.table.StockLeft();
        base_.state_.table.deck.current.fill(0);
        base_.state_.table.deck.arrangement.fill(0);
        base_.state_.table.deck.shuffled = false;
        base_.state_.autoplay = true;  // the human's seat plays by the rules too
        base_.state_.offer = HumanOffer{};
    }

    GameScores PlayOut(const SampledDeal& deal, const Move& first, RandomSource& random) override {
        Engine game = Start(deal, first, random);
        while (game.GameRunning()) {
            game.TurnStep();
        }
        return game.state_.gameScores;
    }

    GameScores PlayOutBest(const SampledDeal& deal, const Move& first, RandomSource& random,
                           const std::function<double(const GameScores&)>& value,
                           int lines) override {
        Engine game = Start(deal, first, random);
        return Best(game, value, lines);
    }

  private:
    // A copy of the game with deal laid out and the seat's first move made.
    Engine Start(const SampledDeal& deal, const Move& first, RandomSource& random) const {
        for (Player p = 1; p <= kPlayers; ++p) {
            if (deal.hands[p].count() != counts_[p] ||
                (p == seat_ && !(deal.hands[p] == base_.state_.table.hand(p)))) {
                throw std::logic_error("a sampled deal that disagrees with the seat's view");
            }
        }
        if (deal.stockCount != stockCount_) {
            throw std::logic_error("a sampled deal with a stock of another size");
        }
        Engine game(base_, random);
        game.state_.autoplay = true;
        game.state_.table.hands = deal.hands;
        for (int i = 0; i < deal.stockCount; ++i) {
            game.state_.table.deck.current[game.state_.table.deckPos + i] = deal.stock[i];
        }
        Make(game, first);
        return game;
    }

    // The seat's move on game: a card it may play, a pass or its declaration.
    void Make(Engine& game, const Move& move) const {
        switch (move.kind) {
            case Move::Kind::kPlay:
                if (!game.state_.cardEval.Playable(move.pos)) {
                    throw std::logic_error("a look-ahead from a card that can't be played");
                }
                game.PlayCard(seat_, move.pos);
                break;
            case Move::Kind::kPass:
                game.PassTurn(seat_);
                break;
            case Move::Kind::kDeclare:
                game.CompleteDeclaration(move.declared, move.target);
                break;
        }
    }

    // Plays game to its end, the seat's turns with a choice by trying every
    // move on the rest of the deal while lines allows, the others' and the
    // rest by the standard rules. A line is a playout under way: trying a
    // choice of n moves adds n - 1 lines to the one it is on, and a choice
    // is tried only while the lines left cover all its moves. The standard
    // move goes first, so that it stands on a tie.
    GameScores Best(Engine& game, const std::function<double(const GameScores&)>& value,
                    int& lines) const {
        while (game.GameRunning()) {
            if (game.state_.curPlayer != seat_ || game.state_.pending) {
                game.TurnStep();
                continue;
            }
            // Rated as the standard rules rate it, taking their value, so
            // that a turn not tried draws what TurnStep would.
            const int standard = EvaluateHand(game.state_.table, *game.ratings_, seat_,
                                              *game.random_, game.state_.cardEval);
            if (standard == 0) {
                game.DrawForTurn(seat_);
                continue;
            }
            // The standard move first, the others in the order of the hand.
            std::vector<Move> moves = game.PlayOptions(game.state_.table.chain == 0);
            const auto standardMove =
                std::ranges::find(moves, Move{Move::Kind::kPlay, standard, 0, 0});
            std::rotate(moves.begin(), standardMove, standardMove + 1);
            const int count = static_cast<int>(moves.size());
            if (count < 2 || lines < count) {
                game.PlayCard(seat_, standard);
                continue;
            }
            lines -= count - 1;
            // Every move goes on with the same values.
            const auto seed = static_cast<std::uint64_t>(game.random_->Next() * 0x1.0p53);
            GameScores best{};
            double bestValue = 0;
            for (int k = 0; k < count; ++k) {
                SeededRandom values(seed);
                Engine branch(game, values);
                Make(branch, moves[k]);
                const GameScores scores = Best(branch, value, lines);
                const double v = value(scores);
                if (k == 0 || v > bestValue) {
                    bestValue = v;
                    best = scores;
                }
            }
            return best;
        }
        return game.state_.gameScores;
    }

    Engine base_;
    Player seat_ = 0;
    std::array<int, kPlayers + 1> counts_{};
    int stockCount_ = 0;
};

}  // namespace nuboteru
