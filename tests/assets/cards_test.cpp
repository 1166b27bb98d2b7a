// The card pictures and the mask, as the table paints them.

#include <gtest/gtest.h>

#include <QPainter>
#include <set>
#include <vector>

#include "assets.h"

namespace {

constexpr int kWidth = 72;
constexpr int kHeight = 96;

// The three pixels outside the rounded outline at each corner.
bool isCorner(int x, int y) {
    const int cx = std::min(x, kWidth - 1 - x);
    const int cy = std::min(y, kHeight - 1 - y);
    return cx + cy <= 1;
}

// Loads a picture pixel for pixel: an "@2x" file otherwise comes with a
// device pixel ratio of 2 and paints at half its size.
QImage load(const QString& path) {
    QImage img(path);
    EXPECT_FALSE(img.isNull()) << path.toStdString();
    img.setDevicePixelRatio(1.0);
    return img.convertToFormat(QImage::Format_RGB32);
}

// The pixel at logical (x, y) of a picture made at `scale`, read from the
// middle of its block so that both sets are tested with the same coordinates.
QRgb at(const QImage& img, int scale, int x, int y) {
    return img.pixel(x * scale + scale / 2, y * scale + scale / 2) & 0xFFFFFF;
}

bool isStrongRed(QRgb c) {
    return qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) < 80;
}

int inkPixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            n += (qRed(c) + qGreen(c) + qBlue(c)) < 600 ? 1 : 0;
        }
    }
    return n;
}

struct Set {
    int scale;
    const char* suffix;
};
constexpr Set kSets[] = {{1, ""}, {2, "@2x"}};

QString cardIn(const Set& set, int index) {
    QString path = assets::cardPath(index);
    return path.chopped(4) + QLatin1String(set.suffix) + QStringLiteral(".png");
}

QString maskIn(const Set& set) {
    return assets::cardMaskPath().chopped(4) + QLatin1String(set.suffix) + QStringLiteral(".png");
}

TEST(CardPictures, EverySetHasFiftyFourCardsOfTheSizeWithBlackCornersAndOutline) {
    for (const Set& set : kSets) {
        for (int i = 1; i <= 54; ++i) {
            SCOPED_TRACE(cardIn(set, i).toStdString());
            const QImage card = load(cardIn(set, i));
            ASSERT_EQ(card.size(), QSize(kWidth * set.scale, kHeight * set.scale));
            for (int y : {0, 1, kHeight - 2, kHeight - 1}) {
                for (int x : {0, 1, kWidth - 2, kWidth - 1}) {
                    if (isCorner(x, y)) {
                        EXPECT_EQ(at(card, set.scale, x, y), 0u) << x << "," << y;
                    }
                }
            }
            // The 1-pixel outline runs along all four edges.
            for (const QPoint p : {QPoint(kWidth / 2, 0), QPoint(kWidth / 2, kHeight - 1),
                                   QPoint(0, kHeight / 2), QPoint(kWidth - 1, kHeight / 2)}) {
                EXPECT_LT(qGray(at(card, set.scale, p.x(), p.y())), 60) << p.x() << "," << p.y();
            }
        }
    }
}

TEST(CardPictures, MaskIsBlackButForTheTwelveCornerPixels) {
    for (const Set& set : kSets) {
        const QImage mask = load(maskIn(set));
        ASSERT_EQ(mask.size(), QSize(kWidth * set.scale, kHeight * set.scale));
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                const QRgb want = isCorner(x / set.scale, y / set.scale) ? 0xFFFFFF : 0;
                ASSERT_EQ(mask.pixel(x, y) & 0xFFFFFF, want) << set.scale << ": " << x << "," << y;
            }
        }
    }
}

TEST(CardPictures, PaintedThroughTheMaskTheCornersKeepTheTableAndTheRestIsTheCard) {
    const QColor table(0x15, 0xC7, 0x20);
    for (const Set& set : kSets) {
        const QImage mask = load(maskIn(set));
        for (int i = 1; i <= 54; ++i) {
            const QImage card = load(cardIn(set, i));
            QImage row(card.width() + 8, card.height() + 8, QImage::Format_RGB32);
            row.fill(table);
            {
                QPainter p(&row);
                p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
                p.drawImage(4, 4, mask);
                p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
                p.drawImage(4, 4, card);
            }
            for (int y = 0; y < card.height(); ++y) {
                for (int x = 0; x < card.width(); ++x) {
                    const QRgb want = isCorner(x / set.scale, y / set.scale)
                                          ? table.rgb() & 0xFFFFFF
                                          : card.pixel(x, y) & 0xFFFFFF;
                    ASSERT_EQ(row.pixel(x + 4, y + 4) & 0xFFFFFF, want)
                        << "card " << i << " scale " << set.scale << " at " << x << "," << y;
                }
            }
            EXPECT_EQ(row.pixel(2, 2), table.rgb());
        }
    }
}

