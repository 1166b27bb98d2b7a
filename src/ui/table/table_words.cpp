#include "ui/table/table_words.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace nuboteru::words {

namespace {

// The pattern with %1 to %9 replaced by the values given, in one pass: a
// value that holds a '%' (a name may) stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    text.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < values.size()) {
                text += *(values.begin() + n);
            }
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

std::string Number(long long n) {
    return std::to_string(n);
}

constexpr std::array<std::string_view, 4> kSuitNames = {"ｸﾗﾌﾞ", "ﾀﾞｲﾔ", "ﾊｰﾄ", "ｽﾍﾟｰﾄﾞ"};
constexpr std::array<std::string_view, 14> kNumberTexts = {"",  "A", "2", "3",  "4", "5", "6",
                                                           "7", "8", "9", "10", "J", "Q", "K"};

// A card's name in the log, the joker's too.
std::string CardWords(Card card) {
    return card == kJoker ? std::string("ジョーカー") : CardName(card);
}

std::string ChainWords(long long length) {
    return Fill("ﾁｪｰﾝ%1", {Number(length)});
}

// A seat draws, as the log tells it: why, and what the stock could not give,
// and the cards when the human may see them.
std::string DrawsWords(const line::Draws& l) {
    std::string text;
    switch (l.why) {
        case DrawReason::kChain:
            text = Fill("%1：ﾁｪｰﾝで%2枚引きます", {l.name, Number(l.mustDraw)});
            break;
        case DrawReason::kNothingToPlay:
            text = Fill("%1：出せるｶｰﾄﾞがなく%2枚引きます", {l.name, Number(l.mustDraw)});
            break;
        case DrawReason::kPass:
            text = Fill("%1：パス。１枚引きます", {l.name});
            break;
        case DrawReason::kJokerVictim:
            text = Fill("%1：１枚引かされる！", {l.name});
            break;
    }
    if (l.drawn < l.mustDraw) {
        text += Fill("（山札がなく%1枚だけ）", {Number(l.drawn)});
    }
    if (!l.shown.empty()) {
        std::string cards = CardWords(l.shown.front());
        for (std::size_t i = 1; i < l.shown.size(); ++i) {
            cards = Fill("%1、%2", {cards, CardWords(l.shown[i])});
        }
        text += Fill("（%1）", {cards});
    }
    return text;
}

std::string ScoresWords(const line::Scores& l) {
    std::string text = "得点";
    for (std::size_t i = 0; i < l.names.size(); ++i) {
        text += Fill("　%1 %2点", {l.names[i], Number(l.points[i])});
    }
    return text;
}

std::string StandingsWords(const line::Standings& l) {
    std::string text = "順位";
    for (const line::Standing& s : l.seats) {
        text += Fill("　%1位 %2 %3点", {Number(s.place), s.name, s.total});
    }
    return text;
}

}  // namespace

std::string RowMessage(const Message& message) {
    switch (message.note) {
        case RowNote::kHidden:
            return {};
        case RowNote::kDraws:
            return Fill("%1枚引く！", {Number(message.count)});
        case RowNote::kPassAndDraw:
            return "パス。１枚引きます";
        case RowNote::kMadeToDraw:
            return "１枚引かされる！";
        case RowNote::kChain:
            return ChainWords(message.count);
        case RowNote::kDoubled:
            return Fill("%1倍！", {Number(message.count)});
        case RowNote::kRefused:
            return RefusalWords(message.why, static_cast<int>(message.count));
    }
    return {};
}

std::string CallWords(Calling call) {
    switch (call) {
        case Calling::kNone:
            return {};
        case Calling::kOneCard:
            return "ドミロ！";
        case Calling::kStop:
            return "ストップ！";
    }
    return {};
}

std::string GamePoints(long long points) {
    return Fill("%1点", {Number(points)});
}

std::string BannerWords(const Banner& banner) {
    switch (banner.note) {
        case BannerNote::kHidden:
            return {};
        case BannerNote::kChangedTo:
            return Fill("%1に変えます", {CardWords(banner.card)});
        case BannerNote::kNotChanged:
            return "変えません";
        case BannerNote::kResumed:
            return "前回の続き";
    }
    return {};
}

std::string StockLeft(int cards) {
    return Fill("残り%1枚", {Number(cards)});
}

