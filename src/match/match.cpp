/*
 * Match stands between the window and the Engine. Each command runs through Run, which lets the
 * engine act, turns the facts it left into table events through the presenter, records the logged
 * lines in log_, and then keeps the game on disk. The facts also drive the statistics: a match
 * opened by MatchBegins or by a resumed record is counted once when MatchEnded arrives, together
 * with each computer seat's strength. Every seat owns a StrongPlayer whose stream is copied into
 * searches and advice and copied back when they finish. The kept game is claimed through a folder
 * lock, read once, brought back only into an engine with no match, and rewritten only when its
 * encoding changes.
 */
#include "match/match.h"

#include <algorithm>
#include <utility>

namespace nuboteru {

// Every seat gets a StrongPlayer, the human's included; that one serves the advice given to the
// human.
Match::Match(RandomSource& random, std::filesystem::path dataDir, const StrongSeeds& seeds,
             Clock clock, SearchBudget budget)
    : random_(random),
      engine_(random),
      dataDir_(std::move(dataDir)),
      clock_(std::move(clock)),
      statsFile_(dataDir_ / kStatsFile) {
    for (Player p = 1; p <= kPlayers; ++p) {
        strong_[p] = std::make_unique<StrongPlayer>(seeds[p], budget);
    }
}

Match::StrongSeeds Match::SeedsFrom(std::uint64_t gameSeed) {
    StrongSeeds seeds{};
    for (Player p = 1; p <= kPlayers; ++p) {
        // Each seat's seed is the game seed XORed with a different multiple, so one game seed
        // gives four different streams, and the same game seed always gives the same four.
        seeds[p] = gameSeed ^ (0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(p));
    }
    return seeds;
}

namespace {

// The lines of a kept game's log, to be told again. A version 2 file kept
// them in words, shown as they are; so is a line this version can't read.
std::vector<LogLine> RetoldLines(const KeptGame& game) {
    std::vector<LogLine> lines;
    lines.reserve(game.log.size());
    for (const std::vector<std::string>& words : game.log) {
        // A version 2 log is never parsed. A line that does not parse is joined with single spaces
        // and shown as a Literal.
        std::optional<LogLine> line = game.logInWords ? std::nullopt : LogLineFromWords(words);
        if (!line) {
            std::string text;
            for (const std::string& word : words) {
                text += text.empty() ? word : ' ' + word;
            }
            line = line::Literal{std::move(text)};
        }
        lines.push_back(std::move(*line));
    }
    return lines;
}

}  // namespace

// The facts are taken before the match is kept: a match that ended is in
// the statistics before its kept game goes, so a crash in between never
// loses it from both.
std::vector<TableEvent> Match::Run(const std::function<void(Engine&)>& command) {
    // The events go back to the caller only after the keep, so what the window shows has already
    // been written out.
    command(engine_);
    std::vector<TableEvent> shown = TakeShown();
    KeepNow();
    return shown;
}

std::vector<TableEvent> Match::StartMatch() {
    std::vector<TableEvent> shown = Run([](Engine& engine) { engine.StartMatch(); });
    // A game running right after the start marks the first step, which TakeNextStepPace gives
    // without delay.
    firstStep_ = engine_.GameRunning();
    return shown;
}

std::vector<TableEvent> Match::Continue() {
    return Run([](Engine& engine) { engine.Continue(); });
}

std::vector<TableEvent> Match::NextGame() {
    std::vector<TableEvent> shown = Run([](Engine& engine) { engine.NextGame(); });
    firstStep_ = engine_.GameRunning();
    return shown;
}

std::vector<TableEvent> Match::TurnStep() {
    return Run([](Engine& engine) { engine.TurnStep(); });
}

std::vector<TableEvent> Match::PlayShown(int shown) {
    // The engine works in held order, so the shown position is turned into the held one; a shown
    // position outside the hand becomes 0 and is passed on as it is.
    const int held = presenter_.HandPosition(shown);
    return Run([held](Engine& engine) { engine.PlayPosition(held); });
}

std::vector<TableEvent> Match::Pass() {
    return Run([](Engine& engine) { engine.Pass(); });
}

std::vector<TableEvent> Match::Declare(const Declaration& answer, const Declaration& preset) {
    return Run([&](Engine& engine) {
        engine.Declare(answer.suit, answer.number, answer.target);
        // When the engine still awaits a declaration after the answer, the preset is declared
        // within the same command, before the facts are taken.
        if (engine.DeclarationPending()) {
            engine.Declare(preset.suit, preset.number, preset.target);
        }
    });
}

std::vector<TableEvent> Match::Stop() {
    return Run([](Engine& engine) { engine.Stop(); });
}

std::vector<TableEvent> Match::SetAutoplay(bool on) {
    return Run([on](Engine& engine) { engine.SetAutoplay(on); });
}

std::vector<TableEvent> Match::SetSameCard(bool ticked) {
    return Run([ticked](Engine& engine) { engine.SetSameCard(ticked); });
}

std::vector<TableEvent> Match::SetRedo(bool ticked) {
    return Run([ticked](Engine& engine) { engine.SetRedo(ticked); });
}

std::vector<TableEvent> Match::SetKeepLeader(bool ticked) {
    return Run([ticked](Engine& engine) { engine.SetKeepLeader(ticked); });
}

std::vector<TableEvent> Match::ApplySettings(const Settings& settings,
                                             const std::optional<PlayerNames>& names) {
    return Run([&](Engine& engine) {
        engine.ApplySettings(settings);
        if (names) {
            engine.SetPlayerNames(*names);
        }
    });
}

Match::RecordSave Match::SaveRecord(const std::string& recordName) {
    GameCells cells;
    // The front of the engine's cells, as many as GameCells holds, is saved.
    std::copy_n(engine_.cells().begin(), cells.size(), cells.begin());
    SavedRecord saved =
        nuboteru::SaveRecord(recordName, engine_.headings(), cells, clock_(), dataDir_);
    // When saving fails, the engine is not told and no events come back, only the error.
    if (saved.error) {
        return {{}, std::move(saved.error)};
    }
    return {Run([&](Engine& engine) { engine.RecordSaved(saved.name); }), std::nullopt};
}

std::vector<TableEvent> Match::ResumeRecord(const std::string& recordName,
                                            const std::string& recordLine) {
    const RecordToResume record = ReadRecordToResume(recordName, recordLine);
    return Run([&](Engine& engine) { engine.ResumeRecord(record); });
}

Match::Ticks Match::ticks() const {
    return {engine_.autoplay(), engine_.dealChoice().redo, engine_.dealChoice().keepLeader};
}

std::optional<int> Match::TakeNextStepPace() {
    // The first-step mark is spent on every call, even one that gives nothing.
    const bool first = std::exchange(firstStep_, false);
    if (!engine_.GameRunning() || engine_.DeclarationPending() || engine_.HumanToMove()) {
        return std::nullopt;
    }
    // Nothing comes back while no game runs, a declaration is pending or the human is to move, so
    // the caller waits for input. Otherwise the delay is 0 on a game's first step and turnPace_
    // after it.
    return first ? 0 : turnPace_;
}

std::unique_ptr<SeatDecision> Match::PrepareSearch() const {
    if (!engine_.NextStepSearches()) {
        return nullptr;
    }
    const Player p = engine_.curPlayer();
    // The search gets a clone of the random source and a copy of the seat's player, so preparing
    // it changes nothing in the match until FinishSearch.
    return std::make_unique<SeatDecision>(engine_, random_.Clone(),
                                          std::make_unique<StrongPlayer>(*strong_[p]));
}

std::vector<TableEvent> Match::FinishSearch(SeatDecision& decision) {
    const Player p = decision.seat();
    decision.Apply(engine_);
    // The seat's stream goes on from where its search left it.
    *strong_[p] = static_cast<StrongPlayer&>(*decision.TakeStrategy());
    std::vector<TableEvent> shown = TakeShown();
    KeepNow();
    return shown;
}

std::vector<TableEvent> Match::TakeShown() {
    std::vector<TableEvent> shown;
    for (const Fact& fact : engine_.TakeFacts()) {
        Note(fact);
        const std::size_t from = shown.size();
        // from marks where this fact's events begin, so the log loop below reads only these.
        presenter_.Present(fact, shown);
        // A game brought back brings its log back, as it stood, before the
        // line that says so.
        if (std::holds_alternative<Shared<GameRestored>>(fact) && !retold_.empty()) {
            // The retold lines go before the first Said among this fact's events, or at the end
            // when there is none.
            auto at =
                std::find_if(shown.begin() + static_cast<std::ptrdiff_t>(from), shown.end(),
                             [](const TableEvent& e) { return std::holds_alternative<Said>(e); });
            std::vector<TableEvent> lines;
            for (std::size_t i = 0; i < retold_.size(); ++i) {
                // The first retold line opens the game, so the loop below clears log_ and fills it
                // with the retold lines, which keeps them in the next kept game.
                lines.emplace_back(Said{.line = std::move(retold_[i]),
                                        .logged = true,
                                        .opensGame = i == 0,
                                        .retold = true});
            }
            retold_.clear();
            shown.insert(at, lines.begin(), lines.end());
        }
        // The log's lines of the game under way, kept with it.
        for (std::size_t i = from; i < shown.size(); ++i) {
            // A line that opens a game clears log_, so log_ holds only the game under way.
            if (const auto* said = std::get_if<Said>(&shown[i]); said != nullptr && said->logged) {
                if (said->opensGame) {
                    log_.clear();
                }
                log_.push_back(LogLineWords(said->line));
            }
        }
    }
    return shown;
}

void Match::Note(const Fact& fact) {
    if (std::holds_alternative<MatchBegins>(fact)) {
        matchOpen_ = true;
        // Strength is tracked from the setting in force when the match begins.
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

void Match::Count(const MatchEnded& end) {
    // The exchange counts each open match once; a MatchEnded with no match open adds nothing.
    if (!std::exchange(matchOpen_, false)) {
        return;
    }
    // A match a record replaced was given up: it counts as stopped, under
    // its own names, not the record's.
    MatchStats match =
        end.how == MatchOver::kPlayedOut
            ? FinishedMatch(clock_(), end.names, end.cells, end.winner, engine_.settings())
            : StoppedMatch(clock_(), end.names);
    AddToStats(std::move(match));
}

void Match::AddToStats(MatchStats match) {
    for (Player p = 2; p <= kPlayers; ++p) {
        // The strength of seats 2 to 4 goes to strength[0] to [2], as StrengthOf gives it.
        match.strength[p - 2] = std::string(StrengthOf(p));
    }
    // With no statistics file the strengths are still filled in, but nothing is written.
    if (!statsFile_) {
        return;
    }
    if (std::optional<FileError> error =
            AppendMatches(statsFile_->parent_path(), {match}, statsFile_->filename().string())) {
        // The error waits in statsError_ until it is taken.
        statsError_ = std::move(error);
    }
}

std::string_view Match::StrengthOf(Player p) const {
    // Changed while the match was played, it was played at neither.
    if (strengthPlayed_.word() == kMixedStrength) {
        // A mixed strength outranks the seat's own flag.
        return kMixedStrength;
    }
    return strongSeats_[p] ? kStrongStrength : kStandardStrength;
}

void Match::SetStrongSeats(const std::array<bool, kPlayers + 1>& seats) {
    strongSeats_ = seats;
    for (Player p = 1; p <= kPlayers; ++p) {
        // A seat not marked strong is given nullptr. This does not touch strongComputers_ or
        // strengthPlayed_.
        engine_.SetStrategy(p, seats[p] ? strong_[p].get() : nullptr);
    }
}

SimulationTotals Match::Simulate(SimulationOptions options, std::FILE* out) {
    // The seats keep their strength for the whole run: no match is mixed.
    strengthPlayed_.Begin(strongComputers_);
    // A failed append throws MatchNotCounted out of RunSimulation, ending the run at the match
    // that could not be counted.
    options.onMatchEnd = [this](MatchStats match) {
        AddToStats(std::move(match));
        if (std::optional<FileError> error = TakeStatsError()) {
            throw MatchNotCounted{std::move(*error)};
        }
    };
    return RunSimulation(engine_, random_, options, out);
}

void Match::SetStrongComputers(bool strong) {
    strongComputers_ = strong;
    for (Player p = 2; p <= kPlayers; ++p) {
        strongSeats_[p] = strong;
    }
    // Only a change while a match is open can make that match mixed.
    if (matchOpen_) {
        strengthPlayed_.Change(strong);
    }
    for (Player p = 2; p <= kPlayers; ++p) {
        engine_.SetStrategy(p, strong ? strong_[p].get() : nullptr);
    }
}

std::vector<TableEvent> Match::SetSortedHand(bool sorted) {
    std::vector<TableEvent> shown;
    presenter_.SetSortedHand(sorted, shown);
    return shown;
}

std::unique_ptr<SeatDecision> Match::PrepareAdvice() const {
    // The advice works on a copy of the human seat's player, which FinishAdvice takes back.
    return SeatDecision::AdviceForHuman(engine_, std::make_unique<StrongPlayer>(*strong_[kHuman]));
}

int Match::FinishAdvice(SeatDecision& advice) {
    *strong_[kHuman] = static_cast<StrongPlayer&>(*advice.TakeStrategy());
    // The hint's stream moved on: a game brought back must advise as this one will.
    KeepNow();
    return advice.advice();
}

std::optional<KeptGame> Match::Keep() const {
    std::optional<RandomState> random = random_.State();
    // A random source without a state to give keeps nothing, so the game is not written.
    if (!random) {
        return std::nullopt;
    }
    KeptGame game;
    game.state = engine_.Keep();
    game.random = std::move(*random);
    for (Player p = 1; p <= kPlayers; ++p) {
        game.strong[p] = strong_[p]->StreamState();
    }
    game.strength = std::string(strengthPlayed_.word());
    game.log = log_;
    return game;
}

// Claimed once, when the kept game is first touched (read, written or
// removed): a copy of the game that only starts leaves the folder as it was.
bool Match::OwnsKeptGame(bool tellIfNot) {
    // The lock is made once, with kTry, and the same claim is asked about afterwards.
    if (!claim_) {
        claim_ = std::make_unique<FolderLock>(dataDir_, kKeptGameLockName, LockWait::kTry);
    }
    // The notice that another copy holds the kept game is given at most once.
    if (!claim_->taken() && tellIfNot && !std::exchange(toldOwnedElsewhere_, true)) {
        keptProblem_ = KeptGameOwnedElsewhere{};
    }
    return claim_->taken();
}

void Match::SetKeeping(bool on) {
    keeping_ = on;
    if (on) {
        KeepNow();
        return;
    }
    // Whether a file is there is found before keptOnDisk_ is cleared. The removal is skipped for a
    // later version's file, a stuck one, no file, or a folder not ours.
    const bool there = keptOnDisk_ || KeptGameThere(dataDir_);
    keptOnDisk_ = false;
    lastKept_.clear();
    if (laterKept_ || keptStuck_ || !there || !OwnsKeptGame(false)) {
        return;
    }
    Writer().Remove();
    // The removal is flushed, and a failure becomes a notice.
    FlushKept();
    NoteWriteFailure();
}

KeptGameWriter& Match::Writer() {
    if (!writer_) {
        writer_ = std::make_unique<KeptGameWriter>(dataDir_);
    }
    return *writer_;
}

bool Match::FlushKept(std::chrono::milliseconds bound) {
    // Without a writer nothing waits to be written, which counts as flushed.
    return !writer_ || writer_->Flush(bound);
}

void Match::NoteWriteFailure() {
    if (!writer_) {
        return;
    }
    if (std::optional<FileError> error = writer_->TakeFailure()) {
        lastKept_.clear();  // written again at the next step, changed or not
        // Only the first failure is told.
        if (!std::exchange(keepFailed_, true)) {
            keptProblem_ = KeptGameNotKept{*error};
        }
    }
}

std::optional<KeptGameNotice> Match::TakeKeptProblem() {
    NoteWriteFailure();
    return std::exchange(keptProblem_, std::nullopt);
}

std::optional<KeptGameFound> Match::FindKept() {
    // The disk is read at most once per Match; later calls answer from found_, which restoring or
    // declining clears.
    if (!std::exchange(looked_, true) && KeptGameThere(dataDir_) && OwnsKeptGame(true)) {
        KeptGameRead read = ReadKeptGame(dataDir_);
        laterKept_ = read.later;
        keptStuck_ = read.stuck.has_value();
        if (std::optional<KeptGameNotice> notice = KeptGameNoticeOf(read)) {
            keptProblem_ = std::move(notice);
        }
        found_ = std::move(read.game);
    }
    if (!found_) {
        return std::nullopt;
    }
    // The game number, and whether it was kept during play rather than before a game.
    return KeptGameFound{found_->state.gameNo, found_->state.phase == MatchPhase::kPlaying};
}

std::optional<std::vector<TableEvent>> Match::RestoreKept() {
    bool restored = false;
    // Running inside Run presents the restore's facts and keeps the game at once; restored tells
    // whether anything came back.
    std::vector<TableEvent> shown = Run([&](Engine&) { restored = BringBackFound(); });
    if (!restored) {
        return std::nullopt;
    }
    return shown;
}

bool Match::BringBackFound() {
    FindKept();
    if (!found_) {
        return false;
    }
    KeptGame game = std::move(*found_);
    // The found game is spent even when it is refused below.
    found_.reset();
    // Into a fresh engine only, with streams that take their states.
    if (engine_.phase() != MatchPhase::kNoMatch || !random_.State()) {
        return false;
    }
    // The seats' stream states are saved so that a restore failing part way puts every seat back
    // as it was.
    std::array<std::optional<RandomState>, kPlayers + 1> before;
    for (Player p = 1; p <= kPlayers; ++p) {
        before[p] = strong_[p]->StreamState();
    }
    bool taken = random_.Restore(game.random);
    for (Player p = 1; p <= kPlayers && taken; ++p) {
        taken = strong_[p]->RestoreStream(game.strong[p]);
    }
    if (!taken || !engine_.Restore(game.state)) {
        for (Player p = 1; p <= kPlayers; ++p) {
            strong_[p]->RestoreStream(*before[p]);
        }
        return false;
    }
    matchOpen_ = true;
    // The kept strength comes back, and then the present setting is recorded as a change made
    // during the match.
    strengthPlayed_.Restore(game.strength);
    strengthPlayed_.Change(strongComputers_);
    keptOnDisk_ = true;
    // lastKept_ matches the file, so KeepNow writes nothing until the game changes.
    lastKept_ = EncodeKeptGame(game);
    // TakeShown inserts these lines when the GameRestored fact arrives.
    retold_ = RetoldLines(game);
    return true;
}

void Match::DeclineKept() {
    if (!found_) {
        return;
    }
    found_.reset();
    // Never begun here, the match is not counted: its file simply goes.
    Writer().Remove();
    FlushKept();
    NoteWriteFailure();
}

bool Match::KeepOnClose() {
    // Forced, the game is written even if unchanged; the result tells whether the write finished
    // within the flush.
    KeepNow(true);
    return FlushKept();
}

void Match::SetLaterKeptGameAside() {
    if (!laterKept_ || !OwnsKeptGame(false)) {
        return;
    }
    std::string asName;
    // On failure laterKept_ stays set, so nothing is written over the later file.
    if (std::optional<FileError> error = nuboteru::SetLaterKeptGameAside(dataDir_, asName)) {
        keptProblem_ = KeptGameNotKept{*error};
        return;
    }
    laterKept_ = false;
    keptOnDisk_ = false;
    lastKept_.clear();
    // With the later file set aside, the game under way is written at once.
    KeepNow();
}

void Match::KeepNow(bool force) {
    const bool noMatch = engine_.phase() == MatchPhase::kNoMatch;
    // Nothing is done when keeping is off, a later or stuck file blocks it, no match runs and
    // nothing is on disk, or the folder is not ours.
    if (!keeping_ || laterKept_ || keptStuck_ || (noMatch && !keptOnDisk_) || !OwnsKeptGame(true)) {
        return;
    }
    NoteWriteFailure();
    if (noMatch) {
        // The match is over: its kept game goes, and the end of a match
        // waits for that, so that the next start never brings it back.
        Writer().Remove();
        keptOnDisk_ = false;
        lastKept_.clear();
        FlushKept();
        NoteWriteFailure();
    } else if (const std::optional<KeptGame> game = Keep()) {
        std::string text = EncodeKeptGame(*game);
        // The text is written only when it differs from the last written, or when forced.
        if (force || text != lastKept_) {
            Writer().Write(text);
            keptOnDisk_ = true;
            lastKept_ = std::move(text);
        }
    }
}

}  // namespace nuboteru
