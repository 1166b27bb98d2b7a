// The game engine: all the state of the table and the match, driven by
// commands that mirror what the user does and the turn loop's steps.
//
// A command runs the rules to their end at once and appends to events() what
// the window must show. Where the human must choose a declaration, the engine
// stops with a pending declaration and goes on when Declare() arrives.
// Commands that make no sense in the current state change nothing.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/evaluate.h"
#include "ai/seat_view.h"
#include "ai/strategy.h"
#include "engine/events.h"
#include "game/card_points.h"
#include "game/game_settings.h"
#include "game/random.h"
#include "game/score_table.h"
#include "game/table.h"

namespace nuboteru {

// Told about each step of play, for tracing a game without its events.
class PlayListener {
  public:
    virtual ~PlayListener() = default;
    virtual void OnDeal(Player leader, Card fieldCard) = 0;
    // declared only when an 8 or the joker was played; target (else 0) and
    // drew only after a joker, drew nothing when the stock was empty.
    virtual void OnPlay(Player p, Card card, std::optional<Card> declared, Player target,
                        std::optional<Card> drew) = 0;
    virtual void OnDraw(Player p, int mustDraw, const std::vector<Card>& drawn) = 0;
    // p passed and drew a card (nothing when the stock was empty). Only the
    // human and a searching player pass; the standard rules never do.
    virtual void OnPass(Player /*p*/, std::optional<Card> /*drew*/) {}
};

enum class StepResult { kNothing, kOffered, kPlayed, kDrew };
enum class GameEnd { kNone, kEmptyHand, kStockExhausted };

// The presets of the declaration dialog while the human must declare.
struct PendingDeclaration {
    bool joker = false;
    Card advised = 0;   // the suit and number preselected
    Player target = 0;  // preselected after a joker
};

// A position for SetUpPosition: what is given replaces what the table holds.
struct Position {
    std::array<std::optional<std::vector<Card>>, kPlayers + 1> hands;  // [1] to [4]
    std::optional<Card> fieldCard;
    std::optional<int> chain;
    std::optional<int> direction;  // +1 or -1
    std::optional<int> stockLeft;  // the deck's last cards are the stock
    // The stock itself, the first card to be drawn first; it also sets how
    // many are left (stockLeft is then not needed).
    std::optional<std::vector<Card>> stock;
    std::optional<Player> toMove;
};

// Which controls the window shows and enables.
struct Controls {
    Menu menuInFront = Menu::kStartEnd;
    bool contEnabled = false;
    bool stopEnabled = true;
    bool scoreFrameEnabled = true;
    bool dataSaveEnabled = true;
    bool panelShown = false;
    bool sameCard = false;
    bool redo = false;
    bool keepLeader = false;
    bool autoplay = false;
    bool offerOpen = false;
    bool passShown = false;
};

class Engine {
  public:
    explicit Engine(RandomSource& random);
    // A copy of the whole game that draws from random. A copy always gets a
    // source of its own: one that kept drawing from the original's generator
    // would change the original's game. The copy records no events, tells no
    // listener, keeps no record of what the play shows of the hands, deals
    // from its own source and plays every seat by the standard rules; it
    // shares only the constant rating table.
    Engine(const Engine& other, RandomSource& random);
    Engine& operator=(const Engine&) = delete;

    // --- What the window and the simulator tell the engine ---
    void ApplySettings(const Settings& settings) {
        settings_ = settings;
        ratings_ = std::make_shared<const RatingTable>(settings);
        cardPoints_ = MakeCardPointsTable(settings);
    }
    // The names from the settings onto the headings and the rows.
    void ShowPlayerNames(const PlayerNames& names);

    void StartMatch();  // ｹﾞｰﾑ開始, after the window's question about saving
    StepResult TurnStep();
    // The human plays the card at hand position pos (1 to the hand's count)
    // while the offer is open. A card the rules refuse, or no card there,
    // changes nothing: the offer stays open for another choice.
    void PlayPosition(int pos);
    void Pass();
    void SetAutoplay(bool on);
    // The human's declaration from the dialog: the suit, the number (ignored
    // after an 8) and after a joker the player who draws.
    void Declare(int suit, int number, Player target);
    void Stop();  // 中断, after the window's confirmation
    void Continue();
    // 今と同じ配列のｶｰﾄﾞを使う. 今の得点に重ね書きする and 親も変えない can be
    // ticked only while it is, and count only while it is; their ticks stay.
    void SetSameCard(bool ticked);
    void SetRedo(bool ticked);
    void SetKeepLeader(bool ticked);
    void NextGame();
    void ResumeRecord(const RecordToResume& record);
    void RecordSaved(const std::string& recordName);

