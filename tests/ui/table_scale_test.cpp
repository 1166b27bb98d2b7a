// The table at any size, on the offscreen platform: the window's size and
// the table's scale, the one conversion between table units and pixels,
// clicks at every scale, cards drawn for the exact device size, the size
// kept in the user's config, the pictures rendered again on a screen of
// another pixel ratio.
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "assets.h"
#include "ui/dialogs/form_style.h"
#include "ui/table/card_art.h"
#include "ui/table/controls.h"
#include "ui/table/window_size.h"
#include "window_fixture.h"

namespace nuboteru::test {

namespace {

// Every placed control of the table by name, with its geometry.
std::map<QString, QRect> Geometries(const MainWindow& window) {
    std::map<QString, QRect> all;
    for (const QWidget* w : window.table()->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty()) {
            all[w->objectName()] = w->geometry();
        }
    }
    return all;
}

// A widget's place in the table's pixels.
QRect InTable(const MainWindow& window, const QWidget* widget) {
    return QRect(widget->mapTo(window.table(), QPoint()), widget->size());
}

// The colours of `count` pixels from `from` on, `step` apart, as runs of
// one colour each: {colour, length}, from the first pixel on.
std::vector<std::pair<QRgb, int>> Runs(const QImage& image, QPoint from, QPoint step, int count) {
    std::vector<std::pair<QRgb, int>> runs;
    for (int i = 0; i < count; ++i) {
        const QRgb colour = image.pixel(from + step * i) | 0xFF000000u;
        if (runs.empty() || runs.back().first != colour) {
            runs.emplace_back(colour, 0);
        }
        ++runs.back().second;
    }
    return runs;
}

// How thick a line one table unit thick is where an edge stands: an edge at
// table pixel `edge` (its first pixel, or the one after its last when
// `inward` is -1). Where the edge stands on a table unit, exactly as the
// conversion rounds that unit and the next; elsewhere, the scale rounded
// down or up. {least, most}.
std::pair<int, int> UnitLine(int edge, int inward, int band, qreal scale) {
    for (int unit = static_cast<int>(std::floor(edge / scale)) - 1;
         unit <= static_cast<int>(std::ceil(edge / scale)) + 1; ++unit) {
        if (layout::ToPixels(unit, scale) == edge) {
            const int line = std::abs(layout::ToPixels(unit + inward * (band + 1), scale) -
                                      layout::ToPixels(unit + inward * band, scale));
            return {line, line};
        }
    }
    return {static_cast<int>(std::floor(scale)), static_cast<int>(std::ceil(scale))};
}

}  // namespace

class TableScaleTest : public QObject {
    Q_OBJECT

  private slots:
    void aLabelDrawsAtMostItsFirstCharacters();
    void conversionRoundsEdgesNotSizes();
    void tableFollowsTheWindowKeepingItsAspect_data();
    void tableFollowsTheWindowKeepingItsAspect();
    void pressesAreReportedInTableUnits_data();
    void pressesAreReportedInTableUnits();
    void rowIsPaintedForItsDevicePixels_data();
    void rowIsPaintedForItsDevicePixels();
    void boxesPaintEveryPixelOfTheirPlace_data();
    void boxesPaintEveryPixelOfTheirPlace();
    void boxesRepaintAPartAsTheWhole_data() { boxesPaintEveryPixelOfTheirPlace_data(); }
    void boxesRepaintAPartAsTheWhole();
    void bordersAreATableUnitWhereTheyStand_data();
    void bordersAreATableUnitWhereTheyStand();
    void cardsAreDrawnForEverySize();
    void onlyTheCardsUsedLastAreKept();
    void fourColourDeckInksClubsGreenAndDiamondsBlue();
    void windowSizeIsKeptInTheUsersConfig();
    void keptSizeIsReadAsTheScaleIsAndFitsTheScreen();
    void windowOpensOnTheScreenWhateverTheConfigSays();
    void picturesAreRenderedAgainOnAScreenOfAnotherRatio();
};

