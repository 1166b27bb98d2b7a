#include "cards.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <array>
#include <cmath>

#include "shapes.h"

namespace art {

namespace {

const QColor kRed(0xE0, 0x00, 0x00);
const QColor kBlue(0x1A, 0x3A, 0xA8);
const QColor kGold(0xF2, 0xC2, 0x00);
const QColor kInk(0x30, 0x18, 0x08);

// The deck draws its cards 71 pixels wide on a 96-pixel grid; ours are 72
// wide. Doubling the middle column (the centre line of every face) keeps every
// other pixel sharp instead of resampling the whole card.
constexpr int kDeckWidth = 71;
constexpr int kSplit = 36;

// The device pixels [Lo(x), Lo(x + 1)) show the card's pixel x at `scale`;
// at a whole-number scale every pixel is a block of scale x scale.
int Lo(int x, double scale) {
    return static_cast<int>(std::floor(x * scale + 1e-9));
}

void renderDeckElement(QSvgRenderer& deck, const QString& id, QImage& img, double sx, double sy) {
    QPainter p(&img);
    const QRectF box(0, 0, kDeckWidth * sx, kCardHeight * sy);
    const int split = Lo(kSplit, sx);
    p.setClipRect(0, 0, split, img.height());
    deck.render(&p, id, box);
    p.setClipRect(split, 0, img.width() - split, img.height());
    deck.render(&p, id, box.translated(sx, 0));
}

// The deck's back is a navy lattice with white holes; the holes become light
// blue inside the inner frame, so the back reads as blue diamonds within a
// white margin and the lattice does not shimmer at this size.
void tintBack(QImage& img, double sx, double sy) {
    const QColor dark(0x00, 0x00, 0x80);
    const QColor light(0x86, 0xAE, 0xF4);
    // Inside the inner frame line of the deck's back, in 72-pixel coordinates.
    const QRect inner(QPoint(Lo(9, sx), Lo(9, sy)), QPoint(Lo(63, sx) - 1, Lo(87, sy) - 1));
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const double a = qRed(line[x]) / 255.0;
            auto mix = [a](int d, int l) { return static_cast<int>(d + (l - d) * a + 0.5); };
            line[x] = qRgb(mix(dark.red(), light.red()), mix(dark.green(), light.green()),
                           mix(dark.blue(), light.blue()));
        }
    }
}

enum class InkedSuit { kClubs, kDiamonds };

// The four-colour deck: the clubs' black ink turns green and the diamonds'
// red turns blue, shade for shade, so the edges stay as smooth as drawn.
// The other colours of a court figure stay.
void recolourSuit(QImage& img, InkedSuit suit) {
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int r = qRed(line[x]);
            const int g = qGreen(line[x]);
            const int b = qBlue(line[x]);
            if (suit == InkedSuit::kClubs) {
                // Grey from black to white: black becomes a deep green.
                if (std::abs(r - g) < 24 && std::abs(g - b) < 24 && r < 200) {
                    const double ink = 1.0 - r / 255.0;
                    auto mix = [ink](int paper, int green) {
                        return static_cast<int>(paper + (green - paper) * ink + 0.5);
                    };
                    line[x] =
                        qRgba(mix(255, 0x00), mix(255, 0x80), mix(255, 0x20), qAlpha(line[x]));
                }
            } else if (r > g + 40 && r > b + 40) {
                // Red: the same shade in blue.
                line[x] = qRgba(b, g, r, qAlpha(line[x]));
            }
        }
    }
}

bool isOutlinePixel(int x, int y) {
    const int r = kCardWidth - 1;
    const int b = kCardHeight - 1;
    const bool edgeRow = (y == 0 || y == b) && x >= 2 && x <= r - 2;
    const bool edgeColumn = (x == 0 || x == r) && y >= 2 && y <= b - 2;
    const bool corner = (x == 1 || x == r - 1) && (y == 1 || y == b - 1);
    return edgeRow || edgeColumn || corner;
}

