/*
 * Runs a match of kGamesPerMatch games, keeps all of it in state_ and reports every change through
 * Tell events. StartMatch deals the first game. Each TurnStep then lets the player to move draw or
 * play, or gives the human an offer that PlayPosition or Pass answers. A played card becomes a
 * chain, a change of direction or a declaration, and a human's declaration waits in state_.pending
 * until Declare. A game ends when a hand empties or the stock runs out. EndGame then scores it and
 * either ends the match or waits for Continue, the deal choices and NextGame.
 */
#include "engine/engine.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "ai/advice.h"
#include "engine/lookahead.h"
#include "game/numbers.h"

namespace nuboteru {

namespace {

// Pause passed to Linger after a deal and before a joker's victim draws.
constexpr int kSecond = 1000;

// Formats a total with no decimals. Below 1e15 in size the value goes through long long, which
// truncates toward zero; larger values are printed with %.0f, which rounds.
std::string Whole(double value) {
    if (std::abs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    // A finite double printed with %.0f has at most about 309 digits, so 512 bytes holds any of
    // them.
    char text[512];
    std::snprintf(text, sizeof text, "%.0f", value == 0.0 ? 0.0 : value);
    return text;
}

}  // namespace

// Only a pointer is kept, so the random source must outlive the engine.
Engine::Engine(RandomSource& random) : random_(&random) {}

// Copies the whole state but draws from another random source. The copy gets no deal source, no
// facts, no recording, no strategies and no inference, so playing on it emits and tracks nothing
// of the original's.
Engine::Engine(const Engine& other, RandomSource& random) : Engine(other) {
    random_ = &random;
    deals_ = nullptr;
    facts_.clear();
    recording_ = false;
    strategies_ = {};
    state_.inferring = false;
}

// Swapping hands over the collected facts without copying them and leaves the engine's list empty.
std::vector<Fact> Engine::TakeFacts() {
    std::vector<Fact> taken;
    taken.swap(facts_);
    return taken;
}

// Reuses the caller's vector: its old contents are dropped, and its buffer goes back to the engine
// to collect the next facts.
void Engine::TakeFacts(std::vector<Fact>& into) {
    into.clear();
    into.swap(facts_);
}

std::vector<Card> Engine::HandOf(Player p) const {
    const auto& cards = state_.table.hand(p).cards();
    return {cards.begin(), cards.end()};
}

Hands Engine::AllHands() const {
    Hands hands;
    for (Player p = 1; p <= kPlayers; ++p) {
        hands[p] = HandOf(p);
    }
    return hands;
}

// Every draw made during play in this file passes through here, so inferred knowledge hears of
// each card taken. An empty result means the stock had nothing left, and then nothing is noted.
std::optional<Card> Engine::DrawOne(Player p) {
    const std::optional<Card> card = state_.table.DrawFromStock(p);
    if (state_.inferring && card) [[unlikely]] {
        state_.knowledge.Drew(p);
    }
    return card;
}

// The shown text and its numeric value are kept side by side. Totals are summed from the values
// and never parsed back from the text.
void Engine::SetCell(int cell, std::string text, double value) {
    state_.cells[cell] = std::move(text);
    state_.cellValues[cell] = value;
    Tell<ScoreCellSet>(cell, state_.cells[cell]);
}

void Engine::SetPlayerNames(const PlayerNames& names) {
    state_.headings = names;
    Tell<NamesSet>(names, true);
}

// Steps by the table's direction and wraps round: going +1 from kPlayers gives 1, and going -1
// from 1 gives kPlayers.
Player Engine::NextPlayer() {
    const Player from = state_.curPlayer;
    state_.curPlayer += state_.table.direction;
    if (state_.curPlayer > kPlayers) {
        state_.curPlayer = 1;
    } else if (state_.curPlayer < 1) {
        state_.curPlayer = kPlayers;
    }
    Tell<TurnMoves>(from, state_.curPlayer, state_.table.direction);
    return state_.curPlayer;
}

void Engine::OpenOffer(int advised) {
    // Passing is offered only while no chain stands, because a standing chain must be drawn.
    state_.offer = HumanOffer{true, state_.table.chain == 0, advised};
    TellOffer();
}

void Engine::CloseOffer() {
    state_.offer = HumanOffer{};
    TellOffer();
}

// Only a recording engine reports the offer. The playable flags follow hand positions from 1
// upward and stay empty while the offer is closed.
void Engine::TellOffer() {
    if (!recording_) {
        return;
    }
    std::vector<bool> playable;
    if (state_.offer.open) {
        for (int pos = 1; pos <= state_.cardEval.count(); ++pos) {
            playable.push_back(state_.cardEval.Playable(pos));
        }
    }
    Tell<OfferChanged>(state_.offer.open, state_.offer.pass, std::move(playable),
                       state_.offer.advised);
}

// --- The match ---

void Engine::StartMatch() {
    // Ignored while a game runs or a declaration is awaited, so a press in mid-game cannot reset
    // the match.
    if (GameRunning() || state_.pending) {
        return;
    }
    Tell<MatchBegins>();
    state_.gameNo = 1;
    state_.table.ShuffleDeck(DealSource());
    StartGame(GameStart::kNewMatch);
}

void Engine::StartGame(GameStart start) {
    state_.phase = MatchPhase::kPlaying;
    Tell<GameBegins>(state_.gameNo, start == GameStart::kNewMatch);
    // Only a new match clears the score sheet; later games keep the cells of earlier ones.
    if (start == GameStart::kNewMatch) {
        for (int cell = 0; cell < kScoreCells; ++cell) {
            SetCell(cell, "0", 0);
        }
    }
    state_.table.DealCards();
    if (state_.inferring) {
        ResetKnowledge();
    }
    // curPlayer is 0 when no leader is known, for example after resuming a played-out record, and
    // player 1 then leads.
    if (state_.curPlayer == 0) {
        state_.curPlayer = 1;
    }
    // Remembered so that a later same-card deal can hand the lead back to this player.
    state_.dealer = state_.curPlayer;
    if (recording_) {
        Tell<Dealt>(state_.dealer, AllHands(), state_.table.fieldCard, state_.table.StockLeft(),
                    state_.table.chain);
    }
    Tell<TurnMoves>(Player{0}, state_.curPlayer, state_.table.direction);
    Tell<Linger>(kSecond);
    Tell<GameUnderWay>(state_.gameNo);
    // Clearing stopped lets TurnStep act again; saved and lastEnd start fresh for each game.
    state_.stopped = false;
    state_.saved = false;
    state_.lastEnd = GameEnd::kNone;
}

void Engine::ScoreGame() {
    // The lowest score also picks the next leader: curPlayer ends on the lowest scorer.
    long long best = 999999;
    long long sum = 0;
    Player winner = 0;
    for (Player p = 1; p <= kPlayers; ++p) {
        long long points = 0;
        int eights = 0;
        for (Card card : state_.table.hand(p).cards()) {
            points += cardPoints_[card];
            eights += kCardFacts.number[card] == 8 ? 1 : 0;  // the joker's number is 0
        }
        // Each 8 left in a hand doubles its score.
        state_.multipliers[p] = 1LL << eights;
        state_.gameScores[p] = points * state_.multipliers[p];
        // Strictly less: on a tie the lower-numbered player leads.
        if (state_.gameScores[p] < best) {
            state_.curPlayer = p;
            best = state_.gameScores[p];
        }
        sum += state_.gameScores[p];
        // A player whose cards are worth nothing counts as the winner; if several are, the last
        // one in order is kept.
        if (points == 0) {
            winner = p;
        }
    }
    // The sum includes the winner's own 0, so scores 0, 10, 20 and 30 give the winner -60. The
    // leader was already chosen before this change.
    if (winner > 0 && state_.settings.winnerScore == WinnerScore::kMinusOthersTotal) {
        state_.gameScores[winner] = -sum;
    }
}

void Engine::EnterGameScores() {
    for (Player p = 1; p <= kPlayers; ++p) {
        SetCell(CellIndex(state_.gameNo, p), std::to_string(state_.gameScores[p]),
                static_cast<double>(state_.gameScores[p]));
    }
    UpdateTotals();
}

// Cells are laid out four to a game, so column c of game g is cell 4*g + c. RoundHalfEven is
// applied after each addition, not once at the end.
void Engine::UpdateTotals() {
    for (int column = 0; column < kPlayers; ++column) {
        double total = 0;
        for (int game = 0; game < kGamesPerMatch; ++game) {
            total = RoundHalfEven(total + state_.cellValues[4 * game + column]);
        }
        SetCell(kTotalCell + column, Whole(total), total);
    }
}

// The lowest total wins, and a tie goes to the lower-numbered player because only a strictly
// smaller total replaces the best.
Player Engine::MatchWinner() const {
    Player winner = 1;
    double best = state_.cellValues[kTotalCell];
    for (Player p = 2; p <= kPlayers; ++p) {
        const double total = state_.cellValues[kTotalCell + p - 1];
        if (total < best) {
            winner = p;
            best = total;
        }
    }
    return winner;
}

void Engine::EndGame() {
    CloseOffer();
    // Read before ScoreGame, which moves curPlayer to the lowest scorer.
    const Player wentOut = state_.lastEnd == GameEnd::kEmptyHand ? state_.curPlayer : 0;
    ScoreGame();
    if (recording_) {
        Tell<GameEnded>(state_.gameNo, wentOut, state_.table.StockExhausted(), AllHands(),
                        state_.gameScores, state_.multipliers);
    }
    EnterGameScores();
    Tell<TurnMoves>(Player{0}, state_.curPlayer, state_.table.direction);
    state_.stopped = true;
    // gameNo moves past the finished game here. Once it exceeds kGamesPerMatch the match is over;
    // otherwise the match waits for Continue.
    const int finished = state_.gameNo++;
    if (state_.gameNo > kGamesPerMatch) {
        state_.phase = MatchPhase::kNoMatch;
        Tell<MatchEnded>(MatchOver::kPlayedOut, MatchWinner(), state_.headings, state_.cells);
    } else {
        state_.phase = MatchPhase::kBetweenGames;
        Tell<BetweenGames>(finished, state_.gameNo);
    }
}

void Engine::Stop() {
    // Refused while a declaration is pending. Unlike EndGame, no scores are entered for the game
    // in progress.
    if (state_.phase == MatchPhase::kNoMatch || state_.pending) {
        return;
    }
    state_.stopped = true;
    CloseOffer();
    state_.phase = MatchPhase::kNoMatch;
    Tell<MatchEnded>(MatchOver::kStopped, Player{0}, state_.headings, state_.cells);
}

void Engine::Continue() {
    if (state_.phase != MatchPhase::kBetweenGames) {
        return;
    }
    // The same-card box starts unticked each time, while redo and keepLeader keep their old
    // values; NextGame reads them only with same-card ticked.
    state_.phase = MatchPhase::kChoosingDeal;
    state_.dealChoice.sameCard = false;
    Tell<ContinuationOpen>();
}

void Engine::SetSameCard(bool ticked) {
    state_.dealChoice.sameCard = ticked;
    Tell<SameCardChosen>(ticked);
}

void Engine::SetRedo(bool ticked) {
    // A press made while same-card is unticked is not remembered.
    if (state_.dealChoice.sameCard) {
        state_.dealChoice.redo = ticked;
    }
}

void Engine::SetKeepLeader(bool ticked) {
    if (state_.dealChoice.sameCard) {
        state_.dealChoice.keepLeader = ticked;
    }
}

void Engine::NextGame() {
    if (state_.phase != MatchPhase::kChoosingDeal) {
        return;
    }
    const DealChoice& choice = state_.dealChoice;
    // A match resumed from a record has no arrangement to reuse yet.
    if (choice.sameCard && state_.table.deck.shuffled) {
        state_.table.RestoreArrangement();
    } else {
        state_.table.ShuffleDeck(DealSource());
    }
    // 重ね書き and 親も変えない count only with the same cards: while
    // unticked those boxes are greyed out, and a greyed-out box must not act.
    if (choice.sameCard && choice.redo && state_.gameNo > 1) {
        --state_.gameNo;
        for (Player p = 1; p <= kPlayers; ++p) {
            SetCell(CellIndex(state_.gameNo, p), "0", 0);
        }
        UpdateTotals();
    }
    if (choice.sameCard && choice.keepLeader) {
        // Hands the lead back to the last dealer instead of the lowest scorer that ScoreGame
        // chose.
        state_.curPlayer = state_.dealer;
    }
    StartGame(GameStart::kNextGame);
}

void Engine::ResumeRecord(const RecordToResume& record) {
    if (GameRunning()) {
        return;
    }
    // A match between its games that the record replaces was given up.
    if (state_.phase != MatchPhase::kNoMatch) {
        Tell<MatchEnded>(MatchOver::kReplacedByRecord, Player{0}, state_.headings, state_.cells);
    }
    // previousGame is 0 when gameNo lies outside 1 to kGamesPerMatch, as after a played-out match
    // where gameNo has gone past the end.
    const int previousGame =
        state_.gameNo >= 1 && state_.gameNo <= kGamesPerMatch ? state_.gameNo : 0;
    // A record whose last game was 2 resumes between games, with game 3 next. Last game 0, or the
    // final game, starts no further game.
    const bool goesOn = record.lastGame >= 1 && record.lastGame < kGamesPerMatch;
    Tell<RecordResumed>(record.name, previousGame, goesOn ? record.lastGame + 1 : 0);
    state_.headings = record.names;  // the players' own names stay as they are
    Tell<NamesSet>(record.names, false);
    // A record may bring any text; where it is read as a number, its
    // numeric value counts, unless it is beyond what a total can hold.
    for (int cell = 0; cell < kGameCells; ++cell) {
        // Only the game cells come from the record; the totals are recomputed from their values
        // just after.
        SetCell(cell, record.cells[cell], ScoreCellValue(record.cells[cell]));
    }
    UpdateTotals();
    if (goesOn) {
        state_.gameNo = record.lastGame + 1;
        state_.phase = MatchPhase::kBetweenGames;
        state_.curPlayer = record.lowestPlayer;
    } else {
        // A finished match, or one with no game played: a new match starts
        // from here.
        state_.phase = MatchPhase::kNoMatch;
        // After a played-out record no leader is set, so StartGame falls back to player 1; with no
        // game played, the record's lowest player leads.
        state_.curPlayer = record.lastGame == kGamesPerMatch ? 0 : record.lowestPlayer;
    }
    Tell<TurnMoves>(Player{0}, state_.curPlayer, state_.table.direction);
}

void Engine::RecordSaved(const std::string& recordName) {
    state_.saved = true;
    Tell<nuboteru::RecordSaved>(recordName);
}

// Only the parts the position gives overwrite the table. A stock list sets deckPos so that exactly
// its cards remain and copies them into the deck's tail, overriding stockLeft: 5 cards give
// deckPos kStockEnd - 5. Knowledge is reset afterwards because the hands may have changed.
void Engine::SetUpPosition(const Position& position) {
    for (Player p = 1; p <= kPlayers; ++p) {
        if (position.hands[p]) {
            Hand& hand = state_.table.hand(p);
            hand.Clear();
            for (Card card : *position.hands[p]) {
                hand.Append(card);
            }
        }
    }
    if (position.fieldCard) {
        state_.table.fieldCard = *position.fieldCard;
    }
    if (position.chain) {
        state_.table.chain = *position.chain;
    }
    if (position.direction) {
        state_.table.direction = *position.direction;
    }
    if (position.stockLeft) {
        state_.table.deckPos = kStockEnd - *position.stockLeft;
    }
    if (position.stock) {
        state_.table.deckPos = kStockEnd - static_cast<int>(position.stock->size());
        std::ranges::copy(*position.stock,
                          state_.table.deck.current.begin() + state_.table.deckPos);
    }
    if (position.toMove) {
        state_.curPlayer = *position.toMove;
    }
    if (state_.inferring) {
        ResetKnowledge();
    }
}

// --- A turn ---

StepResult Engine::TurnStep() {
    // Does nothing while stopped, with no one to move, or while a declaration is awaited.
    // EvaluateHand returns 0 when no card may be played, and the player then draws.
    if (state_.stopped || state_.curPlayer == 0 || state_.pending) {
        return StepResult::kNothing;
    }
    const Player p = state_.curPlayer;
    Tell<TurnStarts>(p, state_.table.fieldCard);
    const int pos = EvaluateHand(state_.table, *ratings_, p, *random_, state_.cardEval);
    if (pos == 0) {
        if (state_.inferring) [[unlikely]] {
            NoteChoice(p, 0);
        }
        DrawForTurn(p);
        return StepResult::kDrew;
    }
    if (ComputerPlays(p)) {
        // An offer still open is closed before the computer plays for this player.
        if (state_.offer.open) {
            CloseOffer();
        }
        // Only an inferring engine consults a strategy; otherwise the position the evaluation
        // chose is played.
        if (state_.inferring && strategies_[p] != nullptr) [[unlikely]] {
            return PlayChosen(p, pos);
        }
        PlayCard(p, pos);
        return StepResult::kPlayed;
    }
    OpenOffer(pos);
    return StepResult::kOffered;
}

void Engine::DrawForTurn(Player p) {
    // With no chain standing one card is drawn; with a chain its whole count is drawn and the
    // chain is cleared. A chain of 5 draws five cards, or fewer if the stock runs out midway, and
    // Drew still reports 5 as owed.
    const bool chain = state_.table.chain > 0;
    if (!chain) {
        state_.table.chain = 1;
    }
    const int mustDraw = state_.table.chain;
    std::vector<Card> drawn;
    if (recording_) {
        drawn.reserve(static_cast<std::size_t>(mustDraw));
    }
    for (int i = 0; i < mustDraw; ++i) {
        // Once the stock is exhausted, nothing more is drawn.
        const std::optional<Card> card = DrawOne(p);
        if (card && recording_) {
            drawn.push_back(*card);
        }
    }
    state_.table.chain = 0;
    const bool exhausted = state_.table.StockExhausted();
    if (recording_) {
        Tell<Drew>(p, chain ? DrawReason::kChain : DrawReason::kNothingToPlay, mustDraw,
                   std::move(drawn), HandOf(p), state_.table.StockLeft(), exhausted);
    }
    // An exhausted stock ends the game right after the draw, before the turn passes on.
    if (exhausted) {
        state_.lastEnd = GameEnd::kStockExhausted;
        EndGame();
        return;
    }
    state_.curPlayer = NextPlayer();
}

void Engine::PlayCard(Player p, int pos) {
    const Hand& hand = state_.table.hand(p);
    const Card card = hand.at(pos);
    // Knowledge must note the choice and the position before the card leaves the hand, because
    // both read the hand as it was.
    if (state_.inferring) [[unlikely]] {
        NoteChoice(p, ratings_->ForField(state_.table.fieldCard, hand.count()).card[card].key);
        state_.knowledge.Played(p, pos);
    }
    state_.table.fieldCard = card;
    state_.table.RemoveFromHand(p, pos);
    if (recording_) {
        Tell<Played>(p, pos, card, HandOf(p));
    }
    // Kept apart from fieldCard because a declaration will overwrite fieldCard.
    state_.playedCard = card;
    ResolvePlay();
}

void Engine::ResolvePlay() {
    const Player p = state_.curPlayer;
    const int left = state_.table.hand(p).count();
    if (left == 0) {
        // The last card ends the game; its own effect does not apply.
        state_.lastEnd = GameEnd::kEmptyHand;
        EndGame();
        return;
    }
    const Card card = state_.table.fieldCard;
    // A declaring card clears the chain and goes to DeclareCard, which finishes the turn itself.
    if (const std::optional<Declaring> declaring = DeclarationAfter(card, left)) {
        state_.table.chain = 0;
        DeclareCard(*declaring == Declaring::kJokerPlayed);
        return;
    }
    const int number = kCardFacts.number[card];
    // An A, 2 or 3 adds its number to the chain, a J ends it and turns the
    // order round, any other card leaves both. Selections, not a switch:
    // which card comes is anybody's guess, and a switch guesses it wrong.
    const bool jack = number == 11;
    // A chain of 2 and a 3 make 5; a J makes 0 and turns direction 1 into -1; a 7 leaves 2. The
    // joker's number 0 adds nothing if it gets this far.
    state_.table.chain = jack ? 0 : state_.table.chain + (number <= 3 ? number : 0);
    state_.table.direction = jack ? -state_.table.direction : state_.table.direction;
    if (jack) {
        Tell<Reversed>(state_.table.direction);
    }
    FinishPlay();
}

void Engine::FinishPlay() {
    Tell<ChainStands>(state_.curPlayer, state_.table.chain);
    state_.curPlayer = NextPlayer();
}

void Engine::DeclareCard(bool joker) {
    const Player p = state_.curPlayer;
    Player target = 0;
    if (joker) {
        // Only a joker aims at a victim; an 8 keeps target 0.
        target = ChooseDrawTarget(state_.table, p, *random_);
    }
    Card advised = AdviseDeclaration(state_.table.hand(p),
                                     joker ? Declaring::kJokerPlayed : Declaring::kEight, *random_);
    if (ComputerPlays(p)) {
        if (strategies_[p] != nullptr) [[unlikely]] {
            // The standard advice above drew its values all the same.
            Lookahead lookahead(*this);
            const Move chosen = strategies_[p]->ChooseDeclaration(
                ViewFor(p), joker, Move{Move::Kind::kDeclare, 0, advised, target}, lookahead);
            const Declaring what = joker ? Declaring::kJokerPlayed : Declaring::kEight;
            // The strategy's choice replaces the advice only if MayDeclare accepts the card and,
            // for a joker, MayAim accepts the target; otherwise the advice stands.
            if (MayDeclare(what, chosen.declared) && (!joker || MayAim(p, chosen.target))) {
                advised = chosen.declared;
                target = joker ? chosen.target : target;
            }
        }
        CompleteDeclaration(advised, target);
        return;
    }
    // The human's declaration stays pending, which blocks TurnStep, Stop and StartMatch until
    // Declare arrives.
    state_.pending = PendingDeclaration{joker, advised, target};
    Tell<DeclarationAsked>(joker, advised, target);
}

void Engine::Declare(int suit, int number, Player target) {
    // Ignored without a pending declaration or with a suit outside kClubs to kSpades. For a joker,
    // the number must lie in 1 to 13 and the human must be allowed to aim at the target.
    if (!state_.pending || suit < kClubs || suit > kSpades) {
        return;
    }
    if (state_.pending->joker) {
        if (number < 1 || number > 13 || !MayAim(kHuman, target)) {
            return;
        }
    } else {
        number = 8;  // an 8 names a suit only: the 8 of that suit
        target = 0;
    }
    // The pending declaration is cleared before completing it, so the turn can move on.
    state_.pending.reset();
    CompleteDeclaration(MakeCard(suit, number), target);
}

void Engine::CompleteDeclaration(Card declared, Player target) {
    std::optional<Card> drew;
    // Target 0 means nobody draws. The victim's draw is reported as 1 card even when the stock
    // gave none, and with the exhausted flag false, so the game does not end here.
    if (target != 0) {
        Tell<JokerAimed>(state_.curPlayer, target);
        Tell<Linger>(kSecond);
        drew = DrawOne(target);
        if (recording_) {
            std::vector<Card> cards;
            if (drew) {
                cards.push_back(*drew);
            }
            Tell<Drew>(target, DrawReason::kJokerVictim, 1, std::move(cards), HandOf(target),
                       state_.table.StockLeft(), false);
        }
    }
    // fieldCard still holds the card just played, so changed says whether the declaration differs
    // from it.
    const bool changed = declared != state_.table.fieldCard;
    state_.table.fieldCard = declared;
    Tell<Declared>(state_.curPlayer, state_.playedCard, declared, changed, target, drew);
    FinishPlay();
}

// --- The human's moves ---

void Engine::PlayPosition(int pos) {
    // Any press outside the human's own open offer is ignored.
    if (!state_.offer.open || state_.stopped || state_.curPlayer != kHuman) {
        return;
    }
    if (!state_.cardEval.Playable(pos)) {
        // A card the rules refuse is told why; a press beside the cards
        // tells nothing.
        const Hand& hand = state_.table.hand(kHuman);
        if (pos >= 1 && pos <= hand.count()) {
            Tell<Refused>(
                WhyRefused(hand.at(pos), state_.table.fieldCard, hand.count(), state_.settings),
                hand.count());
        }
        return;
    }
    // The offer is closed before the play, which may end the game or pass the turn.
    CloseOffer();
    PlayCard(kHuman, pos);
}

void Engine::Pass() {
    // Passing works only while the offer allows it, that is, with no chain standing and autoplay
    // not having withdrawn it.
    if (!state_.offer.open || !state_.offer.pass || state_.stopped || state_.curPlayer != kHuman) {
        return;
    }
    CloseOffer();
    PassTurn(kHuman);
}

// Draws one card, or none from an empty stock; unlike DrawForTurn, an empty stock does not end the
// game here.
void Engine::PassTurn(Player p) {
    const std::optional<Card> drew = DrawOne(p);
    if (recording_) {
        std::vector<Card> cards;
        if (drew) {
            cards.push_back(*drew);
        }
        Tell<Drew>(p, DrawReason::kPass, 1, std::move(cards), HandOf(p), state_.table.StockLeft(),
                   false);
    }
    state_.curPlayer = NextPlayer();
}

void Engine::SetAutoplay(bool on) {
    state_.autoplay = on;
    // Turning autoplay on withdraws the pass from an open offer and reports the change; turning it
    // off does not give the pass back.
    if (on && state_.offer.pass) {
        state_.offer.pass = false;
        TellOffer();
    }
}

}  // namespace nuboteru
