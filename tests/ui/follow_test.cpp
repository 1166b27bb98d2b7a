// Following the game on the offscreen platform: the play log beside the
// table, what a screen reader is told as it happens, the outcome in words,
// 一時停止 and the pace between turns.
#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <set>

#include "ui/access/announcer.h"
#include "ui/access/play_log.h"
#include "ui/access/table_access.h"
#include "ui/dialogs/extra_settings.h"
#include "window_fixture.h"

namespace nuboteru::test {

namespace {

std::unique_ptr<RandomSource> Seeded(std::uint64_t seed) {
    return std::make_unique<SeededRandom>(seed);
}

// Whether a line of what was said matches pattern.
bool Heard(const std::vector<QString>& said, const QString& pattern) {
    const QRegularExpression match(pattern);
    return std::any_of(said.begin(), said.end(), [&](const QString& message) {
        const QStringList lines = message.split(u'。');
        return std::any_of(lines.begin(), lines.end(),
                           [&](const QString& line) { return match.match(line).hasMatch(); });
    });
}

// The log's lines that tell a card played: "Com1：ﾊｰﾄの9".
std::set<QString> CardNames() {
    std::set<QString> names;
    for (Picture card = 1; card <= kJoker; ++card) {
        names.insert(CardAccessibleName(card));
    }
    return names;
}

PlayLog* Log(const TableFixture& table) {
    return table.Find<PlayLog>("frmLOG");
}

QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    if (found == nullptr) {
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    }
    return found;
}

// Something that changes with every turn step.
std::string Moment(const Engine& engine) {
    std::string moment = std::to_string(engine.curPlayer()) + '/' +
                         std::to_string(engine.table().StockLeft()) + '/' +
                         std::to_string(engine.gameNo());
    for (Player p = 1; p <= kPlayers; ++p) {
        moment += '/' + std::to_string(engine.table().hand(p).count());
    }
    return moment;
}

}  // namespace

class FollowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { QSettings().clear(); }

    void theLogShowsEachPlayOnlyOnceTheTableHasShownIt();
    void theLogStartsAfreshWithEachGameAndOpensWhereItWasLeft();
    void aScreenReaderHearsTheTurnsThePlaysAndTheResult();
    void theOutcomeStandsInWordsBesideTheHeadings();
    void aPauseHoldsTheTableAndNobodyMovesUntilItIsLifted();
    void thePaceBetweenTurnsIsTheOneChosen();
    void theLogStandsBesideTheTableWhereThereIsRoom();
    void theNewestLineStaysInSightThroughAResize();
};

void FollowTest::theLogShowsEachPlayOnlyOnceTheTableHasShownIt() {
    TableFixture table(Seeded(7));
    const std::set<QString> cards = CardNames();
    const QRegularExpression play(QStringLiteral("^(You|Com\\d)：(.+)$"));
    table.Click("chkAUTOPLAY");
    table.Click("cmdSTART");
    int plays = 0;
    QString checked;
    const bool over = table.RunUntil([&] {
        const QStringList lines = Log(table)->Lines();
        if (!lines.isEmpty() && lines.back() != checked) {
            checked = lines.back();
            const QRegularExpressionMatch m = play.match(checked);
            if (m.hasMatch() && cards.count(m.captured(2)) != 0) {
                ++plays;
                // The card has landed: the field shows it.
                const QString field =
                    Accessible(table.Find<QWidget>("picBA"))->text(QAccessible::Name);
                if (!field.endsWith(m.captured(2))) {
                    qWarning("%s while the field shows %s", qPrintable(checked), qPrintable(field));
                    return true;
                }
            }
        }
        return !table.engine().GameRunning() && table.Idle();
    });
    QVERIFY(over);
    QVERIFY(!table.engine().GameRunning());
    QVERIFY(plays > 5);
    const QStringList lines = Log(table)->Lines();
    QVERIFY(lines.front().startsWith(QStringLiteral("第1ｹﾞｰﾑ")));
    QVERIFY(lines.back().startsWith(QStringLiteral("得点")));
    // A computer's draw is a count, never its cards.
    for (const QString& line : lines) {
        QVERIFY2(!(line.startsWith(QStringLiteral("Com")) && line.contains(u'（') &&
                   line.contains(QStringLiteral("引きます"))) ||
                     line.contains(QStringLiteral("山札がなく")),
                 qPrintable(line));
    }
}

