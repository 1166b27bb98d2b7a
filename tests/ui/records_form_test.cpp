// The record dialog and the score frame's 保存 and 読込: listing, the
// information of the selected record, 削除 from the list's menu, the three
// ways out, a record resumed into the engine, and saves that fail.
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "dialog_test_support.h"
#include "dialog_tests.h"
#include "match/match.h"
#include "store/records.h"
#include "ui/dialogs/dialog_messages.h"
#include "ui/dialogs/records_form.h"

namespace nuboteru::test {
namespace {

// Records A, B and C; B has played two games, C all five.
void WriteThreeRecords(const TempDir& dir) {
    // C is written before A and B, so the A, B, C order the list shows is not the order the files
    // were written in. C's only nonzero score is in its last field.
    dir.Write("C.tos", "c1,c2,c3,c4,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,9\r\n");
    dir.Write("A.tos", "a1,a2,a3,a4\r\n");
    // B's first two games hold 1, 2, 3, 4 and 5, -6, 7, 8, and all later fields are zero. The
    // tests below read "2回戦まで", a cell of -6 and a total of -4 from these values.
    dir.Write("B.tos", "b1,b2,b3,b4,1,2,3,4,5,-6,7,8,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
}

// Collects each row's text in row order, so a whole listing can be compared with one QStringList.
QStringList Items(QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items << list->item(i)->text();
    }
    return items;
}

QString Text(QWidget* form, const char* label) {
    return Find<QLabel>(form, label)->text();
}

// Clicks the centre of the row's visual rect on the viewport, because item views take their mouse
// events on the viewport, not on the list widget itself.
void ClickRow(QListWidget* list, int row, Qt::MouseButton button = Qt::LeftButton) {
    const QRect place = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), button, Qt::NoModifier, place.center());
}

// Chooses an entry of the list's menu once it is open.
void ChooseFromMenu(const char* entry) {
    // Call this before the right click that opens the menu, since the menu then runs its own event
    // loop and the test can act only through a timer. The timer is parented to the application and
    // polls every 10 ms for the active popup.
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, entry] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        // Stopped and deleted on the first tick that finds a menu, so it answers only one menu.
        poll->stop();
        poll->deleteLater();
        for (QAction* action : menu->actions()) {
            if (action->objectName() == QLatin1String(entry)) {
                // Selects the action whose objectName matches. If no name matches, Return acts on
                // whatever action is already active.
                menu->setActiveAction(action);
            }
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll->start();
}

// A match stopped during its first game: unsaved.
// A match in the records' folder, as the window keeps one.
struct RecordsMatch {
    // `random` is declared before `match`, so it is built first. Members are initialised in
    // declaration order, not in the order of the initializer list.
    explicit RecordsMatch(const std::filesystem::path& dir)
        : match(random, dir, Match::SeedsFrom(1)) {}
    ScriptedRandom random{IdentityShuffleThenZeros()};
    Match match;
};

// Starting and stopping at once leaves the match unsaved; TheQuestionSavesFirst checks this with
// `saved()`.
void StopAGame(Match& match) {
    match.StartMatch();
    match.Stop();
}

class RecordsFormTest : public QObject {
    Q_OBJECT

  private slots:
    void ItListsTheRecordsAndDescribesTheSelectedOne() {
        TempDir dir;
        WriteThreeRecords(dir);
        SessionStrings session;
        RecordsForm form(nullptr, session, dir.path());
        form.show();
        QCOMPARE(form.windowTitle(), QStringLiteral("呼び出し"));
        // The form has a fixed size; a change to its layout shows up here first.
        QCOMPARE(form.size(), QSize(355, 144));
        auto* list = Find<QListWidget>(&form, "lstDATA");
        QCOMPARE(Items(list), (QStringList{"A", "B", "C"}));
        // The first row is selected and described as soon as the form opens, with no click needed.
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(Text(&form, "lblNAME1"), QStringLiteral("a1"));
        QCOMPARE(Text(&form, "lblINFO"), QStringLiteral("まだ対戦していません。"));

        ClickRow(list, 1);
        QCOMPARE(Text(&form, "lblNAME4"), QStringLiteral("b4"));
        QCOMPARE(Text(&form, "lblINFO"), QStringLiteral("2回戦まで対戦しています。"));
        ClickRow(list, 2);
        QCOMPARE(Text(&form, "lblINFO"), QStringLiteral("対戦を終えています。"));
    }