// Paints every card pixel for which `test` holds as the block of device
// pixels it covers at sx x sy.
template <typename Test>
void paintPixels(QImage& img, double sx, double sy, QRgb colour, Test test) {
    for (int y = 0; y < kCardHeight; ++y) {
        for (int x = 0; x < kCardWidth; ++x) {
            if (test(x, y)) {
                for (int dy = Lo(y, sy); dy < Lo(y + 1, sy); ++dy) {
                    auto* line = reinterpret_cast<QRgb*>(img.scanLine(dy));
                    for (int dx = Lo(x, sx); dx < Lo(x + 1, sx); ++dx) {
                        line[dx] = colour;
                    }
                }
            }
        }
    }
}

void fillShape(QPainter& p, const QPainterPath& path, const QColor& fill, double pen = 0.0,
               const QColor& penColour = Qt::black) {
    p.setPen(pen > 0 ? QPen(penColour, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                     : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath placed(const QPainterPath& path, double cx, double cy, double rx, double ry,
                    double angle = 0) {
    QTransform t;
    t.translate(cx, cy);
    t.rotate(angle);
    t.scale(rx, ry);
    return t.map(path);
}

// The corner index, drawn over the deck's own, which is too small to tell
// clubs from spades on the 16-pixel strips of a hand: the rank and under it
// the suit sign, each at least 11 pixels tall, in a column 10 pixels wide that ends
// before the court cards' frames and the pips begin (x = 12).
const QRectF kIndexColumn(1.5, 3, 10, 26);
constexpr double kIndexHeight = 11;
// The sign's box is a little taller: its points and the heart's tip are
// thin, and should not fall below 11 pixels seen.
constexpr double kSignHeight = 12.5;

void cornerIndex(QPainter& p, int index, const QString& fontFamily) {
    const int suit = (index - 1) / 13;
    const int rank = (index - 1) % 13 + 1;
    static constexpr std::array<const char*, 13> kRanks = {"A", "2", "3",  "4", "5", "6", "7",
                                                           "8", "9", "10", "J", "Q", "K"};
    const bool red = suit == 1 || suit == 2;
    const QColor ink = red ? QColor(0xE0, 0x00, 0x00) : QColor(0x00, 0x00, 0x00);
    // The paper under the deck's index: up to a court card's frame, a little
    // further on the others, whose pips begin at x = 14.
    p.fillRect(QRectF(1, 1, rank > 10 ? 11 : 13, 29), Qt::white);

    QFont font(fontFamily);
    font.setPixelSize(16);
    font.setBold(true);
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, QString::fromLatin1(kRanks[rank - 1]));
    const QRectF b = glyphs.boundingRect();
    // Exactly the index height; narrowed where a wide rank ("10") needs it.
    const double sy = kIndexHeight / b.height();
    const double sx = std::min(sy, kIndexColumn.width() / b.width());
    QTransform toColumn;
    toColumn.translate(kIndexColumn.center().x(), kIndexColumn.top());
    toColumn.scale(sx, sy);
    toColumn.translate(-b.center().x(), -b.top());
    fillShape(p, toColumn.map(glyphs), ink);

    const double signTop = kIndexColumn.top() + kIndexHeight + 1.5;
    QTransform toSign;
    toSign.translate(kIndexColumn.center().x(), signTop + kSignHeight / 2);
    toSign.scale(kIndexColumn.width() / 2, kSignHeight / 2);
    fillShape(p, toSign.map(suitPath(static_cast<Suit>(suit))), ink);
}

void cornerIndexes(QImage& img, int index, double sx, double sy, const QString& fontFamily) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(sx, sy);
    cornerIndex(p, index, fontFamily);
    p.translate(kCardWidth, kCardHeight);
    p.rotate(180);
    cornerIndex(p, index, fontFamily);
}

// One corner index of the joker: a star over the letters of JOKER.
void jokerIndex(QPainter& p, const QString& fontFamily) {
    fillShape(p, placed(starPath(), 7.0, 7.6, 5.0, 5.0), kRed, 0.5, QColor(0x80, 0, 0));
    QFont font(fontFamily);
    font.setPixelSize(8);
    font.setBold(true);
    const QString letters = QStringLiteral("JOKER");
    for (int i = 0; i < letters.size(); ++i) {
        QPainterPath glyph;
        glyph.addText(0, 0, font, letters.mid(i, 1));
        const QRectF b = glyph.boundingRect();
        const double top = 15.5 + i * 7.6;
        fillShape(p, glyph.translated(7.0 - b.center().x(), top - b.top()), Qt::black);
    }
}

void jesterHat(QPainter& p) {
    // Three lobes rise from the brim and fall to a bell each.
    QPainterPath left;
    left.moveTo(27.5, 38);
    left.cubicTo(24, 30, 20, 26, 16, 27.5);
    left.cubicTo(20, 22, 29, 22, 35.5, 33);
    left.closeSubpath();
    QPainterPath right = QTransform(-1, 0, 0, 1, 71, 0).map(left);
    QPainterPath middle;
    middle.moveTo(28, 36);
    middle.cubicTo(28, 26, 31, 19, 35.5, 15.5);
    middle.cubicTo(40, 19, 43, 26, 43, 36);
    middle.closeSubpath();
    fillShape(p, left, kBlue, 0.7, kInk);
    fillShape(p, right, kBlue, 0.7, kInk);
    fillShape(p, middle, kRed, 0.7, kInk);
    // The band across the forehead.
    QPainterPath band;
    band.addRoundedRect(QRectF(25.5, 35, 20, 4.2), 1.5, 1.5);
    fillShape(p, band, kGold, 0.6, kInk);
    for (const QPointF& bell : {QPointF(15.5, 27.5), QPointF(35.5, 14.5), QPointF(55.5, 27.5)}) {
        QPainterPath b;
        b.addEllipse(bell, 2.3, 2.3);
        fillShape(p, b, kGold, 0.6, kInk);
    }
}

void jesterFace(QPainter& p) {
    QPainterPath face;
    face.addEllipse(QPointF(35.5, 47.5), 8.6, 9.4);
    fillShape(p, face, QColor(0xFF, 0xE0, 0xBC), 0.7, kInk);
    // Eyes closed in laughter, a round red nose and a wide grin.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(29.5, 43, 4.5, 3.5), 20 * 16, 140 * 16);
    p.drawArc(QRectF(37, 43, 4.5, 3.5), 20 * 16, 140 * 16);
    QPainterPath grin;
    grin.moveTo(30, 50.5);
    grin.cubicTo(32, 56.5, 39, 56.5, 41, 50.5);
    grin.cubicTo(38, 52.5, 33, 52.5, 30, 50.5);
    fillShape(p, grin, QColor(0xB0, 0x10, 0x10), 0.6, kInk);
    QPainterPath nose;
    nose.addEllipse(QPointF(35.5, 48.2), 1.7, 1.7);
    fillShape(p, nose, kRed);
    for (double cx : {30.5, 40.5}) {
        QPainterPath cheek;
        cheek.addEllipse(QPointF(cx, 50), 1.6, 1.1);
        fillShape(p, cheek, QColor(0xFF, 0x9A, 0x9A));
    }
}

void jesterCollar(QPainter& p) {
    // A ruff of points in alternating colours, under it the shoulders.
    QPainterPath body;
    body.moveTo(20, 72);
    body.cubicTo(21, 66.5, 26, 63, 35.5, 63);
    body.cubicTo(45, 63, 50, 66.5, 51, 72);
    body.closeSubpath();
    fillShape(p, body, kBlue, 0.7, kInk);
    QPainterPath chest;
    chest.moveTo(35.5, 63);
    chest.cubicTo(41, 63, 45.5, 65.5, 46.8, 72);
    chest.lineTo(35.5, 72);
    chest.closeSubpath();
    fillShape(p, chest, kRed, 0.7, kInk);
    const int points = 7;
    for (int i = 0; i < points; ++i) {
        const double x0 = 22.0 + i * (27.0 / points);
        const double x1 = x0 + 27.0 / points;
        QPainterPath tip;
        tip.moveTo(x0, 57.5);
        tip.lineTo(x1, 57.5);
        tip.lineTo((x0 + x1) / 2, 66.5 - (i == 0 || i == points - 1 ? 2.0 : 0.0));
        tip.closeSubpath();
        fillShape(p, tip, i % 2 == 0 ? kRed : kGold, 0.6, kInk);
    }
}

void jokerFace(QPainter& p, const QString& fontFamily) {
    p.setRenderHint(QPainter::Antialiasing);
    // The framed picture in the middle, where the deck's court cards have theirs.
    const QRectF frame(12.5, 11.5, 46, 73);
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(QColor(0xFF, 0xF7, 0xDC));
    p.drawRect(frame);
    p.save();
    p.setClipRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    jesterCollar(p);
    jesterHat(p);
    jesterFace(p);
    p.restore();

    QFont font(fontFamily);
    font.setPixelSize(11);
    font.setBold(true);
    font.setItalic(true);
    QPainterPath word;
    word.addText(0, 0, font, QStringLiteral("Joker"));
    const QRectF b = word.boundingRect();
    // The name stands under the figure, on the picture's light ground.
    p.setPen(QPen(kInk, 0.7));
    p.drawLine(QPointF(16, 72.2), QPointF(55, 72.2));
    fillShape(p, word.translated(35.5 - b.center().x(), 82.4 - b.bottom()), kRed, 0.25,
              QColor(0x80, 0, 0));
    for (const QPointF& c : {QPointF(17.5, 17), QPointF(53.5, 17), QPointF(53.5, 56)}) {
        fillShape(p, placed(starPath(), c.x(), c.y(), 2.6, 2.6), kGold, 0.4, kInk);
    }

    jokerIndex(p, fontFamily);
    p.save();
    p.translate(kCardWidth, kCardHeight);
    p.rotate(180);
    jokerIndex(p, fontFamily);
    p.restore();
}

}  // namespace