void TableScaleTest::conversionRoundsEdgesNotSizes() {
    struct Case {
        const char* name;
        QRect place;
        qreal scale;
        QRect pixels;
    };
    const Case cases[] = {
        {"at 1x nothing moves", {516, 8, 74, 16}, 1.0, {516, 8, 74, 16}},
        {"2x doubles", {516, 8, 74, 16}, 2.0, {1032, 16, 148, 32}},
        {"1.5x rounds both edges", {1, 1, 1, 1}, 1.5, {2, 2, 1, 1}},
        {"neighbours still meet", {0, 116, 505, 117}, 1.5, {0, 174, 758, 176}},
        {"the row above ends where it starts", {0, 0, 505, 116}, 1.5, {0, 0, 758, 174}},
    };
    for (const Case& c : cases) {
        QVERIFY2(layout::ToPixels(c.place, c.scale) == c.pixels, c.name);
    }
    QCOMPARE(layout::FontPixels(12, 1.5), 18);
    QCOMPARE(layout::FontPixels(1, 0.1), 1);
}

void TableScaleTest::tableFollowsTheWindowKeepingItsAspect_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("smallest") << layout::kClient << 1.0;
    QTest::newRow("twice") << layout::kClient * 2 << 2.0;
    QTest::newRow("wider than the table") << QSize(1200, 465) << 1.0;
    QTest::newRow("maximised on 1920x1080") << QSize(1920, 1080) << 1080.0 / 465;
    QTest::newRow("smaller than allowed") << QSize(400, 300) << 1.0;
}

void TableScaleTest::tableFollowsTheWindowKeepingItsAspect() {
    QFETCH(QSize, window);
    QFETCH(qreal, scale);
    TableFixture table(std::make_unique<SeededRandom>(1));
    MainWindow& w = *table.window;
    const auto atOne = Geometries(w);
    w.resize(window);
    QCOMPARE(w.size(), window.expandedTo(layout::kClient));
    QCOMPARE(w.tableScale(), scale);
    // Centred, on the window's own background.
    const QSize size = layout::ToPixels(QRect(QPoint(), layout::kClient), scale).size();
    QCOMPARE(w.table()->geometry(),
             QRect(QPoint((w.width() - size.width()) / 2, (w.height() - size.height()) / 2), size));
    // Places and fonts at the scale, counted from the whole table.
    QCOMPARE(InTable(w, table.Find("picSPACE1")), layout::ToPixels(layout::RowPlace(1), scale));
    QCOMPARE(
        InTable(w, table.Find("cmdSTART")),
        layout::ToPixels(layout::kMenuLeftPlace.translated(layout::kMenuPlace.topLeft()), scale));
    QCOMPARE(InTable(w, table.Find("lblDISPSCORE23")),
             layout::ToPixels(layout::CellPlace(23).translated(layout::kScoreFramePlace.topLeft()),
                              scale));
    QCOMPARE(table.Find("lblDOMIRO1")->font().pixelSize(),
             layout::FontPixels(layout::kCallFont, scale));
    QCOMPARE(table.Find<PictureBox>("picBA")->image().size(),
             table.Find<PictureBox>("picBA")->inner().size());
    // Back at the smallest size, every control stands where it stood.
    w.resize(layout::kClient);
    QCOMPARE(w.tableScale(), 1.0);
    QVERIFY(Geometries(w) == atOne);
}

void TableScaleTest::pressesAreReportedInTableUnits_data() {
    QTest::addColumn<qreal>("scale");
    for (qreal scale : {1.0, 1.25, 1.5, 2.0, 2.75}) {
        QTest::addRow("%.2fx", scale) << scale;
    }
}

