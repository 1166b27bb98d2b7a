// The dialogs with the keyboard alone: arrows choose, Tab goes from group
// to group, Enter answers, Esc leaves where a dialog has a way out.
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "dialog_test_support.h"
#include "dialog_tests.h"
#include "game/game_settings.h"
#include "key_press.h"
#include "ui/dialogs/declaration_form.h"
#include "ui/dialogs/options_form.h"
#include "ui/dialogs/records_form.h"

namespace nuboteru::test {
namespace {

QString Focused() {
    return QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName()
                                                  : QString();
}

void ShowActive(QWidget* dialog) {
    dialog->show();
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog)) {
        qFatal("the dialog did not become active");
    }
}

class DialogKeysTest : public QObject {
    Q_OBJECT

  private slots:
    // After a joker: a suit, a number and a player, each chosen by arrows,
    // Tab from group to group; Esc cannot leave, Enter decides.
    void aJokerIsDeclaredByKeys() {
        DeclarationAnswer answer;
        QStringList focusSeen;
        bool escLeft = false;
        WhenModalOpens([&](QWidget* modal) {
            ShowActive(modal);
            focusSeen << Focused();
            Press(Qt::Key_Right);  // ﾀﾞｲﾔ
            Press(Qt::Key_Tab);
            focusSeen << Focused();
            Press(Qt::Key_Left);  // 4
            Press(Qt::Key_Tab);
            focusSeen << Focused();
            Press(Qt::Key_Right);  // the second opponent
            Press(Qt::Key_Tab);
            focusSeen << Focused();
            Press(Qt::Key_Escape);
            escLeft = !modal->isVisible();
            Press(Qt::Key_Return);
        });
        answer = AskDeclarationDialog(nullptr,
                                      DeclarationQuestion{true, 0, 5, 2, {"Com1", "Com2", "Com3"}});
        QVERIFY(!escLeft);
        QCOMPARE(focusSeen, (QStringList{"optMARK0", "optNUM4", "optPERSON2", "cmdSELECT"}));
        QCOMPARE(answer.suit, 1);
        QCOMPARE(answer.number, 4);
        QCOMPARE(answer.target, 3);
    }

    void anEightIsDeclaredByKeys() {
        WhenModalOpens([](QWidget* modal) {
            ShowActive(modal);
            Press(Qt::Key_Left);
            Press(Qt::Key_Return);
        });
        const DeclarationAnswer answer = AskDeclarationDialog(
            nullptr, DeclarationQuestion{false, 2, 8, 0, {"Com1", "Com2", "Com3"}});
        QCOMPARE(answer.suit, 1);
        QCOMPARE(answer.number, 8);
    }

