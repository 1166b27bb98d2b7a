#include "match/presenter.h"

#include <algorithm>
#include <utility>

#include "game/rules.h"

namespace nuboteru {

namespace {

// The human's cards face up in the row, the others' face down.
Picture SeenInRow(Player p, Card card) {
    return p == kHuman ? card : kCardBack;
}

Sound DrawSound(int mustDraw) {
    if (mustDraw == 1) {
        return Sound::kGet1;
    }
    return mustDraw <= 4 ? Sound::kGet2 : Sound::kGet3;
}

}  // namespace

// One fact at a time, with the presenter's state and the list being made.
class Presenter::Visit {
  public:
    Visit(Presenter& state, std::vector<TableEvent>& shown) : s_(state), shown_(shown) {}

    void operator()(const MatchBegins&) { Add<PlaySound>(Sound::kStart); }

    void operator()(const GameBegins&) {
        SetPanel(false);
        Add<MenuInFront>(Menu::kContinueStop);
        Add<Enable>(Control::kContinue, false);
        Add<Enable>(Control::kStop, true);
        Add<Enable>(Control::kScoreFrame, false);
        Add<StockText>();
        for (Player p = 1; p <= kPlayers; ++p) {
            // Only a game's start takes the match winner's colours away.
            Add<WinnerHeading>(p, false);
            Add<NameHeading>(p, s_.headings_[p - 1]);
            Add<ScoreLabel>(p);
            Add<Call>(p);
        }
        for (int game = 1; game <= kGamesPerMatch; ++game) {
            Add<GameHeading>(game, false);
        }
        Add<Outcome>();
    }

    void operator()(const Dealt& f) {
        Add<StockText>(f.stockLeft);
        Add<StockPile>(f.stockLeft);
        Add<FieldCard>(f.fieldCard);
        ShowChain(f.chain);
        s_.humanHand_ = f.hands[kHuman];
        for (int i = 0; i < kPlayers; ++i) {
            const Player p = (f.leader - 1 + i) % kPlayers + 1;
            PaintRow(p, f.hands[p], static_cast<int>(f.hands[p].size()));
        }
    }

    void operator()(const GameUnderWay& f) { Add<GameHeading>(f.gameNo, true); }

    void operator()(const TurnMoves& f) {
        // The arrow leaves the row it stood on, also where the turn is not
        // passed on but given anew (a game's end gives it to the next
        // leader): one row shows it at a time.
        const Player from = f.from != 0 ? f.from : s_.arrowAt_;
        if (from != 0 && (f.from != 0 || from != f.to)) {
            Add<RowName>(from, s_.playerNames_[from - 1]);
        }
        s_.arrowAt_ = f.to;
        Add<TurnMarker>(f.to);
        if (f.to != 0) {
            Add<RowName>(f.to, s_.playerNames_[f.to - 1], f.direction);
        }
    }

    void operator()(const TurnStarts& f) {
        Add<Banner>();
        Add<FieldCard>(f.fieldCard);
        Add<CoverDeclaredCard>();
        for (Player q = 1; q <= kPlayers; ++q) {
            Add<Message>(q);
        }
    }

    void operator()(const Drew& f) {
        if (f.player == kHuman) {
            s_.humanHand_ = f.hand;
        }
        const int before = static_cast<int>(f.hand.size() - f.cards.size());
        switch (f.why) {
            case DrawReason::kChain:
            case DrawReason::kNothingToPlay:
                Add<Call>(f.player);
                Add<PlaySound>(DrawSound(f.mustDraw));
                Add<Message>(f.player, RowNote::kDraws, f.mustDraw);
                // Each card flies to the end of the row, which then shows
                // it; once the stock is exhausted, nothing more flies.
                for (int held = before + 1; held <= static_cast<int>(f.hand.size()); ++held) {
                    FlyToRowEnd(f.player, f.hand, held);
                    PaintRow(f.player, f.hand, held);
                }
                Add<StockPile>(f.stockLeft);
                ShowChain(0);
                if (f.stockExhausted) {
                    Add<PlaySound>(Sound::kEnding);
                    Add<StockText>();
                } else {
                    Add<StockText>(f.stockLeft);
                }
                return;
            case DrawReason::kPass:
                Add<Call>(f.player);
                Add<PlaySound>(Sound::kGet1);
                Add<Message>(f.player, RowNote::kPassAndDraw);
                break;
            case DrawReason::kJokerVictim:
                break;  // told as the joker was aimed
        }
        // After a pass or a joker the flight runs even with the stock
        // empty, showing the hand's last card.
        const int held = static_cast<int>(f.hand.size());
        if (held > 0) {
            FlyToRowEnd(f.player, f.hand, held);
        }
        PaintRow(f.player, f.hand, held);
        Add<StockPile>(f.stockLeft);
    }

