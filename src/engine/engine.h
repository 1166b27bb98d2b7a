// The game engine: all the state of the table and the match, driven by
// commands that mirror what the user does and the turn loop's steps.
//
// A command runs the rules to their end at once and appends the facts of play
// it caused (engine/facts.h); how they look is for whoever shows them. Where
// the human must choose a declaration, the engine stops with a pending
// declaration and goes on when Declare() arrives. Commands that make no
// sense in the current state change nothing.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/evaluate.h"
#include "ai/seat_view.h"
#include "ai/strategy.h"
#include "engine/facts.h"
#include "game/card_points.h"
#include "game/game_settings.h"
#include "game/game_state.h"
#include "game/match_state.h"
#include "game/random.h"
#include "game/score_table.h"
#include "game/table.h"

namespace nuboteru {

enum class StepResult { kNothing, kOffered, kPlayed, kDrew };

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

class Engine {
  public:
    explicit Engine(RandomSource& random);
    // A copy of the whole game that draws from random. A copy always gets a
    // source of its own: one that kept drawing from the original's generator
    // would change the original's game. The copy records no facts, keeps no
    // record of what the play shows of the hands, deals
    // from its own source and plays every seat by the standard rules; it
    // shares only the constant rating table.
    Engine(const Engine& other, RandomSource& random);
    Engine& operator=(const Engine&) = delete;

    // --- What the window and the simulator tell the engine ---
    void ApplySettings(const Settings& settings) {
        state_.settings = settings;
        ratings_ = std::make_shared<const RatingTable>(settings);
        cardPoints_ = MakeCardPointsTable(settings);
    }
    // The players' names from the settings, onto the score table.
    void SetPlayerNames(const PlayerNames& names);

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
    // A game kept across a restart, brought back into a fresh engine: the
    // whole state as Keep() gave it, so that with the random source restored
    // beside it the game plays on exactly as it would have. Only on a table
    // where no match runs (else refused: false, nothing changed); tells the
    // table as it stands (GameRestored). The state must be one Keep() gave,
    // or one checked as the store checks a kept file: a hand or a position
    // out of range is not looked for here. The strategies stay as they are
    // set; what the play showed of the hands comes back only while a
    // strategy asks for it, and a strategy that joins a game kept without
    // one starts knowing nothing, as SetStrategy does.
    bool Restore(const GameState& kept);
    void RecordSaved(const std::string& recordName);

    // --- What the window reads ---
    // The facts since the last call, oldest first.
    std::vector<Fact> TakeFacts();
    // The same, in place of what `into` held, whose room the engine keeps
    // for the facts to come: a caller that takes them after every command
    // allocates no list once the two have grown.
    void TakeFacts(std::vector<Fact>& into);
    // Facts cost time and memory; a simulation that shows nothing runs
    // without them.
    void SetRecording(bool on) { recording_ = on; }
    // The shuffles draw from deals instead of the game's source (nullptr: the
    // game's own), so that games with different players are dealt alike.
    void SetDealSource(RandomSource* deals) { deals_ = deals; }
    // Computer seat p (or the human under autoplay) decides with strategy
    // instead of the standard rules; nullptr, the default, is the standard
    // player. The strategy is not owned. The standard player's values are
    // still drawn from the game's source at every decision, so the rest of
    // the game's stream stays where the standard player would leave it.
    void SetStrategy(Player p, Strategy* strategy);

    // The next turn step is a seat's that chooses by its strategy: it may
    // look ahead, and may be decided on copies first (seat_decision.h).
    bool NextStepSearches() const;
    // What seat may see of the table now.
    SeatView ViewFor(Player seat) const;
    // The move strategy would make for the human's open offer, as advice:
    // a hand position that may be played, or 0 for パス where it is offered;
    // -1 while no offer is open. It looks ahead on copies that draw from
    // strategy's own stream, so the game itself, its random values
    // included, stays exactly as it was.
    int AdviseOffer(Strategy& strategy) const;

    // The whole state, for a game kept across a restart (see Restore).
    GameState Keep() const;