    // The number grid, A to 7 above 8 to K: → and ← read on round the rows,
    // ↓ and ↑ go to the nearest number of the other row; the suits, one
    // row, take ↓ and ↑ as → and ←.
    void theArrowsMoveToTheNeighbourOnScreen_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("7 → 8") << "optNUM6" << int(Qt::Key_Right) << "optNUM7";
        QTest::newRow("K → A") << "optNUM12" << int(Qt::Key_Right) << "optNUM0";
        QTest::newRow("8 ← 7") << "optNUM7" << int(Qt::Key_Left) << "optNUM6";
        QTest::newRow("A ← K") << "optNUM0" << int(Qt::Key_Left) << "optNUM12";
        QTest::newRow("3 ↓ 10") << "optNUM2" << int(Qt::Key_Down) << "optNUM9";
        QTest::newRow("7 ↓ K") << "optNUM6" << int(Qt::Key_Down) << "optNUM12";
        QTest::newRow("8 ↑ A") << "optNUM7" << int(Qt::Key_Up) << "optNUM0";
        QTest::newRow("K ↓ 6") << "optNUM12" << int(Qt::Key_Down) << "optNUM5";
        QTest::newRow("♠ → ♣") << "optMARK3" << int(Qt::Key_Right) << "optMARK0";
        QTest::newRow("♣ ↓ ♦") << "optMARK0" << int(Qt::Key_Down) << "optMARK1";
        QTest::newRow("♣ ↑ ♠") << "optMARK0" << int(Qt::Key_Up) << "optMARK3";
        QTest::newRow("Com2 → Com3") << "optPERSON3" << int(Qt::Key_Right) << "optPERSON4";
    }
    void theArrowsMoveToTheNeighbourOnScreen() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        DeclarationForm form(nullptr, DeclarationQuestion{true, 0, 5, 2, {"Com1", "Com2", "Com3"}});
        ShowActive(&form);
        auto* start = Find<QAbstractButton>(&form, qPrintable(from));
        start->click();
        start->setFocus();
        Press(key);
        QCOMPARE(Focused(), to);
        QVERIFY(Find<QAbstractButton>(&form, qPrintable(to))->isChecked());
    }

    // The dialog opens in the middle of a move: the focus shows at once on
    // the preset suit, before any key.
    void theDeclarationShowsItsFocusFromTheStart() {
        const GameStyle style;
        DeclarationForm form(nullptr,
                             DeclarationQuestion{false, 2, 8, 0, {"Com1", "Com2", "Com3"}});
        ShowActive(&form);
        QCOMPARE(Focused(), QStringLiteral("optMARK2"));
        const QImage shown = Find<QWidget>(&form, "optMARK2")->grab().toImage();
        QCOMPARE(shown.pixel(3, 3), qRgb(0, 0, 0));   // the dotted line, pixel on
        QVERIFY(shown.pixel(4, 3) != qRgb(0, 0, 0));  // and off
    }

    // Arrows choose a record, Enter resumes it; Esc is ｷｬﾝｾﾙ; the menu key
    // opens the list's menu beside the chosen record.
    void aRecordIsChosenByKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Enter") << int(Qt::Key_Return) << "B";
        QTest::newRow("Esc") << int(Qt::Key_Escape) << "";
    }
    void aRecordIsChosenByKeys() {
        QFETCH(int, key);
        QFETCH(QString, chosen);
        TempDir dir;
        dir.Write("A.tos", "a1,a2,a3,a4\r\n");
        dir.Write("B.tos", "b1,b2,b3,b4,1,2,3,4\r\n");
        SessionStrings session;
        RecordsForm form(nullptr, session, dir.path());
        ShowActive(&form);
        QCOMPARE(Focused(), QStringLiteral("lstDATA"));
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        Press(key);
        QVERIFY(!form.isVisible());
        QCOMPARE(QString::fromStdString(session.recordName), chosen);
    }

    void theMenuKeyOpensTheListsMenu() {
        TempDir dir;
        dir.Write("A.tos", "a1,a2,a3,a4\r\n");
        dir.Write("B.tos", "b1,b2,b3,b4\r\n");
        SessionStrings session;
        RecordsForm form(nullptr, session, dir.path());
        ShowActive(&form);
        auto* list = Find<QListWidget>(&form, "lstDATA");
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        QRect menuAt;
        auto* poll = new QTimer(&form);
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, &menuAt] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            poll->stop();
            menuAt = menu->geometry();
            // A popup menu takes the keys while it is open: down to 削除.
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        poll->start();
        QCOMPARE(list->currentRow(), 1);
        const QPoint beside =
            list->viewport()->mapToGlobal(list->visualItemRect(list->item(1)).center());
        // What the platform sends for the menu key.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(),
                                  list->mapToGlobal(QPoint()));
        QApplication::sendEvent(list, &menuKey);
        QCOMPARE(menuAt.topLeft(), beside);
        QCOMPARE(list->count(), 1);
        QVERIFY(!std::filesystem::exists(dir.path() / "B.tos"));
    }

    // Esc is the options dialog's close box, from any of its controls; Enter
    // presses the focused button.
    void optionsAnswerEscAndEnter_data() {
        QTest::addColumn<QString>("from");
        QTest::newRow("a name box") << "cboNAME1";
        QTest::newRow("the speed") << "cboSPEED";
        QTest::newRow("an option") << "optACE1";
    }
    void optionsAnswerEscAndEnter() {
        QFETCH(QString, from);
        TempDir dir;
        SessionStrings session;
        OptionsForm form(nullptr, kDefaultNames, session, dir.path());
        ShowActive(&form);
        Find<QWidget>(&form, qPrintable(from))->setFocus();
        Press(Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }

    void optionsAreSavedByKeys() {
        TempDir dir;
        SessionStrings session;
        OptionsForm form(nullptr, kDefaultNames, session, dir.path());
        ShowActive(&form);
        // Tab stops once in each group of options, on its choice.
        QStringList seen;
        for (int i = 0; i < 30 && Focused() != "optACE1"; ++i) {
            Press(Qt::Key_Tab);
            seen << Focused();
        }
        QCOMPARE(Focused(), QStringLiteral("optACE1"));
        QVERIFY(!seen.contains("optACE0") && !seen.contains("optACE2"));
        Press(Qt::Key_Right);
        QVERIFY(Find<QRadioButton>(&form, "optACE2")->isChecked());
        for (int i = 0; i < 30 && Focused() != "cmdOPSAVE"; ++i) {
            Press(Qt::Key_Tab);
        }
        QCOMPARE(Focused(), QStringLiteral("cmdOPSAVE"));
        Press(Qt::Key_Return);
        QVERIFY(dir.Read("Option.txt").starts_with("2,"));
        QVERIFY(form.isVisible());
        for (int i = 0; i < 30 && Focused() != "cmdOPESC"; ++i) {
            Press(Qt::Key_Tab);
        }
        Press(Qt::Key_Return);  // 閉じる
        QVERIFY(!form.isVisible());
        QCOMPARE(session.namesLine, std::string("You,Com1,Com2,Com3"));
    }
};

const RegisterGroup<DialogKeysTest> registered("DialogKeysTest");

}  // namespace
}  // namespace nuboteru::test

#include "dialog_keys_test.moc"