void FollowTest::theLogStartsAfreshWithEachGameAndOpensWhereItWasLeft() {
    {
        TableFixture table(Seeded(42));
        QVERIFY(!Log(table)->isVisible());
        QTest::keyClick(table.window.get(), Qt::Key_L);
        QVERIFY(Log(table)->isVisible());
        table.Click("chkAUTOPLAY");
        table.Click("cmdSTART");
        QVERIFY(table.RunUntil([&] { return table.engine().gameNo() == 2; }));
        QVERIFY(table.RunUntil([&] { return table.Idle(); }));
        table.Click("cmdCONT");
        table.Click("cmdGO");
        QVERIFY(table.RunUntil([&] {
            return !Log(table)->Lines().isEmpty() &&
                   Log(table)->Lines().front().startsWith(QStringLiteral("第2ｹﾞｰﾑ"));
        }));
        QVERIFY(!Log(table)->Lines().join('\n').contains(QStringLiteral("第1ｹﾞｰﾑ")));
        // F6 goes to it, and it reads with the keyboard; Esc goes back to
        // the table and leaves it open, L closes it.
        auto* list = Log(table)->findChild<QListWidget*>("lstLOG");
        QTest::keyClick(table.window.get(), Qt::Key_F6);
        QTRY_COMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(list->currentRow(), list->count() - 1);
        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_COMPARE(QApplication::activeWindow(), table.window.get());
        QVERIFY(Log(table)->isVisible());
        QTest::keyClick(table.window.get(), Qt::Key_F6);
        QTRY_COMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key_L);
        QVERIFY(!Log(table)->isVisible());
        QCOMPARE(QSettings().value("window/playLog").toBool(), false);
        QTest::keyClick(table.window.get(), Qt::Key_L);
        QVERIFY(Log(table)->isVisible());
    }
    // The next session opens it again, beside the table and at its scale.
    TableFixture table(Seeded(42), {}, 2);
    QVERIFY(table.RunUntil([&] { return Log(table)->isVisible(); }));
    QVERIFY(Log(table)->geometry().left() > table.window->geometry().left());
    QCOMPARE(Log(table)->findChild<QListWidget*>("lstLOG")->font().pixelSize(), 24);
}

void FollowTest::aScreenReaderHearsTheTurnsThePlaysAndTheResult() {
    TableFixture table(Seeded(7));
    // The notice is a notification, named by each message in turn. (The
    // events that carry it to a screen reader go through the platform's
    // bridge, which the offscreen platform lacks; the AT-SPI capture under
    // Xvfb hears them.)
    QAccessibleInterface* notice = Accessible(table.Find<QWidget>("lblNOTICE"));
    QCOMPARE(notice->role(), QAccessible::Notification);
    std::vector<QString> said;
    int unheard = 0;  // said while the notice did not show it
    // The game's end is said once the focus stands on 継続: a screen reader
    // that stops speaking when the focus moves then reads the button first
    // and the whole result after it.
    QString focusedAtTheEnd;
    QObject::connect(table.window->findChild<Announcer*>(), &Announcer::Announced,
                     [&](const QString& text) {
                         said.push_back(text);
                         const QAccessible::State state = notice->state();
                         unheard += notice->text(QAccessible::Name) != text || state.invisible;
                         if (text.contains(QStringLiteral("得点　You"))) {
                             const QWidget* focus = QApplication::focusWidget();
                             focusedAtTheEnd = focus != nullptr ? focus->objectName() : "none";
                         }
                     });
    table.Click("chkAUTOPLAY");
    table.Click("cmdSTART");
    QVERIFY(table.RunUntil([&] { return !table.engine().GameRunning() && table.Idle(); }));
    QCoreApplication::processEvents();  // the last burst is said
    QCOMPARE(unheard, 0);
    QCOMPARE(focusedAtTheEnd, QStringLiteral("cmdCONT"));
    for (const char* pattern : {
             "^第1ｹﾞｰﾑ",
             "^Com\\dの番（[上下]回り）$",
             "^Youの番（[上下]回り）$",
             "^(You|Com\\d)：(ﾊｰﾄ|ﾀﾞｲﾔ|ｸﾗﾌﾞ|ｽﾍﾟｰﾄﾞ)の",
             "の上がり$|^山札がなくなりました$",
             "^得点　You",
         }) {
        QVERIFY2(Heard(said, QString::fromUtf8(pattern)), pattern);
    }
    // Each line of the log was said, in the log's order; what one burst of
    // the table says is said at once, so that a screen reader, which reads
    // a name late, still reads every line.
    QStringList lines;
    for (const QString& message : said) {
        lines << message.split(u'。');
    }
    qsizetype next = 0;
    for (const QString& line : Log(table)->Lines()) {
        next = lines.indexOf(line, next);
        QVERIFY2(next >= 0, qPrintable(line));
    }
    QVERIFY(std::any_of(said.begin(), said.end(),
                        [](const QString& message) { return message.contains(u'。'); }));
}

