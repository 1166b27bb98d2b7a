// The card table on the offscreen platform: painting, the stock's stages, a
// flight, whole games through the buttons, stopping, and the questions of
// closing and saving.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>

#include "assets.h"
#include "manual_clock.h"
#include "store/records.h"
#include "store/stats.h"
#include "support/read_only_dir.h"
#include "ui/media/help_window.h"
#include "ui/table/card_art.h"
#include "ui/table/flight.h"
#include "ui/table/stock_pile.h"
#include "window_fixture.h"

namespace nuboteru::test {

namespace {

constexpr int kWait = 60000;  // ms; a hung game fails instead of hanging

// The x in the human's row that hits card `pos` of `count`.
double CardX(int pos, int count) {
    const int step = CardStep(count);
    return CardLeft(pos, step) + (pos == count ? 30 : step / 2.0);
}

int FirstWhere(const Engine& engine, bool playable) {
    const int count = engine.table().hand(1).count();
    for (int pos = 1; pos <= count; ++pos) {
        if (engine.cardEval().Playable(pos) == playable) {
            return pos;
        }
    }
    return 0;
}

bool Red(const QLabel* label, QPalette::ColorRole role) {
    return label->palette().color(role) == QColor(0xFF, 0x00, 0x00);
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

  private slots:
    void cardIsPaintedThroughTheMask_data();
    void cardIsPaintedThroughTheMask();
    void dealtRowKeepsTheFeltAtTheCardCorners();
    void stockShrinksInTwelveStages_data();
    void stockShrinksInTwelveStages();
    void buttonsShowTheirOwnColour_data();
    void buttonsShowTheirOwnColour();
    void flightReachesItsTargetInMoveSteps();
    void flightHeldByADialogWaits();
    void pausesWaitOnTheTableClockAndStopWhileHeld();
    void autoplayPlaysAMatchToItsEnd();
    void pressHitsTheCardWhoseStripHoldsIt_data();
    void pressHitsTheCardWhoseStripHoldsIt();
    void humanRowActsOnlyOnAPlayableCard();
    void passButtonShowsOnlyWithoutAChain();
    void passDrawsOneCard();
    void humanToMoveIsWaitedForWithoutTurnSteps();
    void humanDeclaresThroughTheAsker();
    void stopWaitsForTheStepInProgress();
    void stopAfterAGameClosesTheContinuationPanel();
    void greyedOutPanelTicksDoNotAct();
    void closeAsks_data();
    void closeAsks();
    void saveButtonWritesTheRecordOrSaysWhyNot();
    void startWithAFailedSaveStartsNothing();
    void unreadableSettingsAreNamedAtStartUp();
    void controlsOpenTheirDialogs_data();
    void controlsOpenTheirDialogs();
    void aboutOpensOnALeftClicksRelease();
    void creditsFitOnTheCardBackAndReadClearly();
    void aRecordIsResumedIntoTheTable();
    void aRecordOverAMatchBetweenItsGamesStopsIt();
    void namesFromTheOptionsReachTheTable();
    void theOptionsCloseBoxLeavesTheNames();
    void helpOpensOnTheContentsAndOffersTheDocument_data();
    void helpOpensOnTheContentsAndOffersTheDocument();
    void helpWaitsForTheDesktopWithoutHoldingTheGame();
};

// --- Painting ---

void WindowTest::cardIsPaintedThroughTheMask_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
}

void WindowTest::cardIsPaintedThroughTheMask() {
    QFETCH(qreal, ratio);
    CardArt art(ratio);
    // Drawn as the rows draw: on the device pixels, the card for its size.
    const int dx = static_cast<int>(3 * ratio);
    const int dy = static_cast<int>(5 * ratio);
    QImage table(QSize(80, 104) * ratio, QImage::Format_RGB32);
    table.fill(qRgb(0x15, 0xC7, 0x20));
    QImage felt = assets::loadImage(assets::feltPath(), ratio);
    felt.setDevicePixelRatio(1.0);
    QPainter(&table).drawImage(QPoint(0, 0), felt);
    const QImage before = table.copy();
    QPainter(&table).drawImage(QPoint(dx, dy),
                               art.Card(27, CardArt::DeviceCardSize(ratio)));  // hearts A

    const QImage& mask = art.Mask();
    const QImage& card = art.Picture(27);
    QCOMPARE(card.devicePixelRatio(), ratio);
    QCOMPARE(card.size(), QSize(72, 96) * ratio);
    int keptFelt = 0;
    for (int y = 0; y < card.height(); ++y) {
        for (int x = 0; x < card.width(); ++x) {
            const QRgb want =
                ((before.pixel(dx + x, dy + y) & mask.pixel(x, y)) ^ card.pixel(x, y)) | 0xFF000000;
            QCOMPARE(table.pixel(dx + x, dy + y), want);
            keptFelt += mask.pixel(x, y) == 0xFFFFFFFF ? 1 : 0;
        }
    }
    // Three pixels at each corner, at the picture's own resolution.
    QCOMPARE(keptFelt, 12 * static_cast<int>(ratio * ratio));
    QCOMPARE(table.pixel(dx, dy), before.pixel(dx, dy));
    QCOMPARE(table.pixel(dx + card.width() - 1, dy + card.height() - 1),
             before.pixel(dx + card.width() - 1, dy + card.height() - 1));
    QCOMPARE(table.pixel(dx + card.width() / 2, dy + card.height() / 2),
             card.pixel(card.width() / 2, card.height() / 2));
    // Nothing outside the card changed.
    QCOMPARE(table.pixel(dx - 1, dy), before.pixel(dx - 1, dy));
}

void WindowTest::dealtRowKeepsTheFeltAtTheCardCorners() {
    TableFixture table(std::make_unique<ScriptedRandom>(IdentityShuffleThenZeros()));
    auto* row = table.Find<PictureBox>("picSPACE1");
    const QImage felt = row->image().copy();
    table.Click("cmdSTART");
    QVERIFY(table.RunUntil([&] { return table.Idle() && table.OfferOpen(); }));
    const QImage& painted = row->image();
    const qreal r = painted.devicePixelRatio();
    const auto px = [&](const QImage& image, int x, int y) {
        return image.pixel(static_cast<int>(x * r), static_cast<int>(y * r));
    };
    QCOMPARE(px(painted, 40, 10), px(felt, 40, 10));   // the first card's corner
    QVERIFY(px(painted, 42, 12) != px(felt, 42, 12));  // its outline
    QCOMPARE(px(painted, 39, 50), px(felt, 39, 50));   // the margin
    QCOMPARE(px(painted, 40 + 64 + 71, 10 + 95), px(felt, 40 + 64 + 71, 10 + 95));
    QCOMPARE(px(painted, 40 + 64 + 72, 50), px(felt, 40 + 64 + 72, 50));  // past the last card
}

void WindowTest::buttonsShowTheirOwnColour_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRgb>("face");
    QTest::newRow("ｹﾞｰﾑ開始") << "cmdSTART" << qRgb(0xC0, 0xFF, 0xFF);
    QTest::newRow("終了") << "cmdEND" << qRgb(0xFF, 0xE0, 0xC0);
    QTest::newRow("?") << "cmdHELP" << qRgb(0xFF, 0xC0, 0x80);
    QTest::newRow("保存") << "cmdDATASAVE" << qRgb(0xC0, 0xFF, 0xC0);
}

