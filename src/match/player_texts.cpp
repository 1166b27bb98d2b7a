/*
 * Builds every text the table and the play log show, from counts, cards, seat names and score
 * cells. Numbers are turned into digits by Count without allocating, and Join lays the parts end
 * to end in one string sized up front. Card names come from CardNameParts as three views: a suit
 * word, "の" and a number word. The log's CardWords uses the same parts but turns the joker into a
 * single word. Each function returns a new string and keeps no state between calls.
 */
#include "match/player_texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "game/numbers.h"

namespace nuboteru::texts {

namespace {

// A number's decimal digits, as std::to_string writes them, held where a
// string_view sees them (for as long as the Count lives).
class Count {
  public:
    // std::to_chars writes the digits into the array without a terminating null, and the returned
    // ptr minus the start is their count: -117 gives "-117" and a size of 4.
    explicit Count(long long number)
        : size_(static_cast<std::size_t>(
              std::to_chars(digits_.data(), digits_.data() + digits_.size(), number).ptr -
              digits_.data())) {}
    // Implicit, so a Count can stand among Join's parts or be appended with +=. The view points
    // into this object, so it must not outlive it. A temporary passed to Join lives until the end
    // of the full expression, which is long enough.
    operator std::string_view() const {  // NOLINT(google-explicit-constructor)
        return {digits_.data(), size_};
    }

  private:
    // Zero-filled only so the array starts with a known value; size_ alone bounds what the view
    // shows.
    std::array<char, 20> digits_{};  // the longest, LLONG_MIN, is a sign and 19 digits
    std::size_t size_;
};

// The parts one after the other, made in one allocation at most: the play
// log's lines and the table's texts are made for every step of play. (A
// template, not a list walked at run time: a short list's loop is turned
// into vector loads of the views just stored, which stall.)
template <class... Parts>
std::string Join(const Parts&... parts) {
    // A fold over all parts: each part is viewed as a string_view, so a part may be a literal, a
    // std::string, a view or a Count. Their sizes are summed before anything is copied.
    const std::size_t size = (std::string_view(parts).size() + ...);
    // The string is made at its final size once. Each copy_n then writes after the previous part,
    // and the fold runs left to right, so the parts keep their order.
    std::string text(size, '\0');
    char* end = text.data();
    ((end = std::copy_n(std::string_view(parts).data(), std::string_view(parts).size(), end)), ...);
    return text;
}

// Indexed by suit 0 to 3 through at(), which throws std::out_of_range for any other index.
constexpr std::array<std::string_view, 4> kSuitNames = {"ｸﾗﾌﾞ", "ﾀﾞｲﾔ", "ﾊｰﾄ", "ｽﾍﾟｰﾄﾞ"};
// Entry 0 is empty so that a card's number 1 to 13 indexes its own text directly.
constexpr std::array<std::string_view, 14> kNumberTexts = {"",  "A", "2", "3",  "4", "5", "6",
                                                           "7", "8", "9", "10", "J", "Q", "K"};

// A card's name (cards 1 to 52) as its three parts: "ｽﾍﾟｰﾄﾞ", "の", "Q".
std::array<std::string_view, 3> CardNameParts(Card card) {
    // The suit goes through at(), so a suit outside 0 to 3 throws. The number indexes kNumberTexts
    // with [], which does no bounds check.
    return {kSuitNames.at(static_cast<std::size_t>(SuitOf(card))), "の",
            kNumberTexts[static_cast<std::size_t>(NumberOf(card))]};
}

}  // namespace

std::string StockLeft(int cards) {
    return Join("残り", Count(cards), "枚");
}

std::string GamePoints(long long points) {
    return Join(Count(points), "点");
}

std::string Doubled(long long times) {
    return Join(Count(times), "倍！");
}

std::string Draws(int cards) {
    return Join(Count(cards), "枚引く！");
}

std::string Chain(int length) {
    return Join("ﾁｪｰﾝ", Count(length));
}

std::string ChangedTo(Card declared) {
    // The three views point at constant tables and a literal, so they stay valid while Join copies
    // them.
    const auto [suit, of, number] = CardNameParts(declared);
    return Join(suit, of, number, "に変えます");
}

std::string SuitName(int suit) {
    return std::string(kSuitNames.at(static_cast<std::size_t>(suit)));
}

std::string CardName(Card card) {
    const auto [suit, of, number] = CardNameParts(card);
    return Join(suit, of, number);
}

std::string TurnName(const std::string& name, int direction) {
    return Join(direction > 0 ? "↓" : "↑", name);
}

SeatWayTexts ForSeatsAndWays(const std::array<std::string, 4>& names,
                             std::string (*text)(const std::string& name, int direction)) {
    SeatWayTexts texts;
    // Index 0 is made with direction -1 and index 1 with +1. With TurnName and "Com1" a seat gets
    // {"↑Com1", "↓Com1"}.
    for (std::size_t seat = 0; seat < names.size(); ++seat) {
        texts[seat] = {text(names[seat], -1), text(names[seat], +1)};
    }
    return texts;
}

std::string RefusalWords(Refusal why, int handCount) {
    // Refusal::kNone leaves the switch and yields an empty string; so does any value with no case.
    switch (why) {
        case Refusal::kNone:
            break;
        case Refusal::kDoesNotFollow:
            return "マークも数字も違います";
        case Refusal::kEightInSmallHand:
            return Join("手札", Count(handCount), "枚では8は出せません");
        case Refusal::kJokerInSmallHand:
            return Join("手札", Count(handCount), "枚ではジョーカーは出せません");
        case Refusal::kJokerWithoutPoints:
            return "点が0以下のジョーカーは出せません";
    }
    return {};
}

}  // namespace nuboteru::texts

