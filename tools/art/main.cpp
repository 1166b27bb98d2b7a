// nuboteru-art: draws every picture of the game into a folder.
//
//   nuboteru-art --deck standard.svgz --font DejaVuSans-Bold.ttf --out DIR
//
// Writes cards/, table/, stock/, suits/ and icons/ under DIR, and
// contact-sheet.png and contact-sheet-2x.png to look at all of them at once.

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <map>

#include "cards.h"
#include "suits.h"
#include "table.h"

namespace {

// Each size becomes icons/nuboteru-N.png; the contact sheet also reads the first four of these
// icons, so the list must keep at least four entries.
constexpr int kIconSizes[] = {32, 48, 64, 128, 256};

struct Options {
    QString deck;
    QString font;
    QString out;
};

// Reads flag and value pairs from index 1, past the program name. An unknown flag fails at once, a
// repeated flag keeps its last value, and a lone trailing argument is dropped by the loop bound.
// The call succeeds only when all three values are non-empty.
bool parseArgs(const QStringList& args, Options& o) {
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--deck")) {
            o.deck = args[i + 1];
        } else if (args[i] == QLatin1String("--font")) {
            o.font = args[i + 1];
        } else if (args[i] == QLatin1String("--out")) {
            o.out = args[i + 1];
        } else {
            return false;
        }
    }
    return !o.deck.isEmpty() && !o.font.isEmpty() && !o.out.isEmpty();
}

// Writes files under the output root and creates missing folders first. A failure is printed and
// sets ok_ for good, so every later save returns false even when its own write worked. Writing
// still goes on after a failure, and main turns ok_ into the exit code.
class Writer {
  public:
    explicit Writer(QString root) : root_(std::move(root)) {}

    bool save(const QString& name, const QImage& img) {
        const QString path = root_ + QLatin1Char('/') + name;
        if (!QDir().mkpath(QFileInfo(path).path()) || !img.save(path, "PNG")) {
            std::fprintf(stderr, "nuboteru-art: cannot write %s\n", qPrintable(path));
            ok_ = false;
        }
        return ok_;
    }
    // Used for raw bytes such as the SVG icon; a short write or a failed flush counts as a
    // failure, just as a failed open does.
    bool save(const QString& name, const QByteArray& bytes) {
        const QString path = root_ + QLatin1Char('/') + name;
        QFile file(path);
        if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) ||
            file.write(bytes) != bytes.size() || !file.flush()) {
            std::fprintf(stderr, "nuboteru-art: cannot write %s\n", qPrintable(path));
            ok_ = false;
        }
        return ok_;
    }
    bool ok() const { return ok_; }

  private:
    QString root_;
    bool ok_ = true;
};