    void operator()(const JokerAimed& f) {
        Add<Call>(f.target);
        Add<PlaySound>(Sound::kGet1);
        Add<Message>(f.target, RowNote::kMadeToDraw);
    }

    void operator()(const Played& f) {
        Add<PlaySound>(Sound::kPut);
        // Meanwhile the row shows the other cards with a gap where it stood.
        std::vector<Picture> row;
        row.reserve(f.hand.size() + 1);
        for (Card card : f.hand) {
            row.push_back(SeenInRow(f.player, card));
        }
        const int at = std::clamp<int>(f.position - 1, 0, static_cast<int>(row.size()));
        int position = f.position;
        int gap = at;
        if (f.player == kHuman) {
            s_.humanHand_ = f.hand;
            if (s_.sortedHand_) {
                // It flies from where it was shown, among the cards held before.
                std::vector<Card> before = f.hand;
                before.insert(before.begin() + at, f.card);
                position = HandOrder::Sorted(before).ShownPosition(at + 1);
                gap = position - 1;
                std::sort(row.begin(), row.end());
            }
        }
        row.insert(row.begin() + gap, kNoPicture);
        Add<FlyToField>(f.player, position, f.card, std::move(row));
        Add<FieldCard>(f.card);
        PaintRow(f.player, f.hand, static_cast<int>(f.hand.size()));
        const int left = static_cast<int>(f.hand.size());
        const HandCall call = CallFor(left);
        const std::optional<Declaring> declaring = DeclarationAfter(f.card, left);
        if (call == HandCall::kOneCardLeft) {
            Add<PlaySound>(Sound::kDomiro);
            Add<Call>(f.player, Calling::kOneCard);
        } else {
            Add<Call>(f.player);
        }
        if (call == HandCall::kOut) {
            Add<PlaySound>(Sound::kCallStop);
            Add<Call>(f.player, Calling::kStop);
        } else if (declaring == Declaring::kJokerPlayed) {
            Add<PlaySound>(Sound::kJoker);
        } else if (declaring == Declaring::kEight) {
            Add<PlaySound>(Sound::kEight);
        }
    }

    void operator()(const Reversed&) {}  // the rows' arrow turns with the next turn

    void operator()(const Declared& f) {
        if (!f.changed) {
            Add<Banner>(BannerNote::kNotChanged);
            return;
        }
        Add<ShowDeclaredCard>(f.declared);
        Add<Banner>(BannerNote::kChangedTo, f.declared);
    }

    void operator()(const DeclarationAsked& f) {
        const PlayerNames& names = s_.playerNames_;
        Add<DeclarationQuestion>(f.joker, SuitOf(f.advised), NumberOf(f.advised), f.target,
                                 std::array<std::string, 3>{names[1], names[2], names[3]});
    }

    void operator()(const ChainStands& f) {
        if (f.length > 0) {
            Add<Message>(f.player, RowNote::kChain, f.length);
        } else {
            Add<Message>(f.player);
        }
        ShowChain(f.length);
    }

    void operator()(const OfferChanged& f) {
        s_.humanOffer_ = f;
        ShowOffer(f);
        // Why a card was refused holds only while the human is choosing.
        if (!f.open && s_.refusalShown_) {
            s_.refusalShown_ = false;
            Add<Message>(kHuman);
        }
    }

