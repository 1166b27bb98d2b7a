// What only a test may do to an engine: lay the cards no seat can see out
// another way, keeping all the rest, what the play has shown included.
#pragma once

#include <memory>
#include <stdexcept>

#include "ai/strategy.h"
#include "engine/engine.h"

namespace nuboteru {

class EngineTestAccess {
  public:
    // A copy of real, sharing its random source and strategies,
    // with the given hands and stock. Everything else stays, what the play
    // has shown of the hands included, so a seat whose own hand and counts
    // are unchanged sees the very same view.
    static std::unique_ptr<Engine> WithHidden(const Engine& real, const SampledDeal& deal) {
        std::unique_ptr<Engine> copy(new Engine(real));
        copy->facts_.clear();
        for (Player p = 1; p <= kPlayers; ++p) {
            if (deal.hands[p].count() != real.state_.table.hand(p).count()) {
                throw std::logic_error("a rearranged hand of another size");
            }
        }
        if (deal.stockCount != real.state_.table.StockLeft()) {
            throw std::logic_error("a rearranged stock of another size");
        }
        copy->state_.table.hands = deal.hands;
        for (int i = 0; i < deal.stockCount; ++i) {
            copy->state_.table.deck.current[copy->state_.table.deckPos + i] = deal.stock[i];
        }
        return copy;
    }
};

}  // namespace nuboteru