    void DeleteRemovesTheSelectedRecordAndItsFile() {
        TempDir dir;
        WriteThreeRecords(dir);
        SessionStrings session;
        RecordsForm form(nullptr, session, dir.path());
        form.show();
        auto* list = Find<QListWidget>(&form, "lstDATA");
        ClickRow(list, 1);

        // The right press over C opens the menu without selecting C; ｷｬﾝｾﾙ
        // in it does nothing.
        ChooseFromMenu("mnuESC");
        ClickRow(list, 2, Qt::RightButton);
        // The right click over row 2 only opens the menu, so 削除 will act on the selection (B), not
        // on the row under the pointer (C).
        QCOMPARE(list->currentRow(), 1);
        QVERIFY(std::filesystem::exists(dir.path() / "B.tos"));

        ChooseFromMenu("mnuDEL");
        ClickRow(list, 2, Qt::RightButton);
        QVERIFY(!std::filesystem::exists(dir.path() / "B.tos"));
        QCOMPARE(Items(list), (QStringList{"A", "C"}));
        // After the deletion nothing is selected, and the labels keep showing the removed record
        // until another row is clicked.
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(Text(&form, "lblNAME1"), QStringLiteral("b1"));  // still the deleted one

        ClickRow(list, 1);
        QCOMPARE(Text(&form, "lblNAME1"), QStringLiteral("c1"));
        // 決定 copies the selected name into `session.recordName`.
        QTest::mouseClick(Find<QPushButton>(&form, "cmdLOAD"), Qt::LeftButton);
        QCOMPARE(session.recordName, std::string("C"));
    }

    // A record whose file went away before 削除: the box names it, and the
    // list forgets it.
    void DeletingARecordGoneMeanwhileSaysSo() {
        TempDir dir;
        WriteThreeRecords(dir);
        SessionStrings session;
        RecordsForm form(nullptr, session, dir.path());
        form.show();
        auto* list = Find<QListWidget>(&form, "lstDATA");
        ClickRow(list, 1);
        // The file is removed after B is selected, so the list still shows B while its file no
        // longer exists.
        std::filesystem::remove(dir.path() / "B.tos");
        SeenBox seen;
        // This is set up before the click whose menu choice opens the box, because that box is
        // modal.
        AnswerMessageBox(&seen, QMessageBox::Ok, &form);
        ChooseFromMenu("mnuDEL");
        ClickRow(list, 1, Qt::RightButton);
        QVERIFY2(seen.text.contains("B.tos"), qPrintable(seen.text));
        QVERIFY2(seen.text.contains("No such file"), qPrintable(seen.text));
        // B leaves the list even though deleting the file failed, and C's file is not touched.
        QCOMPARE(Items(list), (QStringList{"A", "C"}));
        QVERIFY(std::filesystem::exists(dir.path() / "C.tos"));
    }

