/*
 * Turns the engine's reason for refusing a card into the short line the human's row shows, with
 * the hand's size where the rule depends on it.
 */
#include "ui/play_words.h"

namespace nuboteru {

QString RefusalWords(Refusal why, int handCount) {
    switch (why) {
        case Refusal::kNone:
            break;
        case Refusal::kDoesNotFollow:
            return QStringLiteral("マークも数字も違います");
        case Refusal::kEightInSmallHand:
            return QStringLiteral("手札%1枚では8は出せません").arg(handCount);
        case Refusal::kJokerInSmallHand:
            return QStringLiteral("手札%1枚ではジョーカーは出せません").arg(handCount);
        case Refusal::kJokerWithoutPoints:
            return QStringLiteral("点が0以下のジョーカーは出せません");
    }
    // Refusal::kNone, and any value no case names, give an empty string.
    return {};
}

}  // namespace nuboteru
