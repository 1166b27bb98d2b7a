/*
 * Builds the Japanese texts the table and the play log show, from numbers, cards, names and
 * reasons. The table's short texts sit in texts, and the log's whole lines sit in texts::log,
 * built from the same pieces (Count, CardName, Chain) so that the two agree. A card is named by
 * its suit and number. The log's CardWords adds the joker, which CardName alone cannot name.
 */
#include "present/player_texts.h"

#include <algorithm>
#include <array>

#include "game/numbers.h"

namespace nuboteru::texts {

namespace {

std::string Count(long long number) {
    return std::to_string(number);
}

}  // namespace

std::string StockLeft(int cards) {
    return "残り" + Count(cards) + "枚";
}

std::string GamePoints(long long points) {
    return Count(points) + "点";
}

std::string Doubled(long long times) {
    return Count(times) + "倍！";
}

std::string Draws(int cards) {
    return Count(cards) + "枚引く！";
}

std::string Chain(int length) {
    return "ﾁｪｰﾝ" + Count(length);
}

std::string ChangedTo(Card declared) {
    return CardName(declared) + "に変えます";
}

std::string SuitName(int suit) {
    static constexpr std::array<const char*, 4> kSuitNames = {"ｸﾗﾌﾞ", "ﾀﾞｲﾔ", "ﾊｰﾄ", "ｽﾍﾟｰﾄﾞ"};
    // at() throws std::out_of_range for a suit outside 0 to 3.
    return kSuitNames.at(static_cast<std::size_t>(suit));
}

std::string CardName(Card card) {
    // Slot 0 is empty, so numbers 1 to 13 index the table directly: number 12 gives "Q".
    static constexpr std::array<const char*, 14> kNumberTexts = {
        "", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    // Unlike the suit, the number is indexed unchecked, so the card must be one of 1 to 52.
    return SuitName(SuitOf(card)) + "の" + kNumberTexts[NumberOf(card)];
}

std::string TurnName(const std::string& name, int direction) {
    // A positive direction gives ↓; zero or a negative one gives ↑.
    return (direction > 0 ? "↓" : "↑") + name;
}

std::string RefusalWords(Refusal why, int handCount) {
    switch (why) {
        // kNone, and any value outside the cases, falls through to the empty text below.
        case Refusal::kNone:
            break;
        case Refusal::kDoesNotFollow:
            return "マークも数字も違います";
        case Refusal::kEightInSmallHand:
            return "手札" + Count(handCount) + "枚では8は出せません";
        case Refusal::kJokerInSmallHand:
            return "手札" + Count(handCount) + "枚ではジョーカーは出せません";
        case Refusal::kJokerWithoutPoints:
            return "点が0以下のジョーカーは出せません";
    }
    return {};
}

}  // namespace nuboteru::texts

namespace nuboteru::texts::log {

namespace {

std::string CardWords(Card card) {
    return card == kJoker ? std::string("ジョーカー") : CardName(card);
}

// Which way the turns go, in words: the rows are read from the top, so the
// order that runs down the table is 下回り.
std::string Way(int direction) {
    return direction > 0 ? "下回り" : "上回り";
}

}  // namespace

std::string GameStarts(int gameNo, Card fieldCard, const std::string& leader) {
    return "第" + std::to_string(gameNo) + "ｹﾞｰﾑ　場のカードは" + CardWords(fieldCard) + "、親は" +
           leader;
}

std::string TurnOf(const std::string& name, int direction) {
    return name + "の番（" + Way(direction) + "）";
}

std::string Plays(const std::string& name, Card card) {
    return name + "：" + CardWords(card);
}

std::string Calls(const std::string& name, bool lastCard) {
    // The last card gets the stop call; any other card gets the one-card call.
    return name + "：" + (lastCard ? kStopCall : kOneCardCall);
}

std::string Reversed(int direction) {
    return "回る向きが逆になりました（" + Way(direction) + "）";
}

std::string ChainNow(int length) {
    return Chain(length);
}

std::string Declares(const std::string& name, Card declared, bool changed) {
    return name + "：" + (changed ? ChangedTo(declared) : std::string(kNotChanged));
}

std::string AimsJoker(const std::string& name, const std::string& target) {
    return name + "：" + target + "に１枚引かせます";
}

std::string Draws(const std::string& name, DrawReason why, int mustDraw, int drawn,
                  const std::vector<Card>& shown) {
    std::string line = name + "：";
    switch (why) {
        case DrawReason::kChain:
            line += "ﾁｪｰﾝで" + Count(mustDraw) + "枚引きます";
            break;
        case DrawReason::kNothingToPlay:
            line += "出せるｶｰﾄﾞがなく" + Count(mustDraw) + "枚引きます";
            break;
        case DrawReason::kPass:
            line += kPassAndDraw;
            break;
        case DrawReason::kJokerVictim:
            line += kMadeToDraw;
            break;
    }
    // drawn falls below mustDraw only when the stock ran short: mustDraw 3 with drawn 1 adds
    // "山札がなく1枚だけ".
    if (drawn < mustDraw) {
        line += "（山札がなく" + Count(drawn) + "枚だけ）";
    }
    if (!shown.empty()) {
        std::string cards;
        for (Card card : shown) {
            // The cards are joined with "、"; nothing goes before the first.
            cards += (cards.empty() ? "" : "、") + CardWords(card);
        }
        line += "（" + cards + "）";
    }
    return line;
}

std::string StockRanOut() {
    return "山札がなくなりました";
}

std::string WentOut(const std::string& name) {
    return name + "の上がり";
}

std::string DoubledBy8s(const std::string& name, long long times) {
    return name + "：8で得点" + std::to_string(times) + "倍";
}

std::string Scores(const std::array<std::string, 4>& names,
                   const std::array<long long, 5>& scores) {
    std::string line = "得点";
    // scores is indexed by seat 1 to 4, and its slot 0 is not read here. names holds seats at 0 to
    // 3, hence p - 1.
    for (int p = 1; p <= 4; ++p) {
        line += "　" + names[p - 1] + " " + GamePoints(scores[p]);
    }
    return line;
}

std::string Champion(const std::string& name) {
    return name + "の優勝です";
}

std::string Standings(const std::array<std::string, 4>& names,
                      const std::array<std::string, 4>& totals) {
    std::array<int, 4> order{0, 1, 2, 3};
    std::array<double, 4> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = ScoreCellValue(totals[i]);
    }
    // Ascending, so the lowest total comes first. stable_sort keeps seat order among equal totals.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return values[a] < values[b]; });
    std::string line = "順位";
    int place = 1;
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const int p = order[rank];
        // Equal totals share a place, and the next different total takes its rank plus one: totals
        // 10, 10, 15, 20 give places 1, 1, 3, 4.
        if (rank > 0 && values[p] != values[order[rank - 1]]) {
            place = static_cast<int>(rank) + 1;
        }
        line += "　" + std::to_string(place) + "位 " + names[p] + " " + totals[p] + "点";
    }
    return line;
}

std::string Stopped() {
    return "ｹﾞｰﾑを中断しました";
}

std::string Restored(int gameNo, bool playing) {
    // playing tells whether the game goes on from partway through or from before its start.
    return "前回終了したときのｹﾞｰﾑを続けます（第" + std::to_string(gameNo) + "ｹﾞｰﾑ" +
           (playing ? "の途中から）" : "の前から）");
}

}  // namespace nuboteru::texts::log