void WindowTest::buttonsShowTheirOwnColour() {
    // A shaded style would lighten every face; the table's colours are exact,
    // inside a raised edge (white at the top left, dark at the bottom right).
    QFETCH(QString, name);
    QFETCH(QRgb, face);
    TableFixture table(std::make_unique<SeededRandom>(1));
    const QImage button = table.Find<QWidget>(name)->grab().toImage();
    const int w = button.width();
    const int h = button.height();
    QCOMPARE(button.pixel(3, 3), face);
    QCOMPARE(button.pixel(w - 4, h - 4), face);
    QCOMPARE(button.pixel(0, 0), qRgb(0xFF, 0xFF, 0xFF));
    QCOMPARE(button.pixel(w - 1, h - 1), qRgb(0x40, 0x40, 0x40));
}

void WindowTest::stockShrinksInTwelveStages_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("stage");
    const std::pair<int, int> cases[] = {{32, 1}, {31, 2}, {29, 2}, {28, 3}, {26, 3},
                                         {25, 4}, {8, 9},  {7, 10}, {5, 10}, {4, 11},
                                         {3, 11}, {2, 12}, {1, 12}, {0, 0}};
    for (auto [left, stage] : cases) {
        QTest::addRow("%d left", left) << left << stage;
    }
}

void WindowTest::stockShrinksInTwelveStages() {
    QFETCH(int, left);
    QFETCH(int, stage);
    QCOMPARE(StockArea::Stage(left), stage);

    QWidget window;
    StockArea stock(&window);
    const QImage empty = stock.box()->image().copy();
    stock.Show(left);
    const QImage first = stock.box()->image().copy();
    stock.Show(left);  // the clear first: piles never pile up
    QCOMPARE(stock.box()->image(), first);
    QCOMPARE(first == empty, stage == 0);
    // The top-left corner, where the label stands, keeps the background.
    QCOMPARE(first.pixel(2, 2), empty.pixel(2, 2));
}

// --- Flights ---

void WindowTest::flightReachesItsTargetInMoveSteps() {
    QWidget window;
    window.resize(layout::kClient);
    CardArt art(1.0);
    ManualClock clock;
    Flight flight(&window, art, clock);
    // The clock moved on to `now` (its frames shown on the way), then a frame.
    auto frameAt = [&](qint64 now) {
        clock.Advance(now - clock.Now());
        flight.Tick();
    };
    const QPoint from = layout::kStockCorner;
    const QPoint to = layout::FlightCardCorner(1, 6);  // the human's sixth card
    QCOMPARE(to, QPoint(120, 358));
    constexpr int kSteps = 4100;

    int landed = 0;
    flight.Start(from, to, kSteps, kCardBack, [&] { ++landed; });
    QVERIFY(flight.card()->isVisibleTo(&window));
    QCOMPARE(flight.card()->pos(), from);
    // Each frame shows the step due at that moment.
    frameAt(Flight::kStepNanoseconds * 1025);
    QCOMPARE(flight.stepShown(), 1025);
    const QPointF quarter = Flight::StepPlace(from, to, kSteps, 1025);
    QCOMPARE(flight.card()->pos(), quarter.toPoint());
    QCOMPARE(landed, 0);
    frameAt(Flight::kStepNanoseconds * kSteps);
    QCOMPARE(flight.stepShown(), kSteps);
    // The card is painted on its target, then lands at the next frame.
    QCOMPARE(flight.card()->pos(), to);  // the last step stands exactly on the target
    QVERIFY(flight.card()->isVisibleTo(&window));
    QCOMPARE(landed, 0);
    QVERIFY(clock.Step());
    QCOMPARE(landed, 1);
    QVERIFY(!flight.card()->isVisibleTo(&window));

    // Equal steps of the straight line; the first already covers 1/steps.
    QCOMPARE(Flight::StepPlace(from, to, 100, 1), QPointF(516 - 3.96, 136 + 2.22));
    QCOMPARE(Flight::StepPlace(QPointF(0, 0), QPointF(1, 1), 3, 3), QPointF(1, 1));

    // A flight shorter than a frame (speed 0) still glides through four
    // frames and rests on its target for a fifth.
    flight.Start(from, to, 100, kCardBack, [&] { ++landed; });
    std::vector<int> shown;
    while (landed == 1 && clock.Step()) {
        shown.push_back(flight.stepShown());
    }
    QCOMPARE(shown, (std::vector<int>{25, 50, 75, 100, 100}));

    // No steps: shown at the start, hidden at the next frame.
    flight.Start(from, to, 0, kCardBack, [&] { ++landed; });
    QVERIFY(clock.Step());
    QCOMPARE(landed, 3);
    QCOMPARE(flight.stepShown(), 0);
}

void WindowTest::flightHeldByADialogWaits() {
    QWidget window;
    CardArt art(1.0);
    ManualClock clock;
    Flight flight(&window, art, clock);
    int landed = 0;
    // Long enough not to be stretched to the fewest frames.
    flight.Start(QPoint(0, 0), QPoint(100, 0), 1000, 1, [&] { ++landed; });
    clock.Advance(Flight::kStepNanoseconds * 10);
    flight.Tick();
    QCOMPARE(flight.stepShown(), 10);
    flight.Hold();
    QVERIFY(!clock.Waiting());                       // no frames while held
    clock.Advance(Flight::kStepNanoseconds * 1000);  // a long look at a dialog
    flight.Tick();
    QCOMPARE(flight.stepShown(), 10);
    flight.Release();
    clock.Advance(Flight::kStepNanoseconds * 5);
    flight.Tick();
    QCOMPARE(flight.stepShown(), 15);
    QCOMPARE(landed, 0);
    // The frames go on from the clock alone, to the landing.
    clock.AdvanceMilliseconds(300);
    QCOMPARE(landed, 1);
}

