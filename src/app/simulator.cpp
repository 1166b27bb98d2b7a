#include "app/simulator.h"

#include <array>

#include "present/presenter.h"
#include "present/trace.h"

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
        for (const Fact& fact : engine_.TakeFacts()) {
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

std::optional<std::string> CheckTable(const Table& table, bool turnStarts) {
    if (table.deckPos < kFirstStockPos || table.deckPos > kStockEnd) {
        return "DeckPos " + std::to_string(table.deckPos) + " outside 22 to 54";
    }
    if (turnStarts && (table.fieldCard < 1 || table.fieldCard > 52)) {
        return "card in force " + std::to_string(table.fieldCard) + " at the start of a turn";
    }
    std::array<int, kCardCount + 1> seen{};
    for (Player p = 1; p <= kPlayers; ++p) {
        if (table.hand(p).count() > kMaxHand) {
            return "player " + std::to_string(p) + " holds " +
                   std::to_string(table.hand(p).count()) + " cards";
        }
        for (Card card : table.hand(p).cards()) {
            if (card < 1 || card > kCardCount) {
                return "player " + std::to_string(p) + " holds card " + std::to_string(card);
            }
            ++seen[card];
        }
    }
    for (int pos = table.deckPos; pos <= kCardCount; ++pos) {
        ++seen[table.deck.current[pos]];
    }
    // A card neither held nor in the stock lies in the played pile (the joker
    // rule's copy at 21 is passed over, before the stock).
    for (Card card = 1; card <= kCardCount; ++card) {
        if (seen[card] > 1) {
            return "card " + std::to_string(card) + " is in " + std::to_string(seen[card]) +
                   " places";
        }
    }
    // And the deck itself still holds every card once, so none can vanish.
    std::array<int, kCardCount + 1> inDeck{};
    for (int pos = 1; pos <= kCardCount; ++pos) {
        const Card card = table.deck.arrangement[pos];
        if (card < 1 || card > kCardCount) {
            return "the arrangement holds card " + std::to_string(card);
        }
        ++inDeck[card];
    }
    for (Card card = 1; card <= kCardCount; ++card) {
        if (inDeck[card] != 1) {
            return "the arrangement holds card " + std::to_string(card) + " " +
                   std::to_string(inDeck[card]) + " times";
        }
    }
    return std::nullopt;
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
                        throw InvariantBroken(*broken);
                    }
                }
                const StepResult result = engine.TurnStep();
                if (result == StepResult::kPlayed || result == StepResult::kDrew) {
                    ++steps;
                }
                if (options.check) {
                    if (auto broken = CheckTable(engine.table(), false)) {
                        throw InvariantBroken(*broken);
                    }
                }
                if (tracing) {
                    trace.AfterCommand();
                } else if (options.recordEvents) {
                    presenter.Present(engine.TakeFacts());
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
