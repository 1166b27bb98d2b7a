#include "table.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

#include "noise.h"
#include "shapes.h"

namespace art {

namespace {

int clampByte(double v) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

// Smooth value noise on a grid of `cell` pixels, values in [-1, 1].
class ValueNoise {
  public:
    ValueNoise(int width, int height, int cell, std::uint64_t seed)
        : cell_(cell), cols_(width / cell + 2), rows_(height / cell + 2) {
        Noise n(seed);
        grid_.resize(static_cast<size_t>(cols_ * rows_));
        for (double& v : grid_) {
            v = n.uniform() * 2.0 - 1.0;
        }
    }

    double at(int x, int y) const {
        const double fx = static_cast<double>(x) / cell_;
        const double fy = static_cast<double>(y) / cell_;
        const int ix = static_cast<int>(fx);
        const int iy = static_cast<int>(fy);
        const double tx = smooth(fx - ix);
        const double ty = smooth(fy - iy);
        const double a = cellAt(ix, iy) + (cellAt(ix + 1, iy) - cellAt(ix, iy)) * tx;
        const double b = cellAt(ix, iy + 1) + (cellAt(ix + 1, iy + 1) - cellAt(ix, iy + 1)) * tx;
        return a + (b - a) * ty;
    }

  private:
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    double cellAt(int x, int y) const { return grid_[static_cast<size_t>(y * cols_ + x)]; }

    int cell_;
    int cols_;
    int rows_;
    std::vector<double> grid_;
};

}  // namespace

QImage felt() {
    const int w = 500;
    const int h = 115;
    const QColor base(0x15, 0xC7, 0x20);
    ValueNoise coarse(w, h, 24, 11);
    ValueNoise fine(w, h, 5, 12);
    Noise grain(13);
    std::vector<double> shade(static_cast<size_t>(w * h));
    // Mottling, fibres and grain: the fibres are short horizontal streaks.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            shade[static_cast<size_t>(y * w + x)] =
                coarse.at(x, y) * 7.0 + fine.at(x, y) * 5.0 + grain.gauss() * 7.0;
        }
    }
    Noise fibres(14);
    for (int i = 0; i < 900; ++i) {
        const int x0 = static_cast<int>(fibres.uniform() * w);
        const int y0 = static_cast<int>(fibres.uniform() * h);
        const int len = 2 + static_cast<int>(fibres.uniform() * 4);
        const double amount = (fibres.uniform() < 0.5 ? -1.0 : 1.0) * 10.0;
        for (int k = 0; k < len; ++k) {
            const int x = (x0 + k) % w;
            shade[static_cast<size_t>(y0 * w + x)] += amount * (1.0 - 0.15 * k);
        }
    }
    double mean = 0;
    for (double s : shade) {
        mean += s;
    }
    mean /= static_cast<double>(shade.size());
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double s = shade[static_cast<size_t>(y * w + x)] - mean;
            // Brighter felt is a little yellower, darker a little bluer.
            line[x] = qRgb(clampByte(base.red() + s * 0.35), clampByte(base.green() + s),
                           clampByte(base.blue() + s * 0.3));
        }
    }
    return img;
}

QImage turnMarker() {
    const int w = 12;
    const int h = 93;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(0xFF, 0x00, 0x00));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Four characters of 10 x 10 pixels, spread evenly down the marker.
    const double glyph = 10.0;
    const double gap = (h - 4 * glyph) / 5.0;
    p.setPen(QPen(QColor(0x80, 0x00, 0x00), 1.35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPainterPath strokes = titleStrokes();
    for (int i = 0; i < 4; ++i) {
        // Character i sits in unit square i of the strokes; clip to it and
        // move it to its place.
        const double y0 = gap + i * (glyph + gap);
        QTransform t;
        t.translate(1.0, y0 - i * glyph);
        t.scale(glyph, glyph);
        p.save();
        p.setClipRect(QRectF(0, y0 - 1.5, w, glyph + 3));
        p.drawPath(t.map(strokes));
        p.restore();
    }
    return img;
}

QImage stockBackground() {
    const int w = 170;
    const int h = 110;
    const QColor top(0xFD, 0xD3, 0xD4);
    const QColor bottom(0xEC, 0x76, 0x76);
    Noise grain(21);
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const double t = static_cast<double>(y) / (h - 1);
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double g = grain.gauss() * 5.0;
            line[x] = qRgb(clampByte(top.red() + (bottom.red() - top.red()) * t + g),
                           clampByte(top.green() + (bottom.green() - top.green()) * t + g),
                           clampByte(top.blue() + (bottom.blue() - top.blue()) * t + g));
        }
    }
    QPainter p(&img);
    p.setPen(QColor(0x90, 0x10, 0x18));
    p.drawRect(0, 0, w - 1, h - 1);
    return img;
}

