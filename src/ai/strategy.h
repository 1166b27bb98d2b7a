// How a computer seat decides when it plays by something other than the
// standard rules, and what such a player may ask of the rules.
//
// A strategy reads only a SeatView. To look ahead it asks a Playout, which
// plays a deal it has sampled to the end of the game. The box of the
// strategies lies below the engine, so the interface is defined here and the
// engine, the only keeper of the rules, provides it: the playout takes a
// complete deal from the strategy and never hands back anything of the real
// table but the scores of the game played on that deal.
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <span>

#include "ai/seat_view.h"
#include "game/random.h"
#include "game/table.h"

namespace nuboteru {

// One move of the seat to move: play the card at a hand position, pass (draw
// one card; only while no chain stands), or declare after an 8 or the joker
// (the target draws after a joker; 0 after an 8).
struct Move {
    enum class Kind { kPlay, kPass, kDeclare };
    Kind kind = Kind::kPlay;
    int pos = 0;
    Card declared = 0;
    Player target = 0;

    bool operator==(const Move&) const = default;
};

// The hidden cards laid out one way: every hand, and the stock in the order
// it will be drawn.
struct SampledDeal {
    std::array<Hand, kPlayers + 1> hands{};  // [1] to [4]
    std::array<Card, kCardCount> stock{};    // the first stockCount are used
    int stockCount = 0;
};

using GameScores = std::array<long long, kPlayers + 1>;  // [1] to [4], as the table enters them

class Playout {
  public:
    virtual ~Playout() = default;
    // Lays out deal on the table as the seat sees it, makes the first move
    // for the seat to move, and plays the game to its end with the standard
    // rules for every seat, drawing from random. The deal must agree with
    // the view: the seat's own hand and every count as they are.
    virtual GameScores PlayOut(const SampledDeal& deal, const Move& first,
                               RandomSource& random) = 0;
    // Like PlayOut, but the seat's own later turns with a choice are
    // decided on this deal: every move is tried on the rest of it and the
    // one whose scores value rates best is kept, as long as the playouts
    // started stay within lines (at 1, none is tried); the scores of the
    // best line. Near the end of a game little is hidden, so the moves found on
    // a sampled deal are mostly those the seat will find at the table;
    // earlier they would lean on hidden cards it can't know, and the
    // standard rules of PlayOut are the fairer guess of its later play.
    virtual GameScores PlayOutBest(const SampledDeal& deal, const Move& first, RandomSource& random,
                                   const std::function<double(const GameScores&)>& value,
                                   int lines) = 0;
};

class Strategy {
  public:
    virtual ~Strategy() = default;
    // The seat's move among options (plays and perhaps a pass, never empty);
    // standard is the one the standard rules chose.
    virtual Move ChoosePlay(const SeatView& view, std::span<const Move> options,
                            const Move& standard, Playout& playout) = 0;
    // The declaration after the seat's 8 (joker false) or joker; standard is
    // the declaration the standard rules advised, with their target.
    virtual Move ChooseDeclaration(const SeatView& view, bool joker, const Move& standard,
                                   Playout& playout) = 0;
    // While *cancel is true, a decision under way may end early with any
    // move its options allow: whoever asked for it waits no more (a search
    // on another thread, after a stop). nullptr: never. Only a strategy
    // that takes long needs to listen.
    virtual void SetCancel(const std::atomic<bool>* /*cancel*/) {}
};

}  // namespace nuboteru