void TableScaleTest::pressesAreReportedInTableUnits() {
    QFETCH(qreal, scale);
    TableFixture table(std::make_unique<SeededRandom>(1), {}, scale);
    QCOMPARE(table.window->tableScale(), scale);
    auto* row = table.Find<PictureBox>("picSPACE1");
    row->SetTakesClicks(true);
    QSignalSpy pressed(row, &PictureBox::Pressed);
    for (int x : {0, 40, 41, 137, 500}) {
        // The pixel that shows table unit x of the row's inner area (inside its 2-unit edge).
        const QPoint at = TableToWidget(row, QRect(x + 2, 50, 1, 1)).topLeft();
        QTest::mousePress(row, Qt::LeftButton, {}, at);
        QTest::mouseRelease(row, Qt::LeftButton, {}, at);
        const QPointF got = pressed.takeLast().at(0).toPointF();
        QVERIFY2(qAbs(got.x() - x) <= 0.5 / scale + 1e-9, qPrintable(QString::number(got.x())));
        QVERIFY(qAbs(got.y() - 48) <= 0.5 / scale + 1e-9);
    }
}

void TableScaleTest::rowIsPaintedForItsDevicePixels_data() {
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1.5x") << 1.5;
    QTest::newRow("2x") << 2.0;
    QTest::newRow("2.6x") << 2.6;
}

void TableScaleTest::rowIsPaintedForItsDevicePixels() {
    QFETCH(qreal, scale);
    TableFixture table(std::make_unique<ScriptedRandom>(IdentityShuffleThenZeros()), {}, scale);
    auto* row = table.Find<PictureBox>("picSPACE2");
    const QImage felt = row->image().copy();
    QCOMPARE(felt.size(), row->inner().size());  // offscreen: a pixel ratio of 1
    table.Click("cmdSTART");
    QVERIFY(table.RunUntil([&] { return table.Idle() && table.OfferOpen(); }));
    const QImage& painted = row->image();
    const auto px = [&](const QImage& image, int x, int y) {
        const QPoint device = row->ToDevice({x, y});
        return image.pixel(device);
    };
    // The first card's corner keeps the felt; its top line is black.
    QCOMPARE(px(painted, 40, 10), px(felt, 40, 10));
    QCOMPARE(px(painted, 40 + 36, 10), qRgb(0, 0, 0));
    QCOMPARE(px(painted, 39, 50), px(felt, 39, 50));  // the margin
    // The card is the one drawn for this size, pixel for pixel (in the
    // strip of it the next card leaves uncovered).
    CardArt art(1.0);
    const QSize size = CardArt::DeviceCardSize(scale);
    const QPoint corner = row->ToDevice({40, 10});
    const QImage& back = art.Card(kCardBack, size);
    for (const QPoint p : {QPoint(size.width() / 8, size.height() / 2), QPoint(5, 9)}) {
        QCOMPARE(painted.pixel(corner + p) | 0xFF000000u, back.pixel(p) | 0xFF000000u);
    }
}

void TableScaleTest::boxesPaintEveryPixelOfTheirPlace_data() {
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("1.25x") << 1.25;
    QTest::newRow("1.5x") << 1.5;
    QTest::newRow("1.75x") << 1.75;
    QTest::newRow("2x") << 2.0;
    QTest::newRow("2.6x") << 2.6;
}

// The boxes are opaque, so the screen keeps whatever was under a pixel they
// leave out: a card flying over a row boundary would leave streaks there.
// Each box is painted over two different backgrounds; every pixel must come
// out the same.
void TableScaleTest::boxesPaintEveryPixelOfTheirPlace() {
    QFETCH(qreal, scale);
    TableFixture table(std::make_unique<ScriptedRandom>(IdentityShuffleThenZeros()), {}, scale);
    const QList<PictureBox*> boxes = table.window->table()->findChildren<PictureBox*>();
    QVERIFY(boxes.size() >= 6);  // four rows, the turn marker, the flying card, ...
    for (PictureBox* box : boxes) {
        QImage images[2] = {QImage(box->size(), QImage::Format_RGB32),
                            QImage(box->size(), QImage::Format_RGB32)};
        images[0].fill(Qt::magenta);
        images[1].fill(Qt::cyan);
        for (QImage& image : images) {
            box->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        }
        QVERIFY2(images[0] == images[1], qPrintable(box->objectName()));
    }
}