void WindowTest::pausesWaitOnTheTableClockAndStopWhileHeld() {
    TableFixture table(std::make_unique<SeededRandom>(1));
    auto* game1 = table.Find<QLabel>("lblGAME1");
    table.Click("cmdSTART");
    // The deal pauses a second before game 1's heading turns red.
    QVERIFY(!table.Idle());
    table.clock->AdvanceMilliseconds(999);
    QVERIFY(!Red(game1, QPalette::WindowText));
    {
        const PlayHold hold(table.window->playback());
        const PlayHold nested(table.window->playback());
        QVERIFY(!table.clock->Waiting());         // nothing runs while held
        table.clock->AdvanceMilliseconds(60000);  // a long look at a dialog
        QVERIFY(!Red(game1, QPalette::WindowText));
    }
    // The pause goes on where it stopped: its last millisecond.
    QVERIFY(!Red(game1, QPalette::WindowText));
    table.clock->Advance(ManualClock::kNanosecondsPerMillisecond / 2);
    QVERIFY(!Red(game1, QPalette::WindowText));
    table.clock->AdvanceMilliseconds(1);
    QVERIFY(Red(game1, QPalette::WindowText));
}

// --- Whole games ---

void WindowTest::autoplayPlaysAMatchToItsEnd() {
    TableFixture table(std::make_unique<SeededRandom>(20261213));
    table.Click("chkAUTOPLAY");
    QVERIFY(table.Find<QCheckBox>("chkAUTOPLAY")->isChecked());
    table.Click("cmdSTART");
    QVERIFY(table.Visible("cmdSTOP"));
    QVERIFY(!table.Visible("cmdSTART"));
    for (int game = 1; game <= kGamesPerMatch; ++game) {
        QVERIFY(table.RunUntil([&] { return !table.engine().GameRunning() && table.Idle(); }));
        QCOMPARE(table.engine().gameNo(), game + 1);
        for (int p = 1; p <= kPlayers; ++p) {
            const QString cell =
                table.Text(QStringLiteral("lblDISPSCORE%1").arg(4 * (game - 1) + p - 1));
            QCOMPARE(cell.toStdString(), table.engine().cells()[CellIndex(game, p)]);
            QVERIFY(table.Visible(QStringLiteral("lblSCORE%1").arg(p)));
            QCOMPARE(table.Text(QStringLiteral("lblSCORE%1").arg(p)), cell + "点");
        }
        if (game < kGamesPerMatch) {
            QVERIFY(Red(table.Find<QLabel>(QStringLiteral("lblGAME%1").arg(game + 1)),
                        QPalette::WindowText));
            QVERIFY(table.Find<QPushButton>("cmdCONT")->isEnabled());
            table.Click("cmdCONT");
            QVERIFY(table.Visible("picCONT1"));
            QVERIFY(table.Visible("picCONT0"));
            QVERIFY(!table.Find<QPushButton>("cmdCONT")->isEnabled());
            table.Click("cmdGO");
            QVERIFY(!table.Visible("picCONT1"));
        }
    }
    // The match is over: totals, the winner's heading, the start menu.
    for (int p = 1; p <= kPlayers; ++p) {
        long long total = 0;
        for (int game = 1; game <= kGamesPerMatch; ++game) {
            total +=
                table.Text(QStringLiteral("lblDISPSCORE%1").arg(CellIndex(game, p))).toLongLong();
        }
        QCOMPARE(table.Text(QStringLiteral("lblDISPSCORE%1").arg(kTotalCell + p - 1)).toLongLong(),
                 total);
        const auto* heading = table.Find<QLabel>(QStringLiteral("lblNAME%1").arg(p));
        const bool winner = p == table.engine().MatchWinner();
        QCOMPARE(Red(heading, QPalette::Window), winner);
        QCOMPARE(heading->palette().color(QPalette::WindowText) == QColor(Qt::white), winner);
    }
    for (int game = 1; game <= kGamesPerMatch; ++game) {
        QVERIFY(
            !Red(table.Find<QLabel>(QStringLiteral("lblGAME%1").arg(game)), QPalette::WindowText));
    }
    QVERIFY(table.Visible("cmdSTART"));
    QVERIFY(table.Visible("cmdEND"));
    QVERIFY(!table.Visible("cmdCONT"));
    QVERIFY(table.Find<QPushButton>("cmdDATASAVE")->isEnabled());
    QCOMPARE(table.sound.played().front(), Sound::kStart);
    const auto ends =
        std::count_if(table.sound.played().begin(), table.sound.played().end(),
                      [](Sound s) { return s == Sound::kCallStop || s == Sound::kEnding; });
    QCOMPARE(ends, 5);

    // The match is in the statistics file, once, as the table shows it.
    QVERIFY(table.RunUntil([&] { return table.Idle(); }));
    const StatsFile stats = ReadStats(table.dir.path());
    QCOMPARE(stats.matches.size(), std::size_t{1});
    const MatchStats& match = stats.matches[0];
    QCOMPARE(match.end, MatchEnd::kFinished);
    QCOMPARE(match.names, kDefaultNames);
    QCOMPARE(match.winner, table.engine().MatchWinner());
    for (int p = 1; p <= kPlayers; ++p) {
        QCOMPARE(QString::number(match.totals[p - 1]),
                 table.Text(QStringLiteral("lblDISPSCORE%1").arg(kTotalCell + p - 1)));
        QCOMPARE(QString::number(match.rows[4][p - 1]),
                 table.Text(QStringLiteral("lblDISPSCORE%1").arg(CellIndex(5, p))));
    }
}

void WindowTest::pressHitsTheCardWhoseStripHoldsIt_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pos");
    // Five cards 16 apart from 40: strips 40-55, 56-71, ..., the last card
    // 104-175 in full.
    QTest::newRow("first strip") << 50.0 << 5 << 1;
    QTest::newRow("second strip's left edge") << 56.0 << 5 << 2;
    QTest::newRow("second strip") << 60.0 << 5 << 2;
    QTest::newRow("second strip's right edge") << 71.9 << 5 << 2;
    QTest::newRow("last card's strip") << 119.0 << 5 << 5;
    QTest::newRow("last card's body") << 150.0 << 5 << 5;
    QTest::newRow("last card's right edge") << 175.9 << 5 << 5;
    QTest::newRow("the margin") << 10.0 << 5 << 0;
    QTest::newRow("the first card's edge") << 39.0 << 5 << 0;
    QTest::newRow("past the last card") << 200.0 << 5 << 0;
    QTest::newRow("one card") << 100.0 << 1 << 1;
    QTest::newRow("no cards") << 50.0 << 0 << 0;
    // A long hand stands closer: 28 cards fill the row's width.
    QTest::newRow("long hand, last card") << double(CardLeft(28, CardStep(28)) + 40) << 28 << 28;
    QTest::newRow("long hand, card 27") << double(CardLeft(27, CardStep(28)) + 1) << 28 << 27;
}

