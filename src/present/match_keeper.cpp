#include "present/match_keeper.h"

#include <utility>

namespace nuboteru {

MatchKeeper::MatchKeeper(RandomSource& random, std::filesystem::path dataDir,
                         const StrongSeeds& seeds, Clock clock)
    : engine_(random), dataDir_(std::move(dataDir)), clock_(std::move(clock)) {
    for (Player p = 1; p <= kPlayers; ++p) {
        strong_[p] = std::make_unique<StrongPlayer>(seeds[p], SearchBudget{});
    }
}

std::vector<TableEvent> MatchKeeper::Run(const std::function<void(Engine&)>& command) {
    command(engine_);
    std::vector<TableEvent> shown;
    for (const Fact& fact : engine_.TakeFacts()) {
        Note(fact);
        presenter_.Present(fact, shown);
    }
    return shown;
}

void MatchKeeper::Note(const Fact& fact) {
    if (std::holds_alternative<MatchBegins>(fact)) {
        matchOpen_ = true;
        strengthPlayed_.Begin(strongComputers_);
    } else if (const auto* resumed = std::get_if<RecordResumed>(&fact)) {
        // A record resumed between its games goes on as the match that
        // runs; a finished or empty one is only looked at.
        matchOpen_ = resumed->nextGame != 0;
        strengthPlayed_.Begin(strongComputers_);
    } else if (const auto* end = std::get_if<MatchEnded>(&fact)) {
        Count(*end);
    }
}

void MatchKeeper::Count(const MatchEnded& end) {
    if (!std::exchange(matchOpen_, false)) {
        return;
    }
    // A match a record replaced was given up: it counts as stopped, under
    // its own names, not the record's.
    MatchStats match =
        end.how == MatchOver::kPlayedOut
            ? FinishedMatch(clock_(), end.names, end.cells, end.winner, engine_.settings())
            : StoppedMatch(clock_(), end.names);
    match.strength.fill(std::string(strengthPlayed_.word()));
    if (std::optional<FileError> error = AppendMatches(dataDir_, {match})) {
        statsError_ = std::move(error);
    }
}

void MatchKeeper::SetStrongComputers(bool strong) {
    strongComputers_ = strong;
    if (matchOpen_) {
        strengthPlayed_.Change(strong);
    }
    for (Player p = 2; p <= kPlayers; ++p) {
        engine_.SetStrategy(p, strong ? strong_[p].get() : nullptr);
    }
}

int MatchKeeper::AdviseHuman() {
    return engine_.AdviseOffer(*strong_[kHuman]);
}

}  // namespace nuboteru
