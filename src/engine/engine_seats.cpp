// The engine's side of the seats that choose by a strategy: what a seat may
// see, what it can be known not to hold, and its moves chosen by looking
// ahead.
#include "ai/evaluate.h"
#include "engine/engine.h"
#include "engine/lookahead.h"

namespace nuboteru {

// Inferring is recomputed over every seat's strategy, so clearing the last one switches the noting
// off, and setting the first one switches it on from a blank start.
void Engine::SetStrategy(Player p, Strategy* strategy) {
    strategies_[p] = strategy;
    const bool wasInferring = state_.inferring;
    state_.inferring = false;
    for (const Strategy* s : strategies_) {
        state_.inferring = state_.inferring || s != nullptr;
    }
    // Nothing is known of the hands dealt before anyone asked.
    if (state_.inferring && !wasInferring) {
        ResetKnowledge();
    }
}

// The knowledge is sized to each seat's hand as it stands now; Restore later checks these same
// counts before it trusts kept knowledge.
void Engine::ResetKnowledge() {
    std::array<int, kPlayers + 1> counts{};
    for (Player p = 1; p <= kPlayers; ++p) {
        counts[p] = state_.table.hand(p).count();
    }
    state_.knowledge.Reset(counts);
}

void Engine::NoteChoice(Player p, int playedKey) {
    if (!PlaysStandard(p) && playedKey > 0) {
        return;  // only a player that had to draw had no choice to tell of
    }
    // The cards ruled out follow from the ratings and the table as it stands: the card in force,
    // p's hand count, the chain and whether another seat is on one card.
    state_.knowledge.CannotHold(
        p, RuledOutByChoice(*ratings_, state_.table.fieldCard, state_.table.hand(p).count(),
                            state_.table.chain, SomeoneElseOnOneCard(state_.table, p), playedKey));
}

// True only while a game runs, a seat is to move (0 is nobody), no declaration waits, and the
// computer plays that seat with a strategy.
bool Engine::NextStepSearches() const {
    return !state_.stopped && state_.curPlayer != 0 && !state_.pending &&
           ComputerPlays(state_.curPlayer) && strategies_[state_.curPlayer] != nullptr;
}

SeatView Engine::ViewFor(Player seat) const {
    SeatView view;
    view.seat = seat;
    view.toMove = state_.curPlayer;
    view.hand = state_.table.hand(seat);
    // Every card not in a hand or the stock has been seen on the field.
    CardSet inPlay = 0;
    for (Player p = 1; p <= kPlayers; ++p) {
        for (Card card : state_.table.hand(p).cards()) {
            inPlay |= CardBit(card);
        }
        view.handCounts[p] = state_.table.hand(p).count();
        view.standardRules[p] = PlaysStandard(p);
        view.totals[p] = state_.cellValues[kTotalCell + p - 1];
    }
    // The stock is the deck from deckPos to kCardCount, so those cards are still in play.
    for (int pos = state_.table.deckPos; pos <= kCardCount; ++pos) {
        inPlay |= CardBit(state_.table.deck.current[pos]);
    }
    // What is neither held nor in the stock counts as played, the card in force included.
    view.played = kAllCards & ~inPlay;
    view.stockLeft = state_.table.StockLeft();
    view.fieldCard = state_.table.fieldCard;
    view.chain = state_.table.chain;
    view.direction = state_.table.direction;
    // Without inferring, the stored notes may be stale, so the seat gets blank knowledge sized to
    // the hand counts.
    if (state_.inferring) {
        view.knowledge = state_.knowledge;
    } else {
        view.knowledge.Reset(view.handCounts);
    }
    view.gameNo = state_.gameNo;
    view.settings = state_.settings;
    return view;
}

std::vector<Move> Engine::PlayOptions(bool passAllowed) const {
    std::vector<Move> options;
    for (int pos = 1; pos <= state_.cardEval.count(); ++pos) {
        if (state_.cardEval.Playable(pos)) {
            options.push_back(Move{Move::Kind::kPlay, pos, 0, 0});
        }
    }
    if (passAllowed) {
        options.push_back(Move{Move::Kind::kPass, 0, 0, 0});
    }
    return options;
}

// With one legal move it is returned without looking ahead; with none, the rules' advised position
// stands.
int Engine::AdviseOffer(Strategy& strategy) const {
    if (!state_.offer.open || state_.stopped || state_.curPlayer != kHuman || state_.pending) {
        return -1;
    }
    const std::vector<Move> options = PlayOptions(state_.offer.pass);
    const Move standard{Move::Kind::kPlay, state_.offer.advised, 0, 0};
    Move move = standard;
    if (options.size() > 1) {
        Lookahead lookahead(*this);
        move = strategy.ChoosePlay(ViewFor(kHuman), options, standard, lookahead);
    } else if (options.size() == 1) {
        move = options.front();
    }
    // A pass counts only where the offer allows it, and a play the card evaluation refuses falls
    // back to the advised position.
    if (move.kind == Move::Kind::kPass && state_.offer.pass) {
        return 0;
    }
    return move.kind == Move::Kind::kPlay && state_.cardEval.Playable(move.pos)
               ? move.pos
               : state_.offer.advised;
}

// Passing is an option only while no chain stands (chain 0), and the strategy is asked only when
// there is a real choice.
StepResult Engine::PlayChosen(Player p, int standardPos) {
    const std::vector<Move> options = PlayOptions(state_.table.chain == 0);
    Move move{Move::Kind::kPlay, standardPos, 0, 0};
    if (options.size() > 1) {
        Lookahead lookahead(*this);
        move = strategies_[p]->ChoosePlay(ViewFor(p), options, move, lookahead);
    }
    if (move.kind == Move::Kind::kPass && state_.table.chain == 0) {
        // A pass makes the seat draw, so the step reports kDrew.
        PassTurn(p);
        return StepResult::kDrew;
    }
    PlayCard(p, move.kind == Move::Kind::kPlay && state_.cardEval.Playable(move.pos) ? move.pos
                                                                                     : standardPos);
    return StepResult::kPlayed;
}

}  // namespace nuboteru
