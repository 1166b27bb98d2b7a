// One match, owned below the window: the middle box between the rules and
// whatever shows the game. It owns the engine that plays the match, the
// presenter that says what the table shows of it, the strong seats and
// their searches' results, the pace between turns, the match's line in the
// statistics file, the kept game and the saved records.
//
// The window drives a match only through the commands below, each of which
// runs the rules to their end at once and returns what the table must show
// of it, in order; it asks the few questions below only while it has shown
// everything told (the playback is idle), so that what it reads is what the
// table shows. It never holds the engine. A match counts once it has begun
// (or a record between its games was resumed) and is written to the
// statistics when the engine tells its end: played out, stopped, or replaced
// by a record. No Qt: tested without a window.
//
// While keeping is on, the match under way is also kept in the data folder
// (store/kept_game.h) after every command and turn step that changed it,
// written by a thread of its own (store/kept_game_writer.h), so that a
// window closed, a session ended or a program killed loses at most the step
// in progress; the next start brings it back (RestoreKept). Once
// no match runs (played out, 中断) nothing stays kept.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ai/strong_player.h"
#include "engine/engine.h"
#include "engine/seat_decision.h"
#include "match/presenter.h"
#include "match/simulation.h"
#include "match/table_events.h"
#include "store/files.h"
#include "store/kept_game.h"
#include "store/kept_game_writer.h"
#include "store/records.h"
#include "store/stats.h"

namespace nuboteru {

// A game found kept in the data folder: which game of its match, and
// whether it was under way or between games.
struct KeptGameFound {
    int gameNo = 0;
    bool playing = false;
};

class Match {
  public:
    // The seed of each seat's strong player ([1] advises ヒント, [2] to [4]
    // play when the computers are strong): their look-ahead draws from
    // streams of their own, so the game's random values stay those of the
    // standard players.
    using StrongSeeds = std::array<std::uint64_t, kPlayers + 1>;
    // The seeds of a seeded game's strong players, derived from the game's
    // seed as the simulator derives them: the same seed plays the same
    // match in the window and in the simulator.
    static StrongSeeds SeedsFrom(std::uint64_t gameSeed);
    // The local time a match ends at, for its statistics line.
    using Clock = std::function<LocalDateTime()>;

    Match(RandomSource& random, std::filesystem::path dataDir, const StrongSeeds& seeds,
          Clock clock = LocalDateTimeNow, SearchBudget budget = {});

    // The pace between two turn steps as the game always played, in
    // milliseconds.
    static constexpr int kStandardTurnPace = 1000;

    // --- The commands. Each returns what the table shows of it. ---

    // ｹﾞｰﾑ開始 (after the window's question about saving) and, on the
    // continuation panel, 継続 and the next game's start.
    std::vector<TableEvent> StartMatch();
    std::vector<TableEvent> Continue();
    std::vector<TableEvent> NextGame();
    // The next turn step, once the pace has passed (TakeNextStepPace).
    std::vector<TableEvent> TurnStep();
    // The human plays the card its row shows at `shown` (1 to the hand's
    // count), or passes; a card the rules refuse is told why, and the offer
    // stays open.
    std::vector<TableEvent> PlayShown(int shown);
    std::vector<TableEvent> Pass();
    // The human's declaration after an 8 or a joker. An answer the rules
    // refuse would leave the game waiting for ever: `preset` (the question's
    // own presets) stands in for it.
    struct Declaration {
        int suit = 0;
        int number = 0;
        Player target = 0;
    };
    std::vector<TableEvent> Declare(const Declaration& answer, const Declaration& preset);
    // 中断, after the window's confirmation.
    std::vector<TableEvent> Stop();
    // The ticks of ｵｰﾄﾌﾟﾚｲ and of the continuation panel's boxes.
    std::vector<TableEvent> SetAutoplay(bool on);
    std::vector<TableEvent> SetSameCard(bool ticked);
    std::vector<TableEvent> SetRedo(bool ticked);
    std::vector<TableEvent> SetKeepLeader(bool ticked);
    // The settings of Option.txt, and the players' names when they changed.
    std::vector<TableEvent> ApplySettings(const Settings& settings,
                                          const std::optional<PlayerNames>& names);
    // 保存: the score table saved as the record `recordName` (or, when empty,
    // one named after the current minute) in the data folder. A save that
    // failed leaves the match unsaved and says which file and why.
    struct RecordSave {
        std::vector<TableEvent> shown;
        std::optional<FileError> error;
    };
    RecordSave SaveRecord(const std::string& recordName);
    // 読込: the record chosen (its name and its line of names) replaces the
    // match on the table.
    std::vector<TableEvent> ResumeRecord(const std::string& recordName,
                                         const std::string& recordLine);

