#include "ai/strong_player.h"

#include <time.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <numeric>
#include <stdexcept>

namespace nuboteru {

namespace {

// The index-th card (from 0) of cards, in card order.
Card NthCard(CardSet cards, int index) {
    for (int i = 0; i < index; ++i) {
        cards &= cards - 1;
    }
    return std::countr_zero(cards);
}

constexpr double kTwoTo53 = 0x1.0p53;

// The processor time this thread has used, in milliseconds. The thread's own
// and not the process's: in the window the search runs beside a thread that
// paints, whose time is not the search's.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

double DecisionTimes::MeanMs() const {
    if (cpuMs_.empty()) {
        return 0;
    }
    return std::accumulate(cpuMs_.begin(), cpuMs_.end(), 0.0) / static_cast<double>(cpuMs_.size());
}

double DecisionTimes::PercentileMs(double q) const {
    if (cpuMs_.empty()) {
        return 0;
    }
    std::vector<float> sorted = cpuMs_;
    const auto n = static_cast<double>(sorted.size());
    const auto rank = static_cast<std::size_t>(std::max(1.0, std::ceil(q * n))) - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(rank),
                     sorted.end());
    return sorted[rank];
}

StrongPlayer::StrongPlayer(std::uint64_t seed, SearchBudget budget)
    : random_(seed), budget_(budget) {}

void StrongPlayer::PrepareSlots(const SeatView& view) {
    const CardSet hidden = view.Hidden();
    slots_.clear();
    for (Player p = 1; p <= kPlayers; ++p) {
        if (p == view.seat) {
            continue;
        }
        for (int pos = 1; pos <= view.handCounts[p]; ++pos) {
            slots_.push_back(Slot{p, pos, view.knowledge.Excluded(p, pos) & hidden});
        }
    }
    // The most constrained first, so that the free ones take what is left.
    std::ranges::stable_sort(slots_, [](const Slot& a, const Slot& b) {
        return CountOf(a.excluded) > CountOf(b.excluded);
    });
    chainLive_ = false;
    if (static_cast<int>(slots_.size()) + view.stockLeft != CountOf(hidden)) {
        throw std::logic_error("a view whose hidden cards don't fill the hands and the stock");
    }
}

void StrongPlayer::SampleInto(const SeatView& view, SampledDeal& deal) {
    const CardSet hidden = view.Hidden();
    Places cards{};
    const int placeCount = CountOf(hidden);
    bool constrainedDeal = false;
    if (chainLive_) {
        std::copy(chain_.begin(), chain_.end(), cards.begin());
        constrainedDeal = true;
    } else {
        constrainedDeal = FillPlaces(hidden, cards);
    }
    if (budget_.evenDeals && constrainedDeal && placeCount > 1) {
        EvenOut(cards, placeCount);
    }
    DealPlaces(view, cards, placeCount, deal);
}

bool StrongPlayer::FillPlaces(CardSet hidden, Places& cards) {
    const int slotCount = static_cast<int>(slots_.size());
    // What the play showed is followed where it can be; a view whose
    // constraints no deal meets (a player not known to play by the rules
    // after all) gets a deal that ignores them.
    constexpr int kTries = 8;
    for (int attempt = 0; attempt <= kTries; ++attempt) {
        const bool constrained = attempt < kTries;
        CardSet left = hidden;
        bool complete = true;
        for (int i = 0; i < slotCount; ++i) {
            const CardSet allowed = constrained ? left & ~slots_[i].excluded : left;
            if (allowed == 0) {
                complete = false;
                break;
            }
            const Card card = NthCard(allowed, random_.Pick(CountOf(allowed)) - 1);
            cards[i] = card;
            left &= ~CardBit(card);
        }
        if (complete) {
            int at = slotCount;
            for (CardSet rest = left; rest != 0; rest &= rest - 1) {
                cards[at++] = std::countr_zero(rest);
            }
            return constrained;
        }
    }
    return false;
}

void StrongPlayer::EvenOut(Places& cards, int placeCount) {
    const int slotCount = static_cast<int>(slots_.size());
    // Filling the most constrained places first favours some deals over
    // others. Swaps of two places' cards, each kept only where both cards
    // are allowed, make a chain whose lasting distribution is uniform over
    // the deals the view allows: a first deal is shuffled long from where
    // the filling left it, each next one goes on from the last with a swap
    // a place.
    const int swaps = chainLive_ ? placeCount : 8 * placeCount;
    for (int k = 0; k < swaps; ++k) {
        const int a = random_.Pick(placeCount) - 1;
        const int b = random_.Pick(placeCount) - 1;
        const bool aTakesB = a >= slotCount || (slots_[a].excluded & CardBit(cards[b])) == 0;
        const bool bTakesA = b >= slotCount || (slots_[b].excluded & CardBit(cards[a])) == 0;
        if (aTakesB && bTakesA) {
            std::swap(cards[a], cards[b]);
        }
    }
    chain_.assign(cards.begin(), cards.begin() + placeCount);
    chainLive_ = true;
}

void StrongPlayer::DealPlaces(const SeatView& view, const Places& cards, int placeCount,
                              SampledDeal& deal) {
    const int slotCount = static_cast<int>(slots_.size());
    std::array<std::array<Card, kMaxHand>, kPlayers + 1> placed{};
    for (int i = 0; i < slotCount; ++i) {
        placed[slots_[i].p][slots_[i].pos - 1] = cards[i];
    }
    CardSet left = 0;
    for (int i = slotCount; i < placeCount; ++i) {
        left |= CardBit(cards[i]);
    }
    for (Player p = 1; p <= kPlayers; ++p) {
        Hand& hand = deal.hands[p];
        if (p == view.seat) {
            hand = view.hand;
            continue;
        }
        hand.Clear();
        for (int pos = 1; pos <= view.handCounts[p]; ++pos) {
            hand.Append(placed[p][pos - 1]);
        }
    }
    // The stock in a random order.
    deal.stockCount = 0;
    for (CardSet rest = left; rest != 0; rest &= rest - 1) {
        deal.stock[deal.stockCount++] = std::countr_zero(rest);
    }
    for (int i = deal.stockCount - 1; i > 0; --i) {
        std::swap(deal.stock[i], deal.stock[random_.Pick(i + 1) - 1]);
    }
}

SampledDeal StrongPlayer::SampleDeal(const SeatView& view) {
    PrepareSlots(view);
    SampledDeal deal;
    SampleInto(view, deal);
    return deal;
}

double StrongPlayer::Value(const SeatView& view, const GameScores& scores) {
    // Measured over many matches, the points of the game win more matches
    // than the chance of winning this match with them: the score a game ends
    // with is what the seat can sway, and the totals follow. Even in the last
    // game, where whether the seat ends lowest is known at the end of each
    // playout, judging by that alone won 42.4 % of 1,000 matches against
    // 45.7 % by the points, on the same deals.
    double others = 0;
    for (Player p = 1; p <= kPlayers; ++p) {
        if (p != view.seat) {
            others += static_cast<double>(scores[p]);
        }
    }
    return others / (kPlayers - 1) - static_cast<double>(scores[view.seat]);
}

Move StrongPlayer::Search(const SeatView& view, std::span<const Move> options, const Move& standard,
                          Playout& playout, double dealShare) {
    if (options.size() < 2) {
        return options.empty() ? standard : options.front();
    }
    PrepareSlots(view);
    const int deals = std::max(1, static_cast<int>(budget_.deals * dealShare));
    int cardsHeld = 0;
    for (Player p = 1; p <= kPlayers; ++p) {
        cardsHeld += view.handCounts[p];
    }
    const bool endgame = cardsHeld <= budget_.endgameCards;
    const std::function<double(const GameScores&)> value = [&view](const GameScores& scores) {
        return Value(view, scores);
    };
    std::vector<double> total(options.size(), 0.0);
    SampledDeal deal;
    for (int round = 0; round < deals && !Cancelled(); ++round) {
        SampleInto(view, deal);
        // Every option is played on the same deal with the same values.
        const auto seed = static_cast<std::uint64_t>(random_.Next() * kTwoTo53);
        for (std::size_t i = 0; i < options.size(); ++i) {
            SeededRandom rollout(seed);
            total[i] += value(endgame ? playout.PlayOutBest(deal, options[i], rollout, value,
                                                            budget_.endgameLines)
                                      : playout.PlayOut(deal, options[i], rollout));
        }
    }
    // The standard choice stands unless another is really better.
    std::size_t best = options.size();
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i] == standard) {
            best = i;
        }
    }
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (best == options.size() || total[i] > total[best]) {
            best = i;
        }
    }
    return options[best];
}

