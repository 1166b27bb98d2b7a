#include "present/player_texts.h"

#include <array>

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

std::string CardName(Card card) {
    static constexpr std::array<const char*, 4> kSuitNames = {"ｸﾗﾌﾞ", "ﾀﾞｲﾔ", "ﾊｰﾄ", "ｽﾍﾟｰﾄﾞ"};
    static constexpr std::array<const char*, 14> kNumberTexts = {
        "", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return std::string(kSuitNames[SuitOf(card)]) + "の" + kNumberTexts[NumberOf(card)];
}

std::string TurnName(const std::string& name, int direction) {
    return (direction > 0 ? "↓" : "↑") + name;
}

std::string RefusalWords(Refusal why, int handCount) {
    switch (why) {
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
