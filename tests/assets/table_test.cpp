// The pictures around the cards: felt, turn marker, stock pile, icon, suits.

#include <gtest/gtest.h>

#include <QPainter>

#include "assets.h"

namespace {

// Loads one picture by path. The check is non-fatal, so a missing file is reported with its path
// and the test goes on with a null image, whose 0×0 size then fails any size check as well.
QImage load(const QString& path) {
    QImage img(path);
    EXPECT_FALSE(img.isNull()) << path.toStdString();
    return img;
}

// Per-channel averages filled by meanOf; alpha is not tracked.
struct Mean {
    double r = 0, g = 0, b = 0;
};

// Averages red, green and blue over a rectangle. QRect's right() and bottom() are inclusive, so
// the loops visit exactly width × height pixels, matching the divisor: QRect(1, 1, 168, 3) covers
// x 1..168 and y 1..3, 504 pixels.
Mean meanOf(const QImage& img, const QRect& area) {
    Mean m;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = img.pixel(x, y);
            m.r += qRed(c);
            m.g += qGreen(c);
            m.b += qBlue(c);
        }
    }
    // The cast comes before the multiplication, so the pixel count is computed in double.
    const double n = static_cast<double>(area.width()) * area.height();
    return {m.r / n, m.g / n, m.b / n};
}

// Each channel must lie within tolerance of the wanted colour; all three are checked even when one
// fails, and alpha is ignored.
void expectNear(const Mean& m, QColor want, double tolerance) {
    EXPECT_NEAR(m.r, want.red(), tolerance);
    EXPECT_NEAR(m.g, want.green(), tolerance);
    EXPECT_NEAR(m.b, want.blue(), tolerance);
}

// Fixes the pixel size of every picture; the pixel positions used by the tests below assume these
// sizes.
TEST(TablePictures, SizesOfEveryPicture) {
    const struct {
        QString path;
        QSize size;
    } cases[] = {
        {assets::feltPath(), {500, 115}},
        {assets::turnMarkerPath(), {12, 93}},
        {assets::stockBackgroundPath(), {170, 110}},
        {assets::iconPath(32), {32, 32}},
        {assets::iconPath(48), {48, 48}},
        {assets::iconPath(64), {64, 64}},
        {assets::iconPath(128), {128, 128}},
        {assets::iconPath(256), {256, 256}},
        {assets::suitPath(0), {32, 32}},
        {assets::suitPath(3), {32, 32}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(load(c.path).size(), c.size) << c.path.toStdString();
    }
    // Numbers 1 to 12 are the pile stages and 13 to 24 their masks, as the pile tests use them;
    // one shared size lets each mask line up with its stage pixel for pixel.
    for (int k = 1; k <= 24; ++k) {
        EXPECT_EQ(load(assets::pilePath(k)).size(), QSize(160, 107)) << k;
    }
}

TEST(TablePictures, FeltIsAFineBrightGreenTexture) {
    const QImage felt = load(assets::feltPath());
    // The average over the whole felt must lie within 6 of the given colour on each channel.
    expectNear(meanOf(felt, felt.rect()), QColor(0x15, 0xC7, 0x20), 6);
    // A texture, not a flat colour: neighbouring pixels differ.
    int differing = 0;
    // Row 50 lies inside the 115-row felt; the 500-pixel row gives 499 neighbouring pairs, of
    // which more than 250 must differ.
    for (int x = 0; x + 1 < felt.width(); ++x) {
        differing += felt.pixel(x, 50) != felt.pixel(x + 1, 50) ? 1 : 0;
    }
    EXPECT_GT(differing, felt.width() / 2);
}

TEST(TablePictures, TurnMarkerIsRedWithDarkRedWriting) {
    const QImage marker = load(assets::turnMarkerPath());
    int red = 0;
    int writing = 0;
    for (int y = 0; y < marker.height(); ++y) {
        for (int x = 0; x < marker.width(); ++x) {
            const QRgb c = marker.pixel(x, y);
            // Alpha is masked off, so only pure red counts, whatever the opacity.
            red += (c & 0xFFFFFF) == 0xFF0000 ? 1 : 0;
            // Pure red never counts as writing, since its red channel is 255; only darker reds
            // with little green and blue do.
            writing += (qRed(c) < 200 && qGreen(c) < 40 && qBlue(c) < 40) ? 1 : 0;
        }
    }
    const int total = marker.width() * marker.height();
    // Of the 12 × 93 = 1116 pixels, more than 558 must be pure red.
    EXPECT_GT(red, total / 2);
    EXPECT_GT(writing, 40);
    // The writing runs down the whole length: each quarter holds a character.
    for (int q = 0; q < 4; ++q) {
        // Four bands of 23 rows cover rows 0 to 91; a mean red below 240 means each band holds
        // darker writing pixels.
        const Mean m = meanOf(marker, QRect(0, q * 23, 12, 23));
        EXPECT_LT(m.r, 240) << "quarter " << q;
    }
}

TEST(TablePictures, StockBackgroundRunsFromPalePinkToSalmonInsideADarkRedLine) {
    const QImage bg = load(assets::stockBackgroundPath());
    // Rows 1 to 3 at the top and 105 to 107 at the bottom, one pixel inside the border, carry the
    // two ends of the gradient.
    expectNear(meanOf(bg, QRect(1, 1, 168, 3)), QColor(0xFD, 0xD3, 0xD4), 8);
    expectNear(meanOf(bg, QRect(1, 105, 168, 3)), QColor(0xEC, 0x76, 0x76), 8);
    // The middle of each edge: x 0 and 169, y 0 and 109 are the outermost pixels of the 170 × 110
    // background.
    for (const QPoint p : {QPoint(0, 50), QPoint(169, 50), QPoint(80, 0), QPoint(80, 109)}) {
        const QRgb c = bg.pixel(p);
        // Dark red here means red exceeds green by more than 60 while staying below 200.
        EXPECT_TRUE(qRed(c) > qGreen(c) + 60 && qRed(c) < 200) << p.x() << "," << p.y();
    }
}

// Rows of the mask's silhouette (black pixels) from top to bottom.
std::pair<int, int> silhouetteRows(const QImage& mask) {
    // Both start at -1 and stay so for a mask without a black pixel; top keeps the first black row
    // found, bottom the last.
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if ((mask.pixel(x, y) & 0xFFFFFF) == 0) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
    }
    return {top, bottom};
}