TEST(CardPictures, AllFiftyFourAreDifferent) {
    std::set<QByteArray> seen;
    for (int i = 1; i <= 54; ++i) {
        const QImage card = load(assets::cardPath(i));
        const QByteArray bytes(reinterpret_cast<const char*>(card.constBits()),
                               static_cast<qsizetype>(card.sizeInBytes()));
        EXPECT_TRUE(seen.insert(bytes).second) << "card " << i << " repeats an earlier one";
    }
}

TEST(CardPictures, SuitsAreInTheirOrderAndRedOnlyForDiamondsAndHearts) {
    // Number cards only: the court figures are coloured in every suit.
    const struct {
        int first;
        bool red;
    } suits[] = {{1, false}, {14, true}, {27, true}, {40, false}};
    for (const auto& suit : suits) {
        for (int rank = 1; rank <= 10; ++rank) {
            const QImage card = load(assets::cardPath(suit.first + rank - 1));
            int red = 0;
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    red += isStrongRed(card.pixel(x, y)) ? 1 : 0;
                }
            }
            EXPECT_EQ(red > 50, suit.red) << "card " << suit.first + rank - 1;
        }
    }
}

TEST(CardPictures, NumberCardsCarryMorePipsAsTheRankRises) {
    for (int first : {1, 14, 27, 40}) {
        int previous = 0;
        for (int rank = 2; rank <= 10; ++rank) {
            const int ink = inkPixels(load(assets::cardPath(first + rank - 1)));
            EXPECT_GT(ink, previous) << "card " << first + rank - 1;
            previous = ink;
        }
    }
}

TEST(CardPictures, TheBackIsBlueInsideAWhiteMargin) {
    const QImage back = load(assets::cardPath(54));
    const QRgb margin = back.pixel(3, kHeight / 2);
    EXPECT_GT(qGray(margin), 240);
    int blue = 0;
    int total = 0;
    for (int y = 12; y < kHeight - 12; ++y) {
        for (int x = 12; x < kWidth - 12; ++x) {
            const QRgb c = back.pixel(x, y);
            blue += (qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 30) ? 1 : 0;
            ++total;
        }
    }
    EXPECT_GT(blue, total * 9 / 10);
}

TEST(CardPictures, TheHighDpiTwinShowsTheSameCard) {
    for (int i = 1; i <= 54; ++i) {
        const QImage small = load(assets::cardPath(i));
        const QImage loaded = assets::loadImage(assets::cardPath(i), 2.0);
        ASSERT_EQ(loaded.devicePixelRatio(), 2.0);
        ASSERT_EQ(loaded.size(), QSize(kWidth * 2, kHeight * 2));
        const QImage twin =
            loaded.scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
        double diff = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                diff += std::abs(qGray(small.pixel(x, y)) - qGray(twin.pixel(x, y)));
            }
        }
        // Edges soften differently at the two sizes; the corner indexes,
        // 11 pixels tall, bring many edges (the queen of diamonds comes to 20.05).
        EXPECT_LT(diff / (kWidth * kHeight), 21.0) << "card " << i;
    }
}

}  // namespace

namespace {

// The rows of the top-left index column (x 2 to 11, inside the outline) that carry ink, as runs
// of consecutive rows: the rank, then the suit sign.
std::vector<int> InkRuns(const QImage& card) {
    std::vector<int> runs;
    int run = 0;
    for (int y = 2; y < 32; ++y) {
        bool ink = false;
        for (int x = 2; x < 12; ++x) {
            ink = ink || qGray(card.pixel(x, y)) < 170;  // at least half covered, red or black
        }
        if (ink) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

TEST(CardPictures, CornerIndexReadsOnAHandsStrip) {
    // Rank and suit each at least 11 pixels tall, within the 12 pixels of a
    // card that a hand's 16-pixel strip shows beside its outline: clubs and
    // spades told apart at a glance.
    for (int i = 1; i <= 52; ++i) {
        const std::vector<int> runs = InkRuns(load(assets::cardPath(i)));
        ASSERT_EQ(runs.size(), 2u) << "card " << i;
        EXPECT_GE(runs[0], 11) << "rank of card " << i << " " << runs[0];
        EXPECT_GE(runs[1], 11) << "suit of card " << i << " " << runs[1];
    }
}

}  // namespace
