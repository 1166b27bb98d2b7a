/*
 * Turns each fact the engine tells into the lines the table's log shows, appended as Said events
 * to the caller's list. Narrate hands every fact to a Visit, which reads and updates the
 * Narrator's game number, playing flag and player names. Facts must therefore come in the order
 * they were told: a turn line depends on the flag that GameBegins, GameRestored and GameEnded set,
 * and every name comes from the last players' NamesSet.
 */
#include "match/narration.h"

#include "game/rules.h"
#include "game/score_table.h"

namespace nuboteru {

// std::visit needs an overload for every Fact alternative, so a new fact kind will not compile
// until it gets one here, even an empty one.
class Narrator::Visit {
  public:
    Visit(Narrator& state, std::vector<TableEvent>& shown) : s_(state), shown_(shown) {}

    void operator()(const GameBegins& f) {
        s_.gameNo_ = f.gameNo;
        s_.playing_ = true;
    }
    void operator()(const Dealt& f) {
        shown_.emplace_back(
            Said{line::GameStarts{s_.gameNo_, f.fieldCard, Name(f.leader)}, true, true});
    }
    void operator()(const TurnMoves& f) {
        // A target of 0 names no seat, and Name(0) would read names_[-1], so no turn line is said
        // for it.
        if (s_.playing_ && f.to != 0) {
            Say(line::TurnOf{Name(f.to), f.direction});
        }
    }
    void operator()(const Played& f) {
        Log(line::Plays{Name(f.player), f.card});
        // The call is chosen from the hand's size after the card left it; kOut is the only call
        // that passes true to the line.
        if (const HandCall call = CallFor(static_cast<int>(f.hand.size()));
            call != HandCall::kNone) {
            Log(line::Calls{Name(f.player), call == HandCall::kOut});
        }
    }
    void operator()(const Reversed& f) { Log(line::Reversed{f.direction}); }
    void operator()(const ChainStands& f) {
        if (f.length > 0) {
            Log(line::Chain{f.length});
        }
    }
    void operator()(const JokerAimed& f) { Log(line::AimsJoker{Name(f.player), Name(f.target)}); }
    void operator()(const Drew& f) {
        // Only the human's drawn cards are listed; any other seat's draw shows just its count.
        Log(line::Draws{Name(f.player), f.why, f.mustDraw, static_cast<int>(f.cards.size()),
                        f.player == kHuman ? f.cards : std::vector<Card>{}});
        if (f.stockExhausted) {
            Log(line::StockRanOut{});
        }
    }
    void operator()(const Declared& f) {
        Log(line::Declares{Name(f.player), f.declared, f.changed});
    }
    void operator()(const Refused& f) { Say(line::Refused{f.why, f.handCount}); }
    void operator()(const GameEnded& f) {
        s_.playing_ = false;
        if (f.wentOut != 0) {
            Log(line::WentOut{Name(f.wentOut)});
        }
        for (Player p = 1; p <= kPlayers; ++p) {
            // A multiplier of 1 doubled nothing, so it gets no line.
            if (f.multipliers[p] > 1) {
                Log(line::DoubledBy8s{Name(p), f.multipliers[p]});
            }
        }
        line::Scores scores{s_.names_, {}};
        for (Player p = 1; p <= kPlayers; ++p) {
            // Seats are 1-based and the points 0-based: seat 3's score lands in points[2].
            scores.points[p - 1] = f.scores[p];
        }
        Log(std::move(scores));
    }
    void operator()(const MatchEnded& f) {
        s_.playing_ = false;
        switch (f.how) {
            case MatchOver::kPlayedOut: {
                // winner is 1-based against the 0-based names, and seat p's total sits at
                // cells[kTotalCell + p - 1].
                Log(line::Champion{f.names[f.winner - 1]});
                std::array<std::string, kPlayers> totals;
                for (Player p = 1; p <= kPlayers; ++p) {
                    totals[p - 1] = f.cells[kTotalCell + p - 1];
                }
                Log(StandingsOf(f.names, totals));
                break;
            }
            case MatchOver::kStopped:
                Log(line::Stopped{});
                break;
            // A record replacing the match adds no line here.
            case MatchOver::kReplacedByRecord:
                break;
        }
    }
    void operator()(const Shared<GameRestored>& restored) {
        const GameRestored& f = *restored;
        s_.gameNo_ = f.gameNo;
        // Only a game restored in play gets a turn line; one restored between games does not.
        s_.playing_ = f.phase == MatchPhase::kPlaying;
        Log(line::Restored{f.gameNo, s_.playing_});
        if (s_.playing_ && f.toMove != 0) {
            Say(line::TurnOf{Name(f.toMove), f.direction});
        }
    }
    void operator()(const NamesSet& f) {
        // Names change only when the fact carries the players' names.
        if (f.players) {
            s_.names_ = f.names;
        }
    }
    // The rest says nothing the lines above have not said.
    void operator()(const MatchBegins&) {}
    void operator()(const GameUnderWay&) {}
    void operator()(const TurnStarts&) {}
    void operator()(const DeclarationAsked&) {}
    void operator()(const OfferChanged&) {}
    void operator()(const ScoreCellSet&) {}
    void operator()(const BetweenGames&) {}
    void operator()(const ContinuationOpen&) {}
    void operator()(const SameCardChosen&) {}
    void operator()(const RecordResumed&) {}
    void operator()(const RecordSaved&) {}
    void operator()(const Linger&) {}

  private:
    const std::string& Name(Player p) const { return s_.names_[p - 1]; }
    void Log(LogLine line) { AppendKind<Said>(shown_, std::move(line), true); }
    void Say(LogLine line) { AppendKind<Said>(shown_, std::move(line), false); }

    Narrator& s_;
    std::vector<TableEvent>& shown_;
};

void Narrator::Narrate(const Fact& fact, std::vector<TableEvent>& shown) {
    std::visit(Visit(*this, shown), fact);
}

}  // namespace nuboteru
