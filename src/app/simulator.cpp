#include "app/simulator.h"

#include <array>

#include "match/presenter.h"
#include "match/trace.h"

namespace nuboteru {

namespace {

// Collects the report in memory and writes it out in large pieces.
class Output {
  public:
    explicit Output(std::FILE* file) : file_(file) {}
    ~Output() { Flush(); }

    Output& operator<<(std::string_view text) {
        buffer_.append(text);
        if (buffer_.size() > 1 << 16) {
            Flush();
        }
        return *this;
    }
    Output& operator<<(long long value) { return *this << std::string_view(std::to_string(value)); }
    void Flush() {
        std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
        std::fflush(file_);
        buffer_.clear();
    }

  private:
    std::FILE* file_;
    std::string buffer_;
};

// Writes the trace of the facts an engine command told, if tracing; else
// drops them (they are recorded only for the benchmark then).
class Tracer {
  public:
    Tracer(Engine& engine, Output& out, bool tracing)
        : engine_(engine), out_(out), tracing_(tracing) {}

    void AfterCommand() {
        if (!tracing_) {
            return;
        }
        engine_.TakeFacts(facts_);
        for (const Fact& fact : facts_) {
            AppendTrace(fact, line_);
        }
        out_ << std::string_view(line_);
        line_.clear();
    }

  private:
    Engine& engine_;
    Output& out_;
    bool tracing_;
    std::string line_;
    std::vector<Fact> facts_;
};

// Ticks the continuation panel's boxes as a user would: 親も変えない can only
// be ticked while 今と同じ配列 is, and counts only while it stays ticked.
void PlayNextGame(Engine& engine, const SimulationOptions& options) {
    engine.Continue();
    engine.SetSameCard(true);
    engine.SetKeepLeader(options.keepLeader);
    engine.SetRedo(false);
    engine.SetSameCard(options.sameCard);
    engine.NextGame();
}

}  // namespace

std::string Describe(const BrokenRule& broken) {
    using Kind = BrokenRule::Kind;
    const std::string player = "player " + std::to_string(broken.player);
    const std::string card = "card " + std::to_string(broken.card);
    const std::string count = std::to_string(broken.count);
    switch (broken.kind) {
        case Kind::kStockPosition:
            return "DeckPos " + count + " outside 22 to 54";
        case Kind::kNoCardInForce:
            return "card in force " + std::to_string(broken.card) + " at the start of a turn";
        case Kind::kHandTooLarge:
            return player + " holds " + count + " cards";
        case Kind::kNoSuchCard:
            return (broken.player == 0 ? std::string("the stock") : player) + " holds " + card;
        case Kind::kCardTwice:
            return card + " is in " + count + " places";
        case Kind::kArrangement:
            return broken.count == 0 ? "the arrangement holds " + card
                                     : "the arrangement holds " + card + " " + count + " times";
        case Kind::kNoMatch:
            return "no match is played";
        case Kind::kGameNumber:
            return "game number " + count;
        case Kind::kTurn:
            return "no player " + std::to_string(broken.player) + " to move or lead";
        case Kind::kNotDealt:
            return "a game without a shuffled deal";
        case Kind::kEmptyHand:
            return player + " holds no card while the game goes on";
        case Kind::kTooManyCards:
            return count + " cards in the hands and the stock";
        case Kind::kCardInForce:
            return card + " in force is held or in the stock and was never declared";
        case Kind::kDeclaration:
            return "a declaration owed that no play asked for";
        case Kind::kOffer:
            return "an offer to the human that the rules never make";
        case Kind::kGameEnd:
            return "how the last game ended does not fit the hands";
        case Kind::kScore:
            return player + " scores " + count;
        case Kind::kSettings:
            return "settings the options never give";
        case Kind::kNameTooLong:
            return player + "'s name is too long";
        case Kind::kKnowledge:
            return "what is known of " + player + "'s hand is for another hand";
    }
    return "an impossible position";
}

SimulationTotals RunSimulation(Engine& engine, RandomSource& random,
                               const SimulationOptions& options, std::FILE* file) {
    Output out(file);
    const bool print = !options.quiet;
    const bool tracing = options.trace && print;
    Tracer trace(engine, out, tracing);
    engine.SetRecording(tracing || options.recordEvents);
    engine.SetAutoplay(true);

    Presenter presenter;  // for the benchmark: the table's share of the work
    std::vector<Fact> facts;
    std::vector<TableEvent> shown;
    SimulationTotals totals;
    for (std::uint64_t match = 1; match <= options.matches; ++match) {
        for (int game = 1; game <= kGamesPerMatch; ++game) {
            if (game == 1) {
                engine.StartMatch();
            } else {
                PlayNextGame(engine, options);
            }
            trace.AfterCommand();
            const Player leader = engine.dealer();
            std::uint64_t steps = 0;
            while (engine.GameRunning()) {
                if (options.check) {
                    if (auto broken = CheckTable(engine.table(), true)) {
                        throw InvariantBroken(Describe(*broken));
                    }
                }
                const StepResult result = engine.TurnStep();
                if (result == StepResult::kPlayed || result == StepResult::kDrew) {
                    ++steps;
                }
                if (options.check) {
                    if (auto broken = CheckTable(engine.table(), false)) {
                        throw InvariantBroken(Describe(*broken));
                    }
                }
                if (tracing) {
                    trace.AfterCommand();
                } else if (options.recordEvents) {
                    engine.TakeFacts(facts);
                    shown.clear();
                    presenter.Present(facts, shown);
                }
            }
            totals.steps += steps;
            ++totals.games;
            if (print) {
                const Table& table = engine.table();
                out << "game " << static_cast<long long>(match) << "." << game << " leader "
                    << leader << "\n";
                for (Player p = 1; p <= kPlayers; ++p) {
                    out << "hand " << p;
                    for (Card card : table.hand(p).cards()) {
                        out << " " << card;
                    }
                    out << "\n";
                }
                out << "end " << (engine.lastEnd() == GameEnd::kStockExhausted ? "stock" : "stop")
                    << " field " << table.fieldCard << " deckpos " << table.deckPos << " direction "
                    << table.direction << " steps " << static_cast<long long>(steps) << " values "
                    << static_cast<long long>(random.Used()) << "\n";
                out << "score";
                for (Player p = 1; p <= kPlayers; ++p) {
                    out << " " << std::string_view(engine.cells()[CellIndex(game, p)]);
                }
                out << "\n";
            }
        }
        ++totals.matches;
        if (options.onMatchEnd) {
            options.onMatchEnd(FinishedMatch(LocalDateTimeNow(), engine.headings(), engine.cells(),
                                             engine.MatchWinner(), engine.settings()));
        }
        if (print) {
            out << "total";
            for (Player p = 1; p <= kPlayers; ++p) {
                out << " " << std::string_view(engine.cells()[kTotalCell + p - 1]);
            }
            out << " winner " << engine.MatchWinner() << "\n";
        }
    }
    out << "done matches " << static_cast<long long>(totals.matches) << " games "
        << static_cast<long long>(totals.games) << " steps " << static_cast<long long>(totals.steps)
        << " values " << static_cast<long long>(random.Used()) << "\n";
    return totals;
}

}  // namespace nuboteru