void WindowTest::pressHitsTheCardWhoseStripHoldsIt() {
    QFETCH(double, x);
    QFETCH(int, count);
    QFETCH(int, pos);
    QCOMPARE(HandPositionAt(x, count), pos);
}

void WindowTest::humanRowActsOnlyOnAPlayableCard() {
    TableFixture table(std::make_unique<ScriptedRandom>(IdentityShuffleThenZeros()));
    table.Click("cmdSTART");
    QVERIFY(table.RunUntil([&] { return table.Idle() && table.OfferOpen(); }));
    const Engine& engine = table.engine();
    QCOMPARE(engine.table().hand(1).count(), 5);
    QCOMPARE(table.Find<QWidget>("picSPACE1")->cursor().shape(), Qt::UpArrowCursor);
    QVERIFY(table.Visible("cmdPASS"));

    // Past the last card (more than 72 + 16 pixels right of the last strip's
    // start), then on a card the rules refuse: nothing is played and the
    // offer stays open, without a new turn step.
    for (double x : {200.0, CardX(FirstWhere(engine, false), 5)}) {
        table.PressRow(x);
        QVERIFY(table.Idle());
        QVERIFY(table.OfferOpen());
        QVERIFY(table.Visible("cmdPASS"));
        QCOMPARE(table.Find<QWidget>("picSPACE1")->cursor().shape(), Qt::UpArrowCursor);
        QCOMPARE(engine.table().hand(1).count(), 5);
        QCOMPARE(engine.curPlayer(), 1);
    }

    // Just right of the last card's strip takes the last card, here the
    // playable diamonds 4.
    const int playable = FirstWhere(engine, true);
    QCOMPARE(playable, 5);
    const Card card = engine.table().hand(1).at(playable);
    table.PressRow(40 + 16 * 5 + 72);
    QCOMPARE(engine.table().fieldCard, card);
    QCOMPARE(engine.table().hand(1).count(), 4);
    QVERIFY(!table.OfferOpen());
    QCOMPARE(table.sound.played().back(), Sound::kPut);
    QVERIFY(!table.Idle());  // the card is on its way to the field
    QVERIFY(table.RunUntil([&] { return engine.curPlayer() != 1 || table.Idle(); }));
}

void WindowTest::passButtonShowsOnlyWithoutAChain() {
    // On this deal the human meets both: offers without a chain, and one
    // with a chain and a card that answers it.
    TableFixture table(std::make_unique<SeededRandom>(1));
    int withChain = 0;
    int withoutChain = 0;
    bool mismatch = false;
    // Moves are made the moment the offer opens, before the turn loop's next
    // step, so that the game follows its seed exactly.
    QObject::connect(&table.window->playback(), &Playback::Drained, [&] {
        if (!table.OfferOpen() || !table.Idle()) {
            return;
        }
        const bool chain = table.engine().table().chain > 0;
        (chain ? withChain : withoutChain) += 1;
        mismatch |= table.Find<QWidget>("cmdPASS")->isVisibleTo(table.window.get()) == chain;
        const int count = table.engine().table().hand(1).count();
        table.PressRow(CardX(FirstWhere(table.engine(), true), count));
    });
    table.Click("cmdSTART");
    QVERIFY(table.RunUntil([&] { return !table.engine().GameRunning() && table.Idle(); }));
    QVERIFY(!mismatch);
    QVERIFY(withChain > 0);
    QVERIFY(withoutChain > 0);
}

void WindowTest::passDrawsOneCard() {
    TableFixture table(std::make_unique<ScriptedRandom>(IdentityShuffleThenZeros()));
    table.Click("cmdSTART");
    QVERIFY(table.RunUntil([&] { return table.Idle() && table.OfferOpen(); }));
    table.Click("cmdPASS");
    QVERIFY(!table.Visible("cmdPASS"));
    QVERIFY(!table.OfferOpen());
    QCOMPARE(table.engine().table().hand(1).count(), 6);
    QCOMPARE(table.engine().curPlayer(), 2);
    QCOMPARE(table.sound.played().back(), Sound::kGet1);
    QCOMPARE(table.Text("lblMESSAGE1"), QStringLiteral("パス。１枚引きます"));
    QVERIFY(table.Visible("lblMESSAGE1"));
    QVERIFY(table.RunUntil([&] { return table.Text("lblNAME5") == QStringLiteral("You"); }));
}

void WindowTest::humanToMoveIsWaitedForWithoutTurnSteps() {
    // While the human thinks, no turn step re-rates the hand: the random
    // values a seeded game uses do not depend on how long the human took,
    // and the waiting table costs nothing.
    auto random = std::make_unique<ScriptedRandom>(IdentityShuffleThenZeros());
    const ScriptedRandom& values = *random;
    TableFixture table(std::move(random));
    table.Click("cmdSTART");
    QVERIFY(table.RunUntil([&] { return table.Idle() && table.OfferOpen(); }));
    const std::uint64_t usedAtOffer = values.Used();
    QVERIFY(!table.clock->Waiting());         // nothing at all is due
    table.clock->AdvanceMilliseconds(20000);  // twenty turn steps' time
    QCOMPARE(values.Used(), usedAtOffer);
    QVERIFY(table.OfferOpen());

    // ｵｰﾄﾌﾟﾚｲ takes over the human's move at the next step.
    table.Click("chkAUTOPLAY");
    QVERIFY(table.RunUntil([&] { return table.engine().table().hand(1).count() != 5; }));
}