void FollowTest::theOutcomeStandsInWordsBesideTheHeadings() {
    TableFixture table(Seeded(1234));
    table.Click("chkAUTOPLAY");
    table.Click("cmdSTART");
    QVERIFY(!table.Visible("lblRESULT"));
    QVERIFY(table.RunUntil([&] { return !table.engine().GameRunning() && table.Idle(); }));
    QVERIFY(table.Visible("lblRESULT"));
    const Player out =
        table.engine().lastEnd() == GameEnd::kEmptyHand ? table.engine().curPlayer() : Player{0};
    QCOMPARE(table.Text("lblRESULT"),
             out != 0 ? QString::fromStdString(table.engine().headings()[out - 1]) +
                            QStringLiteral("の上がり")
                      : QStringLiteral("山札がなくなりました"));
    // Played out to the match's end: the winner, beside the red heading.
    for (int game = 2; game <= kGamesPerMatch; ++game) {
        table.Click("cmdCONT");
        table.Click("cmdGO");
        QVERIFY(!table.Visible("lblRESULT"));
        QVERIFY(table.RunUntil([&] { return !table.engine().GameRunning() && table.Idle(); }));
    }
    const Player winner = table.engine().MatchWinner();
    QCOMPARE(table.Text("lblRESULT"),
             QString::fromStdString(table.engine().headings()[winner - 1]) +
                 QStringLiteral("の優勝です"));
}

void FollowTest::aPauseHoldsTheTableAndNobodyMovesUntilItIsLifted() {
    TableFixture table(Seeded(7));
    table.Click("cmdSTART");
    // The human's turn: paused, a click on a playable card does nothing.
    QVERIFY(table.RunUntil([&] { return table.Idle() && table.OfferOpen(); }));
    QTest::keyClick(table.window.get(), Qt::Key_Pause);
    QVERIFY(table.window->playback().paused());
    QVERIFY(table.Visible("lblPAUSED"));
    QVERIFY(table.window->tableMenu().action(KeyAction::kPause)->isChecked());
    const std::string before = Moment(table.engine());
    const int advised = table.engine().offer().advised;
    // A click or Enter says why nothing happens.
    QStringList said;
    QObject::connect(table.window->findChild<Announcer*>(), &Announcer::Announced,
                     [&](const QString& text) { said << text; });
    table.window->OnCardChosen(advised);
    QCoreApplication::processEvents();
    QVERIFY2(said.join(' ').contains(QStringLiteral("一時停止中です")), qPrintable(said.join(' ')));
    table.clock->AdvanceMilliseconds(60000);
    QCoreApplication::processEvents();
    QCOMPARE(Moment(table.engine()), before);

    // Under autoplay too, the table stays as it is, however long.
    table.Click("chkAUTOPLAY");
    table.clock->AdvanceMilliseconds(60000);
    QCoreApplication::processEvents();
    QCOMPARE(Moment(table.engine()), before);

    // Lifted (a click on the sign does it as well as the key), the play
    // goes on.
    table.Click("lblPAUSED");
    QVERIFY(!table.Visible("lblPAUSED"));
    QVERIFY(table.RunUntil([&] { return Moment(table.engine()) != before; }));

    // Asked in the middle of a step, it holds once the step has been shown.
    table.window->OnTableCommand(KeyAction::kPause);
    QVERIFY(table.RunUntil([&] { return table.Idle() && !table.clock->Waiting(); }));
    const std::string held = Moment(table.engine());
    table.clock->AdvanceMilliseconds(60000);
    QCOMPARE(Moment(table.engine()), held);
    // 中断 still stops, and lifts the pause.
    AnswerNextBox(QMessageBox::Yes, nullptr);
    table.Click("cmdSTOP");
    QVERIFY(table.RunUntil([&] { return !table.engine().GameRunning() && table.Idle(); }));
    QVERIFY(!table.window->playback().paused());
    QVERIFY(!table.Visible("lblPAUSED"));
}