bool isCornerPixel(int x, int y) {
    const int cx = x < kCardWidth / 2 ? x : kCardWidth - 1 - x;
    const int cy = y < kCardHeight / 2 ? y : kCardHeight - 1 - y;
    return cx + cy <= 1;
}

QString deckElementId(int index) {
    if (index == kBack) {
        return QStringLiteral("back");
    }
    static constexpr std::array<const char*, 4> kSuits = {"club", "diamond", "heart", "spade"};
    static constexpr std::array<const char*, 3> kCourts = {"jack", "queen", "king"};
    const int suit = (index - 1) / 13;
    const int rank = (index - 1) % 13 + 1;
    const QString rankName =
        rank <= 10 ? QString::number(rank) : QString::fromLatin1(kCourts[rank - 11]);
    return rankName + QLatin1Char('_') + QString::fromLatin1(kSuits[suit]);
}

void inkFourColours(QImage& img, int index) {
    if (index >= 1 && index <= 26) {
        recolourSuit(img, index <= 13 ? InkedSuit::kClubs : InkedSuit::kDiamonds);
    }
}

QImage cardPicture(QSvgRenderer& deck, int index, QSize size, const QString& fontFamily,
                   bool fourColour) {
    const double sx = static_cast<double>(size.width()) / kCardWidth;
    const double sy = static_cast<double>(size.height()) / kCardHeight;
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    if (index == kJoker) {
        QPainter p(&img);
        p.scale(sx, sy);
        jokerFace(p, fontFamily);
    } else {
        renderDeckElement(deck, deckElementId(index), img, sx, sy);
        if (index == kBack) {
            tintBack(img, sx, sy);
        } else {
            cornerIndexes(img, index, sx, sy, fontFamily);
        }
        if (fourColour) {
            inkFourColours(img, index);
        }
    }
    paintPixels(img, sx, sy, qRgb(0, 0, 0),
                [](int x, int y) { return isOutlinePixel(x, y) || isCornerPixel(x, y); });
    return img;
}

QImage cardPicture(QSvgRenderer& deck, int index, int scale, const QString& fontFamily) {
    return cardPicture(deck, index, QSize(kCardWidth, kCardHeight) * scale, fontFamily);
}

QImage cardMask(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::black);
    paintPixels(img, static_cast<double>(size.width()) / kCardWidth,
                static_cast<double>(size.height()) / kCardHeight, qRgb(255, 255, 255),
                isCornerPixel);
    return img;
}

QImage cardMask(int scale) {
    return cardMask(QSize(kCardWidth, kCardHeight) * scale);
}

}  // namespace art