TEST(PilePictures, BlackAroundThePileWhiteAroundTheSilhouetteAndNothingElse) {
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        // Converted to RGB32, whose alpha is always opaque, so pixels compare by colour alone; the
        // mask of stage k is picture k + 12.
        const QImage pile = load(assets::pilePath(k)).convertToFormat(QImage::Format_RGB32);
        const QImage mask = load(assets::pilePath(k + 12)).convertToFormat(QImage::Format_RGB32);
        int silhouette = 0;
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                const QRgb m = mask.pixel(x, y) & 0xFFFFFF;
                // A pixel that is neither pure black nor pure white stops the whole test, the
                // remaining stages included.
                ASSERT_TRUE(m == 0 || m == 0xFFFFFF) << x << "," << y;
                if (m == 0xFFFFFF) {
                    // Wherever the mask is white the pile must be black: the AND-then-XOR painting
                    // tested below relies on this to leave the stock untouched there.
                    ASSERT_EQ(pile.pixel(x, y) & 0xFFFFFF, 0u) << x << "," << y;
                } else {
                    ++silhouette;
                }
            }
        }
        // The silhouette must hold more than 5000 black pixels.
        EXPECT_GT(silhouette, 5000);
        // The label of the cards left stands over the top-left corner.
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 50; ++x) {
                ASSERT_EQ(mask.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu);
            }
        }
    }
}