    // --- What the window may ask while the table shows everything told. ---

    // A game is under way.
    bool gameRunning() const { return engine_.GameRunning(); }
    // The human's row is open for a move (ｵｰﾄﾌﾟﾚｲ off).
    bool humanToMove() const { return engine_.HumanToMove(); }
    // The score table holds nothing that 保存 would add: no question about
    // saving is needed before it is replaced.
    bool saved() const { return engine_.saved(); }
    // The score table's names, for the options dialog.
    const PlayerNames& headings() const { return engine_.headings(); }
    // In how many equal steps a card flies (the card speed of Option.txt).
    int moveSteps() const { return engine_.settings().moveSteps; }
    // The ticks the table's boxes must show (after a kept game came back).
    struct Ticks {
        bool autoplay = false;
        bool redo = false;
        bool keepLeader = false;
    };
    Ticks ticks() const;
    // The pace to the next turn step in milliseconds, or nothing when none
    // is due (no game runs; the human is to move or to declare). A game's
    // first step comes at once, since its deal already paused; the pace
    // asked once is spent.
    std::optional<int> TakeNextStepPace();
    void SetTurnPace(int milliseconds) { turnPace_ = milliseconds; }

    // A strong seat's next turn, decided on copies so that its search can
    // run on another thread: made here on the caller's thread (nothing when
    // the next step searches nothing), Run() anywhere, and handed back to
    // FinishSearch() on the caller's thread with the engine as it was. A
    // decision dropped instead leaves the game and the seat's stream as
    // they were, so the step decided again comes out the same.
    std::unique_ptr<SeatDecision> PrepareSearch() const;
    std::vector<TableEvent> FinishSearch(SeatDecision& decision);

    // コンピュータの強さ: 強い (true) or 標準 for the three computer seats.
    // Changed while a match is open, the match counts as mixed.
    void SetStrongComputers(bool strong);
    // ヒント: the strong player's move for the human's open offer (a hand
    // position, 0 for パス, or -1 while none is open), asked on copies as a
    // decision to Run() on another thread and finish here.
    std::unique_ptr<SeatDecision> PrepareAdvice() const;
    int FinishAdvice(SeatDecision& advice);

    // 自分の手札を並べて表示する, on or off: what the table shows of the
    // change (the human's row in the new order, an open offer offered again
    // in it), to be played after whatever is still to be played.
    std::vector<TableEvent> SetSortedHand(bool sorted);
    // Where the human's row shows the card at hand position `held` in the
    // engine's order (Presenter::ShownPosition), for an advice.
    int ShownPosition(int held) const { return presenter_.ShownPosition(held); }
    // The match and everything that plays on from it: the engine's state,
    // the game's stream and each strong player's. Nothing while the game's
    // random source can't give its state (a scripted one).
    std::optional<KeptGame> Keep() const;
    // Turns keeping the match across a restart on (it is off until asked)
    // or off; off also removes what is kept. Only the copy of the game that
    // owns the folder's kept game (kKeptGameLockName, claimed when the kept
    // game is first read, written or removed) ever touches it; another copy
    // plays a match of its own that is not kept, and says so once. While a later version's kept
    // game lies in the folder, or a refused file could not be set aside, nothing is kept or
    // removed.
    void SetKeeping(bool on);
    // The start: the game kept in the data folder, if any, read and checked
    // (once; later calls say the same): which game it is at. A file that
    // could not be used is set aside (store/kept_game.h) and told by
    // TakeKeptProblem.
    std::optional<KeptGameFound> FindKept();
    // Brings back the game FindKept found (finding it first, if need be)
    // into this match's fresh engine (and the random source and strong
    // players beside it): what the table shows of it as it stood and the
    // log's lines of the game so far; nothing when it could not come back.
    std::optional<std::vector<TableEvent>> RestoreKept();
    // The player would rather start a new match: the game found is dropped
    // and its file removed, and nothing is counted in the statistics (it
    // was never begun here).
    void DeclineKept();
    // The window closes: what it shows is kept as it stands, written again
    // even when unchanged since the last write (the file may have gone),
    // and waited for, at most KeptGameWriter::kLongestWait: false when the
    // disk did not answer within it.
    bool KeepOnClose();
    // Waits until the kept game is on disk as the match stands, at most
    // `bound`: false when the bound passed first. (The kept game is written
    // by a thread of its own; a match's end waits for its removal.)
    bool FlushKept(std::chrono::milliseconds bound = KeptGameWriter::kLongestWait);
    // What to tell of a kept file that could not be used, of another copy
    // owning the kept game, or of a failure to keep the match (told once a
    // session), since the last call.
    std::optional<KeptGameNotice> TakeKeptProblem();
    // A later version's kept game lies in the folder: TakeKeptProblem's
    // message asks whether to set it aside. Yes: SetLaterKeptGameAside moves
    // it, and keeping goes on as asked; no leaves it alone for this run.
    bool laterKeptGame() const { return laterKept_; }
    void SetLaterKeptGameAside();

