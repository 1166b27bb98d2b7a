#include "ui/table/table_words.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <climits>

namespace nuboteru::words {

namespace {

// Qt's plural forms count in int; the table's counts and a game's points
// lie far inside it.
int Count(long long n) {
    return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

// Points may be below 0, and Qt puts a count into %n only from 0 up: the
// points go in as %1, and their size chooses the plural form.
int PluralFormOf(long long points) {
    const long long size = std::clamp<long long>(points, -INT_MAX, INT_MAX);
    return static_cast<int>(size < 0 ? -size : size);
}

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// A suit as a label of its own ("Clubs" in English).
constexpr std::array<const char*, 4> kSuitNames = {
    QT_TRANSLATE_NOOP("TableWords", "ｸﾗﾌﾞ"),
    QT_TRANSLATE_NOOP("TableWords", "ﾀﾞｲﾔ"),
    QT_TRANSLATE_NOOP("TableWords", "ﾊｰﾄ"),
    QT_TRANSLATE_NOOP("TableWords", "ｽﾍﾟｰﾄﾞ"),
};

struct Unit {
    const char* source;
    const char* disambiguation;
};

// A suit inside a card's name, "%1の%2" ("clubs" in "queen of clubs").
constexpr std::array<Unit, 4> kSuitsInCardNames = {{
    QT_TRANSLATE_NOOP3("TableWords", "ｸﾗﾌﾞ", "in a card's name"),
    QT_TRANSLATE_NOOP3("TableWords", "ﾀﾞｲﾔ", "in a card's name"),
    QT_TRANSLATE_NOOP3("TableWords", "ﾊｰﾄ", "in a card's name"),
    QT_TRANSLATE_NOOP3("TableWords", "ｽﾍﾟｰﾄﾞ", "in a card's name"),
}};

// The ranks that are letters; 2 to 10 are their numbers in any language.
constexpr std::array<const char*, 14> kRankNames = {
    nullptr,
    //: A card's rank in its name ("ｽﾍﾟｰﾄﾞのA"): the ace
    QT_TRANSLATE_NOOP("TableWords", "A"),
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    //: A card's rank in its name ("ｽﾍﾟｰﾄﾞのJ"): the jack
    QT_TRANSLATE_NOOP("TableWords", "J"),
    //: A card's rank in its name ("ｽﾍﾟｰﾄﾞのQ"): the queen
    QT_TRANSLATE_NOOP("TableWords", "Q"),
    //: A card's rank in its name ("ｽﾍﾟｰﾄﾞのK"): the king
    QT_TRANSLATE_NOOP("TableWords", "K"),
};

// A place in the standings; four seats, four places.
constexpr std::array<const char*, 4> kPlaces = {
    QT_TRANSLATE_NOOP("TableWords", "1位"),
    QT_TRANSLATE_NOOP("TableWords", "2位"),
    QT_TRANSLATE_NOOP("TableWords", "3位"),
    QT_TRANSLATE_NOOP("TableWords", "4位"),
};

QString RankName(int number) {
    const char* letter = kRankNames.at(static_cast<std::size_t>(number));
    return letter != nullptr ? QCoreApplication::translate("TableWords", letter)
                             : QString::number(number);
}

QString PlaceWords(int place) {
    if (place < 1 || place > static_cast<int>(kPlaces.size())) {
        return QString::number(place);
    }
    return QCoreApplication::translate("TableWords", kPlaces[static_cast<std::size_t>(place - 1)]);
}

// Names in a list: "ｽﾍﾟｰﾄﾞのK、ジョーカー".
QString ListOf(const QString& list, const QString& next) {
    //: Two items of a list, or the list so far and the next item
    return QCoreApplication::translate("TableWords", "%1、%2").arg(list, next);
}

// A line's entries (scores, places) one after another: "You 26点　Com1 -117点".
QString EntriesOf(const QString& entries, const QString& next) {
    //: The entries of the log's scores or standings, one after another
    return QCoreApplication::translate("TableWords", "%1　%2").arg(entries, next);
}

// A seat draws, as the log tells it: why.
QString DrawReasonWords(const line::Draws& l) {
    const QString name = Utf8(l.name);
    switch (l.why) {
        case DrawReason::kChain:
            return QCoreApplication::translate("TableWords", "%1：ﾁｪｰﾝで%n枚引きます", nullptr,
                                               l.mustDraw)
                .arg(name);
        case DrawReason::kNothingToPlay:
            return QCoreApplication::translate("TableWords", "%1：出せるｶｰﾄﾞがなく%n枚引きます",
                                               nullptr, l.mustDraw)
                .arg(name);
        case DrawReason::kPass:
            return QCoreApplication::translate("TableWords", "%1：パス。１枚引きます").arg(name);
        case DrawReason::kJokerVictim:
            return QCoreApplication::translate("TableWords", "%1：１枚引かされる！").arg(name);
    }
    return {};
}

// A seat draws: why, what the stock could not give, and the cards when the
// human may see them.
QString DrawsWords(const line::Draws& l) {
    QString text = DrawReasonWords(l);
    if (l.drawn < l.mustDraw) {
        //: %1 is the draw's line ("Com1：ﾁｪｰﾝで3枚引きます"); the stock had only %n cards
        text =
            QCoreApplication::translate("TableWords", "%1（山札がなく%n枚だけ）", nullptr, l.drawn)
                .arg(text);
    }
    if (!l.shown.empty()) {
        QString cards = CardName(l.shown.front());
        for (std::size_t i = 1; i < l.shown.size(); ++i) {
            cards = ListOf(cards, CardName(l.shown[i]));
        }
        //: %1 is the draw's line, %2 the cards drawn, when the player may see them
        text = QCoreApplication::translate("TableWords", "%1（%2）").arg(text, cards);
    }
    return text;
}

QString ScoresWords(const line::Scores& l) {
    QString entries;
    for (std::size_t i = 0; i < l.names.size(); ++i) {
        // (A count taken apart first: lupdate loses its way in brackets there.)
        const long long points = l.points[i];
        //: A seat's points for the game just ended, in the log: %1 the seat's name, %2 its
        //: points (which may be below 0)
        const QString entry =
            QCoreApplication::translate("TableWords", "%1 %2点", nullptr, PluralFormOf(points))
                .arg(Utf8(l.names[i]), QString::number(points));
        entries = i == 0 ? entry : EntriesOf(entries, entry);
    }
    //: The log's line of every seat's points for the game just ended
    return QCoreApplication::translate("TableWords", "得点　%1").arg(entries);
}

QString StandingsWords(const line::Standings& l) {
    QString entries;
    for (std::size_t i = 0; i < l.seats.size(); ++i) {
        const line::Standing& s = l.seats[i];
        //: A seat in the standings: %1 its place ("1位"), %2 its name, %3 its total as the
        //: score table shows it
        const QString entry = QCoreApplication::translate("TableWords", "%1 %2 %3点")
                                  .arg(PlaceWords(s.place), Utf8(s.name), Utf8(s.total));
        entries = i == 0 ? entry : EntriesOf(entries, entry);
    }
    //: The log's line of the match's standings, the lowest total first
    return QCoreApplication::translate("TableWords", "順位　%1").arg(entries);
}

QString StockRanOutWords() {
    return QCoreApplication::translate("TableWords", "山札がなくなりました");
}

QString WentOutWords(const std::string& name) {
    return QCoreApplication::translate("TableWords", "%1の上がり").arg(Utf8(name));
}

QString ChampionWords(const std::string& name) {
    return QCoreApplication::translate("TableWords", "%1の優勝です").arg(Utf8(name));
}

QString RestoredWords(const line::Restored& l) {
    const QString game = QString::number(l.gameNo);
    return l.playing ? QCoreApplication::translate(
                           "TableWords", "前回終了したときのｹﾞｰﾑを続けます（第%1ｹﾞｰﾑの途中から）")
                           .arg(game)
                     : QCoreApplication::translate(
                           "TableWords", "前回終了したときのｹﾞｰﾑを続けます（第%1ｹﾞｰﾑの前から）")
                           .arg(game);
}

}  // namespace

QString RowMessage(const Message& message) {
    switch (message.note) {
        case RowNote::kHidden:
            return {};
        case RowNote::kDraws:
            //: Beside a row, in a small box: the seat must draw this many cards
            return QCoreApplication::translate("TableWords", "%n枚引く！", nullptr,
                                               Count(message.count));
        case RowNote::kPassAndDraw:
            //: Beside a row, in a small box
            return QCoreApplication::translate("TableWords", "パス。１枚引きます");
        case RowNote::kMadeToDraw:
            //: Beside a row, in a small box: a joker made this seat draw a card
            return QCoreApplication::translate("TableWords", "１枚引かされる！");
        case RowNote::kChain:
            return ChainWords(Count(message.count));
        case RowNote::kDoubled:
            //: Beside a row, in a small box: the 8s left in the hand multiply its points
            return QCoreApplication::translate("TableWords", "%1倍！")
                .arg(QString::number(message.count));
        case RowNote::kRefused:
            return RefusalWords(message.why, Count(message.count));
    }
    return {};
}

QString CallWords(Calling call) {
    switch (call) {
        case Calling::kNone:
            return {};
        case Calling::kOneCard:
            //: The call of a seat left with one card, the game's own word
            return QCoreApplication::translate("TableWords", "ドミロ！");
        case Calling::kStop:
            //: The call of a seat going out with an 8
            return QCoreApplication::translate("TableWords", "ストップ！");
    }
    return {};
}

QString GamePoints(long long points) {
    //: A seat's points for the game just ended (which may be below 0), in a box 81 pixels wide
    return QCoreApplication::translate("TableWords", "%1点", nullptr, PluralFormOf(points))
        .arg(QString::number(points));
}

QString BannerWords(const Banner& banner) {
    switch (banner.note) {
        case BannerNote::kHidden:
            return {};
        case BannerNote::kChangedTo:
            //: The banner under the called card, 117 pixels wide: the card now in force
            return QCoreApplication::translate("TableWords", "%1に変えます")
                .arg(CardName(banner.card));
        case BannerNote::kNotChanged:
            //: The banner under the called card, 117 pixels wide: the card in force stays
            return QCoreApplication::translate("TableWords", "変えません");
        case BannerNote::kResumed:
            //: The banner, 117 pixels wide: the match shown was brought back from the last run
            return QCoreApplication::translate("TableWords", "前回の続き");
    }
    return {};
}

QString StockLeft(int cards) {
    //: Under the stock: how many cards it holds
    return QCoreApplication::translate("TableWords", "残り%n枚", nullptr, cards);
}

QString OutcomeWords(const Outcome& outcome) {
    switch (outcome.note) {
        case OutcomeNote::kNone:
            return {};
        case OutcomeNote::kWentOut:
            return WentOutWords(outcome.name);
        case OutcomeNote::kStockRanOut:
            return StockRanOutWords();
        case OutcomeNote::kChampion:
            return ChampionWords(outcome.name);
    }
    return {};
}

QString RowNameWords(const std::string& name, int direction) {
    if (direction == 0) {
        return Utf8(name);
    }
    // The arrows are signs, the same in every language.
    return (direction > 0 ? QStringLiteral("↓%1") : QStringLiteral("↑%1")).arg(Utf8(name));
}

QString SuitName(int suit) {
    return QCoreApplication::translate("TableWords", kSuitNames.at(static_cast<std::size_t>(suit)));
}

QString CardName(Card card) {
    if (card == kJoker) {
        return QCoreApplication::translate("TableWords", "ジョーカー");
    }
    const Unit& suit = kSuitsInCardNames.at(static_cast<std::size_t>(SuitOf(card)));
    //: A card's name: %1 its suit, %2 its rank ("ｽﾍﾟｰﾄﾞのQ")
    return QCoreApplication::translate("TableWords", "%1の%2")
        .arg(QCoreApplication::translate("TableWords", suit.source, suit.disambiguation),
             RankName(NumberOf(card)));
}

QString ChainWords(int length) {
    //: Beside the pile and in the log: the length of the chain of A, 2 and 3
    return QCoreApplication::translate("TableWords", "ﾁｪｰﾝ%1").arg(QString::number(length));
}

QString RefusalWords(Refusal why, int handCount) {
    switch (why) {
        case Refusal::kNone:
            break;
        case Refusal::kDoesNotFollow:
            return QCoreApplication::translate("TableWords", "マークも数字も違います");
        case Refusal::kEightInSmallHand:
            return QCoreApplication::translate("TableWords", "手札%n枚では8は出せません", nullptr,
                                               handCount);
        case Refusal::kJokerInSmallHand:
            return QCoreApplication::translate("TableWords", "手札%n枚ではジョーカーは出せません",
                                               nullptr, handCount);
        case Refusal::kJokerWithoutPoints:
            return QCoreApplication::translate("TableWords", "点が0以下のジョーカーは出せません");
    }
    return {};
}

QString TurnOf(const QString& name, int direction) {
    // The rows are read from the top, so the order that runs down the table is 下回り.
    return direction > 0 ? QCoreApplication::translate("TableWords", "%1の番（下回り）").arg(name)
                         : QCoreApplication::translate("TableWords", "%1の番（上回り）").arg(name);
}

QString LineWords(const LogLine& line) {
    return std::visit(
        Overloaded{
            [](const line::GameStarts& l) {
                //: The log's line as a game starts: %1 its number, %2 the top card, %3 the leader
                return QCoreApplication::translate("TableWords", "第%1ｹﾞｰﾑ　場のカードは%2、親は%3")
                    .arg(QString::number(l.gameNo), CardName(l.fieldCard), Utf8(l.leader));
            },
            [](const line::TurnOf& l) { return TurnOf(Utf8(l.name), l.direction); },
            [](const line::Plays& l) {
                //: The log's line of a card played: %1 the seat, %2 the card
                return QCoreApplication::translate("TableWords", "%1：%2")
                    .arg(Utf8(l.name), CardName(l.card));
            },
            [](const line::Calls& l) {
                return l.lastCard ? QCoreApplication::translate("TableWords", "%1：ストップ！")
                                        .arg(Utf8(l.name))
                                  : QCoreApplication::translate("TableWords", "%1：ドミロ！")
                                        .arg(Utf8(l.name));
            },
            [](const line::Reversed& l) {
                return l.direction > 0 ? QCoreApplication::translate(
                                             "TableWords", "回る向きが逆になりました（下回り）")
                                       : QCoreApplication::translate(
                                             "TableWords", "回る向きが逆になりました（上回り）");
            },
            [](const line::Chain& l) { return ChainWords(l.length); },
            [](const line::Declares& l) {
                return l.changed ? QCoreApplication::translate("TableWords", "%1：%2に変えます")
                                       .arg(Utf8(l.name), CardName(l.declared))
                                 : QCoreApplication::translate("TableWords", "%1：変えません")
                                       .arg(Utf8(l.name));
            },
            [](const line::AimsJoker& l) {
                //: %1 plays the joker and makes %2 draw a card
                return QCoreApplication::translate("TableWords", "%1：%2に１枚引かせます")
                    .arg(Utf8(l.name), Utf8(l.target));
            },
            [](const line::Draws& l) { return DrawsWords(l); },
            [](const line::StockRanOut&) { return StockRanOutWords(); },
            [](const line::WentOut& l) { return WentOutWords(l.name); },
            [](const line::DoubledBy8s& l) {
                //: The 8s left in %1's hand multiply its points by %2
                return QCoreApplication::translate("TableWords", "%1：8で得点%2倍")
                    .arg(Utf8(l.name), QString::number(l.times));
            },
            [](const line::Scores& l) { return ScoresWords(l); },
            [](const line::Champion& l) { return ChampionWords(l.name); },
            [](const line::Standings& l) { return StandingsWords(l); },
            [](const line::Stopped&) {
                return QCoreApplication::translate("TableWords", "ｹﾞｰﾑを中断しました");
            },
            [](const line::Restored& l) { return RestoredWords(l); },
            [](const line::Refused& l) { return RefusalWords(l.why, l.handCount); },
            // A line an older version kept in its words: shown as it is.
            [](const line::Literal& l) { return Utf8(l.text); },
        },
        line);
}

}  // namespace nuboteru::words