std::string OutcomeWords(const Outcome& outcome) {
    switch (outcome.note) {
        case OutcomeNote::kNone:
            return {};
        case OutcomeNote::kWentOut:
            return Fill("%1の上がり", {outcome.name});
        case OutcomeNote::kStockRanOut:
            return "山札がなくなりました";
        case OutcomeNote::kChampion:
            return Fill("%1の優勝です", {outcome.name});
    }
    return {};
}

std::string RowNameWords(const std::string& name, int direction) {
    if (direction == 0) {
        return name;
    }
    return Fill(direction > 0 ? "↓%1" : "↑%1", {name});
}

std::string SuitName(int suit) {
    return std::string(kSuitNames.at(static_cast<std::size_t>(suit)));
}

std::string CardName(Card card) {
    return Fill("%1の%2", {kSuitNames.at(static_cast<std::size_t>(SuitOf(card))),
                           kNumberTexts.at(static_cast<std::size_t>(NumberOf(card)))});
}

std::string RefusalWords(Refusal why, int handCount) {
    switch (why) {
        case Refusal::kNone:
            break;
        case Refusal::kDoesNotFollow:
            return "マークも数字も違います";
        case Refusal::kEightInSmallHand:
            return Fill("手札%1枚では8は出せません", {Number(handCount)});
        case Refusal::kJokerInSmallHand:
            return Fill("手札%1枚ではジョーカーは出せません", {Number(handCount)});
        case Refusal::kJokerWithoutPoints:
            return "点が0以下のジョーカーは出せません";
    }
    return {};
}

std::string TurnOf(const std::string& name, int direction) {
    // The rows are read from the top, so the order that runs down the table is 下回り.
    return Fill(direction > 0 ? "%1の番（下回り）" : "%1の番（上回り）", {name});
}

std::string LineWords(const LogLine& line) {
    return std::visit(
        Overloaded{
            [](const line::GameStarts& l) {
                return Fill("第%1ｹﾞｰﾑ　場のカードは%2、親は%3",
                            {Number(l.gameNo), CardWords(l.fieldCard), l.leader});
            },
            [](const line::TurnOf& l) { return TurnOf(l.name, l.direction); },
            [](const line::Plays& l) {
                return Fill("%1：%2", {l.name, CardWords(l.card)});
            },
            [](const line::Calls& l) {
                return Fill(l.lastCard ? "%1：ストップ！" : "%1：ドミロ！", {l.name});
            },
            [](const line::Reversed& l) {
                return std::string(l.direction > 0 ? "回る向きが逆になりました（下回り）"
                                                   : "回る向きが逆になりました（上回り）");
            },
            [](const line::Chain& l) { return ChainWords(l.length); },
            [](const line::Declares& l) {
                return l.changed ? Fill("%1：%2に変えます", {l.name, CardWords(l.declared)})
                                 : Fill("%1：変えません", {l.name});
            },
            [](const line::AimsJoker& l) {
                return Fill("%1：%2に１枚引かせます", {l.name, l.target});
            },
            [](const line::Draws& l) { return DrawsWords(l); },
            [](const line::StockRanOut&) { return std::string("山札がなくなりました"); },
            [](const line::WentOut& l) { return Fill("%1の上がり", {l.name}); },
            [](const line::DoubledBy8s& l) {
                return Fill("%1：8で得点%2倍", {l.name, Number(l.times)});
            },
            [](const line::Scores& l) { return ScoresWords(l); },
            [](const line::Champion& l) { return Fill("%1の優勝です", {l.name}); },
            [](const line::Standings& l) { return StandingsWords(l); },
            [](const line::Stopped&) { return std::string("ｹﾞｰﾑを中断しました"); },
            [](const line::Restored& l) {
                return Fill(l.playing ? "前回終了したときのｹﾞｰﾑを続けます（第%1ｹﾞｰﾑの途中から）"
                                      : "前回終了したときのｹﾞｰﾑを続けます（第%1ｹﾞｰﾑの前から）",
                            {Number(l.gameNo)});
            },
            [](const line::Refused& l) { return RefusalWords(l.why, l.handCount); },
            [](const line::Literal& l) { return l.text; },
        },
        line);
}

}  // namespace nuboteru::words
