// Following the game on the offscreen platform: the play log beside the
// table, what a screen reader is told as it happens, the outcome in words,
// 一時停止 and the pace between turns.
#include <QAccessible>
#include <QListWidget>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <set>

#include "ui/announcer.h"
#include "ui/extra_settings.h"
#include "ui/play_log.h"
#include "ui/table_access.h"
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
    QObject::connect(table.window->findChild<Announcer*>(), &Announcer::Announced,
                     [&](const QString& text) {
                         said.push_back(text);
                         const QAccessible::State state = notice->state();
                         unheard += notice->text(QAccessible::Name) != text || state.invisible;
                     });
    table.Click("chkAUTOPLAY");
    table.Click("cmdSTART");
    QVERIFY(table.RunUntil([&] { return !table.engine().GameRunning() && table.Idle(); }));
    QCoreApplication::processEvents();  // the last burst is said
    QCOMPARE(unheard, 0);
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
    table.window->OnCardChosen(advised);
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

}  // namespace nuboteru::test

int main(int argc, char** argv) {
    return nuboteru::test::RunTableTest<nuboteru::test::FollowTest>(argc, argv);
}

#include "follow_test.moc"