    void operator()(const Refused& f) {
        Add<Message>(kHuman, RowNote::kRefused, f.handCount, f.why);
        s_.refusalShown_ = true;
    }

    void operator()(const GameEnded& f) {
        ShowChain(0);
        for (Player p = 1; p <= kPlayers; ++p) {
            Add<Message>(p);
            // After a hand emptied with stock left, the calls stay on show.
            if (f.stockExhausted) {
                Add<Call>(p);
            }
        }
        s_.humanHand_ = f.hands[kHuman];
        for (Player p = 2; p <= kPlayers; ++p) {
            // The computer players' hands are revealed.
            Add<PaintHand>(p, std::vector<Picture>(f.hands[p].begin(), f.hands[p].end()));
        }
        for (Player p = 1; p <= kPlayers; ++p) {
            Add<ScoreLabel>(p, f.scores[p]);
            if (f.multipliers[p] > 1) {
                Add<Message>(p, RowNote::kDoubled, f.multipliers[p]);
            }
        }
        if (f.wentOut != 0) {
            Add<Outcome>(OutcomeNote::kWentOut, s_.playerNames_[f.wentOut - 1]);
        } else {
            Add<Outcome>(OutcomeNote::kStockRanOut);
        }
    }

    void operator()(const ScoreCellSet& f) { Add<ScoreCell>(f.index, f.text); }

    void operator()(const BetweenGames& f) {
        Add<GameHeading>(f.finishedGame, false);
        Add<GameHeading>(f.nextGame, true);
        Add<Enable>(Control::kContinue, true);
        Add<Enable>(Control::kScoreFrame, true);
        Add<Enable>(Control::kSaveRecord, true);
    }

    void operator()(const MatchEnded& f) {
        switch (f.how) {
            case MatchOver::kPlayedOut:
                Add<GameHeading>(kGamesPerMatch, false);
                Add<MenuInFront>(Menu::kStartEnd);
                Add<WinnerHeading>(f.winner, true);
                Add<Outcome>(OutcomeNote::kChampion, f.names[f.winner - 1]);
                break;
            case MatchOver::kStopped:
                ShowChain(0);
                Add<Outcome>();
                Add<MenuInFront>(Menu::kStartEnd);
                // The panel would otherwise stay over the table with a
                // button that starts a game.
                if (s_.panelShown_) {
                    SetPanel(false);
                }
                break;
            case MatchOver::kReplacedByRecord:
                return;  // the record's table follows
        }
        Add<Enable>(Control::kScoreFrame, true);
        Add<Enable>(Control::kSaveRecord, true);
    }

    void operator()(const ContinuationOpen&) {
        for (Player p = 1; p <= kPlayers; ++p) {
            Add<Message>(p);
        }
        Add<Enable>(Control::kContinue, false);
        (*this)(SameCardChosen{false});
        Add<SameCardTick>(false);
        SetPanel(true);
    }

    void operator()(const SameCardChosen& f) {
        Add<Enable>(Control::kRedoDeal, f.ticked);
        Add<Enable>(Control::kKeepLeader, f.ticked);
    }

    void operator()(const NamesSet& f) {
        s_.headings_ = f.names;
        if (f.players) {
            s_.playerNames_ = f.names;
        }
        for (Player p = 1; p <= kPlayers; ++p) {
            Add<NameHeading>(p, f.names[p - 1]);
        }
        for (Player p = 1; p <= kPlayers; ++p) {
            Add<RowName>(p, f.names[p - 1]);
        }
        s_.arrowAt_ = 0;
    }

    void operator()(const RecordResumed& f) {
        Add<FrameCaption>(f.name);
        Add<Outcome>();
        if (f.previousGame != 0) {
            Add<GameHeading>(f.previousGame, false);
        }
        if (f.nextGame != 0) {
            Add<GameHeading>(f.nextGame, true);
            Add<MenuInFront>(Menu::kContinueStop);
            Add<Enable>(Control::kContinue, true);
            Add<Enable>(Control::kStop, true);
        } else {
            // A finished match, or one with no game played: a new match
            // starts from here, so the start and end buttons come to the front.
            Add<MenuInFront>(Menu::kStartEnd);
        }
    }

