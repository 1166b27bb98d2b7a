// Every text the table shows of the play, in one place: the calls, the
// messages beside the rows, the banner, the stock's count, the scores, the
// reasons a card is refused and the names of the cards. A translation would
// replace this file and nothing else of the play.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ai/evaluate.h"
#include "engine/facts.h"
#include "game/card.h"

namespace nuboteru::texts {

inline constexpr const char* kOneCardCall = "ドミロ！";
inline constexpr const char* kStopCall = "ストップ！";
inline constexpr const char* kMadeToDraw = "１枚引かされる！";
inline constexpr const char* kPassAndDraw = "パス。１枚引きます";
inline constexpr const char* kNotChanged = "変えません";
// On the table as a game kept when the program last ended plays on.
inline constexpr const char* kResumed = "前回の続き";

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
// "ｸﾗﾌﾞ", "ﾀﾞｲﾔ", "ﾊｰﾄ", "ｽﾍﾟｰﾄﾞ": a suit's name (suit 0 to 3).
std::string SuitName(int suit);
// "ｽﾍﾟｰﾄﾞのQ", "ｸﾗﾌﾞの10": a card's name (cards 1 to 52).
std::string CardName(Card card);
// "↓Com1" while the order runs down the screen, "↑Com1" after a reversal:
// the name of the row whose turn it is.
std::string TurnName(const std::string& name, int direction);

// What text(name, direction) says for every seat and either way the order
// runs, made once while the names stay (a turn's texts are asked for on every
// turn): [seat - 1][0] after a reversal, [1] down the table.
using SeatWayTexts = std::array<std::array<std::string, 2>, 4>;
SeatWayTexts ForSeatsAndWays(const std::array<std::string, 4>& names,
                             std::string (*text)(const std::string& name, int direction));
// What the human's row says when a card of a hand of `handCount` cards is
// refused for `why`.
std::string RefusalWords(Refusal why, int handCount);

}  // namespace nuboteru::texts

namespace nuboteru::texts::log {

// The play log's lines, which a screen reader also says. `name` is the
// seat's name as the rows show it.

// "第2ｹﾞｰﾑ　場のカードはﾊｰﾄの5、親はCom1"
std::string GameStarts(int gameNo, Card fieldCard, const std::string& leader);
// "Com1の番（下回り）": whose turn it is, and which way the order runs.
std::string TurnOf(const std::string& name, int direction);
// "Com1：ﾊｰﾄの9", "Com1：ジョーカー"
std::string Plays(const std::string& name, Card card);
// "Com1：ドミロ！", "Com1：ストップ！"
std::string Calls(const std::string& name, bool lastCard);
// "回る向きが逆になりました（上回り）"
std::string Reversed(int direction);
// "ﾁｪｰﾝ5"
std::string ChainNow(int length);
// "Com2：ｽﾍﾟｰﾄﾞの8に変えます", "Com2：変えません"
std::string Declares(const std::string& name, Card declared, bool changed);
// "Com3：Com1に１枚引かせます"
std::string AimsJoker(const std::string& name, const std::string& target);
// "Com1：ﾁｪｰﾝで3枚引きます", "You：出せるｶｰﾄﾞがなく1枚引きます（ﾊｰﾄの3）".
// `shown` lists the cards drawn when the human may see them (its own),
// else is empty; drawn counts the cards the stock still gave.
std::string Draws(const std::string& name, DrawReason why, int mustDraw, int drawn,
                  const std::vector<Card>& shown);
// "山札がなくなりました"
std::string StockRanOut();
// "Com1の上がり": who went out; and the game's scores:
// "得点　You 26点　Com1 -117点　Com2 76点　Com3 15点"
std::string WentOut(const std::string& name);
// "You：8で得点2倍": the 8s left in a hand double its points.
std::string DoubledBy8s(const std::string& name, long long times);
std::string Scores(const std::array<std::string, 4>& names, const std::array<long long, 5>& scores);
// "Com2の優勝です", "ｹﾞｰﾑを中断しました"
std::string Champion(const std::string& name);
// "順位　1位 Com2 12点　2位 You 30点　2位 Com1 30点　4位 Com3 51点": each
// player's total and place at a match's end, from the score table's total
// cells (the lowest total first, equal totals sharing a place, and each
// place in seat order).
std::string Standings(const std::array<std::string, 4>& names,
                      const std::array<std::string, 4>& totals);
std::string Stopped();
// A game kept when the window closed goes on where it stood.
std::string Restored(int gameNo, bool playing);

}  // namespace nuboteru::texts::log