// A box keeps no picture: each repaint draws the felt, the cards or the
// pile again, only where the screen needs them. A part repainted (under a
// flying card, say) must match the same part of the whole box, or the card
// would leave a trail of misplaced felt behind it.
void TableScaleTest::boxesRepaintAPartAsTheWhole() {
    QFETCH(qreal, scale);
    TableFixture table(std::make_unique<ScriptedRandom>(IdentityShuffleThenZeros()), {}, scale);
    table.Click("cmdSTART");
    QVERIFY(table.RunUntil([&] { return table.Idle() && table.OfferOpen(); }));
    // The rows with their cards, the field card, the stock's pile, ...
    for (PictureBox* box : table.window->table()->findChildren<PictureBox*>()) {
        QImage whole(box->size(), QImage::Format_RGB32);
        box->render(&whole, QPoint(), QRegion(), QWidget::RenderFlags());
        // Parts at odd places: across card edges, the border and the felt.
        const QRect inBox = box->rect();
        for (const QRect part : {QRect(37, 11, 53, 71), QRect(0, 0, 29, 17),
                                 QRect(box->width() - 41, box->height() - 23, 41, 23)}) {
            const QRect cut = part.intersected(inBox);
            QImage piece(box->size(), QImage::Format_RGB32);
            piece.fill(Qt::magenta);
            // The region's top-left lands at the offset given.
            box->render(&piece, cut.topLeft(), QRegion(cut), QWidget::RenderFlags());
            QVERIFY2(piece.copy(cut) == whole.copy(cut), qPrintable(QStringLiteral("%1 at %2,%3")
                                                                        .arg(box->objectName())
                                                                        .arg(cut.x())
                                                                        .arg(cut.y())));
        }
    }
}

void TableScaleTest::bordersAreATableUnitWhereTheyStand_data() {
    boxesPaintEveryPixelOfTheirPlace_data();
}

