// The words of the files' messages: each reason the store gives and each
// message of the kept game, the data folder and a record's progress, exactly
// as the player has always read them.
#include <QTest>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "dialog_tests.h"
#include "ui/dialogs/file_words.h"

namespace nuboteru::test {
namespace {

// The system's text in the brackets after the game's words.
QString WithSystemText(const char* words, int error) {
    // The expected words for a system error: the game's words, then the C library's `strerror`
    // text inside full-width brackets. The expectation follows whatever text the running system
    // gives.
    return QString::fromUtf8(words) + QStringLiteral("（") +
           QString::fromUtf8(std::strerror(error)) + QStringLiteral("）");
}

class FileWordsTest : public QObject {
    Q_OBJECT

  private slots:
    // Each error of the table has its words, the system's text after them;
    // any other is an unexpected error, with the system's text all the
    // same; something that is no file has words of its own.
    void EachErrnoHasItsWords() {
        struct Case {
            int error;
            const char* words;
        };
        const Case cases[] = {
            {EACCES, "ｱｸｾｽする権限がありません"},
            {EPERM, "この操作は許可されていません"},
            {EROFS, "読み取り専用の場所なので書き込めません"},
            {ENOSPC, "ﾃﾞｨｽｸがいっぱいです"},
            {EDQUOT, "ﾃﾞｨｽｸの使用量が上限に達しています"},
            {EFBIG, "ﾌｧｲﾙが大きすぎます"},
            {ENOENT, "ﾌｧｲﾙまたはﾌｫﾙﾀﾞが見つかりません"},
            {ENOTDIR, "ﾌｫﾙﾀﾞではないものが途中にあります"},
            {EISDIR, "ﾌｧｲﾙではなくﾌｫﾙﾀﾞです"},
            {ELOOP, "ｼﾝﾎﾞﾘｯｸﾘﾝｸが多すぎるか、輪になっています"},
            {ENAMETOOLONG, "名前が長すぎます"},
            {EIO, "ﾃﾞｨｽｸの読み書きでｴﾗｰが起きました"},
            {EBUSY, "ほかのﾌﾟﾛｸﾞﾗﾑが使用中です"},
            {ETXTBSY, "ほかのﾌﾟﾛｸﾞﾗﾑが使用中です"},
            {EMFILE, "開いているﾌｧｲﾙが多すぎます"},
            {ENFILE, "開いているﾌｧｲﾙが多すぎます"},
            {EINVAL, "名前か内容が正しくありません"},
            {EEXIST, "同じ名前のものがすでにあります"},
            {EXDEV, "ｼｽﾃﾑで予期しないｴﾗｰが起きました"},
            {ECONNREFUSED, "ｼｽﾃﾑで予期しないｴﾗｰが起きました"},
        };
        // Each error is checked both through `ErrnoWords` and through `FileReasonWords` on a
        // `SystemRefusal`, and the two must give the same words. Cases that share words (EBUSY and
        // ETXTBSY, EMFILE and ENFILE) and the catch-all (EXDEV, ECONNREFUSED) are listed one by
        // one.
        for (const Case& c : cases) {
            QCOMPARE(ErrnoWords(c.error), WithSystemText(c.words, c.error));
            QCOMPARE(FileReasonWords(SystemRefusal{c.error}), WithSystemText(c.words, c.error));
        }
        // `kNotAFile` is the one case whose expected words carry no system text in brackets.
        QCOMPARE(
            ErrnoWords(kNotAFile),
            QStringLiteral("ﾌｧｲﾙではないもの（名前付きﾊﾟｲﾌﾟやﾃﾞﾊﾞｲｽなど）なので読み書きしません"));
    }

    // The game's own reasons carry no system text: the expected value is the words alone.
    void EachReasonOfTheGamesOwnHasItsWords() {
        using Flaw = KeptGameFlaw::Kind;
        struct Case {
            FileReason reason;
            const char* words;
        };
        // `BadValueOnLine` is tried with 2 and with 117, so the line number must come from the
        // value and not from fixed text.
        const Case cases[] = {
            {LineBreakInName{}, "ﾌﾟﾚｲﾔｰ名に改行が含まれています"},
            {RecordLineTooLong{}, "行が長すぎるため読み込めません（64KBまで）"},
            {KeptGameFlaw{Flaw::kEmpty}, "中身がありません"},
            {KeptGameFlaw{Flaw::kForeign}, "続きのｹﾞｰﾑのﾌｧｲﾙではありません"},
            {KeptGameFlaw{Flaw::kCutShort}, "途中で切れています"},
            {KeptGameFlaw{Flaw::kCheckFails}, "中身が書いたときと違います（検査の値が合いません）"},
            {KeptGameFlaw{Flaw::kTooLarge}, "ﾌｧｲﾙが大きすぎます"},
            {KeptGameFlaw{Flaw::kLater}, "この版より新しい新ヌボテルが残したﾌｧｲﾙです"},
            {BadValueOnLine{2}, "2行目の値が正しくありません"},
            {BadValueOnLine{117}, "117行目の値が正しくありません"},
        };
        for (const Case& c : cases) {
            QCOMPARE(FileReasonWords(c.reason), QString::fromUtf8(c.words));
        }
    }