void WindowTest::humanDeclaresThroughTheAsker() {
    // The human holds clubs 8, 5, 9, K and diamonds 4 under the diamonds 8.
    TableFixture table(std::make_unique<ScriptedRandom>(IdentityShuffleThenZeros(2000, {{1, 8}})));
    std::vector<DeclarationQuestion> asked;
    table.window->SetAsker([&](QWidget* parent, const DeclarationQuestion& dialog) {
        asked.push_back(dialog);
        // The queue waits for the answer; the 8 has landed on the field.
        const bool landed = !table.Visible("picMOVE") && !table.Idle() &&
                            table.sound.played().back() == Sound::kEight &&
                            parent == table.window.get();
        return DeclarationAnswer{landed ? kHearts : kClubs, 8, 0};
    });
    table.Click("cmdSTART");
    QVERIFY(table.RunUntil([&] { return table.Idle() && table.OfferOpen(); }));
    QCOMPARE(table.engine().table().hand(1).at(1), MakeCard(kClubs, 8));
    table.PressRow(CardX(1, 5));
    QVERIFY(table.RunUntil([&] { return asked.size() == 1; }));
    QVERIFY(!asked[0].joker);
    QCOMPARE(table.engine().table().fieldCard, MakeCard(kHearts, 8));
    // The banner and the declared card stay until the next turn step.
    QVERIFY(table.RunUntil([&] { return table.Visible("picCHANGE"); }));
    QCOMPARE(table.Text("lblCHANGE"), QStringLiteral("ﾊｰﾄの8に変えます"));
    auto* declared = table.Find<PictureBox>("picEIGHT1");
    CardArt art(declared->image().devicePixelRatio());
    QCOMPARE(declared->image().pixel(declared->image().width() / 2, 20),
             art.Picture(MakeCard(kHearts, 8)).pixel(declared->image().width() / 2, 20));
    const QWidget* front =
        table.window->childAt(layout::kEightPlace.bottomLeft() + QPoint(38, -10));
    QVERIFY(front == declared || declared->isAncestorOf(front));
    QVERIFY(table.RunUntil([&] { return !table.Visible("picCHANGE"); }));
    // The next turn step covers the declared card with the decoration again,
    // and the field shows the declared card.
    const QWidget* decoration = table.Find<QWidget>("picEIGHT0");
    const QWidget* onTop =
        table.window->childAt(layout::kEightPlace.bottomLeft() + QPoint(38, -10));
    QVERIFY(onTop == decoration || decoration->isAncestorOf(onTop));
    auto* field = table.Find<PictureBox>("picBA");
    QCOMPARE(field->image().pixel(field->image().width() / 2, 20),
             art.Picture(MakeCard(kHearts, 8)).pixel(field->image().width() / 2, 20));
}

// --- Stopping ---

void WindowTest::stopWaitsForTheStepInProgress() {
    TableFixture table(std::make_unique<SeededRandom>(1));
    table.Click("cmdSTART");
    QVERIFY(table.RunUntil([&] { return table.Idle() && table.OfferOpen(); }));

    BoxSeen seen;
    AnswerNextBox(QMessageBox::No, &seen);
    table.Click("cmdSTOP");
    QVERIFY(seen.shown);
    QCOMPARE(seen.text, QStringLiteral("ｹﾞｰﾑを中断しますか。"));
    QCOMPARE(seen.title, QStringLiteral("ｹﾞｰﾑ中断"));
    QCOMPARE(seen.icon, QMessageBox::Information);
    QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(table.engine().GameRunning());

    // Confirmed while the human's card flies: the play finishes first.
    const int count = table.engine().table().hand(1).count();
    table.PressRow(CardX(FirstWhere(table.engine(), true), count));
    QVERIFY(!table.Idle());
    AnswerNextBox(QMessageBox::Yes, nullptr);
    table.Click("cmdSTOP");
    QVERIFY(table.engine().GameRunning());
    QVERIFY(table.RunUntil([&] { return !table.engine().GameRunning() && table.Idle(); }));
    QCOMPARE(table.engine().table().hand(1).count(), count - 1);
    QVERIFY(table.Visible("cmdSTART"));
    QVERIFY(!table.OfferOpen());
    QCOMPARE(table.Text("lblDISPSCORE0"), QStringLiteral("0"));
    QVERIFY(Red(table.Find<QLabel>("lblGAME1"), QPalette::WindowText));

    // Nothing was saved: a new match asks first.
    AnswerNextBox(QMessageBox::No, &seen);
    table.Click("cmdSTART");
    QCOMPARE(seen.text, QStringLiteral("現在のゲーム情報を保存しますか。"));
    QCOMPARE(seen.title, QStringLiteral("新規ｹﾞｰﾑ"));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QVERIFY(table.engine().GameRunning());
}

void WindowTest::greyedOutPanelTicksDoNotAct() {
    TableFixture table(std::make_unique<SeededRandom>(5));
    table.Click("chkAUTOPLAY");
    table.Click("cmdSTART");
    QVERIFY(table.RunUntil([&] { return !table.engine().GameRunning() && table.Idle(); }));
    const QString firstGame = table.Text("lblDISPSCORE0");
    table.Click("cmdCONT");
    // Ticked while the same cards are chosen, then greyed out with their
    // ticks on show.
    table.Click("chkSAMECARD");
    table.Click("chkREDO");
    table.Click("chkOYA");
    table.Click("chkSAMECARD");
    auto* redo = table.Find<QCheckBox>("chkREDO");
    auto* keepLeader = table.Find<QCheckBox>("chkOYA");
    QVERIFY(!redo->isEnabled() && redo->isChecked());
    QVERIFY(!keepLeader->isEnabled() && keepLeader->isChecked());
    const Player lowest = table.engine().curPlayer();
    table.Click("cmdGO");
    // Game 2 on fresh cards, led by the lowest score; game 1 keeps its row.
    QCOMPARE(table.engine().gameNo(), 2);
    QCOMPARE(table.engine().dealer(), lowest);
    QVERIFY(
        table.RunUntil([&] { return Red(table.Find<QLabel>("lblGAME2"), QPalette::WindowText); }));
    QCOMPARE(table.Text("lblDISPSCORE0"), firstGame);
}

void WindowTest::stopAfterAGameClosesTheContinuationPanel() {
    TableFixture table(std::make_unique<SeededRandom>(5));
    table.Click("chkAUTOPLAY");
    table.Click("cmdSTART");
    QVERIFY(table.RunUntil([&] { return !table.engine().GameRunning() && table.Idle(); }));
    table.Click("cmdCONT");
    QVERIFY(table.Visible("picCONT1"));
    AnswerNextBox(QMessageBox::Yes, nullptr);
    table.Click("cmdSTOP");
    QVERIFY(table.RunUntil([&] { return table.Visible("cmdSTART"); }));
    QVERIFY(!table.Visible("picCONT1"));
    QVERIFY(!table.Visible("picCONT0"));
    QVERIFY(!table.engine().GameRunning());
    // Given up between its games, the match counts only as stopped.
    const StatsFile stats = ReadStats(table.dir.path());
    QCOMPARE(stats.matches.size(), std::size_t{1});
    QCOMPARE(stats.matches[0].end, MatchEnd::kStopped);
    QCOMPARE(stats.matches[0].names, kDefaultNames);
}

