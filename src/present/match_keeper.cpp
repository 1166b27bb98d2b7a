/*
 * Holds a match's engine and the seats' strong players, and turns engine commands into table
 * events. Run and FinishSearch end by draining the engine's facts through TakeShown, where Note
 * tracks whether a match is open and the presenter makes the events. A search or advice is
 * prepared, const, on a copy of a seat's strong player. Its finished strategy is then copied back,
 * so that seat's stream goes on from where the search left it. When a match ends, its statistics
 * are appended to the data folder.
 */
#include "present/match_keeper.h"

#include <utility>

namespace nuboteru {

MatchKeeper::MatchKeeper(RandomSource& random, std::filesystem::path dataDir,
                         const StrongSeeds& seeds, Clock clock)
    : random_(random), engine_(random), dataDir_(std::move(dataDir)), clock_(std::move(clock)) {
    for (Player p = 1; p <= kPlayers; ++p) {
        // strong_ is indexed by seat number, 1 to kPlayers.
        strong_[p] = std::make_unique<StrongPlayer>(seeds[p], SearchBudget{});
    }
}

MatchKeeper::StrongSeeds MatchKeeper::SeedsFrom(std::uint64_t gameSeed) {
    StrongSeeds seeds{};
    for (Player p = 1; p <= kPlayers; ++p) {
        // Each seat's seed is the game seed xored with the seat times one odd constant.
        // Multiplying by an odd number never maps two seats to one value, so the seats' seeds
        // differ for any game seed.
        seeds[p] = gameSeed ^ (0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(p));
    }
    return seeds;
}

std::vector<TableEvent> MatchKeeper::Run(const std::function<void(Engine&)>& command) {
    command(engine_);
    return TakeShown();
}

std::unique_ptr<SeatDecision> MatchKeeper::PrepareSearch() const {
    // nullptr when the next step needs no search.
    if (!engine_.NextStepSearches()) {
        return nullptr;
    }
    const Player p = engine_.curPlayer();
    // The search gets its own clone of the random source and a copy of the seat's player, so
    // nothing of the keeper changes until FinishSearch.
    return std::make_unique<SeatDecision>(engine_, random_.Clone(),
                                          std::make_unique<StrongPlayer>(*strong_[p]));
}

std::vector<TableEvent> MatchKeeper::FinishSearch(SeatDecision& decision) {
    const Player p = decision.seat();
    decision.Apply(engine_);
    // The seat's stream goes on from where its search left it.
    *strong_[p] = static_cast<StrongPlayer&>(*decision.TakeStrategy());
    return TakeShown();
}

std::vector<TableEvent> MatchKeeper::TakeShown() {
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
    // std::exchange closes the match in the same step, so only the first MatchEnded of an open
    // match is counted.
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
    // A failed write is kept in statsError_ and does not stop play.
    if (std::optional<FileError> error = AppendMatches(dataDir_, {match})) {
        statsError_ = std::move(error);
    }
}

void MatchKeeper::SetStrongComputers(bool strong) {
    strongComputers_ = strong;
    if (matchOpen_) {
        strengthPlayed_.Change(strong);
    }
    // Seat 1 is skipped. When strong is false, a null strategy is set.
    for (Player p = 2; p <= kPlayers; ++p) {
        engine_.SetStrategy(p, strong ? strong_[p].get() : nullptr);
    }
}

std::vector<TableEvent> MatchKeeper::SetSortedHand(bool sorted) {
    std::vector<TableEvent> shown;
    presenter_.SetSortedHand(sorted, shown);
    return shown;
}

std::unique_ptr<SeatDecision> MatchKeeper::PrepareAdvice() const {
    return SeatDecision::AdviceForHuman(engine_, std::make_unique<StrongPlayer>(*strong_[kHuman]));
}

int MatchKeeper::FinishAdvice(SeatDecision& advice) {
    *strong_[kHuman] = static_cast<StrongPlayer&>(*advice.TakeStrategy());
    return advice.advice();
}

}  // namespace nuboteru