    // A kept position the rules never reach: several kinds share words, and
    // a card held twice names the card and how many places hold it.
    void EachBrokenRuleHasItsWords() {
        using Kind = BrokenRule::Kind;
        // One sentence shared by three kinds; only `kCardTwice` adds detail in the brackets.
        const char* const badCards = "ｶｰﾄﾞの並びがあり得ないものです（範囲外か重複）";
        struct Case {
            BrokenRule broken;
            const char* words;
        };
        // For `kCardTwice`, the card and the count given in the case appear in the words: ♠5 with
        // 2, and JK with 3.
        const Case cases[] = {
            {{Kind::kCardTwice, 0, MakeCard(kSpades, 5), 2},
             "ｶｰﾄﾞの並びがあり得ないものです（♠5が2か所にあります）"},
            {{Kind::kCardTwice, 0, kJoker, 3},
             "ｶｰﾄﾞの並びがあり得ないものです（JKが3か所にあります）"},
            {{Kind::kStockPosition}, badCards},
            {{Kind::kNoSuchCard}, badCards},
            {{Kind::kArrangement}, badCards},
            {{Kind::kHandTooLarge}, "ｶｰﾄﾞの数があり得ないものです"},
            {{Kind::kTooManyCards}, "ｶｰﾄﾞの数があり得ないものです"},
            {{Kind::kNoCardInForce}, "場のｶｰﾄﾞがあり得ないものです"},
            {{Kind::kCardInForce}, "場のｶｰﾄﾞがあり得ないものです"},
            {{Kind::kNoMatch}, "続けるｹﾞｰﾑがありません"},
            {{Kind::kNotDealt}, "続けるｹﾞｰﾑがありません"},
            {{Kind::kGameNumber}, "何ｹﾞｰﾑ目かがあり得ないものです"},
            {{Kind::kTurn}, "誰の番かがあり得ないものです"},
            {{Kind::kOffer}, "誰の番かがあり得ないものです"},
            {{Kind::kEmptyHand}, "ｹﾞｰﾑの途中なのに手札のないﾌﾟﾚｲﾔｰがいます"},
            {{Kind::kDeclaration}, "ｶｰﾄﾞの宣言があり得ないものです"},
            {{Kind::kGameEnd}, "ｹﾞｰﾑの終わり方が手札と合いません"},
            {{Kind::kScore}, "得点があり得ないものです"},
            {{Kind::kSettings}, "ｶｰﾄﾞの点数かｶｰﾄﾞのｽﾋﾟｰﾄﾞが設定にない値です"},
            {{Kind::kNameTooLong}, "ﾌﾟﾚｲﾔｰ名が長すぎます"},
            {{Kind::kKnowledge}, "手札の記録が手札と合いません"},
        };
        // Each case is compared with the exact words; `kNoMatch` and `kNotDealt`, for example,
        // must give identical sentences.
        for (const Case& c : cases) {
            QCOMPARE(FileReasonWords(c.broken), QString::fromUtf8(c.words));
        }
    }

    // What became of a save is told after its reason: nothing saved, or the
    // files a save that failed halfway left new.
    void AnErrorSaysWhatBecameOfTheSave() {
        // Every case ends with, or starts from, this EACCES text.
        const QString denied = WithSystemText("ｱｸｾｽする権限がありません", EACCES);
        struct Case {
            const char* what;
            bool nothingSaved;
            std::vector<std::string> stillNew;
            QString words;
        };
        // Expected layout: "nothing saved" puts its sentence before the reason. New files follow
        // the reason after "。", each in 「」 and joined by "、". The name "a%1.tos" checks that %1 in
        // a file name is not replaced.
        const Case cases[] = {
            {"the reason alone", false, {}, denied},
            {"nothing saved",
             true,
             {},
             QStringLiteral("今の内容を読めないため、保存しませんでした。") + denied},
            {"one file new",
             false,
             {"Option.txt"},
             denied + QStringLiteral("。「Option.txt」だけが新しくなっています")},
            {"two files new",
             false,
             {"Option.txt", "a%1.tos"},
             denied + QStringLiteral("。「Option.txt」、「a%1.tos」だけが新しくなっています")},
        };
        for (const Case& c : cases) {
            // Each case starts from the same error on "Gamer.txt". Only `nothingSaved` and
            // `stillNew` vary, and the file name itself appears in none of the expected words.
            FileError error{"Gamer.txt", SystemRefusal{EACCES}};
            error.nothingSaved = c.nothingSaved;
            error.stillNew = c.stillNew;
            QVERIFY2(FileErrorWords(error) == c.words, c.what);
        }
    }

