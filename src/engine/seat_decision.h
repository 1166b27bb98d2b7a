// One turn of a seat that plays by a strategy, decided on copies so that the
// search can run on another thread than the game's.
//
// The strong player's search may take longer than a frame, and the window
// must go on painting and answering meanwhile; yet the engine, its random
// source and the seat's strategy belong to the window's thread. So the
// caller copies all three on its own thread: the engine (with what the play
// has shown of the hands, which a plain copy leaves out), the game's random
// source (so that the standard player's values, drawn at every decision,
// come out as the real game will draw them) and the strategy with its own
// random stream. Run() then goes on any thread and shares nothing with the
// live game. Back on the caller's thread, Apply() makes the same turn on the
// real engine with the moves Run() captured, and the caller takes the
// strategy back, its stream where the search left it: the game goes on
// exactly as if the turn had been played at once.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "ai/strategy.h"
#include "engine/engine.h"
#include "game/random.h"

namespace nuboteru {

class SeatDecision {
  public:
    // The next turn of real (its TurnStep), on copies. gameRandom must draw
    // the values real's own source will draw next; strategy is a copy of
    // the strategy of the seat to move, kept by the decision until it is
    // taken back.
    SeatDecision(const Engine& real, std::unique_ptr<RandomSource> gameRandom,
                 std::unique_ptr<Strategy> strategy);
    // ヒント instead: the move strategy would make for the human's open
    // offer (Engine::AdviseOffer), on copies. Run() finds it, advice() tells
    // it; there is nothing to apply.
    static std::unique_ptr<SeatDecision> AdviceForHuman(const Engine& real,
                                                        std::unique_ptr<Strategy> strategy);
    // It hands its own cancel flag to the strategy: it stays where it is.
    SeatDecision(const SeatDecision&) = delete;
    SeatDecision& operator=(const SeatDecision&) = delete;

    // The turn on the copies, on any thread, once. Stops early once Cancel()
    // is called; a cancelled decision is thrown away, never applied.
    void Run();
    // From any thread: the search stops after the deal it is playing.
    void Cancel() { cancel_.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return cancel_.load(std::memory_order_relaxed); }

    // The seat whose turn is decided.
    Player seat() const { return seat_; }
    // After Run() of an advice: a hand position that may be played, 0 for
    // パス, or -1 when no offer was open.
    int advice() const { return advice_; }

    // What the strategy chose in Run(), in order: a play (or pass), then
    // perhaps the declaration of the same turn. Empty when the seat had no
    // choice to make (it had to draw).
    const std::vector<Move>& moves() const { return moves_; }

    // On the caller's thread, after Run() and with real as it was when the
    // decision was made: real's TurnStep, with the captured moves where its
    // strategy would have been asked. The seat's own strategy in real stays
    // in place and is not asked.
    StepResult Apply(Engine& real);

    // The strategy copy, to become the seat's strategy again after Apply():
    // its random stream goes on from where the search left it.
    std::unique_ptr<Strategy> TakeStrategy();

  private:
    std::unique_ptr<RandomSource> gameRandom_;
    std::unique_ptr<Strategy> strategy_;
    std::unique_ptr<Engine> copy_;
    Player seat_ = 0;
    std::vector<Move> moves_;
    bool ran_ = false;
    bool advising_ = false;
    int advice_ = -1;
    std::atomic<bool> cancel_{false};
};

}  // namespace nuboteru
