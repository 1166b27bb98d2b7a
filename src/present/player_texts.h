// Every text the table shows of the play, in one place: the calls, the
// messages beside the rows, the banner, the stock's count, the scores, the
// reasons a card is refused and the names of the cards. A translation would
// replace this file and nothing else of the play.
#pragma once

#include <string>

#include "ai/evaluate.h"
#include "game/card.h"

namespace nuboteru::texts {

inline constexpr const char* kOneCardCall = "ドミロ！";
inline constexpr const char* kStopCall = "ストップ！";
inline constexpr const char* kMadeToDraw = "１枚引かされる！";
inline constexpr const char* kPassAndDraw = "パス。１枚引きます";
inline constexpr const char* kNotChanged = "変えません";

// "残り32枚": the stock's count under the pile.
std::string StockLeft(int cards);
// "12点": a seat's score for the game just ended.
std::string GamePoints(long long points);
// "4倍！": a hand's score doubled by its 8s.
std::string Doubled(long long times);
// "3枚引く！": a seat draws for its turn.
std::string Draws(int cards);
// "ﾁｪｰﾝ5": the chain's length after a play.
std::string Chain(int length);
// "ｽﾍﾟｰﾄﾞのQに変えます": the banner after a declaration that changes the card.
std::string ChangedTo(Card declared);
// "ｽﾍﾟｰﾄﾞのQ", "ｸﾗﾌﾞの10": a card's name (cards 1 to 52).
std::string CardName(Card card);
// "↓Com1" while the order runs down the screen, "↑Com1" after a reversal:
// the name of the row whose turn it is.
std::string TurnName(const std::string& name, int direction);
// What the human's row says when a card of a hand of `handCount` cards is
// refused for `why`.
std::string RefusalWords(Refusal why, int handCount);

}  // namespace nuboteru::texts
