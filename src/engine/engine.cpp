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

std::string Cards(int count) {
    return std::to_string(count) + "枚";
}

Sound DrawSound(int chain) {
    if (chain == 1) {
        return Sound::kGet1;
    }
    return chain <= 4 ? Sound::kGet2 : Sound::kGet3;
}

}  // namespace

Engine::Engine(RandomSource& random) : random_(&random) {}

Engine::Engine(const Engine& other, RandomSource& random) : Engine(other) {
    random_ = &random;
    deals_ = nullptr;
    events_.clear();
    recording_ = false;
    listener_ = nullptr;
    strategies_ = {};
    inferring_ = false;
}

std::vector<TableEvent> Engine::TakeEvents() {
    std::vector<TableEvent> taken;
    taken.swap(events_);
    return taken;
}

// --- Small pieces of the display ---

void Engine::PaintHandNow(Player p, Faces faces) {
    std::vector<Picture> pictures;
    for (Card card : table_.hand(p).cards()) {
        pictures.push_back(faces == Faces::kAllShown ? card : SeenInRow(p, card));
    }
    Emit<PaintHand>(p, std::move(pictures));
}

std::optional<Card> Engine::DrawAndFly(Player p, WhenStockEmpty whenEmpty) {
    const std::optional<Card> card = table_.DrawFromStock(p);
    if (inferring_ && card) [[unlikely]] {
        knowledge_.Drew(p);
    }
    const Hand& hand = table_.hand(p);
    if (card || (whenEmpty == WhenStockEmpty::kLastCardFlies && !hand.empty())) {
        Emit<FlyFromStock>(p, hand.count(), SeenInRow(p, hand.at(hand.count())));
    }
    if (card || whenEmpty == WhenStockEmpty::kLastCardFlies) {
        EmitPaintHand(p);
    }
    return card;
}

void Engine::SetCell(int cell, std::string text, double value) {
    cells_[cell] = std::move(text);
    cellValues_[cell] = value;
    Emit<ScoreCell>(cell, cells_[cell]);
}

void Engine::ShowNames(const PlayerNames& names) {
    headings_ = names;
    if (!recording_) {
        return;
    }
    for (Player p = 1; p <= kPlayers; ++p) {
        Emit<NameHeading>(p, names[p - 1]);
    }
    for (Player p = 1; p <= kPlayers; ++p) {
        Emit<RowName>(p, names[p - 1]);
    }
}

void Engine::SetEnabled(Control control, bool enabled) {
    switch (control) {
        case Control::kCont:
            controls_.contEnabled = enabled;
            break;
        case Control::kStop:
            controls_.stopEnabled = enabled;
            break;
        case Control::kScoreFrame:
            controls_.scoreFrameEnabled = enabled;
            break;
        case Control::kDataSave:
            controls_.dataSaveEnabled = enabled;
            break;
        case Control::kRedo:
        case Control::kKeepLeader:
            break;  // follow the same-card tick
    }
    Emit<Enable>(control, enabled);
}

void Engine::ShowChainCount(int length) {
    // Told only when it changes: most plays leave it at 0.
    if (recording_ && length != shownChain_) {
        shownChain_ = length;
        Emit<ChainCount>(length);
    }
}

void Engine::SetPanel(bool shown) {
    controls_.panelShown = shown;
    Emit<ContinuationPanel>(shown);
}

void Engine::SetMenu(Menu menu) {
    controls_.menuInFront = menu;
    Emit<MenuInFront>(menu);
}

void Engine::ShowPlayerNames(const PlayerNames& names) {
    playerNames_ = names;
    ShowNames(names);
}

void Engine::MarkCurrentPlayer() {
    Emit<TurnMarker>(curPlayer_);
    if (curPlayer_ != 0 && recording_) {
        // "↓" while the order runs down the screen, "↑" after a reversal.
        Emit<RowName>(curPlayer_,
                      (table_.direction > 0 ? "↓" : "↑") + playerNames_[curPlayer_ - 1]);
    }
}

