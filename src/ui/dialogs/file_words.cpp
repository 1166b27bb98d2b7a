/*
 * Turns the values the store reports about files, kept games, the data folder and a record's
 * progress into sentences the player reads. Each message is one whole source sentence in
 * translation context "FileWords", with numbered placeholders filled by arg(), so a translation
 * may reorder them. The variant types are taken apart with std::visit over Overloaded lambdas.
 * FileErrorWords and the kept-game notices build on FileReasonWords, which in turn reaches
 * ErrnoWords, FlawWords and BrokenRuleWords, so a single wording change shows in every message
 * that quotes that reason.
 */
#include "ui/dialogs/file_words.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <string>

#include "game/card.h"
#include "game/overloaded.h"
#include "ui/table/utf8.h"

namespace nuboteru {

namespace {

// The source text must be marked elsewhere with QT_TRANSLATE_NOOP in the same "FileWords" context,
// or the lookup finds no translation and the source text is returned as is.
QString Words(const char* source) {
    return QCoreApplication::translate("FileWords", source);
}

// One row of the errno table: the system's code and the game's sentence for it, still untranslated
// until Words() is called.
struct ErrnoText {
    int error;
    const char* words;  // with %1, the system's own text
};

// The errors a player meets with the game's few small files: the folder or
// the file is not theirs, the disk is read-only or full, the file is gone
// or is something else, the name goes wrong, the disk fails.
constexpr ErrnoText kErrnoTexts[] = {
    {EACCES, QT_TRANSLATE_NOOP("FileWords", "ｱｸｾｽする権限がありません（%1）")},
    {EPERM, QT_TRANSLATE_NOOP("FileWords", "この操作は許可されていません（%1）")},
    {EROFS, QT_TRANSLATE_NOOP("FileWords", "読み取り専用の場所なので書き込めません（%1）")},
    {ENOSPC, QT_TRANSLATE_NOOP("FileWords", "ﾃﾞｨｽｸがいっぱいです（%1）")},
    {EDQUOT, QT_TRANSLATE_NOOP("FileWords", "ﾃﾞｨｽｸの使用量が上限に達しています（%1）")},
    {EFBIG, QT_TRANSLATE_NOOP("FileWords", "ﾌｧｲﾙが大きすぎます（%1）")},
    {ENOENT, QT_TRANSLATE_NOOP("FileWords", "ﾌｧｲﾙまたはﾌｫﾙﾀﾞが見つかりません（%1）")},
    {ENOTDIR, QT_TRANSLATE_NOOP("FileWords", "ﾌｫﾙﾀﾞではないものが途中にあります（%1）")},
    {EISDIR, QT_TRANSLATE_NOOP("FileWords", "ﾌｧｲﾙではなくﾌｫﾙﾀﾞです（%1）")},
    {ELOOP, QT_TRANSLATE_NOOP("FileWords", "ｼﾝﾎﾞﾘｯｸﾘﾝｸが多すぎるか、輪になっています（%1）")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("FileWords", "名前が長すぎます（%1）")},
    {EIO, QT_TRANSLATE_NOOP("FileWords", "ﾃﾞｨｽｸの読み書きでｴﾗｰが起きました（%1）")},
    {EBUSY, QT_TRANSLATE_NOOP("FileWords", "ほかのﾌﾟﾛｸﾞﾗﾑが使用中です（%1）")},
    {ETXTBSY, QT_TRANSLATE_NOOP("FileWords", "ほかのﾌﾟﾛｸﾞﾗﾑが使用中です（%1）")},
    {EMFILE, QT_TRANSLATE_NOOP("FileWords", "開いているﾌｧｲﾙが多すぎます（%1）")},
    {ENFILE, QT_TRANSLATE_NOOP("FileWords", "開いているﾌｧｲﾙが多すぎます（%1）")},
    {EINVAL, QT_TRANSLATE_NOOP("FileWords", "名前か内容が正しくありません（%1）")},
    {EEXIST, QT_TRANSLATE_NOOP("FileWords", "同じ名前のものがすでにあります（%1）")},
};

// Every named kind returns inside the switch.
QString FlawWords(KeptGameFlaw::Kind kind) {
    using Kind = KeptGameFlaw::Kind;
    switch (kind) {
        case Kind::kEmpty:
            return Words(QT_TRANSLATE_NOOP("FileWords", "中身がありません"));
        case Kind::kForeign:
            return Words(QT_TRANSLATE_NOOP("FileWords", "続きのｹﾞｰﾑのﾌｧｲﾙではありません"));
        case Kind::kCutShort:
            return Words(QT_TRANSLATE_NOOP("FileWords", "途中で切れています"));
        case Kind::kCheckFails:
            return Words(QT_TRANSLATE_NOOP("FileWords",
                                           "中身が書いたときと違います（検査の値が合いません）"));
        case Kind::kTooLarge:
            return Words(QT_TRANSLATE_NOOP("FileWords", "ﾌｧｲﾙが大きすぎます"));
        case Kind::kLater:
            return Words(
                QT_TRANSLATE_NOOP("FileWords", "この版より新しい新ヌボテルが残したﾌｧｲﾙです"));
    }
    // Reached only for a value outside the named kinds; it then reads like a file that is not a
    // kept game.
    return Words(QT_TRANSLATE_NOOP("FileWords", "続きのｹﾞｰﾑのﾌｧｲﾙではありません"));
}

// 「A」、「B」: the names of files, each in brackets.
QString QuotedNames(const std::vector<std::string>& names) {
    // With {"a", "b"}: the first pass gives 「a」, the second joins it as 「a」、「b」. An empty list
    // gives an empty string, which is why FileErrorWords only calls this when stillNew has names.
    QString list;
    for (const std::string& name : names) {
        //: One file's name in the list of files a save left new.
        const QString quoted =
            QCoreApplication::translate("FileWords", "「%1」").arg(FromUtf8(name));
        //: Joins the next file's name to the list before it.
        list = list.isEmpty()
                   ? quoted
                   : QCoreApplication::translate("FileWords", "%1、%2").arg(list, quoted);
    }
    return list;
}

}  // namespace

// The first matching row of kErrnoTexts wins, and any code not in the table falls back to the
// unexpected-error sentence. Either way %1 is filled with std::strerror's text for that code.
QString ErrnoWords(int error) {
    // kNotAFile gets its own sentence, with no system text in brackets.
    if (error == kNotAFile) {
        return QCoreApplication::translate(
            "FileWords", "ﾌｧｲﾙではないもの（名前付きﾊﾟｲﾌﾟやﾃﾞﾊﾞｲｽなど）なので読み書きしません");
    }
    const char* words = QT_TRANSLATE_NOOP("FileWords", "ｼｽﾃﾑで予期しないｴﾗｰが起きました（%1）");
    for (const ErrnoText& text : kErrnoTexts) {
        if (text.error == error) {
            words = text.words;
            break;
        }
    }
    return Words(words).arg(QString::fromUtf8(std::strerror(error)));
}

// Only kCardTwice carries values: the card's text and how many places it was found in, e.g. a card
// seen in 2 places fills %2 with "2".
QString BrokenRuleWords(const BrokenRule& broken) {
    using Kind = BrokenRule::Kind;
    switch (broken.kind) {
        case Kind::kCardTwice:
            return QCoreApplication::translate(
                       "FileWords", "ｶｰﾄﾞの並びがあり得ないものです（%1が%2か所にあります）")
                .arg(FromUtf8(CardText(broken.card)), QString::number(broken.count));
        // These three kinds break out of the switch and share the closing range-or-duplicate
        // sentence with any value outside the named kinds.
        case Kind::kStockPosition:
        case Kind::kNoSuchCard:
        case Kind::kArrangement:
            break;
        case Kind::kHandTooLarge:
        case Kind::kTooManyCards:
            return Words(QT_TRANSLATE_NOOP("FileWords", "ｶｰﾄﾞの数があり得ないものです"));
        case Kind::kNoCardInForce:
        case Kind::kCardInForce:
            return Words(QT_TRANSLATE_NOOP("FileWords", "場のｶｰﾄﾞがあり得ないものです"));
        case Kind::kNoMatch:
        case Kind::kNotDealt:
            return Words(QT_TRANSLATE_NOOP("FileWords", "続けるｹﾞｰﾑがありません"));
        case Kind::kGameNumber:
            return Words(QT_TRANSLATE_NOOP("FileWords", "何ｹﾞｰﾑ目かがあり得ないものです"));
        case Kind::kTurn:
        case Kind::kOffer:
            return Words(QT_TRANSLATE_NOOP("FileWords", "誰の番かがあり得ないものです"));
        case Kind::kEmptyHand:
            return Words(
                QT_TRANSLATE_NOOP("FileWords", "ｹﾞｰﾑの途中なのに手札のないﾌﾟﾚｲﾔｰがいます"));
        case Kind::kDeclaration:
            return Words(QT_TRANSLATE_NOOP("FileWords", "ｶｰﾄﾞの宣言があり得ないものです"));
        case Kind::kGameEnd:
            return Words(QT_TRANSLATE_NOOP("FileWords", "ｹﾞｰﾑの終わり方が手札と合いません"));
        case Kind::kScore:
            return Words(QT_TRANSLATE_NOOP("FileWords", "得点があり得ないものです"));
        case Kind::kSettings:
            return Words(
                QT_TRANSLATE_NOOP("FileWords", "ｶｰﾄﾞの点数かｶｰﾄﾞのｽﾋﾟｰﾄﾞが設定にない値です"));
        case Kind::kNameTooLong:
            return Words(QT_TRANSLATE_NOOP("FileWords", "ﾌﾟﾚｲﾔｰ名が長すぎます"));
        case Kind::kKnowledge:
            return Words(QT_TRANSLATE_NOOP("FileWords", "手札の記録が手札と合いません"));
    }
    return Words(QT_TRANSLATE_NOOP("FileWords", "ｶｰﾄﾞの並びがあり得ないものです（範囲外か重複）"));
}

// std::visit needs a lambda for every alternative of FileReason, so a new alternative will not
// compile until it is given words here.
QString FileReasonWords(const FileReason& reason) {
    return std::visit(
        Overloaded{
            [](const SystemRefusal& refusal) { return ErrnoWords(refusal.error); },
            [](const LineBreakInName&) {
                return Words(QT_TRANSLATE_NOOP("FileWords", "ﾌﾟﾚｲﾔｰ名に改行が含まれています"));
            },
            [](const RecordLineTooLong&) {
                return Words(
                    QT_TRANSLATE_NOOP("FileWords", "行が長すぎるため読み込めません（64KBまで）"));
            },
            [](const KeptGameFlaw& flaw) { return FlawWords(flaw.kind); },
            [](const BadValueOnLine& bad) {
                // The line number is filled in as is, e.g. 3 gives "3行目の値が正しくありません".
                return QCoreApplication::translate("FileWords", "%1行目の値が正しくありません")
                    .arg(bad.line);
            },
            [](const BrokenRule& broken) { return BrokenRuleWords(broken); },
        },
        reason);
}

// The reason comes first; nothingSaved then puts the not-saved sentence in front of it, and a
// non-empty stillNew appends the names of the files left new after all of that.
QString FileErrorWords(const FileError& error) {
    QString words = FileReasonWords(error.reason);
    if (error.nothingSaved) {
        words = QCoreApplication::translate("FileWords",
                                            "今の内容を読めないため、保存しませんでした。%1")
                    .arg(words);
    }
    if (!error.stillNew.empty()) {
        //: %1 is why the save failed; %2 the files it left new, 「A」、「B」.
        words = QCoreApplication::translate("FileWords", "%1。%2だけが新しくなっています")
                    .arg(words, QuotedNames(error.stillNew));
    }
    return words;
}

// %1 is the unreadable file, %2 the reason, %3 the name it was moved to.
QString KeptGameSetAsideWords(const KeptGameSetAside& notice) {
    return QCoreApplication::translate("FileWords",
                                       "前回のｹﾞｰﾑの続きをﾌｧｲﾙ「%1」から読めませんでした。\n%2\n"
                                       "ﾌｧｲﾙは「%3」という名前で残してあります。\n新しく始めます。")
        .arg(FromUtf8(notice.file), FileReasonWords(notice.reason), FromUtf8(notice.asName));
}

// %2 and %3 are both reasons: why the file was not a usable game, and why it could not be renamed.
QString KeptGameNotSetAsideWords(const KeptGameNotSetAside& notice) {
    //: %2 is why the file is no game; %3 why it could not be renamed.
    return QCoreApplication::translate("FileWords",
                                       "前回のｹﾞｰﾑの続きをﾌｧｲﾙ「%1」から読めませんでした。\n%2\n"
                                       "別の名前にできませんでした（%3）\n新しく始めます。\n"
                                       "ﾌｧｲﾙはそのままにして、今回は終了時のｹﾞｰﾑを残しません。")
        .arg(FromUtf8(notice.file), FileReasonWords(notice.reason), FileReasonWords(notice.whyNot));
}

QString KeptGameOfLaterVersionWords(const KeptGameOfLaterVersion& notice) {
    //: A question with the buttons Yes and No.
    return QCoreApplication::translate(
               "FileWords",
               "ﾌｧｲﾙ「%1」のｹﾞｰﾑは続けられません。\n"
               "この版より新しい新ヌボテルが残したﾌｧｲﾙです。\n"
               "このﾌｧｲﾙを別の名前にして、この版で終了時のｹﾞｰﾑを残しますか。\n"
               "「いいえ」ならﾌｧｲﾙはそのままにして、今回は終了時のｹﾞｰﾑを残しません。")
        .arg(FromUtf8(notice.file));
}

QString KeptGameOwnedElsewhereWords() {
    return QCoreApplication::translate(
        "FileWords",
        "ほかの新ヌボテルが同じﾌｫﾙﾀﾞで動いていて、終了時のｹﾞｰﾑはそちらで残します。\n"
        "こちらでは新しく始めます。こちらのｹﾞｰﾑは終了時に残しません。");
}

// The file named is the one from the error itself, and FileErrorWords adds both its reason and
// what became of the save.
QString KeptGameNotKeptWords(const KeptGameNotKept& notice) {
    return QCoreApplication::translate("FileWords",
                                       "終了時のｹﾞｰﾑをﾌｧｲﾙ「%1」に残せませんでした。\n%2\n"
                                       "ｹﾞｰﾑはそのまま続けられます。")
        .arg(FromUtf8(notice.error.file), FileErrorWords(notice.error));
}

// One lambda per notice kind; like FileReasonWords, a new kind will not compile until it has a
// lambda here.
QString KeptGameNoticeWords(const KeptGameNotice& notice) {
    return std::visit(
        Overloaded{
            [](const KeptGameSetAside& n) { return KeptGameSetAsideWords(n); },
            [](const KeptGameNotSetAside& n) { return KeptGameNotSetAsideWords(n); },
            [](const KeptGameOfLaterVersion& n) { return KeptGameOfLaterVersionWords(n); },
            [](const KeptGameOwnedElsewhere&) { return KeptGameOwnedElsewhereWords(); },
            [](const KeptGameNotKept& n) { return KeptGameNotKeptWords(n); },
        },
        notice);
}

// The folder's path goes to %1, and the full error, including any files left new, goes to %2.
QString DataFolderUnwritableWords(const FileError& problem) {
    //: %1 is the folder, %2 why it can't be written.
    return QCoreApplication::translate(
               "FileWords",
               "ﾃﾞｰﾀﾌｫﾙﾀﾞに書き込めません。\n%1\n%2\n\n"
               "設定と記録はこのﾌｫﾙﾀﾞに保存できません。ｹﾞｰﾑはこのまま遊べます。")
        .arg(FromUtf8(problem.file), FileErrorWords(problem));
}

// The order of the checks matters. A count of zero or below reads as not played. A finished match
// reads as finished even when only one game was played. Only after those does 1 get its own
// sentence, and e.g. 2 unfinished games gives "2回戦まで対戦しています。".
QString RecordProgressWords(const RecordProgress& progress) {
    if (progress.gamesPlayed <= 0) {
        return Words(QT_TRANSLATE_NOOP("FileWords", "まだ対戦していません。"));
    }
    if (progress.finished()) {
        return Words(QT_TRANSLATE_NOOP("FileWords", "対戦を終えています。"));
    }
    if (progress.gamesPlayed == 1) {
        return Words(QT_TRANSLATE_NOOP("FileWords", "１回戦を終えています。"));
    }
    return QCoreApplication::translate("FileWords", "%1回戦まで対戦しています。")
        .arg(progress.gamesPlayed);
}

}  // namespace nuboteru