// Every kind of bordered widget, of the table and of its dialogs: its
// outermost pixels are its border, each band of the border is one table
// unit thick as the table rounds it where it stands (so at 1.5 a side takes
// one or two pixels by its place, as its neighbours' edges do), and just
// inside lies the widget's own background. A single border is one black
// A label's text is cut at its first 256 characters before it is measured
// or drawn: whatever a record's cell holds, the label looks as it would with
// those alone, and drawing it costs no more (drawn whole, 300,000 characters
// held the window for 25 seconds).
void TableScaleTest::aLabelDrawsAtMostItsFirstCharacters() {
    QWidget parent;
    const QString first = QString(200, QLatin1Char('w')) + QString(56, QChar(0x540D));
    QLabel* const label =
        MakeLabel(&parent, {.name = QStringLiteral("lblHUGE"),
                            .place = QRect(10, 10, 60, 16),
                            .text = first + QString(300'000, QLatin1Char('x')),
                            .look = {.back = qRgb(0xFF, 0xFF, 0xFF), .align = Qt::AlignLeft}});
    const QImage huge = label->grab().toImage();
    label->setText(first);
    QCOMPARE(label->grab().toImage(), huge);
}

// band; the framed group's etched line a grey band with a white one inside
// it on the top and left, and the white one outside on the bottom and right;
// a button's bevel two bands, light on the top and left, dark on the bottom
// and right.
void TableScaleTest::bordersAreATableUnitWhereTheyStand() {
    QFETCH(qreal, scale);
    TableFixture table(std::make_unique<SeededRandom>(1), {}, scale);
    QWidget* const tableWidget = table.window->table();
    // A dialog's panel label, placed among the table's units where its sides
    // round differently.
    QLabel* const dialogLabel =
        MakeLabel(tableWidget, {.place = QRect(301, 427, 34, 16),
                                .text = QStringLiteral("Joker"),
                                .look = DialogPanel(qRgb(0xFF, 0xFF, 0x80), Qt::AlignHCenter)});
    using Bands = std::vector<QRgb>;  // from the outside in
    const Bands single = {0xFF000000u};
    struct Kind {
        const char* name;
        QWidget* widget;
        Bands topLeft;
        Bands bottomRight;
        QPalette::ColorRole back = QPalette::Window;
        // The etched line's rings are offset, which leaves the background
        // at the top right and bottom left corners of the outermost pixels.
        bool openCorners = false;
        bool sizedToText = false;
    };
    const Kind kinds[] = {
        {"a table label", table.Find("Label3"), single, single},
        {"a score cell", table.Find("lblDISPSCORE5"), single, single},
        {"a label sized to its text", table.Find("lblNAME6"), single, single, QPalette::Window,
         false, true},
        {"a panel", table.Find("picCONT1"), single, single},
        {"a label in a hand row", table.Find("lblSCORE3"), single, single},
        {"a dialog's panel label", dialogLabel, single, single},
        {"the framed group",
         table.Find("fraSCORE"),
         {0xFF808080u, 0xFFFFFFFFu},
         {0xFFFFFFFFu, 0xFF808080u},
         QPalette::Window,
         true},
        {"a button's bevel",
         table.Find("cmdEND"),
         {0xFFFFFFFFu, 0xFFD4D0C8u},
         {0xFF404040u, 0xFF808080u},
         QPalette::Button},
    };
    for (const Kind& kind : kinds) {
        QWidget* const widget = kind.widget;
        QVERIFY2(widget != nullptr, kind.name);
        const QRgb back = widget->palette().color(kind.back).rgb() | 0xFF000000u;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            SetLabelColours(label, back, back);  // its text would stand beside the border
        }
        widget->clearFocus();
        QImage image(widget->size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        auto pixel = [&image](int x, int y) { return image.pixel(x, y) | 0xFF000000u; };
        const QPoint at = InTable(*table.window, widget).topLeft();
        const int w = image.width();
        const int h = image.height();
        // The group's line stands below the top, in the middle of its caption's line.
        int top = 0;
        while (top < h && pixel(w / 2, top) == back) {
            ++top;
        }
        struct Side {
            const char* name;
            QPoint from;
            QPoint step;
            int edge;  // in the table's pixels
            int inward;
            const Bands& bands;
        };
        const Side sides[] = {
            {"left", {0, (top + h) / 2}, {1, 0}, at.x(), 1, kind.topLeft},
            {"top", {w / 2, top}, {0, 1}, at.y() + top, 1, kind.topLeft},
            {"right", {w - 1, (top + h) / 2}, {-1, 0}, at.x() + w, -1, kind.bottomRight},
            {"bottom", {w / 2, h - 1}, {0, -1}, at.y() + h, -1, kind.bottomRight},
        };
        int thickness[4] = {};  // of the outermost band of each side
        for (int s = 0; s < 4; ++s) {
            const Side& side = sides[s];
            const QString where = QStringLiteral("%1, %2 side").arg(kind.name, side.name);
            const int length = side.step.x() != 0 ? w : h - top;
            const auto runs = Runs(image, side.from, side.step, length / 2);
            QVERIFY2(runs.size() > side.bands.size(), qPrintable(where));
            for (std::size_t b = 0; b < side.bands.size(); ++b) {
                const auto [least, most] =
                    UnitLine(side.edge, side.inward, static_cast<int>(b), scale);
                QVERIFY2(runs[b].first == side.bands[b], qPrintable(where));
                QVERIFY2(runs[b].second >= least && runs[b].second <= most,
                         qPrintable(QStringLiteral("%1: band %2 is %3 pixels, not %4 to %5")
                                        .arg(where)
                                        .arg(b)
                                        .arg(runs[b].second)
                                        .arg(least)
                                        .arg(most)));
            }
            QVERIFY2(runs[side.bands.size()].first == back, qPrintable(where));
            thickness[s] = runs[0].second;
        }
        QVERIFY2(std::abs(thickness[0] - thickness[2]) <= 1, kind.name);
        QVERIFY2(std::abs(thickness[1] - thickness[3]) <= 1, kind.name);
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // Its text stands inside the border; a label sized to its text
            // hugs it, the edge of its line at most a pixel under the border.
            const int hug = kind.sizedToText ? 1 : 0;
            const QRect inside = QRect(0, 0, w, h)
                                     .adjusted(thickness[0] - hug, thickness[1] - hug,
                                               hug - thickness[2], hug - thickness[3]);
            const int margin = label->margin();
            const QRect text = label->contentsRect().adjusted(margin, margin, -margin, -margin);
            QVERIFY2(inside.contains(text), kind.name);
        }
        // The outermost ring, all of it. The bottom and right sides take the
        // corners they share with the top and left ones.
        const QRgb corner = kind.openCorners ? back : kind.bottomRight[0];
        for (int x = 0; x < w; ++x) {
            QVERIFY2(pixel(x, top) == (x >= w - thickness[2] ? corner : kind.topLeft[0]),
                     kind.name);
            QVERIFY2(pixel(x, h - 1) == (x < thickness[0] ? corner : kind.bottomRight[0]),
                     kind.name);
        }
        for (int y = top + 1; y < h - 1; ++y) {
            QVERIFY2(pixel(0, y) == (y >= h - thickness[3] ? corner : kind.topLeft[0]), kind.name);
            QVERIFY2(pixel(w - 1, y) == (y < top + thickness[1] ? corner : kind.bottomRight[0]),
                     kind.name);
        }
    }
}