    // Each message of the kept game, whole: a file named "%1" stays as it is.
    void EachKeptGameMessageHasItsWords() {
        // One reason shared by the two cases that state why the kept game could not be read.
        const FileReason foreign = KeptGameFlaw{KeptGameFlaw::Kind::kForeign};
        struct Case {
            const char* what;
            KeptGameNotice notice;
            QString words;
        };
        const Case cases[] = {
            {"set aside", KeptGameSetAside{"Kept.txt", foreign, "Kept.txt.damaged-2"},
             QStringLiteral("前回のｹﾞｰﾑの続きをﾌｧｲﾙ「Kept.txt」から読めませんでした。\n"
                            "続きのｹﾞｰﾑのﾌｧｲﾙではありません\n"
                            "ﾌｧｲﾙは「Kept.txt.damaged-2」という名前で残してあります。\n"
                            "新しく始めます。")},
            {"not set aside", KeptGameNotSetAside{"Kept.txt", foreign, SystemRefusal{EROFS}},
             QStringLiteral("前回のｹﾞｰﾑの続きをﾌｧｲﾙ「Kept.txt」から読めませんでした。\n"
                            "続きのｹﾞｰﾑのﾌｧｲﾙではありません\n"
                            "別の名前にできませんでした（") +
                 WithSystemText("読み取り専用の場所なので書き込めません", EROFS) +
                 QStringLiteral("）\n新しく始めます。\n"
                                "ﾌｧｲﾙはそのままにして、今回は終了時のｹﾞｰﾑを残しません。")},
            {"a later version's", KeptGameOfLaterVersion{"%1.txt"},
             QStringLiteral(
                 "ﾌｧｲﾙ「%1.txt」のｹﾞｰﾑは続けられません。\n"
                 "この版より新しい新ヌボテルが残したﾌｧｲﾙです。\n"
                 "このﾌｧｲﾙを別の名前にして、この版で終了時のｹﾞｰﾑを残しますか。\n"
                 "「いいえ」ならﾌｧｲﾙはそのままにして、今回は終了時のｹﾞｰﾑを残しません。")},
            {"owned elsewhere", KeptGameOwnedElsewhere{},
             QStringLiteral(
                 "ほかの新ヌボテルが同じﾌｫﾙﾀﾞで動いていて、終了時のｹﾞｰﾑはそちらで残します。\n"
                 "こちらでは新しく始めます。こちらのｹﾞｰﾑは終了時に残しません。")},
            {"not kept", KeptGameNotKept{FileError{"Kept.txt", SystemRefusal{ENOSPC}}},
             QStringLiteral("終了時のｹﾞｰﾑをﾌｧｲﾙ「Kept.txt」に残せませんでした。\n") +
                 WithSystemText("ﾃﾞｨｽｸがいっぱいです", ENOSPC) +
                 QStringLiteral("\nｹﾞｰﾑはそのまま続けられます。")},
        };
        // On failure, the message shows the case's label and the words actually produced, for
        // comparison with the literal.
        for (const Case& c : cases) {
            QVERIFY2(KeptGameNoticeWords(c.notice) == c.words,
                     qPrintable(QString::fromUtf8(c.what) + QStringLiteral(": ") +
                                KeptGameNoticeWords(c.notice)));
        }
    }

    void TheDataFolderMessageNamesTheFolderAndWhy() {
        // The folder path must appear on its own line between the heading and the system reason.
        const FileError problem{"/home/u/.local/share/nuboteru", SystemRefusal{EACCES}};
        QCOMPARE(DataFolderUnwritableWords(problem),
                 QStringLiteral("ﾃﾞｰﾀﾌｫﾙﾀﾞに書き込めません。\n/home/u/.local/share/nuboteru\n") +
                     WithSystemText("ｱｸｾｽする権限がありません", EACCES) +
                     QStringLiteral("\n\n設定と記録はこのﾌｫﾙﾀﾞに保存できません。"
                                    "ｹﾞｰﾑはこのまま遊べます。"));
    }

    void ARecordsProgressIsSaidByTheGamesPlayed() {
        struct Case {
            int gamesPlayed;
            const char* words;
        };
        // The cases pin four forms: 0 games, 1 game (written with a full-width "１"), 2 to 4 games
        // (with a half-width number), and 5 games.
        const Case cases[] = {
            {0, "まだ対戦していません。"},    {1, "１回戦を終えています。"},
            {2, "2回戦まで対戦しています。"}, {4, "4回戦まで対戦しています。"},
            {5, "対戦を終えています。"},
        };
        for (const Case& c : cases) {
            QCOMPARE(RecordProgressWords(RecordProgress{c.gamesPlayed}),
                     QString::fromUtf8(c.words));
        }
    }
};

// Adds this class to `TestGroups()` during static initialisation, under the name CTest runs it by.
const RegisterGroup<FileWordsTest> registered("FileWordsTest");

}  // namespace
}  // namespace nuboteru::test

#include "file_words_test.moc"