    // --- What the window reads ---
    std::vector<TableEvent>& events() { return events_; }
    std::vector<TableEvent> TakeEvents();
    // Events cost time and memory; a simulation runs without them.
    void SetRecording(bool on) { recording_ = on; }
    void SetListener(PlayListener* listener) { listener_ = listener; }
    // The shuffles draw from deals instead of the game's source (nullptr: the
    // game's own), so that games with different players are dealt alike.
    void SetDealSource(RandomSource* deals) { deals_ = deals; }
    // Computer seat p (or the human under autoplay) decides with strategy
    // instead of the standard rules; nullptr, the default, is the standard
    // player. The strategy is not owned. The standard player's values are
    // still drawn from the game's source at every decision, so the rest of
    // the game's stream stays where the standard player would leave it.
    void SetStrategy(Player p, Strategy* strategy);

    // What seat may see of the table now.
    SeatView ViewFor(Player seat) const;
    // The move strategy would make for the human's open offer, as advice:
    // a hand position that may be played, or 0 for パス where it is offered;
    // -1 while no offer is open. It looks ahead on copies that draw from
    // strategy's own stream, so the game itself, its random values
    // included, stays exactly as it was.
    int AdviseOffer(Strategy& strategy) const;

    bool GameRunning() const { return !stopped_; }
    bool DeclarationPending() const { return pending_.has_value(); }
    const std::optional<PendingDeclaration>& pendingDeclaration() const { return pending_; }
    const Table& table() const { return table_; }
    const CardEval& cardEval() const { return cardEval_; }
    const Settings& settings() const { return settings_; }
    const Controls& controls() const { return controls_; }
    const PlayerNames& playerNames() const { return playerNames_; }
    const PlayerNames& headings() const { return headings_; }
    const std::array<std::string, kScoreCells>& cells() const { return cells_; }
    const std::array<long long, kPlayers + 1>& gameScores() const { return gameScore_; }
    Player curPlayer() const { return curPlayer_; }
    Player dealer() const { return dealer_; }
    int gameNo() const { return gameNo_; }
    bool saved() const { return saved_; }
    GameEnd lastEnd() const { return lastEnd_; }
    // The player with the lowest total, first in seat order on a tie.
    Player MatchWinner() const;

    // --- For tests and tools: a position laid out by hand ---
    // Replaces what `position` gives and keeps the rest, in a game that runs
    // (after StartMatch), as if play had led there. Nothing is checked: a
    // position the rules never reach plays on as well as it can. Emits no
    // events; the window never sends this.
    void SetUpPosition(const Position& position);

  private:
    class Lookahead;
    // One turn decided on copies, off the game's thread (seat_decision.h):
    // its copy keeps what the play has shown of the hands.
    friend class SeatDecision;
    // Tests that lay the hidden cards out another way, with everything the
    // seats know kept (tests/support/engine_test_access.h).
    friend class EngineTestAccess;
    // The copy behind the public one, which fixes what a copy must not share.
    Engine(const Engine&) = default;

    // The event is built from its fields, in the list, only while recording:
    // a simulation pays nothing for what no window will show, not even the
    // text of a message. (A field computed at the call is computed all the
    // same; such calls test recording_ themselves.)
    template <typename Event, typename... Fields>
    void Emit(Fields&&... fields) {
        if (recording_) [[unlikely]] {
            Record<Event>(std::forward<Fields>(fields)...);
        }
    }
    // Out of line: inlined, the building of an event made every function of
    // a turn save and restore registers it needs only while recording.
    template <typename Event, typename... Fields>
    [[gnu::noinline]] void Record(Fields&&... fields) {
        events_.emplace_back(std::in_place_type<Event>, Event{std::forward<Fields>(fields)...});
    }
    // The human's cards face up in the row, the others' face down; at the end
    // of a game every hand is shown.
    static bool IsHuman(Player p) { return p == kHuman; }
    static Picture SeenInRow(Player p, Card card) { return IsHuman(p) ? card : kCardBack; }
    // The computer plays for the others, and for the human under autoplay.
    bool ComputerPlays(Player p) const { return !IsHuman(p) || controls_.autoplay; }
    enum class Faces { kAsSeated, kAllShown };
    void EmitPaintHand(Player p, Faces faces = Faces::kAsSeated) {
        if (recording_) {
            PaintHandNow(p, faces);
        }
    }
    void PaintHandNow(Player p, Faces faces);
    // One card from the stock to the end of p's hand, flying there, and the
    // row painted again. With the stock exhausted nothing is drawn; after a
    // joker or a pass the flight still runs, showing the hand's last card.
    enum class WhenStockEmpty { kNothingFlies, kLastCardFlies };
    std::optional<Card> DrawAndFly(Player p, WhenStockEmpty whenEmpty);
    // A score cell's text and the number it counts as.
    void SetCell(int cell, std::string text, double value);
    // The names on the score table's headings and on the rows.
    void ShowNames(const PlayerNames& names);