// --- Closing and saving ---

void WindowTest::closeAsks_data() {
    QTest::addColumn<bool>("played");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("recordWritten");
    QTest::newRow("saved, yes") << false << int(QMessageBox::Yes) << false << true << false;
    QTest::newRow("saved, no") << false << int(QMessageBox::No) << false << false << false;
    QTest::newRow("unsaved, yes") << true << int(QMessageBox::Yes) << false << true << true;
    QTest::newRow("unsaved, no") << true << int(QMessageBox::No) << false << true << false;
    QTest::newRow("unsaved, cancel") << true << int(QMessageBox::Cancel) << false << false << false;
    QTest::newRow("unsaved, yes, save fails")
        << true << int(QMessageBox::Yes) << true << false << false;
}

void WindowTest::closeAsks() {
    QFETCH(bool, played);
    QFETCH(int, answer);
    QFETCH(bool, saveFails);
    QFETCH(bool, closed);
    QFETCH(bool, recordWritten);
    // A save into a folder that does not exist fails.
    TableFixture table(std::make_unique<ScriptedRandom>(IdentityShuffleThenZeros()),
                       saveFails ? "missing" : "");
    if (played) {
        table.Click("cmdSTART");
        QVERIFY(table.RunUntil([&] { return table.Idle() && table.OfferOpen(); }));
    }
    BoxSeen question;
    BoxSeen failure;
    AnswerNextBox(static_cast<QMessageBox::StandardButton>(answer), &question, [&] {
        if (saveFails) {
            AnswerNextBox(QMessageBox::Ok, &failure);
        }
    });
    QCOMPARE(table.window->close(), closed);
    QCOMPARE(question.title, QStringLiteral("終了確認"));
    if (played) {
        QCOMPARE(question.text, QStringLiteral("現在のゲーム情報を保存しますか。"));
        QCOMPARE(question.icon, QMessageBox::Warning);
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    } else {
        QCOMPARE(question.text, QStringLiteral("終了しますか。"));
        QCOMPARE(question.icon, QMessageBox::Information);
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    }
    QCOMPARE(failure.shown, saveFails);
    if (saveFails) {
        QCOMPARE(failure.icon, QMessageBox::Warning);
        QVERIFY2(failure.text.contains(".tos") && failure.text.contains("No such file"),
                 qPrintable(failure.text));
        QVERIFY(!table.engine().saved());
    }
    const RecordListing records = ListRecords(table.dir.path());
    QCOMPARE(records.records.size() == 1, recordWritten);
    if (recordWritten) {
        QVERIFY(records.records[0].line.starts_with("You,Com1,Com2,Com3,0,0"));
    }
}

void WindowTest::saveButtonWritesTheRecordOrSaysWhyNot() {
    for (bool fails : {true, false}) {
        TableFixture table(std::make_unique<SeededRandom>(2), fails ? "missing" : "");
        table.window->session().recordName = "対戦記録";
        auto* save = table.Find<QPushButton>("cmdDATASAVE");
        QVERIFY(save->isEnabled());
        BoxSeen failure;
        if (fails) {
            AnswerNextBox(QMessageBox::Ok, &failure);
        }
        table.Click("cmdDATASAVE");
        QCOMPARE(failure.shown, fails);
        if (fails) {
            QVERIFY2(failure.text.contains(QStringLiteral("対戦記録.tos")),
                     qPrintable(failure.text));
            QVERIFY(save->isEnabled());
            QCOMPARE(table.Find<QGroupBox>("fraSCORE")->title(), QString());
        } else {
            QVERIFY(!save->isEnabled());
            QCOMPARE(table.Find<QGroupBox>("fraSCORE")->title(), QStringLiteral("対戦記録"));
            QVERIFY(std::filesystem::exists(table.dir.path() / "対戦記録.tos"));
            QVERIFY(table.engine().saved());
        }
    }
}

void WindowTest::startWithAFailedSaveStartsNothing() {
    TableFixture table(std::make_unique<ScriptedRandom>(IdentityShuffleThenZeros()), "missing");
    table.Click("cmdSTART");
    QVERIFY(table.RunUntil([&] { return table.Idle() && table.OfferOpen(); }));
    // The stopped match can't be added to the statistics either: that is
    // said too, naming the file.
    BoxSeen statsFailure;
    AnswerNextBox(QMessageBox::Yes, nullptr,
                  [&] { AnswerNextBox(QMessageBox::Ok, &statsFailure); });
    table.Click("cmdSTOP");
    QVERIFY(table.RunUntil(
        [&] { return table.Visible("cmdSTART") && table.Idle() && statsFailure.shown; }));
    QVERIFY2(statsFailure.text.contains(QStringLiteral("Stats.txt")) &&
                 statsFailure.text.contains(QStringLiteral("No such file")),
             qPrintable(statsFailure.text));
    QCOMPARE(statsFailure.icon, QMessageBox::Warning);
    const auto playedBefore = table.sound.played().size();

    BoxSeen failure;
    AnswerNextBox(QMessageBox::Yes, nullptr, [&] { AnswerNextBox(QMessageBox::Ok, &failure); });
    table.Click("cmdSTART");
    QVERIFY(failure.shown);
    QVERIFY(!table.engine().GameRunning());
    QVERIFY(table.Visible("cmdSTART"));
    QCOMPARE(table.sound.played().size(), playedBefore);  // no START
}

