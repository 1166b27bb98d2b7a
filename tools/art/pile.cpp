#include "pile.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace art {

namespace {

int clampByte(double v) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

}  // namespace

Pile pileStage(int stage, const QImage& back, const QImage& background) {
    const int w = 160;
    const int h = 107;
    const int ss = 4;  // drawn at four times the size, then reduced
    // The top face is the same card for every stage, tilted away from the
    // viewer; the stack under it gets thinner from stage to stage while it
    // keeps standing on the same base line.
    const double base = 100.0;
    const double faceHeight = 71.0;
    const double thickness = 1.0 + 14.0 * (kStages - stage) / (kStages - 1);
    const double top = base - thickness - faceHeight;
    const QPolygonF face({QPointF(25.5, top), QPointF(145.5, top), QPointF(156, top + faceHeight),
                          QPointF(15, top + faceHeight)});

    QImage big(w * ss, h * ss, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(ss, ss);
        // The side of the stack: card edges, lighter at the top.
        const double front = top + faceHeight;
        QPainterPath side;
        side.addRoundedRect(QRectF(15, front - 3, 141, thickness + 3), 2.5, 2.5);
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 0.9));
        p.setBrush(QColor(0xF2, 0xF2, 0xEE));
        p.drawPath(side);
        p.setPen(QPen(QColor(0xB8, 0xB8, 0xB0), 0.5));
        for (double y = front + 1.5; y < front + thickness - 0.5; y += 1.5) {
            p.drawLine(QPointF(16, y), QPointF(155, y));
        }
        // The top card, its back turned sideways and laid into the face.
        QImage turned = back.transformed(QTransform().rotate(90));
        const QPolygonF src({QPointF(0, 0), QPointF(turned.width(), 0),
                             QPointF(turned.width(), turned.height()),
                             QPointF(0, turned.height())});
        QTransform warp;
        QTransform::quadToQuad(src, face, warp);
        p.save();
        p.setTransform(warp, true);
        p.drawImage(0, 0, turned);
        p.restore();
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(face);
    }
    const QImage small = big.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32);

    Pile pile{QImage(w, h, QImage::Format_RGB32), QImage(w, h, QImage::Format_RGB32)};
    for (int y = 0; y < h; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(small.constScanLine(y));
        const auto* bg = reinterpret_cast<const QRgb*>(background.constScanLine(y));
        auto* pic = reinterpret_cast<QRgb*>(pile.picture.scanLine(y));
        auto* mask = reinterpret_cast<QRgb*>(pile.mask.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int a = qAlpha(src[x]);
            if (a == 0) {
                pic[x] = qRgb(0, 0, 0);
                mask[x] = qRgb(255, 255, 255);
                continue;
            }
            // Edge pixels carry the blend with the stock background they will
            // stand on, so the silhouette is smooth without a dark fringe.
            const double t = a / 255.0;
            auto mix = [t](int fg, int b) { return clampByte(fg * t + b * (1.0 - t)); };
            pic[x] = qRgb(mix(qRed(src[x]), qRed(bg[x])), mix(qGreen(src[x]), qGreen(bg[x])),
                          mix(qBlue(src[x]), qBlue(bg[x])));
            mask[x] = qRgb(0, 0, 0);
        }
    }
    return pile;
}

}  // namespace art
