#include "match/simulation.h"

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

namespace {

// Throws when --check finds the table where the rules never lead.
void Check(const Engine& engine, bool turnStarts) {
    if (std::optional<BrokenRule> broken = CheckTable(engine.table(), turnStarts)) {
        throw InvariantBroken(*broken);
    }
}

// Plays the game dealt to its end: the count of steps that played or drew.
std::uint64_t PlayGame(Engine& engine, const SimulationOptions& options, Tracer& trace,
                       Presenter& presenter) {
    const bool tracing = options.trace && !options.quiet;
    std::vector<Fact> facts;
    std::vector<TableEvent> shown;
    std::uint64_t steps = 0;
    while (engine.GameRunning()) {
        if (options.check) {
            Check(engine, true);
        }
        const StepResult result = engine.TurnStep();
        if (result == StepResult::kPlayed || result == StepResult::kDrew) {
            ++steps;
        }
        if (options.check) {
            Check(engine, false);
        }
        if (tracing) {
            trace.AfterCommand();
        } else if (options.recordEvents) {
            engine.TakeFacts(facts);
            shown.clear();
            presenter.Present(facts, shown);
        }
    }
    return steps;
}

// game M.G leader P, each hand, how it ended, and the game's scores.
void ReportGame(Output& out, const Engine& engine, const RandomSource& random, std::uint64_t match,
                int game, Player leader, std::uint64_t steps) {
    const Table& table = engine.table();
    out << "game " << static_cast<long long>(match) << "." << game << " leader " << leader << "\n";
    for (Player p = 1; p <= kPlayers; ++p) {
        out << "hand " << p;
        for (Card card : table.hand(p).cards()) {
            out << " " << card;
        }
        out << "\n";
    }
    out << "end " << (engine.lastEnd() == GameEnd::kStockExhausted ? "stock" : "stop") << " field "
        << table.fieldCard << " deckpos " << table.deckPos << " direction " << table.direction
        << " steps " << static_cast<long long>(steps) << " values "
        << static_cast<long long>(random.Used()) << "\n";
    out << "score";
    for (Player p = 1; p <= kPlayers; ++p) {
        out << " " << std::string_view(engine.cells()[CellIndex(game, p)]);
    }
    out << "\n";
}

// total, each player's total and the winner.
void ReportMatch(Output& out, const Engine& engine) {
    out << "total";
    for (Player p = 1; p <= kPlayers; ++p) {
        out << " " << std::string_view(engine.cells()[kTotalCell + p - 1]);
    }
    out << " winner " << engine.MatchWinner() << "\n";
}

}  // namespace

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
            const std::uint64_t steps = PlayGame(engine, options, trace, presenter);
            totals.steps += steps;
            ++totals.games;
            if (print) {
                ReportGame(out, engine, random, match, game, leader, steps);
            }
        }
        ++totals.matches;
        if (options.onMatchEnd) {
            options.onMatchEnd(FinishedMatch(LocalDateTimeNow(), engine.headings(), engine.cells(),
                                             engine.MatchWinner(), engine.settings()));
        }
        if (print) {
            ReportMatch(out, engine);
        }
    }
    out << "done matches " << static_cast<long long>(totals.matches) << " games "
        << static_cast<long long>(totals.games) << " steps " << static_cast<long long>(totals.steps)
        << " values " << static_cast<long long>(random.Used()) << "\n";
    return totals;
}

}  // namespace nuboteru
