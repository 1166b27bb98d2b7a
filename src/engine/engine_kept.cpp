// The engine's side of a game kept across a restart: its whole state given
// as a plain value, and taken back into a fresh engine.
#include "engine/engine.h"

namespace nuboteru {

KeptState Engine::Keep() const {
    KeptState kept;
    kept.table = table_;
    kept.ratedCount = cardEval_.count();
    for (int pos = 1; pos <= cardEval_.count(); ++pos) {
        kept.ratings[pos] = cardEval_.at(pos);
    }
    kept.settings = settings_;
    kept.headings = headings_;
    kept.cells = cells_;
    kept.cellValues = cellValues_;
    kept.gameScores = gameScore_;
    kept.multipliers = multiplier_;
    kept.curPlayer = curPlayer_;
    kept.dealer = dealer_;
    kept.gameNo = gameNo_;
    kept.stopped = stopped_;
    kept.saved = saved_;
    kept.lastEnd = lastEnd_;
    kept.phase = phase_;
    kept.dealChoice = dealChoice_;
    kept.offer = offer_;
    kept.autoplay = autoplay_;
    kept.pending = pending_;
    kept.playedCard = playedCard_;
    kept.inferring = inferring_;
    if (inferring_) {
        kept.knowledge = knowledge_.Keep();
    }
    return kept;
}

bool Engine::Restore(const KeptState& kept) {
    if (phase_ != MatchPhase::kNoMatch || GameRunning() || pending_) {
        return false;
    }
    table_ = kept.table;
    cardEval_.Reset(kept.ratedCount);
    for (int pos = 1; pos <= kept.ratedCount; ++pos) {
        cardEval_.Set(pos, kept.ratings[pos]);
    }
    ApplySettings(kept.settings);
    headings_ = kept.headings;
    cells_ = kept.cells;
    cellValues_ = kept.cellValues;
    gameScore_ = kept.gameScores;
    multiplier_ = kept.multipliers;
    curPlayer_ = kept.curPlayer;
    dealer_ = kept.dealer;
    gameNo_ = kept.gameNo;
    stopped_ = kept.stopped;
    saved_ = kept.saved;
    lastEnd_ = kept.lastEnd;
    phase_ = kept.phase;
    dealChoice_ = kept.dealChoice;
    offer_ = kept.offer;
    autoplay_ = kept.autoplay;
    pending_ = kept.pending;
    playedCard_ = kept.playedCard;
    if (inferring_) {
        knowledge_.Restore(kept.knowledge);
        // Knowledge of other hands than these would be read past their ends.
        bool fits = kept.inferring;
        for (Player p = 1; p <= kPlayers; ++p) {
            fits = fits && knowledge_.count(p) == table_.hand(p).count();
        }
        if (!fits) {
            ResetKnowledge();
        }
    }
    if (recording_) {
        std::vector<bool> playable;
        if (offer_.open) {
            for (int pos = 1; pos <= cardEval_.count(); ++pos) {
                playable.push_back(cardEval_.Playable(pos));
            }
        }
        Tell<Shared<GameRestored>>(GameRestored{
            phase_, gameNo_, headings_, cells_, AllHands(), table_.fieldCard, table_.StockLeft(),
            table_.chain, table_.direction, curPlayer_, saved_, dealChoice_, gameScore_,
            multiplier_, autoplay_, offer_, std::move(playable), pending_});
    }
    return true;
}

}  // namespace nuboteru