    void operator()(const RecordSaved& f) {
        Add<Enable>(Control::kSaveRecord, false);
        Add<FrameCaption>(f.name);
    }

    void operator()(const Linger& f) { Add<Pause>(f.milliseconds); }

    void operator()(const Shared<GameRestored>& f) { Restore(*f); }

    // The whole table at once, as the facts since the game's start left it.
    void Restore(const GameRestored& f) {
        const bool playing = f.phase == MatchPhase::kPlaying;
        const bool choosing = f.phase == MatchPhase::kChoosingDeal;
        s_.headings_ = f.headings;
        SetPanel(choosing);
        Add<MenuInFront>(Menu::kContinueStop);
        Add<Enable>(Control::kContinue, f.phase == MatchPhase::kBetweenGames);
        Add<Enable>(Control::kStop, true);
        Add<Enable>(Control::kScoreFrame, !playing);
        Add<Enable>(Control::kSaveRecord, !f.saved);
        Add<SameCardTick>(f.dealChoice.sameCard);
        (*this)(SameCardChosen{f.dealChoice.sameCard});
        // A game under way says on the table that it goes on from before,
        // until its next turn step.
        Add<Banner>(playing ? BannerNote::kResumed : BannerNote::kHidden);
        Add<CoverDeclaredCard>();
        Add<FieldCard>(f.fieldCard);
        s_.shownChain_ = f.chain;
        Add<ChainCount>(f.chain);
        Add<StockPile>(f.stockLeft);
        Add<StockText>(playing ? std::optional<int>(f.stockLeft) : std::nullopt);
        for (int cell = 0; cell < kScoreCells; ++cell) {
            Add<ScoreCell>(cell, f.cells[cell]);
        }
        for (int game = 1; game <= kGamesPerMatch; ++game) {
            Add<GameHeading>(game, game == f.gameNo);
        }
        s_.humanHand_ = f.hands[kHuman];
        // Between games, who went out is the one with no card left.
        Outcome outcome;
        if (!playing) {
            outcome.note = OutcomeNote::kStockRanOut;
            for (Player p = 1; p <= kPlayers; ++p) {
                if (f.hands[p].empty()) {
                    outcome = {OutcomeNote::kWentOut, s_.playerNames_[p - 1]};
                }
            }
        }
        Add<Outcome>(std::move(outcome));
        for (Player p = 1; p <= kPlayers; ++p) {
            const std::vector<Card>& hand = f.hands[p];
            Add<WinnerHeading>(p, false);
            Add<NameHeading>(p, f.headings[p - 1]);
            Add<Message>(p);
            Add<RowName>(p, s_.playerNames_[p - 1]);
            if (playing) {
                Add<ScoreLabel>(p);
                const bool calls = CallFor(static_cast<int>(hand.size())) == HandCall::kOneCardLeft;
                Add<Call>(p, calls ? Calling::kOneCard : Calling::kNone);
                PaintRow(p, hand, static_cast<int>(hand.size()));
            } else {
                // Between games every hand is shown as the game ended, the
                // computers' face up.
                Add<ScoreLabel>(p, f.scores[p]);
                Add<Call>(p);
                if (p == kHuman) {
                    PaintRow(p, hand, static_cast<int>(hand.size()));
                } else {
                    Add<PaintHand>(p, std::vector<Picture>(hand.begin(), hand.end()));
                }
                if (f.multipliers[p] > 1) {
                    Add<Message>(p, RowNote::kDoubled, f.multipliers[p]);
                }
            }
        }
        (*this)(TurnMoves{0, f.toMove, f.direction});
        (*this)(OfferChanged{f.offer.open, f.offer.pass, f.playable, f.offer.advised});
        if (f.pending) {
            (*this)(DeclarationAsked{f.pending->joker, f.pending->advised, f.pending->target});
        }
    }

