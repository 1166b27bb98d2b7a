// The options dialog: its presets from the files and the headings, what 保存
// and 閉じる do to the files and to the names, the name boxes' refusals and a
// save that fails.
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>
#include <optional>

#include "dialog_test_support.h"
#include "dialog_tests.h"
#include "ui/dialogs/options_form.h"

namespace nuboteru::test {
namespace {

QStringList Items(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items << box->itemText(i);
    }
    return items;
}

// Clicks an option button on its round mark, left of its caption.
void ClickOption(QWidget* form, const char* name) {
    auto* button = Find<QRadioButton>(form, name);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

// Types text key by key, as a keyboard or an input method would give it.
void Type(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

bool Checked(QWidget* form, const char* name) {
    return Find<QRadioButton>(form, name)->isChecked();
}

class OptionsFormTest : public QObject {
    Q_OBJECT

  private slots:
    void ItOpensOnTheFilesAndTheHeadings_data() {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<int>("joker");
        QTest::addColumn<int>("speed");
        QTest::newRow("no file") << QString() << QStringList{"optACE1", "optEFUDA1", "optAGARI1"}
                                 << 14 << 4;
        QTest::newRow("all changed") << "0,0,7,0,2\r\n"
                                     << QStringList{"optACE0", "optEFUDA0", "optAGARI0"} << 6 << 2;
        QTest::newRow("out of range")
            << "1.5,3,25,7,9\r\n"
            << QStringList{"optACE2", "optEFUDA1", "optAGARI1"} << 14 << 4;
    }
    void ItOpensOnTheFilesAndTheHeadings() {
        QFETCH(QString, options);
        QFETCH(QStringList, checked);
        QFETCH(int, joker);
        QFETCH(int, speed);
        TempDir dir;
        if (!options.isEmpty()) {
            dir.Write("Option.txt", options.toStdString());
        }
        dir.Write("Gamer.txt", "A,B,C,D\r\nE,B,G\r\n");
        SessionStrings session;
        OptionsForm form(nullptr, {"太郎", "Com1", "x", "y"}, session, dir.path());

        QCOMPARE(form.windowTitle(), QStringLiteral("ｵﾌﾟｼｮﾝ"));
        QCOMPARE(form.size(), QSize(370, 212));
        QCOMPARE(Items(Find<QComboBox>(&form, "cboNAME1")), (QStringList{"You", "A", "E"}));
        QCOMPARE(Items(Find<QComboBox>(&form, "cboNAME2")), (QStringList{"Com1", "B"}));
        QCOMPARE(Items(Find<QComboBox>(&form, "cboNAME4")), (QStringList{"Com3", "D", ""}));
        QCOMPARE(Find<QComboBox>(&form, "cboNAME1")->currentText(), QStringLiteral("太郎"));
        QCOMPARE(Find<QLabel>(&form, "lblNAME1")->text(), QStringLiteral("You"));
        for (const QString& name : checked) {
            QVERIFY2(Checked(&form, qPrintable(name)), qPrintable(name));
        }
        QCOMPARE(Find<QComboBox>(&form, "cboJOKER")->currentIndex(), joker);
        QCOMPARE(Find<QComboBox>(&form, "cboJOKER")->count(), 20);
        QCOMPARE(Find<QComboBox>(&form, "cboSPEED")->currentIndex(), speed);
        QVERIFY(Find<QPushButton>(&form, "cmdOPSAVE")->isEnabled());
    }

    void SaveWritesBothFilesAndWaitsForAChange() {
        TempDir dir;
        dir.Write("Gamer.txt", "A,B,C,D\r\n");
        SessionStrings session;
        OptionsForm form(nullptr, {"You", "Com1", "Com2", "Com3"}, session, dir.path());
        form.show();
        QLineEdit* name = Find<QComboBox>(&form, "cboNAME1")->lineEdit();
        name->clear();
        QTest::keyClicks(name, "Taro");
        ClickOption(&form, "optACE2");
        QTest::keyClick(Find<QComboBox>(&form, "cboJOKER"), Qt::Key_Down);
        QTest::keyClick(Find<QComboBox>(&form, "cboSPEED"), Qt::Key_Up);
        QPushButton* save = Find<QPushButton>(&form, "cmdOPSAVE");
        QTest::mouseClick(save, Qt::LeftButton);

        QCOMPARE(dir.Read("Gamer.txt"), std::string("A,B,C,D\r\nTaro,Com1,Com2,Com3\r\n"));
        QCOMPARE(dir.Read("Option.txt"), std::string("2,1,16,1,3\r\n"));
        QVERIFY(!save->isEnabled());
        QCOMPARE(session.namesLine, std::string());  // only 閉じる gives the names

        ClickOption(&form, "optAGARI0");
        QVERIFY(save->isEnabled());
    }

    // 閉じる gives the names in the boxes (an empty box its seat's default);
    // the close box gives none, leaving the names as they were, whether they
    // came from the last 閉じる or from the name history. Either way the
    // settings come from the file as 保存 left it.
    void ClosingGivesTheNamesAndTheSavedSettings_data() {
        QTest::addColumn<bool>("closeButton");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("names");
        QTest::newRow("閉じる") << true << "Old,Com1,Com2,Com3"
                                << "Taro,B,C,D";
        QTest::newRow("close box after 閉じる") << false << "Old,Com1,Com2,Com3"
                                                << "Old,Com1,Com2,Com3";
        QTest::newRow("close box, names from the history") << false << ""
                                                           << "";
    }
    void ClosingGivesTheNamesAndTheSavedSettings() {
        QFETCH(bool, closeButton);
        QFETCH(QString, before);
        QFETCH(QString, names);
        TempDir dir;
        dir.Write("Option.txt", "0,0,7,0,0\r\n");
        dir.Write("Gamer.txt", "Hana,B,C,D\r\n");
        SessionStrings session{"", "", before.toStdString()};
        WhenModalOpens([closeButton](QWidget* modal) {
            QLineEdit* first = Find<QComboBox>(modal, "cboNAME1")->lineEdit();
            first->clear();
            QTest::keyClicks(first, "Taro");
            Find<QComboBox>(modal, "cboNAME2")->lineEdit()->clear();
            ClickOption(modal, "optACE2");
            if (closeButton) {
                QTest::mouseClick(Find<QPushButton>(modal, "cmdOPESC"), Qt::LeftButton);
            } else {
                modal->close();
            }
        });
        const OptionsOutcome chosen =
            RunOptionsDialog(nullptr, {"Hana", "B", "C", "D"}, session, dir.path());
        QCOMPARE(QString::fromStdString(session.namesLine), names);
        QCOMPARE(chosen.names.has_value(), closeButton);
        if (closeButton) {
            QCOMPARE(QString::fromStdString((*chosen.names)[0]), names.section(',', 0, 0));
        }
        QCOMPARE(chosen.settings.acePoints, 1);  // the choice of 15 was never saved
        QCOMPARE(chosen.settings.moveSteps, 100);
    }

    // A "," would split the name when the line is read back; a character
    // the files' code page lacks would come back as "?". What is refused is
    // said beside the box, never silently lost.
    void ANameBoxRefusesWhatTheFilesCannotHold_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("told");
        QTest::newRow("comma") << "Ta,ro"
                               << "Taro"
                               << "「,」は名前に使えません";
        QTest::newRow("kanji and kana") << "太郎ﾀﾛｳ"
                                        << "太郎ﾀﾛｳ"
                                        << "";
        QTest::newRow("outside the code page") << "A\u00e9B"
                                               << "AB"
                                               << "「\u00e9」は名前に使えません";
        QTest::newRow("too long") << QString(70, u'x') << QString(64, u'x')
                                  << "名前は64文字までです";
    }
    void ANameBoxRefusesWhatTheFilesCannotHold() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, told);
        QToolTip::hideText();
        TempDir dir;
        SessionStrings session;
        OptionsForm form(nullptr, {"You", "Com1", "Com2", "Com3"}, session, dir.path());
        form.show();
        QLineEdit* name = Find<QComboBox>(&form, "cboNAME2")->lineEdit();
        name->clear();
        Type(name, typed);
        QCOMPARE(name->text(), shown);
        QCOMPARE(QString::fromStdString(form.logic().NamesLine()), "You," + shown + ",Com2,Com3");
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), told);
    }

    // A save that fails names the file and says why; the names still take
    // effect through 閉じる. Each file is tried on its own, so that one that
    // cannot be written costs nothing of the other.
    void ASaveThatFailsSaysWhyAndLosesNothing_data() {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("optionAfter");
        // A save writes both files or neither: the settings stay as they were
        // also when only the history could not be written.
        QTest::newRow("read-only folder") << true << "Option.txt"
                                          << "ｱｸｾｽする権限がありません（Permission denied）"
                                          << "0,0,7,0,0\r\n";
        QTest::newRow("a folder in the history's place")
            << false << "Gamer.txt"
            << "ﾌｧｲﾙではなくﾌｫﾙﾀﾞです（Is a directory）"
            << "0,0,7,0,0\r\n";
    }
    void ASaveThatFailsSaysWhyAndLosesNothing() {
        QFETCH(bool, readOnlyFolder);
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QFETCH(QString, optionAfter);
        TempDir dir;
        dir.Write("Option.txt", "0,0,7,0,0\r\n");
        std::optional<ReadOnlyDir> readOnly;
        if (readOnlyFolder) {
            dir.Write("Gamer.txt", "A,B,C,D\r\n");
            readOnly.emplace(dir.path());
        } else {
            std::filesystem::create_directory(dir.path() / "Gamer.txt");
        }
        SessionStrings session;
        SeenBox seen;
        WhenModalOpens([&seen](QWidget* modal) {
            QLineEdit* name = Find<QComboBox>(modal, "cboNAME1")->lineEdit();
            name->clear();
            QTest::keyClicks(name, "Taro");
            ClickOption(modal, "optACE2");
            AnswerMessageBox(&seen, QMessageBox::Ok, modal);
            QTest::mouseClick(Find<QPushButton>(modal, "cmdOPSAVE"), Qt::LeftButton);
            QVERIFY(Find<QPushButton>(modal, "cmdOPSAVE")->isEnabled());
            QTest::mouseClick(Find<QPushButton>(modal, "cmdOPESC"), Qt::LeftButton);
        });
        const OptionsOutcome chosen =
            RunOptionsDialog(nullptr, {"You", "Com1", "Com2", "Com3"}, session, dir.path());
        QVERIFY2(seen.text.contains(file), qPrintable(seen.text));
        QVERIFY2(seen.text.contains(reason), qPrintable(seen.text));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(QString::fromStdString(dir.Read("Option.txt")), optionAfter);
        QVERIFY(chosen.names.has_value());
        QCOMPARE((*chosen.names)[0], std::string("Taro"));  // the names still take effect
    }
};

const RegisterGroup<OptionsFormTest> registered("OptionsFormTest");

}  // namespace
}  // namespace nuboteru::test

#include "options_form_test.moc"
