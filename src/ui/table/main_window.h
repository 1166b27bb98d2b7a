// frmMAIN, the card table: builds the controls at their places, hands the
// user's actions to the match as its commands, shows what the event player
// plays, and asks the questions of starting, stopping, saving and closing.
// The match itself (its engine, strategies, statistics, kept game and
// records) lives below, without Qt (match/match.h).
//
// Object names are those of the game's design. An indexed control carries
// its index after the name: picSPACE0 (the turn marker) to picSPACE4,
// lblNAME1 to lblNAME8 (1-4 the score table's headings, 5-8 the rows'
// names), lblMESSAGE1-4, lblSCORE1-4, lblDOMIRO1-4, lblGAME1-5,
// lblDISPSCORE0-23, picEIGHT0 and picEIGHT1, picMENU0 and picMENU1,
// picCONT0 (the shadow) and picCONT1; the credit captions are lblCREDIT0-2
// on their plate picCREDIT. There is no hidden cmdTHINK: the
// turn step is a timer of the playback. Nor are there holders of the
// pictures being painted (picMASK, picCARD, picDAIMASK, picDAICARD): the
// pictures are images in memory.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "match/match.h"
#include "match/session.h"
#include "store/files.h"
#include "store/stats.h"
#include "store/textfile.h"
#include "ui/dialogs/declaration_answer.h"
#include "ui/dialogs/extra_settings.h"
#include "ui/media/help.h"
#include "ui/media/sound_sink.h"
#include "ui/table/card_art.h"
#include "ui/table/controls.h"
#include "ui/table/deck_loading.h"
#include "ui/table/flight.h"
#include "ui/table/hand_row.h"
#include "ui/table/hint.h"
#include "ui/table/playback.h"
#include "ui/table/score_table.h"
#include "ui/table/search_thread.h"
#include "ui/table/stock_pile.h"
#include "ui/table/table_menu.h"

class QMoveEvent;

namespace nuboteru {

class Announcer;
class PlayLog;
class TableAccess;
class TableKeys;
class TableViews;
struct TableWidgets;

// The face, style and font of every window of the game; call once after the
// application object exists and before any window is made.
void PrepareGameLook();

struct WindowSetup {
    std::unique_ptr<RandomSource> random;  // the game's random values
    std::filesystem::path dataDir = ".";   // settings, names and records
    double timeScale = 1.0;                // < 1 plays faster (benchmarks)
    std::unique_ptr<TableClock> clock;     // the table's clock, unless a test gives one
    std::unique_ptr<HelpShell> helpShell;  // the desktop's, unless a test gives one
    // The table's size as a multiple of the game's 697 x 465; 0 takes the
    // window's size from the last session (the user's config), else 1.
    double tableScale = 0;
    // Clubs green and diamonds blue; also on when the user's config says so.
    bool fourColour = false;
    // The strong players' seeds (a seeded game's); none: the system's.
    std::optional<Match::StrongSeeds> strongSeeds;
};

class MainWindow : public QWidget, private TableView {
    Q_OBJECT

  public:
    explicit MainWindow(WindowSetup setup);
    ~MainWindow() override;

    // Tells of a settings or names file that could not be read at start-up,
    // and of a save of the options that a crash cut in two; call once the
    // window is shown.
    void ReportStartupProblems();

    // A game kept across a restart (ui/table/window_lifetime.cpp). The game kept when
    // the last session ended comes back, and the match is kept from now on,
    // while 追加設定 keeps games; call once the window is shown.
    void BringBackKeptGame();
    // The session ends or the program is told to end: the window closes
    // without a question (none may keep a log-out waiting), the game kept.
    void EndWithoutQuestions();

    void SetAsker(AskDeclaration ask) { playback_->SetAsker(std::move(ask)); }
    // Where the sounds go while they are not muted (音を消す).
    void SetSoundSink(SoundSink* sink);
    // Who advises ヒント instead of the strong player (for the tests).
    void SetHintAdvisor(HintAdvisor hint) { hint_ = std::move(hint); }
    const ExtraSettings& extraSettings() const { return extra_; }
    TableMenu& tableMenu() { return *tableMenu_; }

    Match& match() { return match_; }
    Playback& playback() { return *playback_; }
    SessionStrings& session() { return session_; }

  public slots:
    void OnStart();
    void OnCont();
    void OnStop();
    void OnGo();
    void OnPass();
    void OnRowPressed(QPointF at);
    // The human chooses the card the row shows at position pos (1 to the
    // hand's count), by a click on it or by the keyboard's Enter or Space.
    // Shown as held, it is the hand position; shown sorted, the match finds
    // the hand position of that card.
    void OnCardChosen(int pos);
    void OnAutoplay(bool on);
    void OnSameCard(bool ticked);
    // 保存: writes the score table as a match record.
    void OnSave();
    void OnOptions();
    void OnLoadRecord();
    void OnHelp();
    void OnAbout();
    // The table's menu and its keys.
    void OnTableCommand(KeyAction command);
    // ヒント: marks the advised card, or パス, until the human moves.
    void OnHint();
    // 音を消す: the sound off, or on again.
    void OnMute();
    // 追加設定.
    void OnExtraSettings();
    // 成績: the statistics of the data folder, while the play holds.
    void OnStatistics();