    // The human's row again, in the order now asked for, with the offer
    // that is open.
    void ShowHumanRowAgain() {
        PaintRow(kHuman, s_.humanHand_, static_cast<int>(s_.humanHand_.size()));
        if (s_.humanOffer_.open) {
            ShowOffer(s_.humanOffer_);
        }
    }

  private:
    template <typename Kind, typename... Fields>
    void Add(Fields&&... fields) {
        AppendKind<Kind>(shown_, std::forward<Fields>(fields)...);
    }
    // p's row painted with the first `held` cards of hand.
    void PaintRow(Player p, const std::vector<Card>& hand, int held) {
        std::vector<Picture> pictures;
        pictures.reserve(static_cast<std::size_t>(held));
        for (int i = 0; i < held; ++i) {
            pictures.push_back(SeenInRow(p, hand[i]));
        }
        if (p == kHuman && s_.sortedHand_) {
            std::sort(pictures.begin(), pictures.end());  // a face's picture is its card
        }
        Add<PaintHand>(p, std::move(pictures));
    }
    // The card at position `held` of hand flies from the stock to its place:
    // the end of the row, or in a sorted row where it will be shown.
    void FlyToRowEnd(Player p, const std::vector<Card>& hand, int held) {
        int position = held;
        if (p == kHuman && s_.sortedHand_) {
            position = HandOrder::Sorted({hand.begin(), hand.begin() + held}).ShownPosition(held);
        }
        Add<FlyFromStock>(p, position, SeenInRow(p, hand[held - 1]));
    }
    // The human's offer, its flags and advised card in the row's order.
    void ShowOffer(const OfferChanged& f) {
        const HandOrder order = s_.HumanOrder();
        if (!s_.sortedHand_ || !f.open || order.count() != static_cast<int>(f.playable.size())) {
            Add<Offer>(f.open, f.pass, f.playable, f.advised);
            return;
        }
        Add<Offer>(f.open, f.pass, order.Shown(f.playable), order.ShownPosition(f.advised));
    }
    // The chain's length by the field card, told only when it changes.
    void ShowChain(int length) {
        if (length != s_.shownChain_) {
            s_.shownChain_ = length;
            Add<ChainCount>(length);
        }
    }
    void SetPanel(bool shown) {
        s_.panelShown_ = shown;
        Add<ContinuationPanel>(shown);
    }

    Presenter& s_;
    std::vector<TableEvent>& shown_;
};

HandOrder Presenter::HumanOrder() const {
    return sortedHand_ ? HandOrder::Sorted(humanHand_)
                       : HandOrder::AsHeld(static_cast<int>(humanHand_.size()));
}

void Presenter::SetSortedHand(bool sorted, std::vector<TableEvent>& shown) {
    if (std::exchange(sortedHand_, sorted) == sorted || humanHand_.empty()) {
        return;  // an empty row looks the same in either order
    }
    Visit(*this, shown).ShowHumanRowAgain();
}

int Presenter::HandPosition(int shown) const {
    const int held = sortedHand_ ? HumanOrder().HandPosition(shown) : 0;
    return held != 0 ? held : shown;
}

int Presenter::ShownPosition(int held) const {
    const int shown = sortedHand_ ? HumanOrder().ShownPosition(held) : 0;
    return shown != 0 ? shown : held;
}

void Presenter::Present(const Fact& fact, std::vector<TableEvent>& shown) {
    std::visit(Visit(*this, shown), fact);
    narrator_.Narrate(fact, shown);
}

std::vector<TableEvent> Presenter::Present(const std::vector<Fact>& facts) {
    std::vector<TableEvent> shown;
    Present(facts, shown);
    return shown;
}

void Presenter::Present(const std::vector<Fact>& facts, std::vector<TableEvent>& shown) {
    for (const Fact& fact : facts) {
        Present(fact, shown);
    }
}

}  // namespace nuboteru