// Zero-pads to two digits, so 7 gives "07" and 54 gives "54", which keeps the file names in
// sorting order.
QString two(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Paints `picture` through `mask` the way the table does: AND, then XOR.
void paintMasked(QPainter& p, int x, int y, const QImage& mask, const QImage& picture) {
    // AND with the mask zeroes the destination wherever the mask is black and keeps it at the
    // white corner pixels. XOR with the picture then shows the card on the zeroed area, and at the
    // corners the picture's black leaves the felt as it was.
    p.save();
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(x, y, mask);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.drawImage(x, y, picture);
    p.restore();
}

// The arrays have three slots so they can be indexed straight by scale 1 or 2; slot 0 stays empty.
// Each map holds cards 1-54.
struct Art {
    std::map<int, QImage> cards[3];  // by scale 1 and 2
    QImage mask[3];
    QImage felt, marker, stockBackground;
    std::vector<art::Pile> piles;
    std::vector<QImage> suits, icons;
};

// Lays out three labelled bands from top to bottom on an oversized canvas, then crops it to the
// height actually used.
QImage contactSheet(const Art& a, const QString& family) {
    const int cell = 78;
    const int margin = 12;
    const int width = margin * 2 + 14 * cell;
    const int height = 1300;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(0x3A, 0x3A, 0x44));
    QPainter p(&sheet);
    QFont font(family);
    font.setPixelSize(12);
    p.setFont(font);
    auto label = [&](int x, int y, const QString& text) {
        p.setPen(Qt::white);
        p.drawText(x, y, text);
    };

    // All 54 cards through the mask on the felt: a card's corners must show felt.
    int y = margin + 14;
    label(margin, y, QStringLiteral("cards 1-54 through the mask"));
    y += 6;
    p.drawImage(QRect(margin - 4, y - 4, 14 * cell + 4, 4 * 104 + 4), a.felt);
    for (int i = 1; i <= 54; ++i) {
        // Cards 1-52 fill four rows of 13, and 53 and 54 go in a fourteenth column. The joker (53)
        // lands at row 0, column 13, and the back (54) at row 1, column 13.
        const int row = i <= 52 ? (i - 1) / 13 : (i - 53);
        const int col = i <= 52 ? (i - 1) % 13 : 13;
        paintMasked(p, margin + col * cell, y + row * 104, a.mask[1], a.cards[1].at(i));
    }
    y += 4 * 104 + 24;

    // A hand as the table lays it out, and the turn marker beside it.
    label(margin, y, QStringLiteral("a hand on the felt, turn marker, mask"));
    y += 6;
    p.drawImage(margin, y, a.felt);
    p.drawImage(margin + 20, y + 8, a.marker);
    // The cards overlap 16 pixels apart, so only each card's left strip shows, as in a hand.
    const int hand[] = {1, 18, 36, 53, 45, 50, 11, 25, 39};
    for (int i = 0; i < 9; ++i) {
        paintMasked(p, margin + 40 + i * 16, y + 10, a.mask[1], a.cards[1].at(hand[i]));
    }
    for (int i = 0; i < 5; ++i) {
        paintMasked(p, margin + 300 + i * 16, y + 10, a.mask[1], a.cards[1].at(54));
    }
    p.drawImage(margin + 520, y, a.mask[1]);
    p.drawImage(margin + 610, y, a.marker.scaled(a.marker.size() * 2));
    for (int s = 0; s < 4; ++s) {
        p.fillRect(margin + 660 + s * 42, y, 37, 37, QColor(0xFF, 0xC0, 0x80));
        p.drawImage(margin + 662 + s * 42, y + 2, a.suits[s]);
    }
    int x = margin + 660;
    for (size_t i = 0; i < a.icons.size() && i < 3; ++i) {
        p.drawImage(x, y + 48, a.icons[i]);
        x += a.icons[i].width() + 8;
    }
    // Reads icons[3] without a bounds check, so this line needs at least four icons.
    p.drawImage(x, y + 48 - 64, a.icons[3].scaled(96, 96));
    y += 190;

    // The twelve pile stages on the stock background, then their masks.
    label(margin, y, QStringLiteral("stock pile stages 1-12 and their masks"));
    y += 6;
    // Indexes piles 0-11, so main must have produced at least twelve stages. The cells sit six to
    // a row at 180 x 118; for example, k = 7 lands at column 1 of the second row.
    for (int k = 0; k < 12; ++k) {
        const int px = margin + (k % 6) * 180;
        const int py = y + (k / 6) * 118;
        p.drawImage(px, py, a.stockBackground);
        paintMasked(p, px, py, a.piles[k].mask, a.piles[k].picture);
    }
    y += 2 * 118 + 4;
    for (int k = 0; k < 12; ++k) {
        p.drawImage(QRect(margin + k * 90, y, 80, 54), a.piles[k].mask);
    }
    y += 64;
    for (int k = 0; k < 12; ++k) {
        p.drawImage(QRect(margin + k * 90, y, 80, 54), a.piles[k].picture);
    }
    p.end();
    return sheet.copy(0, 0, width, y + 64);
}

// The 2x cards go in the same grid as the first sheet, with 150 x 200 cells and an 8-pixel border.
QImage contactSheet2x(const Art& a) {
    const int cw = 150;
    const int ch = 200;
    QImage sheet(14 * cw + 16, 4 * ch + 16, QImage::Format_RGB32);
    sheet.fill(QColor(0x15, 0xC7, 0x20));
    QPainter p(&sheet);
    for (int i = 1; i <= 54; ++i) {
        const int row = i <= 52 ? (i - 1) / 13 : (i - 53);
        const int col = i <= 52 ? (i - 1) % 13 : 13;
        paintMasked(p, 8 + col * cw, 8 + row * ch, a.mask[2], a.cards[2].at(i));
    }
    return sheet;
}

}  // namespace

