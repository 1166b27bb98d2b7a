// The engine's side of a game kept across a restart: its state given as a
// plain value, and taken back into a fresh engine. Only what does not come
// with the value needs work here: what the play showed of the hands, noted
// only while a strategy asks, and the tables that follow from the settings.
#include "engine/engine.h"

namespace nuboteru {

GameState Engine::Keep() const {
    GameState kept = state_;
    // Notes nobody takes are none: an engine that stopped noting keeps
    // what it noted last, which no one reads.
    if (!state_.inferring) {
        kept.knowledge = HandKnowledge{};
    }
    return kept;
}

bool Engine::Restore(const GameState& kept) {
    if (state_.phase != MatchPhase::kNoMatch || GameRunning() || state_.pending) {
        return false;
    }
    // Whether the play is noted follows from this engine's strategies, not
    // from the game's.
    const bool inferring = state_.inferring;
    state_ = kept;
    state_.inferring = inferring;
    ApplySettings(kept.settings);
    if (inferring) {
        // Knowledge of other hands than these would be read past their ends.
        bool fits = kept.inferring;
        for (Player p = 1; p <= kPlayers; ++p) {
            fits = fits && state_.knowledge.count(p) == state_.table.hand(p).count();
        }
        if (!fits) {
            ResetKnowledge();
        }
    }
    if (recording_) {
        std::vector<bool> playable;
        if (state_.offer.open) {
            for (int pos = 1; pos <= state_.cardEval.count(); ++pos) {
                playable.push_back(state_.cardEval.Playable(pos));
            }
        }
        const GameState& s = state_;
        Tell<Shared<GameRestored>>(
            GameRestored{s.phase, s.gameNo, s.headings, s.cells, AllHands(), s.table.fieldCard,
                         s.table.StockLeft(), s.table.chain, s.table.direction, s.curPlayer,
                         s.saved, s.dealChoice, s.gameScores, s.multipliers, s.autoplay, s.offer,
                         std::move(playable), s.pending});
    }
    return true;
}

}  // namespace nuboteru