void TableScaleTest::cardsAreDrawnForEverySize() {
    CardArt art(1.0);
    for (QSize size : {QSize(72, 96), QSize(108, 144), QSize(144, 192), QSize(90, 120)}) {
        for (int index : {1, 27, kJoker, kCardBack}) {
            const QImage& card = art.Card(index, size);
            QCOMPARE(card.size(), size);
            QCOMPARE(qAlpha(card.pixel(0, 0)), 0);  // the corner is the table's
            QCOMPARE(qAlpha(card.pixel(size.width() - 1, size.height() - 1)), 0);
            QCOMPARE(qAlpha(card.pixel(size.width() / 2, 0)), 255);
        }
    }
    // Drawn at run time, the ready-made sizes come out as the resources.
    for (int index : {1, 27, 40, kCardBack}) {
        const QImage drawn = assets::drawCard(index, QSize(144, 192));
        const QImage made =
            assets::loadImage(assets::cardPath(index), 2.0).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(drawn.size(), made.size());
        QVERIFY2(drawn == QImage(made.constBits(), made.width(), made.height(), made.bytesPerLine(),
                                 made.format()),
                 qPrintable(QString::number(index)));
    }
}

// Of the ready-made sizes only the pictures used last are kept, a whole
// table's worth at 1x and no more than 2 MB at 2x; a picture forgotten is
// made again, the same.
void TableScaleTest::onlyTheCardsUsedLastAreKept() {
    const struct {
        QSize size;
        int kept;
    } cases[] = {{QSize(72, 96), 32}, {QSize(144, 192), 18}};
    for (const auto& c : cases) {
        CardArt art(1.0);
        const QImage& first = art.Card(1, c.size);
        const QImage firstCopy = first.copy();
        const QImage& back = art.Card(kCardBack, c.size);
        std::vector<const QImage*> faces;
        for (int index = 2; index < kCardBack; ++index) {
            faces.push_back(&art.Card(index, c.size));
            art.Card(kCardBack, c.size);  // the back is used all the time
        }
        QVERIFY(first.isNull());  // forgotten
        QVERIFY(!back.isNull());  // used last, kept
        // Beside the back, the faces used last are kept and the one before
        // them is forgotten.
        const std::size_t newest = faces.size() - static_cast<std::size_t>(c.kept - 1);
        QVERIFY(std::all_of(faces.begin() + static_cast<std::ptrdiff_t>(newest), faces.end(),
                            [](const QImage* face) { return !face->isNull(); }));
        QVERIFY(faces[newest - 1]->isNull());
        QCOMPARE(art.Card(1, c.size), firstCopy);
        QCOMPARE(art.Card(kCardBack - 1, c.size).size(), c.size);
    }
}