// Checks the inputs in order before drawing anything: the arguments, then the deck, then its
// elements, then the font. Exit code 2 means a usage error, and 1 means bad input or any failed
// write.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    Options opt;
    if (!parseArgs(app.arguments(), opt)) {
        std::fprintf(stderr, "usage: nuboteru-art --deck FILE.svgz --font FILE.ttf --out DIR\n");
        return 2;
    }
    QSvgRenderer deck(opt.deck);
    if (!deck.isValid()) {
        std::fprintf(stderr, "nuboteru-art: cannot read the card deck %s\n", qPrintable(opt.deck));
        return 1;
    }
    for (int i = 1; i <= 54; ++i) {
        // The joker is drawn here rather than taken from the deck, so it is skipped. The back is
        // checked under its own id, so a deck missing any needed element fails before any file is
        // written.
        if (i != art::kJoker && !deck.elementExists(art::deckElementId(i))) {
            std::fprintf(stderr, "nuboteru-art: the deck %s has no element %s\n",
                         qPrintable(opt.deck), qPrintable(art::deckElementId(i)));
            return 1;
        }
    }
    const int fontId = QFontDatabase::addApplicationFont(opt.font);
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    // A negative id means the font file failed to load; an empty family list would leave no name
    // to draw with.
    if (fontId < 0 || families.isEmpty()) {
        std::fprintf(stderr, "nuboteru-art: cannot load the font %s\n", qPrintable(opt.font));
        return 1;
    }
    const QString family = families.first();

    Art a;
    Writer w(opt.out);
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
        for (int i = 1; i <= 54; ++i) {
            a.cards[scale][i] = art::cardPicture(deck, i, scale, family);
            w.save(QStringLiteral("cards/%1%2.png").arg(two(i), suffix), a.cards[scale][i]);
        }
        a.mask[scale] = art::cardMask(scale);
        w.save(QStringLiteral("cards/mask%1.png").arg(suffix), a.mask[scale]);
    }
    a.felt = art::felt();
    a.marker = art::turnMarker();
    a.stockBackground = art::stockBackground();
    w.save(QStringLiteral("table/felt.png"), a.felt);
    w.save(QStringLiteral("table/marker.png"), a.marker);
    w.save(QStringLiteral("stock/background.png"), a.stockBackground);

    // The back drawn at scale 4 is the source each pile stage is built from.
    const QImage back = art::cardPicture(deck, art::kBack, 4, family);
    for (int k = 1; k <= art::kStages; ++k) {
        a.piles.push_back(art::pileStage(k, back, a.stockBackground));
        // Stage pictures take numbers 1 to kStages, and their masks follow on from kStages + 1.
        w.save(QStringLiteral("stock/%1.png").arg(two(k)), a.piles.back().picture);
        w.save(QStringLiteral("stock/%1.png").arg(two(k + art::kStages)), a.piles.back().mask);
    }
    for (int s = 0; s < 4; ++s) {
        a.suits.push_back(art::suitPicture(s));
        w.save(QStringLiteral("suits/%1.png").arg(s), a.suits.back());
    }
    for (int size : kIconSizes) {
        a.icons.push_back(art::appIcon(deck, size));
        w.save(QStringLiteral("icons/nuboteru-%1.png").arg(size), a.icons.back());
    }
    for (int size : art::kSmallIconSizes) {
        w.save(QStringLiteral("icons/nuboteru-%1.png").arg(size), art::smallAppIcon(deck, size));
    }
    w.save(QStringLiteral("icons/nuboteru.svg"), art::appIconSvg(deck));
    w.save(QStringLiteral("contact-sheet.png"), contactSheet(a, family));
    w.save(QStringLiteral("contact-sheet-2x.png"), contactSheet2x(a));
    return w.ok() ? 0 : 1;
}