    // The table's scale: the largest that fits the window, keeping the
    // table's aspect (1 at the smallest window).
    qreal tableScale() const { return TableScaleOf(table_); }
    QWidget* table() const { return table_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // What the window shows is kept as it closes, waited for within a bound
    // that is said on the error output when it passes.
    void KeepOnClose();

    void Show(const TableEvent& event) override;
    void ShowEnabled(Control control, bool enabled);
    void ShowOffer(const Offer& offer);
    void ShowChain(int length);
    // The playable cards marked while the human is to move, if wished.
    void ShowMarks();
    // The hint's mark on the advised card (a hand position) where the row
    // shows it, or on パス.
    void MarkHint(int advised);
    // The hint's mark taken off the card or パス, and a question in flight
    // dropped.
    void ClearHint();
    void ApplyExtraSettings(const ExtraSettings& extra);
    void ShowBanner(const Banner& banner);
    void ShowMenu(Menu menu);
    // The window's size at the start: as asked, or as the user left it.
    QSize OpeningSize(double tableScale);
    // The table and its controls, at the scale of a window of `size`.
    void BuildTable(QSize size);
    // The playback on the table's clock, with the keyboard and the screen
    // reader following what it shows.
    void BuildPlayback(std::unique_ptr<TableClock> clock);
    // The widgets the keyboard and the screen reader work on (table_widgets.cpp).
    TableWidgets widgets();
    void ConnectControls();
    void BuildRightColumn();
    void BuildMenus();
    void BuildPanel();
    // A message box of the game, answered while the play holds.
    QMessageBox::StandardButton Ask(
        const QString& text, const QString& title, QMessageBox::StandardButtons buttons,
        QMessageBox::Icon icon, QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // Saves the match record; a failure is shown and returns false.
    bool SaveMatch();
    void MarkTurn(Player p);
    // Fits the table into the window, and lays it out and paints it again
    // when its scale or the screen's pixel ratio changed.
    void FitTable();
    // The table's scale in a window of `window`'s size.
    qreal ScaleFor(QSize window) const;
    // The window's size, for the next start.
    void RememberSize();
    // The cards drawn from the chosen deck (追加設定's カードの絵柄) in the
    // chosen colours: the built-in deck at once, a deck of the desktop once
    // a worker has read it; a deck that can't be used is told, and the
    // built-in one is used.
    void UseDeck();
    void ShowDeckArt(DeckArt art);
    // A match that could not be added to the statistics file is told.
    void ShowStatsError();
    // プレイの記録 opened or closed, as the user's config remembers it.
    void ShowPlayLog(bool open);
    // The log open again if the last session left it open.
    void ReopenPlayLog();
    // 一時停止中 on the table, or gone; the menu's tick and the screen
    // reader follow.
    void ShowPaused(bool paused);
    // Paused while the human is to move, a card or パス chosen does
    // nothing; true then, and the player is told that the table is paused.
    bool HeldByPause();

    std::unique_ptr<RandomSource> random_;
    std::filesystem::path dataDir_;
    Match match_;
    SessionStrings session_;
    ExtraSettings extra_;  // read once, before the cards are drawn in its colours
    CardArt art_;
    std::unique_ptr<HelpShell> helpShell_;
    std::optional<FileError> startupProblem_;
    std::optional<InterruptedSave> interruptedSave_;
    bool closeConfirmed_ = false;
    SoundSink* sink_ = nullptr;       // where the sounds go while not muted
    HintAdvisor hint_;                // none: the strong player advises
    SearchThread hintSearch_;         // ヒント's question, being looked into
    int hinted_ = -1;                 // the shown position marked by ヒント, 0 パス, -1 none
    bool sessionFourColour_ = false;  // --four-colour: whatever the config says
    DeckLoader decks_;                // the chosen deck's art, read off this thread

    QWidget* table_ = nullptr;  // every control of the table lies on it
    qreal laidOutRatio_ = 0;
    qreal requestedScale_ = 0;  // --scale
    bool watchingScreen_ = false;
    std::array<std::unique_ptr<HandRow>, kPlayers> rows_;
    std::unique_ptr<StockArea> stock_;
    std::unique_ptr<ScoreTable> score_;
    PictureBox* field_ = nullptr;         // picBA
    std::array<PictureBox*, 2> eight_{};  // picEIGHT(0) decoration, (1) declared card
    QWidget* banner_ = nullptr;           // picCHANGE
    QLabel* bannerText_ = nullptr;        // lblCHANGE
    QCheckBox* autoplay_ = nullptr;
    QPushButton* help_ = nullptr;
    QLabel* chain_ = nullptr;  // lblCHAIN
    TableMenu* tableMenu_ = nullptr;
    PictureBox* marker_ = nullptr;  // picSPACE(0)
    std::array<QWidget*, 2> menus_{};
    QPushButton* start_ = nullptr;
    QPushButton* end_ = nullptr;
    QPushButton* cont_ = nullptr;
    QPushButton* stop_ = nullptr;
    std::array<QWidget*, 2> panel_{};  // picCONT(0) the shadow, (1) the panel
    QCheckBox* sameCard_ = nullptr;
    QCheckBox* redo_ = nullptr;
    QCheckBox* keepLeader_ = nullptr;
    QPushButton* go_ = nullptr;
    Offer offer_{false, false, {}, 0};   // the human's row as last shown
    TableKeys* keys_ = nullptr;          // owned by the window, as a child
    TableAccess* access_ = nullptr;      // likewise
    PlayLog* log_ = nullptr;             // likewise, a window of its own
    Announcer* announcer_ = nullptr;     // likewise
    QLabel* paused_ = nullptr;           // lblPAUSED
    std::unique_ptr<TableViews> views_;  // what the player shows on: it outlives the player
    // The player owns the clock the flight runs on, so it goes last.
    std::unique_ptr<Playback> playback_;
    std::unique_ptr<Flight> flight_;
};

}  // namespace nuboteru
