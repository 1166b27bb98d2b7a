// Every word the table says of the play, in one place: the messages beside
// the rows, the calls, the banner, the stock's count, the scores, the score
// table's outcome, the rows' names with the turn's arrow, the names of the
// cards and suits, and the play log's lines, which a screen reader also
// says. The middle box tells which message and its values
// (match/table_events.h, match/log_line.h); here each becomes its words.
//
// Each message is one translatable unit of the context "TableWords" with
// numbered values ("%1の上がり"), and a count is a plural form ("残り%n枚"),
// so that a translation orders and inflects a whole sentence; a card's name
// is the unit "%1の%2" with the suit and the rank as units of their own.
// Without a translation loaded (as in the tests) the words are the game's
// Japanese, exactly as the player has always read them. No widgets: the
// words are tested without a window.
#pragma once

#include <QString>
#include <string>

#include "game/card.h"
#include "match/log_line.h"
#include "match/table_events.h"

namespace nuboteru::words {

// The message beside a seat's row: "3枚引く！", "ﾁｪｰﾝ5", "4倍！", a
// refusal's reason, ...; empty while hidden.
QString RowMessage(const Message& message);
// "ドミロ！" or "ストップ！"; empty for none.
QString CallWords(Calling call);
// "12点": a seat's score for the game just ended.
QString GamePoints(long long points);
// "ｽﾍﾟｰﾄﾞのQに変えます", "変えません", "前回の続き"; empty while hidden.
QString BannerWords(const Banner& banner);
// "残り32枚": the stock's count under the pile.
QString StockLeft(int cards);
// "Com1の上がり", "山札がなくなりました", "Com2の優勝です"; empty for none.
QString OutcomeWords(const Outcome& outcome);
// "↓Com1" while the order runs down the screen, "↑Com1" after a reversal:
// the name of the row whose turn it is; the name alone in any other row.
QString RowNameWords(const std::string& name, int direction);
// "ｸﾗﾌﾞ", "ﾀﾞｲﾔ", "ﾊｰﾄ", "ｽﾍﾟｰﾄﾞ": a suit's name on its own, as a label
// (suit 0 to 3).
QString SuitName(int suit);
// "ｽﾍﾟｰﾄﾞのQ", "ｸﾗﾌﾞの10": a card's name (cards 1 to 52), and
// "ジョーカー" for the joker.
QString CardName(Card card);
// "ﾁｪｰﾝ5": the chain's length, beside the pile and in the log.
QString ChainWords(int length);
// Why a card of a hand of `handCount` cards is refused.
QString RefusalWords(Refusal why, int handCount);
// "Com1の番（下回り）": whose turn it is, and which way the order runs.
QString TurnOf(const QString& name, int direction);
// A line of the play log, or what a screen reader is told:
// "第2ｹﾞｰﾑ　場のカードはﾊｰﾄの5、親はCom1", "Com1：ﾊｰﾄの9", ...
QString LineWords(const LogLine& line);

}  // namespace nuboteru::words
