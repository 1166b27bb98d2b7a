// An engine on a scripted deck, with helpers to lay out a position by hand
// and to read back what the table shows of the facts it told.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "match/presenter.h"
#include "support/cards.h"
#include "support/scripted_deals.h"

namespace nuboteru::test {

// What the table shows, described; the words said of the play (the log and
// what a screen reader is told) only where asked for.
enum class Words { kLeftOut, kKept };
inline std::vector<std::string> Described(const std::vector<TableEvent>& events,
                                          Words words = Words::kLeftOut) {
    std::vector<std::string> described;
    for (const TableEvent& event : events) {
        if (words == Words::kKept || !std::holds_alternative<Said>(event)) {
            described.push_back(Describe(event));
        }
    }
    return described;
}

class EngineTest : public ::testing::Test {
  protected:
    EngineTest() { Reset(IdentityShuffleThenZeros()); }

    // A fresh engine on these random values.
    void Reset(std::vector<double> values) {
        engine_.reset();
        random_ = std::make_unique<ScriptedRandom>(std::move(values));
        engine_ = std::make_unique<Engine>(*random_);
        presenter_ = Presenter();
    }
    Engine& engine() { return *engine_; }

    // A fresh game on the deck in card order, player `p` to move; the tests
    // then lay out the table by hand.
    void StartWith(Player p) {
        Reset(IdentityShuffleThenZeros());
        engine().StartMatch();
        SetToMove(p);
        TakeShown();
    }
    // A position that gives only this one part.
    template <typename Part, typename Value>
    static Position With(std::optional<Part> Position::*part, Value value) {
        Position position;
        position.*part = value;
        return position;
    }
    // Each replaces one part of the position and keeps the rest.
    void LayOut(const Position& position) { engine().SetUpPosition(position); }
    void SetHand(Player p, std::vector<Card> cards) {
        Position position;
        position.hands[p] = std::move(cards);
        LayOut(position);
    }
    void SetField(Card card) { LayOut(With(&Position::fieldCard, card)); }
    void SetChain(int chain) { LayOut(With(&Position::chain, chain)); }
    void SetDirection(int direction) { LayOut(With(&Position::direction, direction)); }
    void SetToMove(Player p) { LayOut(With(&Position::toMove, p)); }
    // Leaves `left` cards in the stock: the deck's last `left` cards.
    void SetStockLeft(int left) { LayOut(With(&Position::stockLeft, left)); }
    Card NextStockCard() const { return table().deck.current[table().deckPos]; }

    // What the table shows of the facts told since the last call.
    std::vector<TableEvent> TakeShown() { return presenter_.Present(engine().TakeFacts()); }
    std::vector<std::string> Events() { return Described(TakeShown()); }

    const Table& table() const { return engine_->table(); }

    std::unique_ptr<ScriptedRandom> random_;
    std::unique_ptr<Engine> engine_;
    Presenter presenter_;
};

// Every expected line appears in `events`, in this order (others may lie
// between them).
inline ::testing::AssertionResult InOrder(const std::vector<std::string>& events,
                                          const std::vector<std::string>& expected) {
    size_t at = 0;
    for (const std::string& line : expected) {
        while (at < events.size() && events[at] != line) {
            ++at;
        }
        if (at == events.size()) {
            std::string all;
            for (const std::string& e : events) {
                all += "\n  " + e;
            }
            return ::testing::AssertionFailure()
                   << "missing (in order): \"" << line << "\" among:" << all;
        }
        ++at;
    }
    return ::testing::AssertionSuccess();
}

inline bool Has(const std::vector<std::string>& events, const std::string& line) {
    return std::find(events.begin(), events.end(), line) != events.end();
}

}  // namespace nuboteru::test
