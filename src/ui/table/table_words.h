// Every word the table says of the play, in one place: the messages beside
// the rows, the calls, the banner, the stock's count, the scores, the score
// table's outcome, the rows' names with the turn's arrow, the names of the
// cards and suits, and the play log's lines, which a screen reader also
// says. The middle box tells which message and its values
// (match/table_events.h, match/log_line.h); here each becomes its words.
//
// One function per kind of message, each from one pattern with numbered
// values ("残り%1枚"), so that a translation replaces the patterns and
// nothing else. No Qt: the words are tested without a window.
#pragma once

#include <string>

#include "game/card.h"
#include "match/log_line.h"
#include "match/table_events.h"

namespace nuboteru::words {

// The message beside a seat's row: "3枚引く！", "ﾁｪｰﾝ5", "4倍！", a
// refusal's reason, ...; empty while hidden.
std::string RowMessage(const Message& message);
// "ドミロ！" or "ストップ！"; empty for none.
std::string CallWords(Calling call);
// "12点": a seat's score for the game just ended.
std::string GamePoints(long long points);
// "ｽﾍﾟｰﾄﾞのQに変えます", "変えません", "前回の続き"; empty while hidden.
std::string BannerWords(const Banner& banner);
// "残り32枚": the stock's count under the pile.
std::string StockLeft(int cards);
// "Com1の上がり", "山札がなくなりました", "Com2の優勝です"; empty for none.
std::string OutcomeWords(const Outcome& outcome);
// "↓Com1" while the order runs down the screen, "↑Com1" after a reversal:
// the name of the row whose turn it is; the name alone in any other row.
std::string RowNameWords(const std::string& name, int direction);
// "ｸﾗﾌﾞ", "ﾀﾞｲﾔ", "ﾊｰﾄ", "ｽﾍﾟｰﾄﾞ": a suit's name (suit 0 to 3).
std::string SuitName(int suit);
// "ｽﾍﾟｰﾄﾞのQ", "ｸﾗﾌﾞの10": a card's name (cards 1 to 52).
std::string CardName(Card card);
// Why a card of a hand of `handCount` cards is refused.
std::string RefusalWords(Refusal why, int handCount);
// "Com1の番（下回り）": whose turn it is, and which way the order runs.
std::string TurnOf(const std::string& name, int direction);
// A line of the play log, or what a screen reader is told:
// "第2ｹﾞｰﾑ　場のカードはﾊｰﾄの5、親はCom1", "Com1：ﾊｰﾄの9", ...
std::string LineWords(const LogLine& line);

}  // namespace nuboteru::words