    // The failure to add a match to the statistics file since the last
    // call, if any, to be shown.
    std::optional<FileError> TakeStatsError() { return std::exchange(statsError_, std::nullopt); }

    // --- The simulator's match: every seat played by the computer. ---

    // Strong players in these seats (1 to 4), the others playing by the
    // standard rules. (The window's computers are SetStrongComputers.)
    void SetStrongSeats(const std::array<bool, kPlayers + 1>& seats);
    // The deals drawn from a stream of their own, so that runs with other
    // players meet the same deals.
    void SetDealSource(RandomSource* deals) { engine_.SetDealSource(deals); }
    // Where each match's line of statistics goes: the data folder's
    // Stats.txt unless told, or nowhere.
    void SetStatsFile(std::optional<std::filesystem::path> file) { statsFile_ = std::move(file); }
    // The processor times of a strong seat's decisions.
    const DecisionTimes& decisionTimes(Player p) const { return strong_[p]->times(); }
    // Plays the matches headless (match/simulation.h) and writes the report
    // to `out`, each match counted in the statistics as the window counts
    // it. Throws what RunSimulation throws, and MatchNotCounted when a
    // match's line could not be added (the run stops there).
    SimulationTotals Simulate(SimulationOptions options, std::FILE* out);

    // The engine itself, for the tests and the simulator's report; the
    // window never reads it (tests/architecture holds it to that).
    const Engine& engine() const { return engine_; }
    Engine& engine() { return engine_; }
    // A match runs or waits between its games and is not yet counted.
    bool matchOpen() const { return matchOpen_; }

    // Runs an engine command of a test's own (a position set up, a
    // sequence of commands) and returns what the table shows of the facts it
    // told, once the match's start and end are noted and the match kept.
    // The window and the simulator use the named commands above.
    std::vector<TableEvent> Run(const std::function<void(Engine&)>& command);

  private:
    void Note(const Fact& fact);
    // RestoreKept's work, inside a command.
    bool BringBackFound();
    // This copy owns the folder's kept game: claimed on the first call. A
    // copy that does not is told once, when asked to.
    bool OwnsKeptGame(bool tellIfNot);
    // Hands the match to the writer if it changed since the last time (or
    // always, when forced), or the kept game's removal once no match runs.
    void KeepNow(bool force = false);
    KeptGameWriter& Writer();
    // A failure of the writer's, told once a session.
    void NoteWriteFailure();
    void Count(const MatchEnded& end);
    // A counted match's line, with each computer's strength, added to the
    // statistics (where they are kept).
    void AddToStats(MatchStats match);
    // The word of seat p's strength in the match's line of statistics.
    std::string_view StrengthOf(Player p) const;

    // What the table shows of the facts told since the last call.
    std::vector<TableEvent> TakeShown();

    RandomSource& random_;  // the game's, which the engine draws from
    Engine engine_;
    Presenter presenter_;
    std::filesystem::path dataDir_;
    Clock clock_;
    std::array<std::unique_ptr<StrongPlayer>, kPlayers + 1> strong_;
    bool strongComputers_ = false;
    std::array<bool, kPlayers + 1> strongSeats_{};
    std::optional<std::filesystem::path> statsFile_;
    int turnPace_ = kStandardTurnPace;
    bool firstStep_ = false;  // a game was dealt: its first step comes at once
    bool matchOpen_ = false;
    StrengthPlayed strengthPlayed_;  // of the match that is open
    std::optional<FileError> statsError_;
    bool keeping_ = false;
    std::unique_ptr<FolderLock> claim_;       // tried once, held for the keeper's life
    std::unique_ptr<KeptGameWriter> writer_;  // made by the owner's first write
    bool looked_ = false;                     // FindKept has read the folder
    std::optional<KeptGame> found_;           // what it found, until restored or declined
    std::vector<std::vector<std::string>>
        log_;                      // the play log's lines of the game under way, as kept
    std::vector<LogLine> retold_;  // a kept log, to be shown as its game returns
    bool laterKept_ = false;       // a later version's kept game is in the folder
    bool keptStuck_ = false;       // a refused file could not be set aside
    bool keptOnDisk_ = false;      // a kept game may lie in the folder
    bool keepFailed_ = false;      // told once; the writing goes on trying
    bool toldOwnedElsewhere_ = false;
    std::string lastKept_;  // the text last written
    std::optional<KeptGameNotice> keptProblem_;
};

}  // namespace nuboteru