TEST(PilePictures, StagesGetThinnerOnTheSameBaseLine) {
    int previousTop = 0;
    for (int k = 1; k <= 12; ++k) {
        const auto [top, bottom] = silhouetteRows(load(assets::pilePath(k + 12)));
        EXPECT_NEAR(bottom, 100, 2) << k;
        // previousTop starts at 0, so stage 1 always passes and each later top may only move down
        // or stay.
        EXPECT_GE(top, previousTop) << k;
        previousTop = top;
        // Stage 1 starts near row 14 and stage 12 near row 28, so the pile loses some 14 rows
        // while its base stays near row 100.
        if (k == 1) {
            EXPECT_NEAR(top, 14, 2);
        }
        if (k == 12) {
            EXPECT_NEAR(top, 28, 2);
        }
    }
    // The pile spans about x = 15 to 156 at its base.
    const QImage mask = load(assets::pilePath(13));
    // Row 95, near the base: white at x 12 and 159 just outside the pile, black at 18 and 153 just
    // inside.
    EXPECT_EQ(mask.pixel(12, 95) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(mask.pixel(18, 95) & 0xFFFFFF, 0u);
    EXPECT_EQ(mask.pixel(153, 95) & 0xFFFFFF, 0u);
    EXPECT_EQ(mask.pixel(159, 95) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(PilePictures, PaintedThroughTheMaskOnlyThePileChangesTheStock) {
    const QImage bg = load(assets::stockBackgroundPath()).convertToFormat(QImage::Format_RGB32);
    for (int k = 1; k <= 12; ++k) {
        const QImage pile = load(assets::pilePath(k)).convertToFormat(QImage::Format_RGB32);
        const QImage mask = load(assets::pilePath(k + 12)).convertToFormat(QImage::Format_RGB32);
        // Each stage starts from a fresh copy of the background.
        QImage area = bg.copy();
        {
            QPainter p(&area);
            // ANDing the mask keeps the background under white and clears it to black under the
            // silhouette.
            p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            p.drawImage(0, 0, mask);
            // XORing the pile then leaves the background unchanged where the pile is black and
            // writes the pile's colour onto the cleared silhouette.
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            p.drawImage(0, 0, pile);
        }
        // The painter's block has closed, so painting has ended before any pixel is read.
        for (int y = 0; y < area.height(); ++y) {
            for (int x = 0; x < area.width(); ++x) {
                // The 170 × 110 background is larger than the 160 × 107 mask; pixels outside the
                // mask were never drawn over and must keep the background.
                const bool inside =
                    x < mask.width() && y < mask.height() && (mask.pixel(x, y) & 0xFFFFFF) == 0;
                const QRgb want = inside ? pile.pixel(x, y) : bg.pixel(x, y);
                ASSERT_EQ(area.pixel(x, y), want) << k << ": " << x << "," << y;
            }
        }
        // The top of the pile shows the blue back of the cards.
        const Mean m = meanOf(area, QRect(60, 50, 40, 10));
        EXPECT_GT(m.b, m.r + 40) << k;
    }
}

TEST(OtherPictures, SuitPicturesAreRedOrBlackOnATransparentGround) {
    for (int s = 0; s < 4; ++s) {
        // ARGB32 keeps the alpha channel, so transparency can be read.
        const QImage suit = load(assets::suitPath(s)).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(suit.pixel(0, 0)), 0) << s;
        // Pixel 16, 14 lies near the middle of the 32 × 32 picture and must be fully opaque.
        const QRgb centre = suit.pixel(16, 14);
        EXPECT_EQ(qAlpha(centre), 255) << s;
        // Suits 1 and 2 must be red and 0 and 3 black; either way green stays below 60.
        const bool red = s == 1 || s == 2;
        EXPECT_EQ(qRed(centre) > 150, red) << s;
        EXPECT_LT(qGreen(centre), 60) << s;
    }
}

TEST(OtherPictures, IconHasEverySizeAndShowsAWhiteCardOverABlueOne) {
    const QIcon icon = assets::appIcon();
    // The icon must offer eight sizes, as many as the loop below checks.
    EXPECT_EQ(icon.availableSizes().size(), 8);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage img = load(assets::iconPath(size)).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(img.pixel(size - 1, 0)), 0) << size;
        int white = 0;
        int blue = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb c = img.pixel(x, y);
                // Partly transparent edge pixels are skipped; only fully opaque ones are counted.
                if (qAlpha(c) < 255) {
                    continue;
                }
                white += qGray(c) > 235 ? 1 : 0;
                blue += qBlue(c) > qRed(c) + 60 ? 1 : 0;
            }
        }
        // White must cover more than an eighth of the square and blue more than a twentieth: at
        // size 16, more than 32 white and more than 12 blue pixels.
        EXPECT_GT(white, size * size / 8) << size;
        EXPECT_GT(blue, size * size / 20) << size;
    }
}

// The small icons are drawn for their size on whole pixels: every pixel is
// either wholly the icon's or wholly transparent. A big icon scaled down, or
// tilted cards, leave half-transparent edges that blur at these sizes.
TEST(OtherPictures, SmallIconsHaveNoSoftEdges) {
    for (int size : {16, 22, 24}) {
        const QImage img = load(assets::iconPath(size)).convertToFormat(QImage::Format_ARGB32);
        // Fatal, since the loops below read size × size pixels.
        ASSERT_EQ(img.size(), QSize(size, size));
        int soft = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int alpha = qAlpha(img.pixel(x, y));
                // Any alpha strictly between 0 and 255 counts as soft.
                soft += alpha != 0 && alpha != 255 ? 1 : 0;
            }
        }
        EXPECT_EQ(soft, 0) << size;
    }
}

}  // namespace