void WindowTest::unreadableSettingsAreNamedAtStartUp() {
    TempDir dir;
    dir.Write("Option.txt", "0,0,7,0,0\r\n");
    std::filesystem::permissions(dir.path() / "Option.txt", std::filesystem::perms::none);
    std::filesystem::permissions(dir.path(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    WindowSetup setup;
    setup.random = std::make_unique<SeededRandom>(1);
    setup.dataDir = dir.path();
    std::optional<AsNobody> asNobody(std::in_place);  // root would read the file
    MainWindow window(std::move(setup));
    asNobody.reset();
    window.show();
    QCOMPARE(window.match().engine().settings(), Settings{});
    BoxSeen seen;
    AnswerNextBox(QMessageBox::Ok, &seen);
    window.ReportStartupProblems();
    QVERIFY(seen.shown);
    QVERIFY2(seen.text.contains("Option.txt"), qPrintable(seen.text));
    QCOMPARE(seen.icon, QMessageBox::Warning);
}

// --- The dialogs, as the table opens them ---

void WindowTest::controlsOpenTheirDialogs_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("!") << "cmdOPTION"
                       << "frmOPTION";
    QTest::newRow("読込") << "cmdLOAD"
                          << "frmLOAD";
    QTest::newRow("the decoration") << "picEIGHT0"
                                    << "frmAbout";
    QTest::newRow("the declared card") << "picEIGHT1"
                                       << "frmAbout";
    QTest::newRow("a credit") << "lblCREDIT1"
                              << "frmAbout";
}

void WindowTest::controlsOpenTheirDialogs() {
    QFETCH(QString, control);
    QFETCH(QString, dialog);
    TableFixture table(std::make_unique<SeededRandom>(1));
    QString opened;
    CloseNextDialog(&opened);
    table.Click(control);
    QCOMPARE(opened, dialog);
}

void WindowTest::aboutOpensOnALeftClicksRelease() {
    TableFixture table(std::make_unique<SeededRandom>(1));
    auto* decoration = table.Find<QWidget>("picEIGHT0");
    const QPoint inside(30, 40);
    // Whatever dialog opens is noted and closed at once.
    QStringList opened;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened << dialog->objectName();
            dialog->reject();
        }
    });
    watch.start();
    // Other buttons, a press alone, and a press let go off the card open
    // nothing.
    QTest::mouseClick(decoration, Qt::RightButton, {}, inside);
    QTest::mouseClick(decoration, Qt::MiddleButton, {}, inside);
    QTest::mousePress(decoration, Qt::LeftButton, {}, inside);
    QTest::mouseRelease(decoration, Qt::LeftButton, {}, QPoint(-20, 40));
    QTest::mousePress(decoration, Qt::LeftButton, {}, inside);
    QCOMPARE(opened, QStringList());
    // The release of a left press on the card opens it.
    QTest::mouseRelease(decoration, Qt::LeftButton, {}, inside);
    QCOMPARE(opened, QStringList{QStringLiteral("frmAbout")});
}

// The contrast of two colours as WCAG 2 reckons it: 1 (none) to 21.
static double Contrast(QColor a, QColor b) {
    auto luminance = [](QColor c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void WindowTest::creditsFitOnTheCardBackAndReadClearly() {
    TableFixture table(std::make_unique<SeededRandom>(1));
    auto* back = table.Find<QWidget>("picEIGHT0");
    // The back's pattern, inside its white edge and blue frame.
    const QRect pattern(7, 7, 58, 82);
    for (int i = 0; i < 3; ++i) {
        auto* credit = table.Find<QLabel>(QStringLiteral("lblCREDIT%1").arg(i));
        const QRect place(credit->mapTo(back, QPoint(0, 0)), credit->size());
        QVERIFY2(pattern.contains(place), qPrintable(credit->text()));
        const QFontMetrics metrics(credit->font());
        QVERIFY2(metrics.horizontalAdvance(credit->text()) <= credit->contentsRect().width(),
                 qPrintable(credit->text()));
        QVERIFY(metrics.height() <= credit->contentsRect().height());
        // Plain ground under the text, in a colour that stands out from it.
        QVERIFY(credit->autoFillBackground());
        const QPalette colours = credit->palette();
        QVERIFY(Contrast(colours.color(QPalette::WindowText), colours.color(QPalette::Window)) >=
                4.5);
    }
}

void WindowTest::aRecordIsResumedIntoTheTable() {
    // Game 1 played: the table takes the names and cells, the totals, the
    // frame's caption, and the continue menu for game 2.
    TableFixture table(std::make_unique<SeededRandom>(1));
    table.dir.Write("R.tos", "Aki,Bo,Chi,Dan,5,-3,8,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
    QTimer::singleShot(0, [] {
        QWidget* records = QApplication::activeModalWidget();
        QVERIFY(records != nullptr && records->objectName() == "frmLOAD");
        records->findChild<QPushButton*>("cmdLOAD")->click();
    });
    table.Click("cmdLOAD");
    QVERIFY(table.RunUntil([&] { return table.Idle(); }));
    QCOMPARE(table.Text("lblNAME1"), QStringLiteral("Aki"));
    QCOMPARE(table.Text("lblNAME8"), QStringLiteral("Dan"));
    QCOMPARE(table.Text("lblDISPSCORE1"), QStringLiteral("-3"));
    QCOMPARE(table.Text("lblDISPSCORE22"), QStringLiteral("8"));
    QCOMPARE(table.Find<QGroupBox>("fraSCORE")->title(), QStringLiteral("R"));
    QVERIFY(table.Visible("picMENU1"));
    QVERIFY(table.Find<QWidget>("cmdCONT")->isEnabled());
    QCOMPARE(table.engine().gameNo(), 2);
}

// A match between its games that a finished record replaces counts as
// stopped, under its own names; the record, only looked at, is not counted.
void WindowTest::aRecordOverAMatchBetweenItsGamesStopsIt() {
    TableFixture table(std::make_unique<SeededRandom>(5));
    table.dir.Write("R.tos", "Aki,Bo,Chi,Dan,1,2,3,4,1,2,3,4,1,2,3,4,1,2,3,4,1,2,3,4\r\n");
    table.Click("chkAUTOPLAY");
    table.Click("cmdSTART");
    QVERIFY(table.RunUntil([&] { return !table.engine().GameRunning() && table.Idle(); }));
    // "Save the match?" No; then the record dialog's 決定.
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->button(QMessageBox::No)->click();
        } else if (modal != nullptr && modal->objectName() == "frmLOAD") {
            modal->findChild<QPushButton*>("cmdLOAD")->click();
        }
    });
    answer.start();
    table.Click("cmdLOAD");
    answer.stop();
    QVERIFY(table.RunUntil([&] { return table.Idle(); }));
    QCOMPARE(table.Text("lblNAME1"), QStringLiteral("Aki"));
    const StatsFile stats = ReadStats(table.dir.path());
    QCOMPARE(stats.matches.size(), std::size_t{1});
    QCOMPARE(stats.matches[0].end, MatchEnd::kStopped);
    QCOMPARE(stats.matches[0].names, kDefaultNames);
}