Player Engine::NextPlayer() {
    Emit<RowName>(curPlayer_, playerNames_[curPlayer_ - 1]);
    curPlayer_ += table_.direction;
    if (curPlayer_ > kPlayers) {
        curPlayer_ = 1;
    } else if (curPlayer_ < 1) {
        curPlayer_ = kPlayers;
    }
    MarkCurrentPlayer();
    return curPlayer_;
}

void Engine::OpenOffer(int advised) {
    controls_.offerOpen = true;
    controls_.passShown = table_.chain == 0;
    offerAdvised_ = advised;
    EmitOffer();
}

void Engine::CloseOffer() {
    controls_.offerOpen = false;
    controls_.passShown = false;
    offerAdvised_ = 0;
    EmitOffer();
    // Why a card was refused holds only while the human is choosing.
    if (refusalShown_) {
        refusalShown_ = false;
        Emit<Message>(kHuman, false, "");
    }
}

void Engine::EmitOffer() {
    if (!recording_) {
        return;
    }
    std::vector<bool> playable;
    if (controls_.offerOpen) {
        for (int pos = 1; pos <= cardEval_.count(); ++pos) {
            playable.push_back(cardEval_.Playable(pos));
        }
    }
    Emit<Offer>(controls_.offerOpen, controls_.passShown, std::move(playable), offerAdvised_);
}

// --- The match ---

void Engine::StartMatch() {
    if (GameRunning() || pending_) {
        return;
    }
    Emit<PlaySound>(Sound::kStart);
    gameNo_ = 1;
    table_.ShuffleDeck(DealSource());
    StartGame(GameStart::kNewMatch);
}

void Engine::ResetTable(GameStart start) {
    Emit<StockText>("");
    for (Player p = 1; p <= kPlayers; ++p) {
        // Only a game's start takes the match winner's colours away.
        Emit<WinnerHeading>(p, false);
        Emit<NameHeading>(p, headings_[p - 1]);
        Emit<ScoreLabel>(p, false, "");
        Emit<Call>(p, false, "");
    }
    for (int game = 1; game <= kGamesPerMatch; ++game) {
        Emit<GameHeading>(game, false);
    }
    if (start == GameStart::kNewMatch) {
        for (int cell = 0; cell < kScoreCells; ++cell) {
            SetCell(cell, "0", 0);
        }
    }
}