    // A match's first game clears the score table; a following game keeps it.
    enum class GameStart { kNewMatch, kNextGame };
    void StartGame(GameStart start);
    void ResetTable(GameStart start);
    void EndGame();
    void ScoreGame();
    void ShowGameScores();
    void UpdateTotals();
    Player NextPlayer();
    void MarkCurrentPlayer();
    void OpenOffer(int advised);
    void CloseOffer();
    void EmitOffer();
    void PlayCard(Player p, int pos);
    void ResolvePlay();
    void FinishPlay();  // the rest of a play once any declaration is made
    void DeclareCard(bool joker);
    void CompleteDeclaration(Card declared, Player target);
    void DrawForTurn(Player p);
    void PassTurn(Player p);
    // A seat with a strategy: the move it chooses where the standard rules
    // chose the card at standardPos.
    StepResult PlayChosen(Player p, int standardPos);
    // The moves of the open offer: each card that may be played, and the
    // pass when it is allowed.
    std::vector<Move> PlayOptions(bool passAllowed) const;
    // Whether p is known to play by the standard rules, so that its choices
    // tell what it held.
    bool PlaysStandard(Player p) const { return ComputerPlays(p) && strategies_[p] == nullptr; }
    // What p's choice of a card of key playedKey (0: none, p draws) tells.
    void NoteChoice(Player p, int playedKey);
    void ResetKnowledge();
    RandomSource& DealSource() { return deals_ != nullptr ? *deals_ : *random_; }
    void SetEnabled(Control control, bool enabled);
    // The chain's length by the field card: a chain of `length`, or none.
    void ShowChainCount(int length);
    void SetPanel(bool shown);
    void SetMenu(Menu menu);

    RandomSource* random_;
    RandomSource* deals_ = nullptr;
    Table table_;
    CardEval cardEval_;
    Settings settings_;
    // Constant once made, and 70 KB: shared by every copy.
    std::shared_ptr<const RatingTable> ratings_ = std::make_shared<const RatingTable>(settings_);
    CardPointsTable cardPoints_ = MakeCardPointsTable(settings_);
    PlayerNames playerNames_ = kDefaultNames;
    PlayerNames headings_ = kDefaultNames;  // lblNAME(1) to (4)
    std::array<std::string, kScoreCells> cells_{};
    std::array<double, kScoreCells> cellValues_{};  // NumericValue of each cell
    std::array<long long, kPlayers + 1> gameScore_{};
    std::array<long long, kPlayers + 1> multiplier_{};
    Player curPlayer_ = 0;
    Player dealer_ = 0;
    int gameNo_ = 0;
    bool stopped_ = true;  // no game runs
    bool saved_ = true;
    GameEnd lastEnd_ = GameEnd::kNone;
    Controls controls_;
    int offerAdvised_ = 0;  // the rating's choice while the offer is open
    int shownChain_ = 0;    // the chain's length as last told to the window
    std::optional<PendingDeclaration> pending_;
    // The human's row tells why a card was refused, until the offer closes.
    bool refusalShown_ = false;
    Card playedCard_ = 0;  // the card being resolved, for the listener
    std::vector<TableEvent> events_;
    bool recording_ = true;
    PlayListener* listener_ = nullptr;
    std::array<Strategy*, kPlayers + 1> strategies_{};
    // What the play has shown of the hands, kept while a strategy may ask.
    bool inferring_ = false;
    HandKnowledge knowledge_;
};

}  // namespace nuboteru