void TableScaleTest::fourColourDeckInksClubsGreenAndDiamondsBlue() {
    const auto count = [](const QImage& card, auto test) {
        int n = 0;
        for (int y = 0; y < card.height(); ++y) {
            for (int x = 0; x < card.width(); ++x) {
                n += test(QColor::fromRgba(card.pixel(x, y))) ? 1 : 0;
            }
        }
        return n;
    };
    const auto green = [](QColor c) {
        return c.green() > c.red() + 60 && c.green() > c.blue() + 40;
    };
    const auto blue = [](QColor c) { return c.blue() > c.red() + 60 && c.blue() > c.green() + 60; };
    const auto red = [](QColor c) { return c.red() > c.green() + 60 && c.red() > c.blue() + 60; };
    CardArt plain(1.0);
    CardArt four(1.0, true);
    const QSize size(72, 96);
    const Card clubsFive = 5;
    const Card diamondsFive = 13 + 5;
    const Card heartsFive = 26 + 5;
    QCOMPARE(count(plain.Card(clubsFive, size), green), 0);
    QVERIFY(count(four.Card(clubsFive, size), green) > 100);
    QVERIFY(count(plain.Card(diamondsFive, size), red) > 100);
    QCOMPARE(count(four.Card(diamondsFive, size), red), 0);
    QVERIFY(count(four.Card(diamondsFive, size), blue) > 100);
    // Hearts and spades keep their colours.
    QVERIFY(four.Card(heartsFive, size) == plain.Card(heartsFive, size));
}

void TableScaleTest::windowSizeIsKeptInTheUsersConfig() {
    const QSize chosen(760, 700);  // within the 800 × 800 screen
    {
        TableFixture table(std::make_unique<SeededRandom>(1), {}, 0);
        QCOMPARE(table.window->size(), layout::kClient);  // nothing kept yet
        table.window->resize(chosen);
        AnswerNextBox(QMessageBox::Yes, nullptr);
        QVERIFY(table.window->close());
        // The game's own settings file is not the place for it.
        QVERIFY(!std::filesystem::exists(table.dir.path() / "Option.txt") ||
                table.dir.Read("Option.txt").find("1000") == std::string::npos);
    }
    {
        TableFixture table(std::make_unique<SeededRandom>(1), {}, 0);
        QCOMPARE(table.window->size(), chosen);
    }
    {
        // A scale asked for on the command line wins over the kept size.
        TableFixture table(std::make_unique<SeededRandom>(1), {}, 2);
        QCOMPARE(table.window->size(), layout::kClient * 2);
    }
}

// The config is the user's file, and may hold anything: what is not a size
// from 1 to 8 times the table's, as --scale allows, opens the table at its
// own size; a size the screen's available area can't hold is made to fit
// it, but never smaller than the table.
void TableScaleTest::keptSizeIsReadAsTheScaleIsAndFitsTheScreen() {
    const QSize screen(1920, 1050);
    const QSize client = layout::kClient;
    struct Case {
        const char* name;
        QVariant kept;
        QSize available;
        QSize expected;
    };
    const Case cases[] = {
        {"nothing kept", QVariant(), screen, client},
        {"the table's own size", QSize(697, 465), screen, client},
        {"a size between", QSize(1000, 700), screen, QSize(1000, 700)},
        {"another shape", QSize(1500, 500), screen, QSize(1500, 500)},
        {"huge", QSize(100000, 100000), screen, client},
        {"the largest int", QSize(2147483647, 2147483647), screen, client},
        {"wide beyond 8 times", QSize(697 * 8 + 1, 500), QSize(10000, 10000), client},
        {"8 times on a screen that holds it", client * 8, QSize(10000, 10000), client * 8},
        {"negative", QSize(-1000, -700), screen, client},
        {"negative width only", QSize(-1, 700), screen, client},
        {"zero", QSize(0, 0), screen, client},
        {"smaller than the table", QSize(300, 200), screen, client},
        {"not a size", QVariant(QStringLiteral("100000 100000")), screen, client},
        {"larger than the screen", QSize(2500, 1400), screen, screen},
        {"taller than the screen", QSize(1000, 1400), screen, QSize(1000, 1050)},
        {"a screen smaller than the table", QSize(1000, 700), QSize(640, 400), client},
        {"no screen", QSize(1000, 700), QSize(), QSize(1000, 700)},
    };
    for (const Case& c : cases) {
        const QSize got = KeptWindowSize(c.kept, c.available);
        QVERIFY2(got == c.expected, qPrintable(QStringLiteral("%1: %2 × %3")
                                                   .arg(QLatin1String(c.name))
                                                   .arg(got.width())
                                                   .arg(got.height())));
    }
}

