#include "engine/engine.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "ai/advice.h"
#include "engine/lookahead.h"
#include "game/numbers.h"

namespace nuboteru {

namespace {

constexpr int kSecond = 1000;

std::string Whole(double value) {
    if (std::abs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    char text[512];
    std::snprintf(text, sizeof text, "%.0f", value == 0.0 ? 0.0 : value);
    return text;
}

}  // namespace

Engine::Engine(RandomSource& random) : random_(&random) {}

Engine::Engine(const Engine& other, RandomSource& random) : Engine(other) {
    random_ = &random;
    deals_ = nullptr;
    facts_.clear();
    recording_ = false;
    strategies_ = {};
    inferring_ = false;
}

std::vector<Fact> Engine::TakeFacts() {
    std::vector<Fact> taken;
    taken.swap(facts_);
    return taken;
}

void Engine::TakeFacts(std::vector<Fact>& into) {
    into.clear();
    into.swap(facts_);
}

std::vector<Card> Engine::HandOf(Player p) const {
    const auto& cards = table_.hand(p).cards();
    return {cards.begin(), cards.end()};
}

Hands Engine::AllHands() const {
    Hands hands;
    for (Player p = 1; p <= kPlayers; ++p) {
        hands[p] = HandOf(p);
    }
    return hands;
}

std::optional<Card> Engine::DrawOne(Player p) {
    const std::optional<Card> card = table_.DrawFromStock(p);
    if (inferring_ && card) [[unlikely]] {
        knowledge_.Drew(p);
    }
    return card;
}

void Engine::SetCell(int cell, std::string text, double value) {
    cells_[cell] = std::move(text);
    cellValues_[cell] = value;
    Tell<ScoreCellSet>(cell, cells_[cell]);
}

void Engine::SetPlayerNames(const PlayerNames& names) {
    headings_ = names;
    Tell<NamesSet>(names, true);
}

Player Engine::NextPlayer() {
    const Player from = curPlayer_;
    curPlayer_ += table_.direction;
    if (curPlayer_ > kPlayers) {
        curPlayer_ = 1;
    } else if (curPlayer_ < 1) {
        curPlayer_ = kPlayers;
    }
    Tell<TurnMoves>(from, curPlayer_, table_.direction);
    return curPlayer_;
}

void Engine::OpenOffer(int advised) {
    offer_ = HumanOffer{true, table_.chain == 0, advised};
    TellOffer();
}

void Engine::CloseOffer() {
    offer_ = HumanOffer{};
    TellOffer();
}

void Engine::TellOffer() {
    if (!recording_) {
        return;
    }
    std::vector<bool> playable;
    if (offer_.open) {
        for (int pos = 1; pos <= cardEval_.count(); ++pos) {
            playable.push_back(cardEval_.Playable(pos));
        }
    }
    Tell<OfferChanged>(offer_.open, offer_.pass, std::move(playable), offer_.advised);
}

// --- The match ---

void Engine::StartMatch() {
    if (GameRunning() || pending_) {
        return;
    }
    Tell<MatchBegins>();
    gameNo_ = 1;
    table_.ShuffleDeck(DealSource());
    StartGame(GameStart::kNewMatch);
}

void Engine::StartGame(GameStart start) {
    phase_ = MatchPhase::kPlaying;
    Tell<GameBegins>(gameNo_, start == GameStart::kNewMatch);
    if (start == GameStart::kNewMatch) {
        for (int cell = 0; cell < kScoreCells; ++cell) {
            SetCell(cell, "0", 0);
        }
    }
    table_.DealCards();
    if (inferring_) {
        ResetKnowledge();
    }
    if (curPlayer_ == 0) {
        curPlayer_ = 1;
    }
    dealer_ = curPlayer_;
    if (recording_) {
        Tell<Dealt>(dealer_, AllHands(), table_.fieldCard, table_.StockLeft(), table_.chain);
    }
    Tell<TurnMoves>(Player{0}, curPlayer_, table_.direction);
    Tell<Linger>(kSecond);
    Tell<GameUnderWay>(gameNo_);
    stopped_ = false;
    saved_ = false;
    lastEnd_ = GameEnd::kNone;
}

void Engine::ScoreGame() {
    long long best = 999999;
    long long sum = 0;
    Player winner = 0;
    for (Player p = 1; p <= kPlayers; ++p) {
        long long points = 0;
        int eights = 0;
        for (Card card : table_.hand(p).cards()) {
            points += cardPoints_[card];
            eights += kCardFacts.number[card] == 8 ? 1 : 0;  // the joker's number is 0
        }
        // Each 8 left in a hand doubles its score.
        multiplier_[p] = 1LL << eights;
        gameScore_[p] = points * multiplier_[p];
        // Strictly less: on a tie the lower-numbered player leads.
        if (gameScore_[p] < best) {
            curPlayer_ = p;
            best = gameScore_[p];
        }
        sum += gameScore_[p];
        if (points == 0) {
            winner = p;
        }
    }
    if (winner > 0 && settings_.winnerScore == WinnerScore::kMinusOthersTotal) {
        gameScore_[winner] = -sum;
    }
}

void Engine::EnterGameScores() {
    for (Player p = 1; p <= kPlayers; ++p) {
        SetCell(CellIndex(gameNo_, p), std::to_string(gameScore_[p]),
                static_cast<double>(gameScore_[p]));
    }
    UpdateTotals();
}

void Engine::UpdateTotals() {
    for (int column = 0; column < kPlayers; ++column) {
        double total = 0;
        for (int game = 0; game < kGamesPerMatch; ++game) {
            total = RoundHalfEven(total + cellValues_[4 * game + column]);
        }
        SetCell(kTotalCell + column, Whole(total), total);
    }
}

Player Engine::MatchWinner() const {
    Player winner = 1;
    double best = cellValues_[kTotalCell];
    for (Player p = 2; p <= kPlayers; ++p) {
        const double total = cellValues_[kTotalCell + p - 1];
        if (total < best) {
            winner = p;
            best = total;
        }
    }
    return winner;
}

void Engine::EndGame() {
    CloseOffer();
    const Player wentOut = lastEnd_ == GameEnd::kEmptyHand ? curPlayer_ : 0;
    ScoreGame();
    if (recording_) {
        Tell<GameEnded>(gameNo_, wentOut, table_.StockExhausted(), AllHands(), gameScore_,
                        multiplier_);
    }
    EnterGameScores();
    Tell<TurnMoves>(Player{0}, curPlayer_, table_.direction);
    stopped_ = true;
    const int finished = gameNo_++;
    if (gameNo_ > kGamesPerMatch) {
        phase_ = MatchPhase::kNoMatch;
        Tell<MatchEnded>(MatchOver::kPlayedOut, MatchWinner(), headings_, cells_);
    } else {
        phase_ = MatchPhase::kBetweenGames;
        Tell<BetweenGames>(finished, gameNo_);
    }
}

void Engine::Stop() {
    if (phase_ == MatchPhase::kNoMatch || pending_) {
        return;
    }
    stopped_ = true;
    CloseOffer();
    phase_ = MatchPhase::kNoMatch;
    Tell<MatchEnded>(MatchOver::kStopped, Player{0}, headings_, cells_);
}

void Engine::Continue() {
    if (phase_ != MatchPhase::kBetweenGames) {
        return;
    }
    phase_ = MatchPhase::kChoosingDeal;
    dealChoice_.sameCard = false;
    Tell<ContinuationOpen>();
}

void Engine::SetSameCard(bool ticked) {
    dealChoice_.sameCard = ticked;
    Tell<SameCardChosen>(ticked);
}

void Engine::SetRedo(bool ticked) {
    if (dealChoice_.sameCard) {
        dealChoice_.redo = ticked;
    }
}

void Engine::SetKeepLeader(bool ticked) {
    if (dealChoice_.sameCard) {
        dealChoice_.keepLeader = ticked;
    }
}

void Engine::NextGame() {
    if (phase_ != MatchPhase::kChoosingDeal) {
        return;
    }
    const DealChoice& choice = dealChoice_;
    // A match resumed from a record has no arrangement to reuse yet.
    if (choice.sameCard && table_.deck.shuffled) {
        table_.RestoreArrangement();
    } else {
        table_.ShuffleDeck(DealSource());
    }
    // 重ね書き and 親も変えない count only with the same cards: while
    // unticked those boxes are greyed out, and a greyed-out box must not act.
    if (choice.sameCard && choice.redo && gameNo_ > 1) {
        --gameNo_;
        for (Player p = 1; p <= kPlayers; ++p) {
            SetCell(CellIndex(gameNo_, p), "0", 0);
        }
        UpdateTotals();
    }
    if (choice.sameCard && choice.keepLeader) {
        curPlayer_ = dealer_;
    }
    StartGame(GameStart::kNextGame);
}

void Engine::ResumeRecord(const RecordToResume& record) {
    if (GameRunning()) {
        return;
    }
    // A match between its games that the record replaces was given up.
    if (phase_ != MatchPhase::kNoMatch) {
        Tell<MatchEnded>(MatchOver::kReplacedByRecord, Player{0}, headings_, cells_);
    }
    const int previousGame = gameNo_ >= 1 && gameNo_ <= kGamesPerMatch ? gameNo_ : 0;
    const bool goesOn = record.lastGame >= 1 && record.lastGame < kGamesPerMatch;
    Tell<RecordResumed>(record.name, previousGame, goesOn ? record.lastGame + 1 : 0);
    headings_ = record.names;  // the players' own names stay as they are
    Tell<NamesSet>(record.names, false);
    // A record may bring any text; where it is read as a number, its
    // numeric value counts, unless it is beyond what a total can hold.
    for (int cell = 0; cell < kGameCells; ++cell) {
        SetCell(cell, record.cells[cell], ScoreCellValue(record.cells[cell]));
    }
    UpdateTotals();
    if (goesOn) {
        gameNo_ = record.lastGame + 1;
        phase_ = MatchPhase::kBetweenGames;
        curPlayer_ = record.lowestPlayer;
    } else {
        // A finished match, or one with no game played: a new match starts
        // from here.
        phase_ = MatchPhase::kNoMatch;
        curPlayer_ = record.lastGame == kGamesPerMatch ? 0 : record.lowestPlayer;
    }
    Tell<TurnMoves>(Player{0}, curPlayer_, table_.direction);
}

void Engine::RecordSaved(const std::string& recordName) {
    saved_ = true;
    Tell<nuboteru::RecordSaved>(recordName);
}

void Engine::SetUpPosition(const Position& position) {
    for (Player p = 1; p <= kPlayers; ++p) {
        if (position.hands[p]) {
            Hand& hand = table_.hand(p);
            hand.Clear();
            for (Card card : *position.hands[p]) {
                hand.Append(card);
            }
        }
    }
    if (position.fieldCard) {
        table_.fieldCard = *position.fieldCard;
    }
    if (position.chain) {
        table_.chain = *position.chain;
    }
    if (position.direction) {
        table_.direction = *position.direction;
    }
    if (position.stockLeft) {
        table_.deckPos = kStockEnd - *position.stockLeft;
    }
    if (position.stock) {
        table_.deckPos = kStockEnd - static_cast<int>(position.stock->size());
        std::ranges::copy(*position.stock, table_.deck.current.begin() + table_.deckPos);
    }
    if (position.toMove) {
        curPlayer_ = *position.toMove;
    }
    if (inferring_) {
        ResetKnowledge();
    }
}

// --- A turn ---

StepResult Engine::TurnStep() {
    if (stopped_ || curPlayer_ == 0 || pending_) {
        return StepResult::kNothing;
    }
    const Player p = curPlayer_;
    Tell<TurnStarts>(p, table_.fieldCard);
    const int pos = EvaluateHand(table_, *ratings_, p, *random_, cardEval_);
    if (pos == 0) {
        if (inferring_) [[unlikely]] {
            NoteChoice(p, 0);
        }
        DrawForTurn(p);
        return StepResult::kDrew;
    }
    if (ComputerPlays(p)) {
        if (offer_.open) {
            CloseOffer();
        }
        if (inferring_ && strategies_[p] != nullptr) [[unlikely]] {
            return PlayChosen(p, pos);
        }
        PlayCard(p, pos);
        return StepResult::kPlayed;
    }
    OpenOffer(pos);
    return StepResult::kOffered;
}

void Engine::DrawForTurn(Player p) {
    const bool chain = table_.chain > 0;
    if (!chain) {
        table_.chain = 1;
    }
    const int mustDraw = table_.chain;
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
    table_.chain = 0;
    const bool exhausted = table_.StockExhausted();
    if (recording_) {
        Tell<Drew>(p, chain ? DrawReason::kChain : DrawReason::kNothingToPlay, mustDraw,
                   std::move(drawn), HandOf(p), table_.StockLeft(), exhausted);
    }
    if (exhausted) {
        lastEnd_ = GameEnd::kStockExhausted;
        EndGame();
        return;
    }
    curPlayer_ = NextPlayer();
}

void Engine::PlayCard(Player p, int pos) {
    const Hand& hand = table_.hand(p);
    const Card card = hand.at(pos);
    if (inferring_) [[unlikely]] {
        NoteChoice(p, ratings_->ForField(table_.fieldCard, hand.count()).card[card].key);
        knowledge_.Played(p, pos);
    }
    table_.fieldCard = card;
    table_.RemoveFromHand(p, pos);
    if (recording_) {
        Tell<Played>(p, pos, card, HandOf(p));
    }
    playedCard_ = card;
    ResolvePlay();
}

void Engine::ResolvePlay() {
    const Player p = curPlayer_;
    if (table_.hand(p).empty()) {
        // The last card ends the game; its own effect does not apply.
        lastEnd_ = GameEnd::kEmptyHand;
        EndGame();
        return;
    }
    const Card card = table_.fieldCard;
    if (card == kJoker) {
        table_.chain = 0;
        DeclareCard(true);
        return;
    }
    const int number = kCardFacts.number[card];
    if (number == 8) {
        table_.chain = 0;
        DeclareCard(false);
        return;
    }
    // An A, 2 or 3 adds its number to the chain, a J ends it and turns the
    // order round, any other card leaves both. Selections, not a switch:
    // which card comes is anybody's guess, and a switch guesses it wrong.
    const bool jack = number == 11;
    table_.chain = jack ? 0 : table_.chain + (number <= 3 ? number : 0);
    table_.direction = jack ? -table_.direction : table_.direction;
    if (jack) {
        Tell<Reversed>(table_.direction);
    }
    FinishPlay();
}

void Engine::FinishPlay() {
    Tell<ChainStands>(curPlayer_, table_.chain);
    curPlayer_ = NextPlayer();
}

void Engine::DeclareCard(bool joker) {
    const Player p = curPlayer_;
    Player target = 0;
    if (joker) {
        target = ChooseDrawTarget(table_, p, *random_);
    }
    Card advised = AdviseDeclaration(table_.hand(p),
                                     joker ? Declaring::kJokerPlayed : Declaring::kEight, *random_);
    if (ComputerPlays(p)) {
        if (strategies_[p] != nullptr) [[unlikely]] {
            // The standard advice above drew its values all the same.
            Lookahead lookahead(*this);
            const Move chosen = strategies_[p]->ChooseDeclaration(
                ViewFor(p), joker, Move{Move::Kind::kDeclare, 0, advised, target}, lookahead);
            const bool known = chosen.declared >= 1 && chosen.declared < kJoker;
            if (joker && known && chosen.target >= 1 && chosen.target <= kPlayers &&
                chosen.target != p) {
                advised = chosen.declared;
                target = chosen.target;
            } else if (!joker && known && NumberOf(chosen.declared) == 8) {
                advised = chosen.declared;
            }
        }
        CompleteDeclaration(advised, target);
        return;
    }
    pending_ = PendingDeclaration{joker, advised, target};
    Tell<DeclarationAsked>(joker, advised, target);
}

void Engine::Declare(int suit, int number, Player target) {
    if (!pending_ || suit < kClubs || suit > kSpades) {
        return;
    }
    if (pending_->joker) {
        if (number < 1 || number > 13 || target < 2 || target > kPlayers) {
            return;
        }
    } else {
        number = 8;  // the hidden number row keeps its "8"
        target = 0;
    }
    pending_.reset();
    CompleteDeclaration(MakeCard(suit, number), target);
}

void Engine::CompleteDeclaration(Card declared, Player target) {
    std::optional<Card> drew;
    if (target != 0) {
        Tell<JokerAimed>(curPlayer_, target);
        Tell<Linger>(kSecond);
        drew = DrawOne(target);
        if (recording_) {
            std::vector<Card> cards;
            if (drew) {
                cards.push_back(*drew);
            }
            Tell<Drew>(target, DrawReason::kJokerVictim, 1, std::move(cards), HandOf(target),
                       table_.StockLeft(), false);
        }
    }
    const bool changed = declared != table_.fieldCard;
    table_.fieldCard = declared;
    Tell<Declared>(curPlayer_, playedCard_, declared, changed, target, drew);
    FinishPlay();
}

// --- The human's moves ---

void Engine::PlayPosition(int pos) {
    if (!offer_.open || stopped_ || curPlayer_ != kHuman) {
        return;
    }
    if (!cardEval_.Playable(pos)) {
        // A card the rules refuse is told why; a press beside the cards
        // tells nothing.
        const Hand& hand = table_.hand(kHuman);
        if (pos >= 1 && pos <= hand.count()) {
            Tell<Refused>(WhyRefused(hand.at(pos), table_.fieldCard, hand.count(), settings_),
                          hand.count());
        }
        return;
    }
    CloseOffer();
    PlayCard(kHuman, pos);
}

void Engine::Pass() {
    if (!offer_.open || !offer_.pass || stopped_ || curPlayer_ != kHuman) {
        return;
    }
    CloseOffer();
    PassTurn(kHuman);
}

void Engine::PassTurn(Player p) {
    const std::optional<Card> drew = DrawOne(p);
    if (recording_) {
        std::vector<Card> cards;
        if (drew) {
            cards.push_back(*drew);
        }
        Tell<Drew>(p, DrawReason::kPass, 1, std::move(cards), HandOf(p), table_.StockLeft(), false);
    }
    curPlayer_ = NextPlayer();
}

void Engine::SetAutoplay(bool on) {
    autoplay_ = on;
    if (on && offer_.pass) {
        offer_.pass = false;
        TellOffer();
    }
}

}  // namespace nuboteru