Move StrongPlayer::ChoosePlay(const SeatView& view, std::span<const Move> options,
                              const Move& standard, Playout& playout) {
    const double start = ThreadCpuMs();
    const Move chosen = Search(view, options, standard, playout, 1.0);
    times_.Add(ThreadCpuMs() - start);
    return chosen;
}

Move StrongPlayer::ChooseDeclaration(const SeatView& view, bool joker, const Move& standard,
                                     Playout& playout) {
    const double start = ThreadCpuMs();
    Move chosen = standard;
    std::vector<Move> options;
    if (joker) {
        // Whom to make draw, with the advised card; then what to declare.
        for (Player p = 1; p <= kPlayers; ++p) {
            if (p != view.seat) {
                options.push_back(Move{Move::Kind::kDeclare, 0, standard.declared, p});
            }
        }
        chosen = Search(view, options, standard, playout, 0.4);
        // Any suit, with a number the hand holds (the next card it may
        // follow) or the advised one.
        std::array<bool, 14> numbers{};
        numbers[NumberOf(standard.declared)] = true;
        for (Card card : view.hand.cards()) {
            if (card != kJoker) {
                numbers[NumberOf(card)] = true;
            }
        }
        options.clear();
        for (int suit = kClubs; suit <= kSpades; ++suit) {
            for (int number = 1; number <= 13; ++number) {
                if (numbers[number]) {
                    options.push_back(
                        Move{Move::Kind::kDeclare, 0, MakeCard(suit, number), chosen.target});
                }
            }
        }
        chosen = Search(view, options, chosen, playout, 0.6);
    } else {
        for (int suit = kClubs; suit <= kSpades; ++suit) {
            options.push_back(Move{Move::Kind::kDeclare, 0, MakeCard(suit, 8), 0});
        }
        chosen = Search(view, options, standard, playout, 1.0);
    }
    times_.Add(ThreadCpuMs() - start);
    return chosen;
}

}  // namespace nuboteru
