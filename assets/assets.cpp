/*
 * Gives the resource path of every picture, sound, icon and help page, and draws cards, suits and
 * masks for sizes that have no ready-made picture. Drawing a card reads the built-in SVG deck the
 * first time it is needed, and later draws reuse it. loadImage chooses between a picture and its
 * "@2x" twin from the screen's ratio.
 */
#include "assets.h"

#include <QFile>
#include <QSvgRenderer>
#include <memory>

#include "cards.h"
#include "suits.h"

namespace assets {

namespace {

// The width of 2 is a minimum, so 7 becomes "07", 12 stays "12" and 100 stays "100".
QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString cardPath(int index) {
    return QStringLiteral(":/cards/%1.png").arg(twoDigits(index));
}

QString cardMaskPath() {
    return QStringLiteral(":/cards/mask.png");
}

QString feltPath() {
    return QStringLiteral(":/table/felt.png");
}

QString turnMarkerPath() {
    return QStringLiteral(":/table/marker.png");
}

QString stockBackgroundPath() {
    return QStringLiteral(":/stock/background.png");
}

QString pilePath(int index) {
    return QStringLiteral(":/stock/%1.png").arg(twoDigits(index));
}

QString suitPath(int suit) {
    // The suit number is not padded, so 2 gives ":/suits/2.png".
    return QStringLiteral(":/suits/%1.png").arg(suit);
}

QString iconPath(int size) {
    return QStringLiteral(":/icons/nuboteru-%1.png").arg(size);
}

QIcon appIcon() {
    QIcon icon;
    for (int size : {NUBOTERU_ICON_SIZES}) {
        icon.addFile(iconPath(size), QSize(size, size));
    }
    return icon;
}

QString soundPath(const QString& name) {
    return QStringLiteral(":/sounds/%1.wav").arg(name);
}

QUrl soundUrl(const QString& name) {
    // Prefixing "qrc" to ":/sounds/PUT.wav" gives "qrc:/sounds/PUT.wav", the resource scheme a
    // QUrl needs.
    return QUrl(QStringLiteral("qrc") + soundPath(name));
}

QString helpPagePath(const QString& language, const QString& page) {
    // Japanese pages sit directly under ":/help/", and every other language has a folder of its
    // own, so ("en", "style.css") gives ":/help/en/style.css".
    return language == QLatin1String("ja") ? QStringLiteral(":/help/") + page
                                           : QStringLiteral(":/help/%1/%2").arg(language, page);
}

int readyMadeRatio(QSize size) {
    // 1x is tried before 2x, so only an exact match counts: twice the card size gives 2, and a
    // size one pixel off gives 0.
    for (const int ratio : {1, 2}) {
        if (size == QSize(art::kCardWidth, art::kCardHeight) * ratio) {
            return ratio;
        }
    }
    return 0;
}

namespace {

// The deck is read once, on the first card drawn at a size of its own (or
// when a desktop's deck is read).
QSvgRenderer& builtInDeck() {
    // A function-local static is built once, even when first reached from several threads, and it
    // lives until the program ends.
    static const std::unique_ptr<QSvgRenderer> deck =
        std::make_unique<QSvgRenderer>(QStringLiteral(":/cards/deck.svgz"));
    return *deck;
}

}  // namespace

void readBuiltInDeck() {
    // Called only to build the static renderer now rather than at the first drawCard.
    builtInDeck();
}

QImage drawCard(int index, QSize size, bool fourColour) {
    return art::cardPicture(builtInDeck(), index, size, QStringLiteral("DejaVu Sans"), fourColour);
}

QImage drawSuit(int suit, int pixels, bool fourColour) {
    return art::suitPicture(suit, pixels, fourColour);
}

QImage drawCardMask(QSize size) {
    return art::cardMask(size);
}

QImage loadImage(const QString& path, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0 && path.endsWith(QLatin1String(".png"))) {
        const QString twin = path.chopped(4) + QStringLiteral("@2x.png");
        if (QFile::exists(twin)) {
            QImage img(twin);
            // The ratio is set to 2 whatever ratio was asked for, so at 1.5 the 2x picture still
            // paints at the 1x logical size.
            img.setDevicePixelRatio(2.0);
            return img;
        }
    }
    // Without a twin, or at a ratio of 1 or less, the plain file is used; a file that cannot be
    // read gives a null QImage.
    return QImage(path);
}

}  // namespace assets