void Engine::StartGame(GameStart start) {
    SetPanel(false);
    SetMenu(Menu::kContinueStop);
    SetEnabled(Control::kCont, false);
    SetEnabled(Control::kStop, true);
    SetEnabled(Control::kScoreFrame, false);
    ResetTable(start);
    table_.DealCards();
    if (inferring_) {
        ResetKnowledge();
    }
    if (recording_) {
        Emit<StockText>("残り" + Cards(table_.StockLeft()));
    }
    Emit<StockPile>(table_.StockLeft());
    Emit<FieldCard>(table_.fieldCard);
    ShowChainCount(table_.chain);
    if (curPlayer_ == 0) {
        curPlayer_ = 1;
    }
    dealer_ = curPlayer_;
    for (int i = 0; i < kPlayers; ++i) {
        EmitPaintHand((dealer_ - 1 + i) % kPlayers + 1);
    }
    MarkCurrentPlayer();
    Emit<Pause>(kSecond);
    Emit<GameHeading>(gameNo_, true);
    stopped_ = false;
    saved_ = false;
    lastEnd_ = GameEnd::kNone;
    if (listener_ != nullptr) {
        listener_->OnDeal(dealer_, table_.fieldCard);
    }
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

void Engine::ShowGameScores() {
    for (Player p = 1; p <= kPlayers; ++p) {
        const std::string score = std::to_string(gameScore_[p]);
        if (recording_) {
            Emit<ScoreLabel>(p, true, score + "点");
            if (multiplier_[p] > 1) {
                Emit<Message>(p, true, std::to_string(multiplier_[p]) + "倍！");
            }
        }
        SetCell(CellIndex(gameNo_, p), score, static_cast<double>(gameScore_[p]));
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
    ShowChainCount(0);
    for (Player p = 1; p <= kPlayers; ++p) {
        Emit<Message>(p, false, "");
        // After a hand emptied with stock left, the calls stay on show.
        if (table_.StockExhausted()) {
            Emit<Call>(p, false, "");
        }
    }
    for (Player p = 2; p <= kPlayers; ++p) {
        EmitPaintHand(p, Faces::kAllShown);  // the computer players' hands are revealed
    }
    ScoreGame();
    ShowGameScores();
    MarkCurrentPlayer();
    stopped_ = true;
    Emit<GameHeading>(gameNo_, false);
    ++gameNo_;
    if (gameNo_ > kGamesPerMatch) {
        SetMenu(Menu::kStartEnd);
        Emit<WinnerHeading>(MatchWinner(), true);
    } else {
        Emit<GameHeading>(gameNo_, true);
        SetEnabled(Control::kCont, true);
    }
    SetEnabled(Control::kScoreFrame, true);
    SetEnabled(Control::kDataSave, true);
}

void Engine::Stop() {
    if (controls_.menuInFront != Menu::kContinueStop || pending_) {
        return;
    }
    stopped_ = true;
    CloseOffer();
    ShowChainCount(0);
    SetMenu(Menu::kStartEnd);
    SetEnabled(Control::kScoreFrame, true);
    SetEnabled(Control::kDataSave, true);
    // The panel would otherwise stay over the table with a button that
    // starts a game.
    if (controls_.panelShown) {
        SetPanel(false);
    }
}

void Engine::Continue() {
    if (!controls_.contEnabled || GameRunning()) {
        return;
    }
    for (Player p = 1; p <= kPlayers; ++p) {
        Emit<Message>(p, false, "");
    }
    SetEnabled(Control::kCont, false);
    SetSameCard(false);
    Emit<SameCardTick>(false);
    SetPanel(true);
}

void Engine::SetSameCard(bool ticked) {
    controls_.sameCard = ticked;
    Emit<Enable>(Control::kRedo, ticked);
    Emit<Enable>(Control::kKeepLeader, ticked);
}

void Engine::SetRedo(bool ticked) {
    if (controls_.sameCard) {
        controls_.redo = ticked;
    }
}

void Engine::SetKeepLeader(bool ticked) {
    if (controls_.sameCard) {
        controls_.keepLeader = ticked;
    }
}

void Engine::NextGame() {
    if (!controls_.panelShown || GameRunning()) {
        return;
    }
    SetPanel(false);
    // A match resumed from a record has no arrangement to reuse yet.
    if (controls_.sameCard && table_.deck.shuffled) {
        table_.RestoreArrangement();
    } else {
        table_.ShuffleDeck(DealSource());
    }
    // 重ね書き and 親も変えない count only with the same cards: while
    // unticked those boxes are greyed out, and a greyed-out box must not act.
    if (controls_.sameCard && controls_.redo && gameNo_ > 1) {
        Emit<GameHeading>(gameNo_, false);
        --gameNo_;
        Emit<GameHeading>(gameNo_, true);
        for (Player p = 1; p <= kPlayers; ++p) {
            SetCell(CellIndex(gameNo_, p), "0", 0);
        }
        UpdateTotals();
    }
    if (controls_.sameCard && controls_.keepLeader) {
        curPlayer_ = dealer_;
    }
    StartGame(GameStart::kNextGame);
}

void Engine::ResumeRecord(const RecordToResume& record) {
    if (GameRunning()) {
        return;
    }
    Emit<FrameCaption>(record.name);
    if (gameNo_ >= 1 && gameNo_ <= kGamesPerMatch) {
        Emit<GameHeading>(gameNo_, false);
    }
    ShowNames(record.names);  // the players' own names stay as they are
    // A record may bring any text; where it is read as a number, its
    // numeric value counts, unless it is beyond what a total can hold.
    for (int cell = 0; cell < kGameCells; ++cell) {
        SetCell(cell, record.cells[cell], ScoreCellValue(record.cells[cell]));
    }
    UpdateTotals();
    if (record.lastGame >= 1 && record.lastGame < kGamesPerMatch) {
        gameNo_ = record.lastGame + 1;
        Emit<GameHeading>(gameNo_, true);
        SetMenu(Menu::kContinueStop);
        SetEnabled(Control::kCont, true);
        SetEnabled(Control::kStop, true);
        curPlayer_ = record.lowestPlayer;
    } else {
        // A finished match, or one with no game played: a new match starts
        // from here, so the start and end buttons come to the front.
        SetMenu(Menu::kStartEnd);
        curPlayer_ = record.lastGame == kGamesPerMatch ? 0 : record.lowestPlayer;
    }
    MarkCurrentPlayer();
}

void Engine::RecordSaved(const std::string& recordName) {
    saved_ = true;
    SetEnabled(Control::kDataSave, false);
    Emit<FrameCaption>(recordName);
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
    Emit<Banner>(false, "");
    Emit<FieldCard>(table_.fieldCard);
    Emit<CoverDeclaredCard>();
    for (Player q = 1; q <= kPlayers; ++q) {
        Emit<Message>(q, false, "");
    }
    const int pos = EvaluateHand(table_, *ratings_, p, *random_, cardEval_);
    if (pos == 0) {
        if (inferring_) [[unlikely]] {
            NoteChoice(p, 0);
        }
        DrawForTurn(p);
        return StepResult::kDrew;
    }
    if (ComputerPlays(p)) {
        if (controls_.offerOpen) {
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
    Emit<Call>(p, false, "");
    if (table_.chain == 0) {
        table_.chain = 1;
    }
    const int mustDraw = table_.chain;
    Emit<PlaySound>(DrawSound(mustDraw));
    if (recording_) {
        Emit<Message>(p, true, std::to_string(mustDraw) + "枚引く！");
    }
    std::vector<Card> drawn;
    for (int i = 0; i < mustDraw; ++i) {
        // Once the stock is exhausted, nothing is drawn and nothing flies.
        const std::optional<Card> card = DrawAndFly(p, WhenStockEmpty::kNothingFlies);
        if (card && listener_ != nullptr) {
            drawn.push_back(*card);
        }
    }
    if (listener_ != nullptr) {
        listener_->OnDraw(p, mustDraw, drawn);
    }
    Emit<StockPile>(table_.StockLeft());
    table_.chain = 0;
    ShowChainCount(0);
    if (table_.StockExhausted()) {
        Emit<PlaySound>(Sound::kEnding);
        Emit<StockText>("");
        lastEnd_ = GameEnd::kStockExhausted;
        EndGame();
        return;
    }
    if (recording_) {
        Emit<StockText>("残り" + Cards(table_.StockLeft()));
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
    Emit<PlaySound>(Sound::kPut);
    table_.fieldCard = card;
    if (recording_) {
        std::vector<Picture> row;
        for (int i = 1; i <= hand.count(); ++i) {
            row.push_back(i == pos ? kNoPicture : SeenInRow(p, hand.at(i)));
        }
        Emit<FlyToField>(p, pos, card, std::move(row));
    }
    Emit<FieldCard>(card);
    table_.RemoveFromHand(p, pos);
    EmitPaintHand(p);
    playedCard_ = card;
    ResolvePlay();
}

void Engine::ResolvePlay() {
    const Player p = curPlayer_;
    const int left = table_.hand(p).count();
    if (left == 1) {
        Emit<PlaySound>(Sound::kDomiro);
        Emit<Call>(p, true, "ドミロ！");
    } else {
        Emit<Call>(p, false, "");
    }
    if (left == 0) {
        // The last card ends the game; its own effect does not apply.
        Emit<PlaySound>(Sound::kCallStop);
        Emit<Call>(p, true, "ストップ！");
        if (listener_ != nullptr) {
            listener_->OnPlay(p, playedCard_, std::nullopt, 0, std::nullopt);
        }
        lastEnd_ = GameEnd::kEmptyHand;
        EndGame();
        return;
    }
    const Card card = table_.fieldCard;
    if (card == kJoker) {
        Emit<PlaySound>(Sound::kJoker);
        table_.chain = 0;
        DeclareCard(true);
        return;
    }
    const int number = kCardFacts.number[card];
    if (number == 8) {
        Emit<PlaySound>(Sound::kEight);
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
    if (listener_ != nullptr) {
        listener_->OnPlay(p, playedCard_, std::nullopt, 0, std::nullopt);
    }
    FinishPlay();
}

void Engine::FinishPlay() {
    // Recording is tested first, so that a simulation does not branch on the
    // chain.
    if (recording_) {
        const Player p = curPlayer_;
        if (table_.chain > 0) {
            Emit<Message>(p, true, "ﾁｪｰﾝ" + std::to_string(table_.chain));
        } else {
            Emit<Message>(p, false, "");
        }
        ShowChainCount(table_.chain);
    }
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
    if (recording_) {
        Emit<DeclarationDialog>(
            joker, SuitOf(advised), NumberOf(advised), target,
            std::array<std::string, 3>{playerNames_[1], playerNames_[2], playerNames_[3]});
    }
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
        Emit<Call>(target, false, "");
        Emit<PlaySound>(Sound::kGet1);
        Emit<Message>(target, true, "１枚引かされる！");
        Emit<Pause>(kSecond);
        drew = DrawAndFly(target, WhenStockEmpty::kLastCardFlies);
        Emit<StockPile>(table_.StockLeft());
    }
    if (declared == table_.fieldCard) {
        Emit<Banner>(true, "変えません");
    } else {
        table_.fieldCard = declared;
        Emit<ShowDeclaredCard>(declared);
        if (recording_) {
            Emit<Banner>(true, CardName(declared) + "に変えます");
        }
    }
    if (listener_ != nullptr) {
        listener_->OnPlay(curPlayer_, playedCard_, declared, target, drew);
    }
    FinishPlay();
}

// --- The human's moves ---

void Engine::PlayPosition(int pos) {
    if (!controls_.offerOpen || stopped_ || curPlayer_ != kHuman) {
        return;
    }
    if (!cardEval_.Playable(pos)) {
        // A card the rules refuse is told why on the human's row; a press
        // beside the cards says nothing.
        const Hand& hand = table_.hand(kHuman);
        if (recording_ && pos >= 1 && pos <= hand.count()) {
            const Refusal why = WhyRefused(hand.at(pos), table_.fieldCard, hand.count(), settings_);
            Emit<RefusedCard>(why, hand.count());
            refusalShown_ = true;
        }
        return;
    }
    CloseOffer();
    PlayCard(kHuman, pos);
}

void Engine::Pass() {
    if (!controls_.offerOpen || !controls_.passShown || stopped_ || curPlayer_ != kHuman) {
        return;
    }
    CloseOffer();
    PassTurn(kHuman);
}

void Engine::PassTurn(Player p) {
    Emit<Call>(p, false, "");
    Emit<PlaySound>(Sound::kGet1);
    Emit<Message>(p, true, "パス。１枚引きます");
    // Also with the stock empty the flight runs, showing the hand's last card.
    const std::optional<Card> drew = DrawAndFly(p, WhenStockEmpty::kLastCardFlies);
    Emit<StockPile>(table_.StockLeft());
    if (listener_ != nullptr) {
        listener_->OnPass(p, drew);
    }
    curPlayer_ = NextPlayer();
}

void Engine::SetAutoplay(bool on) {
    controls_.autoplay = on;
    if (on && controls_.passShown) {
        controls_.passShown = false;
        EmitOffer();
    }
}

}  // namespace nuboteru
