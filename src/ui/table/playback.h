// Plays what the table shows of the game, in order, with timers, and runs
// the match's turn steps when the match says they are due.
//
// Most events show at once. A pause is a call of the table's clock, a
// flight takes its time from the same clock, a sound is started and
// forgotten, and the declaration dialog is asked modally before the match
// goes on. When the queue runs dry, the match says whether a turn step is
// due and after what pace (Match::TakeNextStepPace): none while the human is
// to move, for the table then waits for the human. A strong seat's search
// starts as the pace does, on a thread of its own, and its move is shown
// once both the pace has passed and the search has run; any command drops a
// search in flight, which is then made again from the game as the command
// left it. Nothing blocks: no nested event loop but a modal dialog's, no
// sleeping. While a modal dialog is open the playback holds (a PlayHold
// lives): no event, pause, flight or turn step goes on until it closes.
#pragma once

#include <QObject>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "match/match.h"
#include "ui/dialogs/declaration_answer.h"
#include "ui/media/sound_sink.h"
#include "ui/table/flight.h"
#include "ui/table/search_thread.h"
#include "ui/table/table_clock.h"

namespace nuboteru {

// What shows the events that take no time.
class TableView {
  public:
    virtual ~TableView() = default;
    virtual void Show(const TableEvent& event) = 0;
};

class Playback : public QObject {
    Q_OBJECT

  public:
    // `clock` is the table's clock, which `flight` runs on as well.
    Playback(Match& match, TableView& view, Flight& flight, QWidget* dialogParent,
             std::unique_ptr<TableClock> clock);
    ~Playback() override;

    // Runs a command of the match now, after any search in flight is
    // dropped, and plays what the table shows of it:
    //
    //     playback.Command([](Match& match) { return match.Pass(); });
    using MatchCommand = std::function<std::vector<TableEvent>(Match&)>;
    void Command(const MatchCommand& command);

    // Nothing queued, nothing in progress: the moment the human's moves and
    // the start of a game may act.
    bool Idle() const;
    // The human is to choose a move and the table shows everything before
    // it: the one test of whether the human's row and パス act.
    bool HumanToMove() const { return Idle() && !pauseWanted_ && match_.humanToMove(); }

    // 中断 after its confirmation: takes effect at once when idle, else once
    // the step in progress has been played to its end.
    void RequestStop();

    // The window closes: nothing more is played, for good.
    void Shut();

    // 一時停止 while a game runs: the table holds once the step in progress
    // has been shown, and nobody moves, the human neither, until it is
    // lifted; then the play goes on with the pace of a new turn. A stop
    // lifts it. Asking it while no game runs does nothing.
    void SetPaused(bool paused);
    bool paused() const { return pauseWanted_; }

    TableClock& clock() { return *clock_; }

    // Where the sounds go; none (the start) is silence.
    void SetSoundSink(SoundSink* sink) { sink_ = sink; }
    void SetAsker(AskDeclaration ask) { ask_ = std::move(ask); }

    // Plays events that no command told (the human's row shown again
    // in another order) after those still to be played.
    void Enqueue(std::vector<TableEvent> events);

  signals:
    // The queue has run dry (after the pace of the game has been set).
    void Drained();
    // The table was paused, or goes on again.
    void PausedChanged(bool paused);

  private:
    friend class PlayHold;
    void Hold();
    void Release();

    void Play();
    void PlayOne(TableEvent& event);
    void StartFlight(QPoint from, QPoint to, int picture);
    void Ask(const DeclarationQuestion& question);
    void QueueRanDry();
    void TurnStep();
    // A command of the window or of the play, after any search is dropped.
    std::vector<TableEvent> Run(const MatchCommand& command);
    void StartPause(qint64 milliseconds);
    void StartTurnPace(int milliseconds);

    Match& match_;
    TableView& view_;
    Flight& flight_;
    QWidget* dialogParent_;
    SoundSink* sink_ = nullptr;
    nuboteru::AskDeclaration ask_;
    std::unique_ptr<TableClock> clock_;
    std::deque<TableEvent> queue_;
    TableClock::CallId pause_ = 0;  // the end of a pause, 0 when none runs
    qint64 pauseEnds_ = 0;          // its time on the clock
    qint64 pauseLeft_ = -1;         // a pause interrupted by a hold, in ns
    TableClock::CallId turn_ = 0;   // the next turn step, 0 when none waits
    SearchThread search_;           // a strong seat's next move, being decided
    bool awaitingSearch_ = false;   // the pace has passed; the move comes once decided
    bool waiting_ = false;          // a pause or a flight runs
    bool playing_ = false;
    int held_ = 0;
    bool stopRequested_ = false;
    bool pauseWanted_ = false;  // 一時停止 is asked
    bool pauseHolds_ = false;   // and holds the table
};

// Holds the playback while it lives: a modal dialog of the window is open.
// Holds nest; the play goes on when the last one ends.
//
//     const PlayHold hold(playback);
//     dialog.exec();
class [[nodiscard]] PlayHold {
  public:
    explicit PlayHold(Playback& playback) : playback_(playback) { playback_.Hold(); }
    ~PlayHold() { playback_.Release(); }
    PlayHold(const PlayHold&) = delete;
    PlayHold& operator=(const PlayHold&) = delete;

  private:
    Playback& playback_;
};

}  // namespace nuboteru
