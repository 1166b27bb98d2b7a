// The engine's side of the seats that choose by a strategy: what a seat may
// see, what it can be known not to hold, and its moves chosen by looking
// ahead.
#include "ai/evaluate.h"
#include "engine/engine.h"
#include "engine/lookahead.h"

namespace nuboteru {

void Engine::SetStrategy(Player p, Strategy* strategy) {
    strategies_[p] = strategy;
    const bool wasInferring = inferring_;
    inferring_ = false;
    for (const Strategy* s : strategies_) {
        inferring_ = inferring_ || s != nullptr;
    }
    // Nothing is known of the hands dealt before anyone asked.
    if (inferring_ && !wasInferring) {
        ResetKnowledge();
    }
}

void Engine::ResetKnowledge() {
    std::array<int, kPlayers + 1> counts{};
    for (Player p = 1; p <= kPlayers; ++p) {
        counts[p] = table_.hand(p).count();
    }
    knowledge_.Reset(counts);
}

void Engine::NoteChoice(Player p, int playedKey) {
    if (!PlaysStandard(p) && playedKey > 0) {
        return;  // only a player that had to draw had no choice to tell of
    }
    knowledge_.CannotHold(
        p, RuledOutByChoice(*ratings_, table_.fieldCard, table_.hand(p).count(), table_.chain,
                            SomeoneElseOnOneCard(table_, p), playedKey));
}

bool Engine::NextStepSearches() const {
    return !stopped_ && curPlayer_ != 0 && !pending_ && ComputerPlays(curPlayer_) &&
           strategies_[curPlayer_] != nullptr;
}

SeatView Engine::ViewFor(Player seat) const {
    SeatView view;
    view.seat = seat;
    view.toMove = curPlayer_;
    view.hand = table_.hand(seat);
    // Every card not in a hand or the stock has been seen on the field.
    CardSet inPlay = 0;
    for (Player p = 1; p <= kPlayers; ++p) {
        for (Card card : table_.hand(p).cards()) {
            inPlay |= CardBit(card);
        }
        view.handCounts[p] = table_.hand(p).count();
        view.standardRules[p] = PlaysStandard(p);
        view.totals[p] = cellValues_[kTotalCell + p - 1];
    }
    for (int pos = table_.deckPos; pos <= kCardCount; ++pos) {
        inPlay |= CardBit(table_.deck.current[pos]);
    }
    view.played = kAllCards & ~inPlay;
    view.stockLeft = table_.StockLeft();
    view.fieldCard = table_.fieldCard;
    view.chain = table_.chain;
    view.direction = table_.direction;
    if (inferring_) {
        view.knowledge = knowledge_;
    } else {
        view.knowledge.Reset(view.handCounts);
    }
    view.gameNo = gameNo_;
    view.settings = settings_;
    return view;
}

std::vector<Move> Engine::PlayOptions(bool passAllowed) const {
    std::vector<Move> options;
    for (int pos = 1; pos <= cardEval_.count(); ++pos) {
        if (cardEval_.Playable(pos)) {
            options.push_back(Move{Move::Kind::kPlay, pos, 0, 0});
        }
    }
    if (passAllowed) {
        options.push_back(Move{Move::Kind::kPass, 0, 0, 0});
    }
    return options;
}

int Engine::AdviseOffer(Strategy& strategy) const {
    if (!offer_.open || stopped_ || curPlayer_ != kHuman || pending_) {
        return -1;
    }
    const std::vector<Move> options = PlayOptions(offer_.pass);
    const Move standard{Move::Kind::kPlay, offer_.advised, 0, 0};
    Move move = standard;
    if (options.size() > 1) {
        Lookahead lookahead(*this);
        move = strategy.ChoosePlay(ViewFor(kHuman), options, standard, lookahead);
    } else if (options.size() == 1) {
        move = options.front();
    }
    if (move.kind == Move::Kind::kPass && offer_.pass) {
        return 0;
    }
    return move.kind == Move::Kind::kPlay && cardEval_.Playable(move.pos) ? move.pos
                                                                          : offer_.advised;
}

StepResult Engine::PlayChosen(Player p, int standardPos) {
    const std::vector<Move> options = PlayOptions(table_.chain == 0);
    Move move{Move::Kind::kPlay, standardPos, 0, 0};
    if (options.size() > 1) {
        Lookahead lookahead(*this);
        move = strategies_[p]->ChoosePlay(ViewFor(p), options, move, lookahead);
    }
    if (move.kind == Move::Kind::kPass && table_.chain == 0) {
        PassTurn(p);
        return StepResult::kDrew;
    }
    PlayCard(
        p, move.kind == Move::Kind::kPlay && cardEval_.Playable(move.pos) ? move.pos : standardPos);
    return StepResult::kPlayed;
}

}  // namespace nuboteru