// A size in the config larger than the screen, or absurd, opens a window
// the screen shows whole, its title bar on the screen.
void TableScaleTest::windowOpensOnTheScreenWhateverTheConfigSays() {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QSize kept : {QSize(1200, 1000), QSize(2147483647, 2147483647)}) {
        QSettings().setValue(QStringLiteral("window/size"), kept);
        TableFixture table(std::make_unique<SeededRandom>(1), {}, 0);
        QSettings().remove(QStringLiteral("window/size"));
        const QSize size = table.window->size();
        QVERIFY2(size.width() <= available.width() && size.height() <= available.height(),
                 qPrintable(QStringLiteral("%1 × %2").arg(size.width()).arg(size.height())));
        QVERIFY(table.window->pos().x() >= available.left());
        QVERIFY(table.window->pos().y() >= available.top());
    }
}

// Moved to a screen of twice the pixel ratio and back, the rows, the field
// and the stock are made again for the new device pixels, and the cards in
// them are the ones drawn for that size.
void TableScaleTest::picturesAreRenderedAgainOnAScreenOfAnotherRatio() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2) {
        QSKIP("needs the offscreen platform with two_screens.json");
    }
    TableFixture table(std::make_unique<ScriptedRandom>(IdentityShuffleThenZeros()));
    table.Click("cmdSTART");
    QVERIFY(table.RunUntil([&] { return table.Idle() && table.OfferOpen(); }));
    const PictureBox* row = table.Find<PictureBox>("picSPACE2");
    const PictureBox* field = table.Find<PictureBox>("picBA");
    const PictureBox* stock = table.Find<PictureBox>("picDAI");
    const struct {
        QScreen* screen;
        qreal ratio;
    } moves[] = {{screens[1], 2.0}, {screens[0], 1.0}};
    for (const auto& move : moves) {
        table.window->windowHandle()->setScreen(move.screen);
        QCOMPARE(table.window->devicePixelRatioF(), move.ratio);
        for (const PictureBox* box : {row, field, stock}) {
            QCOMPARE(box->image().devicePixelRatio(), move.ratio);
            QCOMPARE(box->image().size(), box->inner().size() * move.ratio);
        }
        // The first card of Com2's row is its back, drawn for the new size.
        CardArt art(1.0);
        const QSize size = CardArt::DeviceCardSize(move.ratio);
        const QImage& back = art.Card(kCardBack, size);
        const QPoint corner = row->ToDevice({40, 10});
        for (const QPoint p : {QPoint(size.width() / 8, size.height() / 2), QPoint(5, 9)}) {
            QCOMPARE(row->image().pixel(corner + p) | 0xFF000000u, back.pixel(p) | 0xFF000000u);
        }
        QCOMPARE(field->image().pixel(size.width() / 2, size.height() / 2) | 0xFF000000u,
                 art.Card(table.engine().table().fieldCard, size)
                         .pixel(size.width() / 2, size.height() / 2) |
                     0xFF000000u);
    }
}

}  // namespace nuboteru::test

int main(int argc, char** argv) {
    return nuboteru::test::RunTableTest<nuboteru::test::TableScaleTest>(argc, argv);
}

#include "table_scale_test.moc"