namespace nuboteru::texts::log {

namespace {

// A card's name in the log (the joker's too), as three parts.
std::array<std::string_view, 3> CardWords(Card card) {
    // The joker is one word with two empty parts, so callers can join three parts whatever the
    // card is.
    if (card == kJoker) {
        return {"ジョーカー", "", ""};
    }
    return CardNameParts(card);
}

// Which way the turns go, in words: the rows are read from the top, so the
// order that runs down the table is 下回り.
std::string_view Way(int direction) {
    // Only a positive direction reads as 下回り; zero and negatives give 上回り.
    return direction > 0 ? "下回り" : "上回り";
}

}  // namespace

std::string GameStarts(int gameNo, Card fieldCard, const std::string& leader) {
    const auto [suit, of, number] = CardWords(fieldCard);
    return Join("第", Count(gameNo), "ｹﾞｰﾑ　場のカードは", suit, of, number, "、親は", leader);
}

std::string TurnOf(const std::string& name, int direction) {
    return Join(name, "の番（", Way(direction), "）");
}

std::string Plays(const std::string& name, Card card) {
    const auto [suit, of, number] = CardWords(card);
    return Join(name, "：", suit, of, number);
}

std::string Calls(const std::string& name, bool lastCard) {
    return Join(name, "：", lastCard ? kStopCall : kOneCardCall);
}

std::string Reversed(int direction) {
    return Join("回る向きが逆になりました（", Way(direction), "）");
}

std::string ChainNow(int length) {
    return Chain(length);
}

std::string Declares(const std::string& name, Card declared, bool changed) {
    // When the card was not changed, declared is never read.
    if (!changed) {
        return Join(name, "：", kNotChanged);
    }
    const auto [suit, of, number] = CardNameParts(declared);
    return Join(name, "：", suit, of, number, "に変えます");
}

std::string AimsJoker(const std::string& name, const std::string& target) {
    return Join(name, "：", target, "に１枚引かせます");
}

std::string Draws(const std::string& name, DrawReason why, int mustDraw, int drawn,
                  const std::vector<Card>& shown) {
    std::string line;
    // Reserved up front so the usual appends need no reallocation; a long list of shown cards
    // still grows the string as needed.
    line.reserve(name.size() + 96);  // room for any line but one that lists many cards
    line += name;
    line += "：";
    switch (why) {
        case DrawReason::kChain:
            line += "ﾁｪｰﾝで";
            line += Count(mustDraw);
            line += "枚引きます";
            break;
        case DrawReason::kNothingToPlay:
            line += "出せるｶｰﾄﾞがなく";
            line += Count(mustDraw);
            line += "枚引きます";
            break;
        case DrawReason::kPass:
            line += kPassAndDraw;
            break;
        case DrawReason::kJokerVictim:
            line += kMadeToDraw;
            break;
    }
    // The stock gave fewer cards than were owed. With mustDraw 3 and drawn 1 the line ends with
    // "（山札がなく1枚だけ）".
    if (drawn < mustDraw) {
        line += "（山札がなく";
        line += Count(drawn);
        line += "枚だけ）";
    }
    if (!shown.empty()) {
        line += "（";
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (i > 0) {
                line += "、";
            }
            // Each shown card is written as its three parts, or as "ジョーカー" alone.
            for (std::string_view part : CardWords(shown[i])) {
                line += part;
            }
        }
        line += "）";
    }
    return line;
}

std::string StockRanOut() {
    return "山札がなくなりました";
}

std::string WentOut(const std::string& name) {
    return Join(name, "の上がり");
}

std::string DoubledBy8s(const std::string& name, long long times) {
    return Join(name, "：8で得点", Count(times), "倍");
}

std::string Scores(const std::array<std::string, 4>& names,
                   const std::array<long long, 5>& scores) {
    std::string line = "得点";
    // scores is indexed by player number 1 to 4, so element 0 is never read here; names are
    // indexed from 0.
    for (int p = 1; p <= 4; ++p) {
        line += "　";
        line += names[p - 1];
        line += " ";
        line += Count(scores[p]);
        line += "点";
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
    // Each total is compared as the number ScoreCellValue reads from its cell text, not as text.
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = ScoreCellValue(totals[i]);
    }
    // A stable sort leaves equal totals in seat order.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return values[a] < values[b]; });
    std::string line = "順位";
    int place = 1;
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const int p = order[rank];
        // The place changes only when a total differs from the one before, and then jumps to the
        // rank. Totals 12, 30, 30 and 51 give places 1, 2, 2 and 4.
        if (rank > 0 && values[p] != values[order[rank - 1]]) {
            place = static_cast<int>(rank) + 1;
        }
        // The total is written as the cell's text, not the parsed value, so the line matches the
        // score table.
        line += "　" + std::to_string(place) + "位 " + names[p] + " " + totals[p] + "点";
    }
    return line;
}

std::string Stopped() {
    return "ｹﾞｰﾑを中断しました";
}

std::string Restored(int gameNo, bool playing) {
    // playing chooses between going on "の途中から" (mid-game) and "の前から" (before the game).
    return "前回終了したときのｹﾞｰﾑを続けます（第" + std::to_string(gameNo) + "ｹﾞｰﾑ" +
           (playing ? "の途中から）" : "の前から）");
}

}  // namespace nuboteru::texts::log