void WindowTest::namesFromTheOptionsReachTheTable() {
    TableFixture table(std::make_unique<SeededRandom>(1));
    QTimer::singleShot(0, [] {
        QWidget* options = QApplication::activeModalWidget();
        QVERIFY(options != nullptr && options->objectName() == "frmOPTION");
        QLineEdit* name = options->findChild<QComboBox*>("cboNAME1")->lineEdit();
        name->clear();
        QTest::keyClicks(name, "Taro");
        options->findChild<QPushButton*>("cmdOPESC")->click();  // 閉じる
    });
    table.Click("cmdOPTION");
    QVERIFY(table.RunUntil([&] { return table.Idle(); }));
    QCOMPARE(table.Text("lblNAME1"), QStringLiteral("Taro"));  // the score table's heading
    QCOMPARE(table.Text("lblNAME5"), QStringLiteral("Taro"));  // the human's row
}

void WindowTest::theOptionsCloseBoxLeavesTheNames() {
    TempDir dir;
    dir.Write("Gamer.txt", "Hana,Bo,Chi,Dan\r\n");
    WindowSetup setup;
    setup.random = std::make_unique<SeededRandom>(1);
    setup.dataDir = dir.path();
    MainWindow window(std::move(setup));
    window.show();
    auto text = [&](const char* name) { return window.findChild<QLabel*>(name)->text(); };
    QCOMPARE(text("lblNAME5"), QStringLiteral("Hana"));
    QTimer::singleShot(0, [] {
        QWidget* options = QApplication::activeModalWidget();
        QVERIFY(options != nullptr && options->objectName() == "frmOPTION");
        QLineEdit* name = options->findChild<QComboBox*>("cboNAME1")->lineEdit();
        name->clear();
        QTest::keyClicks(name, "Taro");  // typed, then thrown away
        options->close();                // the close box
    });
    QTest::mouseClick(window.findChild<QWidget*>("cmdOPTION"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(window.playback().Idle(), kWait);
    QCOMPARE(text("lblNAME1"), QStringLiteral("Hana"));
    QCOMPARE(text("lblNAME5"), QStringLiteral("Hana"));
    QCOMPARE(text("lblNAME8"), QStringLiteral("Dan"));
}

// ？ and F1 open the game's own help window on the contents, at once and
// without a modal window; the compiled document is offered beside it where
// the desktop has a program for it, and a failure to start that program is
// told.
void WindowTest::helpOpensOnTheContentsAndOffersTheDocument_data() {
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<QString>("handler");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("message");
    QTest::newRow("? and a viewer") << false << true << "xchm.desktop" << true << true << "";
    QTest::newRow("F1 and a viewer") << true << true << "xchm.desktop" << true << true << "";
    QTest::newRow("no viewer") << false << true << "" << true << false << "";
    QTest::newRow("no document") << true << false << "xchm.desktop" << true << false << "";
    QTest::newRow("xdg-open cannot start")
        << false << true << "xchm.desktop" << false << true
        << "ヘルプを開くﾌﾟﾛｸﾞﾗﾑ（xdg-open）を起動できません。\n"
           "xdg-utilsをｲﾝｽﾄｰﾙしてください（sudo apt install xdg-utils）。";
}

void WindowTest::helpOpensOnTheContentsAndOffersTheDocument() {
    QFETCH(bool, byKey);
    QFETCH(bool, fileThere);
    QFETCH(QString, handler);
    QFETCH(bool, starts);
    QFETCH(bool, offered);
    QFETCH(QString, message);
    TableFixture table(std::make_unique<SeededRandom>(1));
    if (fileThere) {
        table.dir.Write("tosvika.chm", "ITSF");
    }
    table.help->handler = handler;
    table.help->starts = starts;
    if (byKey) {
        QWidget* focused = table.window->focusWidget();
        QTest::keyClick(focused != nullptr ? focused : table.window.get(), Qt::Key_F1);
    } else {
        table.Click("cmdHELP");
    }
    HelpWindow* help = OpenHelpWindow();
    QVERIFY(help != nullptr && help->isVisible());
    QCOMPARE(help->parentWidget(), table.window.get());
    QCOMPARE(help->browser()->source(), HelpPageUrl(HelpPage::kContents));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(table.help->asked, fileThere ? 1 : 0);  // no document: the desktop is not asked
    auto* open = help->findChild<QPushButton*>("cmdHTMLHELP");
    QCOMPARE(open->isVisible(), offered);
    if (offered) {
        BoxSeen seen;
        if (!message.isEmpty()) {
            AnswerNextBox(QMessageBox::Ok, &seen);
        }
        QTest::mouseClick(open, Qt::LeftButton);
        QCOMPARE(seen.text, message);
        QCOMPARE(table.help->started.size(), message.isEmpty() ? 1 : 0);
    }
}

void WindowTest::helpWaitsForTheDesktopWithoutHoldingTheGame() {
    TableFixture table(std::make_unique<SeededRandom>(1));
    table.dir.Write("tosvika.chm", "ITSF");
    table.help->answerLater = true;
    table.Click("cmdHELP");
    HelpWindow* help = OpenHelpWindow();
    QVERIFY(help != nullptr && help->isVisible());
    auto* open = help->findChild<QPushButton*>("cmdHTMLHELP");
    QVERIFY(!open->isVisible());  // while the desktop thinks, the pages are there
    table.Click("cmdHELP");       // the same window again: no second question
    QCOMPARE(OpenHelpWindow(), help);
    QCOMPARE(table.help->pending.size(), 1u);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // Meanwhile the game plays on.
    table.Click("chkAUTOPLAY");
    table.Click("cmdSTART");
    QVERIFY(table.RunUntil([&] { return table.engine().curPlayer() != table.engine().dealer(); }));

    // The answer comes: only now is the document offered.
    table.help->pending.front()(QStringLiteral("xchm.desktop"));
    QVERIFY(open->isVisible());

    // An answer for a window closed meanwhile goes nowhere.
    help->close();
    QTRY_VERIFY(OpenHelpWindow() == nullptr);
    table.Click("cmdHELP");
    QCOMPARE(table.help->pending.size(), 2u);
    OpenHelpWindow()->close();
    QTRY_VERIFY(OpenHelpWindow() == nullptr);
    table.help->pending.back()(QStringLiteral("xchm.desktop"));
    QVERIFY(table.help->started.isEmpty());
}

}  // namespace nuboteru::test

int main(int argc, char** argv) {
    return nuboteru::test::RunTableTest<nuboteru::test::WindowTest>(argc, argv);
}

#include "window_test.moc"