namespace {

// The icon's drawing, `size` units wide, on any painter (a picture or an SVG).
void paintAppIcon(QPainter& p, QSvgRenderer& deck, double size) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double u = size / 32.0;
    const QRectF card(-9, -12.25, 18, 24.5);
    auto drawCard = [&](const char* id, double cx, double cy, double angle) {
        p.save();
        p.scale(u, u);
        p.translate(cx, cy);
        p.rotate(angle);
        deck.render(&p, QString::fromLatin1(id), card);
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), std::max(0.55, 1.0 / u)));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(card, 1.2, 1.2);
        p.restore();
    };
    drawCard("back", 12.7, 15.5, -14);
    drawCard("1_spade", 20.2, 17.0, 9);
}

}  // namespace

QImage appIcon(QSvgRenderer& deck, int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    paintAppIcon(p, deck, size);
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

QByteArray appIconSvg(QSvgRenderer& deck) {
    constexpr int kSize = 256;
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(kSize, kSize));
    svg.setViewBox(QRect(0, 0, kSize, kSize));
    svg.setTitle(QStringLiteral("nuboteru"));
    QPainter p(&svg);
    paintAppIcon(p, deck, kSize);
    p.end();
    return buffer.data();
}

namespace {

// The mean colour of the deck's back, for a back too small to show its
// pattern.
QColor meanBackColour(QSvgRenderer& deck) {
    QImage img(36, 49, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    deck.render(&p, QStringLiteral("back"), QRectF(0, 0, 36, 49));
    p.end();
    img = img.convertToFormat(QImage::Format_ARGB32);
    double r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(line[x]) == 255) {
                r += qRed(line[x]);
                g += qGreen(line[x]);
                b += qBlue(line[x]);
                ++n;
            }
        }
    }
    return n > 0 ? QColor(clampByte(r / n), clampByte(g / n), clampByte(b / n)) : QColor(Qt::blue);
}

// A card of whole pixels: its edge one pixel wide, its corner pixels left
// out so that it looks rounded, its inside filled.
void drawSmallCard(QPainter& p, const QRect& card, const QColor& fill) {
    const QColor edge(0x20, 0x20, 0x20);
    p.fillRect(card.adjusted(1, 1, -1, -1), fill);
    p.fillRect(QRect(card.left() + 1, card.top(), card.width() - 2, 1), edge);
    p.fillRect(QRect(card.left() + 1, card.bottom(), card.width() - 2, 1), edge);
    p.fillRect(QRect(card.left(), card.top() + 1, 1, card.height() - 2), edge);
    p.fillRect(QRect(card.right(), card.top() + 1, 1, card.height() - 2), edge);
}

}  // namespace

QImage smallAppIcon(QSvgRenderer& deck, int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // Cards of the deck's shape (about 3 by 4), the back to the upper left
    // and the ace over it to the lower right, as on the big icon.
    const int w = (size * 9 + 8) / 16;
    const int h = (size * 12 + 8) / 16;
    const QRect back(1, 1, w, h);
    const QRect ace(size - 1 - w, size - 1 - h, w, h);

    const QColor backColour = meanBackColour(deck);
    drawSmallCard(p, back, backColour);
    const QRect frame = back.adjusted(2, 2, -2, -2);
    const QColor light =
        QColor::fromRgb((backColour.red() + 255) / 2, (backColour.green() + 255) / 2,
                        (backColour.blue() + 255) / 2);
    p.setPen(light);
    p.drawRect(frame.adjusted(0, 0, -1, -1));

    drawSmallCard(p, ace, Qt::white);
    // The spade is the one shape drawn smooth: it lies inside the white
    // card, so its soft edge blends with white, never with what is behind
    // the icon.
    p.setRenderHint(QPainter::Antialiasing);
    QTransform t;
    t.translate(ace.left() + w / 2.0, ace.top() + h / 2.0);
    t.scale(w * 0.3, w * 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x10, 0x10));
    p.drawPath(t.map(suitPath(Suit::Spades)));
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace art