void FollowTest::thePaceBetweenTurnsIsTheOneChosen() {
    const struct {
        TurnPace pace;
        int milliseconds;
    } cases[] = {
        {TurnPace::kStandard, 1000},
        {TurnPace::kSlower, 2000},
        {TurnPace::kFaster, 500},
    };
    for (const auto& c : cases) {
        ExtraSettings extra;
        extra.pace = c.pace;
        extra.Save();
        TableFixture table(Seeded(7));
        table.Click("chkAUTOPLAY");
        table.Click("cmdSTART");
        // A computer's turn comes after the pace from the table's last event.
        QVERIFY(table.RunUntil([&] {
            return table.Idle() && table.engine().GameRunning() && table.engine().curPlayer() != 1;
        }));
        const qint64 drained = table.clock->Now();
        const std::string before = Moment(table.engine());
        table.clock->AdvanceMilliseconds(c.milliseconds - 1);
        QCOMPARE(Moment(table.engine()), before);
        table.clock->AdvanceMilliseconds(1);
        QVERIFY(Moment(table.engine()) != before);
        QCOMPARE(table.clock->Now() - drained,
                 qint64{c.milliseconds} * ManualClock::kNanosecondsPerMillisecond);
    }
}

void FollowTest::theLogStandsBesideTheTableWhereThereIsRoom() {
    const QRect screen(0, 0, 1920, 1080);
    const QSize widths(600, 400);  // at 2x
    const struct {
        const char* what;
        QRect table;
        bool mayMove;
        QRect log;
        QPoint shift;
        bool fits;
    } cases[] = {
        {"room on the right", QRect(0, 75, 1000, 930), false, QRect(1004, 75, 600, 930), {}, true},
        {"room on the left only",
         QRect(900, 75, 1000, 930),
         false,
         QRect(296, 75, 600, 930),
         {},
         true},
        {"no room beside it, and the table may not move",
         QRect(263, 75, 1394, 930),
         false,
         {},
         {},
         false},
        {"the table moves aside (2x on 1920)", QRect(263, 75, 1394, 930), true,
         QRect(1398, 75, 522, 930), QPoint(-263, 0), true},
        {"1.5x on 1920: narrower, nothing moves",
         QRect(437, 191, 1046, 698),
         false,
         QRect(1487, 191, 433, 698),
         {},
         true},
        {"no room at all: the screen's right edge",
         QRect(0, 0, 1800, 1000),
         true,
         QRect(1320, 0, 600, 1000),
         {},
         false},
    };
    for (const auto& c : cases) {
        // At 1.5x the log is 450 wide, or 300 at the narrowest.
        const bool at15 = c.table.width() == 1046;
        const LogPlace place =
            PlaceLog(c.table, screen, at15 ? QSize(450, 300) : widths, 0, c.mayMove);
        QVERIFY2(place.fits == c.fits, c.what);
        if (!c.fits && !c.mayMove && c.log.isNull()) {
            continue;  // only that it does not fit
        }
        QVERIFY2(place.log == c.log, qPrintable(QStringLiteral("%1: %2,%3 %4x%5")
                                                    .arg(c.what)
                                                    .arg(place.log.x())
                                                    .arg(place.log.y())
                                                    .arg(place.log.width())
                                                    .arg(place.log.height())));
        QVERIFY2(place.tableShift == c.shift, c.what);
        if (c.fits) {
            QVERIFY2(!place.log.intersects(c.table.translated(place.tableShift)), c.what);
        }
    }
}

void FollowTest::theNewestLineStaysInSightThroughAResize() {
    TableFixture table(Seeded(7));
    QTest::keyClick(table.window.get(), Qt::Key_L);
    PlayLog* log = Log(table);
    for (int i = 0; i < 80; ++i) {
        log->Add(QStringLiteral("Com1：ﾊｰﾄの9 %1 長い行が折り返されて二行になるほどの長さの行です")
                     .arg(i),
                 i == 0);
    }
    QCoreApplication::processEvents();
    QVERIFY(log->NewestInSight());
    // The table larger, the log's text larger and its lines taller.
    table.window->resize(table.window->size() * 1.5);
    QCoreApplication::processEvents();
    QTRY_VERIFY(log->NewestInSight());
    log->Follow(1);
    QTRY_VERIFY(log->NewestInSight());
}

}  // namespace nuboteru::test

int main(int argc, char** argv) {
    return nuboteru::test::RunTableTest<nuboteru::test::FollowTest>(argc, argv);
}

#include "follow_test.moc"