    void EachWayOutLeavesItsChoice_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("chosen");
        // `way` is a button's objectName. An empty `way` closes the window instead, and "Esc"
        // presses the key. A close through the window box keeps the selected B, the same as 決定.
        QTest::newRow("決定") << "cmdLOAD"
                              << "B";
        QTest::newRow("ｷｬﾝｾﾙ") << "cmdESC"
                               << "";
        QTest::newRow("close box") << ""
                                   << "B";
        QTest::newRow("Esc, as ｷｬﾝｾﾙ") << "Esc"
                                       << "";
    }
    void EachWayOutLeavesItsChoice() {
        QFETCH(QString, way);
        QFETCH(QString, chosen);
        TempDir dir;
        WriteThreeRecords(dir);
        // The earlier record name never survives: cancelling leaves it empty. `namesLine` must
        // come through unchanged in every row.
        SessionStrings session{"earlier", "x", "names"};
        // The hook is installed first because ChooseRecordToResume blocks until the dialog closes.
        WhenModalOpens([way](QWidget* modal) {
            ClickRow(Find<QListWidget>(modal, "lstDATA"), 1);
            if (way.isEmpty()) {
                modal->close();
            } else if (way == "Esc") {
                QTest::keyClick(modal, Qt::Key_Escape);
            } else {
                QTest::mouseClick(Find<QPushButton>(modal, qPrintable(way)), Qt::LeftButton);
            }
        });
        // `false` means there is no unsaved match, so no question is asked and the save callback
        // is not needed.
        const bool resumes = ChooseRecordToResume(
            nullptr, session, false, [] { return true; }, dir.path());
        QCOMPARE(QString::fromStdString(session.recordName), chosen);
        QCOMPARE(resumes, !chosen.isEmpty());
        QCOMPARE(session.namesLine, std::string("names"));
    }

    void AResumedRecordFillsTheScoreTable() {
        TempDir dir;
        WriteThreeRecords(dir);
        SessionStrings session;
        RecordsMatch game(dir.path());
        WhenModalOpens([](QWidget* modal) {
            ClickRow(Find<QListWidget>(modal, "lstDATA"), 1);
            QTest::mouseClick(Find<QPushButton>(modal, "cmdLOAD"), Qt::LeftButton);
        });
        QVERIFY(ChooseRecordToResume(
            nullptr, session, false, [] { return true; }, dir.path()));
        QCOMPARE(session.recordName, std::string("B"));
        const std::vector<TableEvent> shown =
            game.match.ResumeRecord(session.recordName, session.recordLine);
        const Engine& engine = game.match.engine();
        QCOMPARE(engine.headings(), (PlayerNames{"b1", "b2", "b3", "b4"}));
        // -6 is the second cell of game two. Seat 2's total is 2 + (-6) = -4.
        QCOMPARE(engine.cells()[5], std::string("-6"));
        QCOMPARE(engine.cells()[kTotalCell + 1], std::string("-4"));
        // Two games have been played, so play resumes at game 3.
        QCOMPARE(engine.gameNo(), 3);
        QCOMPARE(engine.curPlayer(), 2);  // lowest in game 2
        bool captioned = false;
        for (const TableEvent& event : shown) {
            if (const auto* caption = std::get_if<FrameCaption>(&event)) {
                // Only the last FrameCaption decides the result; an earlier caption with "B" is
                // overwritten.
                captioned = caption->text == "B";
            }
        }
        QVERIFY(captioned);
    }

    // An unsaved match: Yes saves before the dialog opens. A save that fails
    // says which file and why, and nothing else happens: no dialog, and the
    // score table stays as it was.
    void TheQuestionSavesFirst_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("reason");
        QTest::newRow("saved") << ""
                               << "";
        QTest::newRow("read-only folder") << "read-only"
                                          << "ｱｸｾｽする権限がありません（Permission denied）";
        QTest::newRow("a folder in the record's place")
            << "folder"
            << "ﾌｧｲﾙではなくﾌｫﾙﾀﾞです（Is a directory）";
    }
    void TheQuestionSavesFirst() {
        QFETCH(QString, failure);
        QFETCH(QString, reason);
        // Only the first row saves successfully. The other two rows make the save fail in
        // different ways.
        const bool writable = failure.isEmpty();
        TempDir dir;
        dir.Write("B.tos", "b1,b2,b3,b4,1,2,3,4\r\n");
        SessionStrings session;
        if (failure == "folder") {
            // The save goes to X.tos, where a folder now stands, so opening the file fails with
            // "Is a directory".
            session.recordName = "X";
            std::filesystem::create_directory(dir.path() / "X.tos");
        }
        std::optional<ReadOnlyDir> readOnly;
        if (failure == "read-only") {
            // The folder is made read-only only in this row.
            readOnly.emplace(dir.path());
        }
        RecordsMatch game(dir.path());
        StopAGame(game.match);
        QVERIFY(!game.match.saved());
        const auto cellsBefore = game.match.engine().cells();
        SeenBox question;
        SeenBox error;
        bool dialogOpened = false;
        WhenModalOpens([&](QWidget* box) {
            // On failure, the Yes answered below is followed by an error box, which this answers
            // with OK. On success, the next modal is the record dialog; it is recorded and
            // cancelled.
            if (!writable) {
                AnswerMessageBox(&error, QMessageBox::Ok, box);
            } else {
                WhenModalOpens(
                    [&](QWidget* modal) {
                        dialogOpened = modal->objectName() == "frmLOAD";
                        QTest::mouseClick(Find<QPushButton>(modal, "cmdESC"), Qt::LeftButton);
                    },
                    box);
            }
            question.title = box->windowTitle();
            question.text = qobject_cast<QMessageBox*>(box)->text();
            question.icon = qobject_cast<QMessageBox*>(box)->icon();
            // Yes is clicked after the next hook is armed, because the click starts the save that
            // opens the next box.
            qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
        });
        // The window's save: the match writes the record, the window tells
        // a failure.
        const auto save = [&] {
            // `SaveRecord` reports an error without showing it; the lambda shows the box and
            // returns false so that ChooseRecordToResume stops.
            Match::RecordSave saved = game.match.SaveRecord(session.recordName);
            if (saved.error) {
                ShowFileError(nullptr, *saved.error);
            }
            return !saved.error;
        };
        // `true` marks the match as unsaved, so the question is asked before anything else.
        const bool resumes = ChooseRecordToResume(nullptr, session, true, save, dir.path());

        QCOMPARE(question.title, QStringLiteral("ｹﾞｰﾑ読み込み"));
        QCOMPARE(question.text, QStringLiteral("現在のゲーム情報を保存しますか。"));
        QCOMPARE(question.icon, QMessageBox::Warning);
        // No row resumes. The successful save is followed by ｷｬﾝｾﾙ, and a failed save never opens
        // the dialog.
        QVERIFY(!resumes);
        QCOMPARE(dialogOpened, writable);
        QCOMPARE(game.match.saved(), writable);
        // The score table must match its state before the question, whether the save succeeded or
        // failed.
        QCOMPARE(game.match.engine().cells(), cellsBefore);
        const RecordListing listing = ListRecords(dir.path());
        // A successful save adds the new record to B, giving 2 records; a failed save leaves only
        // B.
        QCOMPARE(listing.records.size(), writable ? 2u : 1u);
        if (!writable) {
            QVERIFY2(error.text.contains(".tos"), qPrintable(error.text));
            QVERIFY2(error.text.contains(reason), qPrintable(error.text));
        }
    }
    // The focus's dotted line runs round the chosen record's line: a table
    // unit above and below the text is kept for it, so that the underscores
    // of "2026_12_13" read whole.
    void theChosenRecordsNameReadsWhole() {
        const GameStyle style;
        TempDir dir;
        dir.Write("2026_12_13.tos", "a1,a2,a3,a4\r\n");
        SessionStrings session;
        RecordsForm form(nullptr, session, dir.path());
        auto* list = Find<QListWidget>(&form, "lstDATA");
        const QRect line = list->visualItemRect(list->item(0));
        const QFontMetrics metrics(list->font());
        // The row must be at least two pixels taller than the font. For example, a font 16 pixels
        // high needs a row of 18 or more.
        QVERIFY2(line.height() >= metrics.height() + 2, qPrintable(QString::number(line.height())));
    }
};

// Registers this group with the runner under the given name.
const RegisterGroup<RecordsFormTest> registered("RecordsFormTest");

}  // namespace
}  // namespace nuboteru::test

#include "records_form_test.moc"