    bool GameRunning() const { return !state_.stopped; }
    bool DeclarationPending() const { return state_.pending.has_value(); }
    const std::optional<PendingDeclaration>& pendingDeclaration() const { return state_.pending; }
    const Table& table() const { return state_.table; }
    const CardEval& cardEval() const { return state_.cardEval; }
    const Settings& settings() const { return state_.settings; }
    MatchPhase phase() const { return state_.phase; }
    const DealChoice& dealChoice() const { return state_.dealChoice; }
    const HumanOffer& offer() const { return state_.offer; }
    bool autoplay() const { return state_.autoplay; }
    // The human is to choose a move: the table waits for nobody else.
    bool HumanToMove() const { return state_.offer.open && !state_.autoplay; }
    const PlayerNames& headings() const { return state_.headings; }
    const std::array<std::string, kScoreCells>& cells() const { return state_.cells; }
    const std::array<long long, kPlayers + 1>& gameScores() const { return state_.gameScores; }
    Player curPlayer() const { return state_.curPlayer; }
    Player dealer() const { return state_.dealer; }
    int gameNo() const { return state_.gameNo; }
    bool saved() const { return state_.saved; }
    GameEnd lastEnd() const { return state_.lastEnd; }
    // The player with the lowest total, first in seat order on a tie.
    Player MatchWinner() const;

    // --- For tests and tools: a position laid out by hand ---
    // Replaces what `position` gives and keeps the rest, in a game that runs
    // (after StartMatch), as if play had led there. Nothing is checked: a
    // position the rules never reach plays on as well as it can. Tells no
    // facts; the window never sends this.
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

    // The fact is built from its fields, in the list, only while recording:
    // a simulation that shows nothing pays nothing for facts. (A field
    // computed at the call is computed all the same; such calls test
    // recording_ themselves.)
    template <typename Kind, typename... Fields>
    void Tell(Fields&&... fields) {
        if (recording_) [[unlikely]] {
            Record<Kind>(std::forward<Fields>(fields)...);
        }
    }
    // Out of line: inlined, the building of a fact made every function of a
    // turn save and restore registers it needs only while recording.
    template <typename Kind, typename... Fields>
    [[gnu::noinline]] void Record(Fields&&... fields) {
        AppendKind<Kind>(facts_, std::forward<Fields>(fields)...);
    }
    static bool IsHuman(Player p) { return p == kHuman; }
    // The computer plays for the others, and for the human under autoplay.
    bool ComputerPlays(Player p) const { return !IsHuman(p) || state_.autoplay; }
    std::vector<Card> HandOf(Player p) const;
    Hands AllHands() const;
    // One card from the stock to the end of p's hand; nothing once the
    // stock is exhausted.
    std::optional<Card> DrawOne(Player p);
    // A score cell's text and the number it counts as.
    void SetCell(int cell, std::string text, double value);

    // A match's first game clears the score table; a following game keeps it.
    enum class GameStart { kNewMatch, kNextGame };
    void StartGame(GameStart start);
    void EndGame();
    void ScoreGame();
    void EnterGameScores();
    void UpdateTotals();
    Player NextPlayer();
    void OpenOffer(int advised);
    void CloseOffer();
    void TellOffer();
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

    // The game itself, everything a kept game carries (game/game_state.h).
    GameState state_;
    // Beside it, what is not the game's: the random sources a window or a
    // simulation gives, the tables that follow from the settings, the facts
    // not yet taken and whether they are recorded, and the strategies.
    RandomSource* random_;
    RandomSource* deals_ = nullptr;
    // Constant once made, and 70 KB: shared by every copy.
    std::shared_ptr<const RatingTable> ratings_ =
        std::make_shared<const RatingTable>(state_.settings);
    CardPointsTable cardPoints_ = MakeCardPointsTable(state_.settings);
    std::vector<Fact> facts_;
    bool recording_ = true;
    std::array<Strategy*, kPlayers + 1> strategies_{};
};

}  // namespace nuboteru
