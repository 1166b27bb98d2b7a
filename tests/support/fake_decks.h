// Card decks made up for the tests: a small SVG deck with or without some
// of its cards, and a data folder of decks good and bad, as the desktop
// keeps them (carddecks/<folder>/index.desktop and the deck's file).
#pragma once

#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include <cards.h>  // the deck element names of tools/art

namespace nuboteru::test {

// A small deck: each card a rounded rectangle with a mark in its suit's
// colour, of a size of its own, so that a card drawn blank shows.
inline QByteArray DeckSvg(const QStringList& leftOut = {}, bool joker = true) {
    QByteArray svg =
        "<?xml version=\"1.0\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"1200\">";
    std::vector<std::pair<QString, const char*>> cards;
    for (int index = 1; index <= art::kBack; ++index) {
        const bool red = index >= 14 && index <= 39;
        if (index != art::kJoker) {
            cards.emplace_back(art::deckElementId(index), red ? "e00000" : "000000");
        }
    }
    if (joker) {
        cards.emplace_back(QStringLiteral("red_joker"), "e0a000");
    }
    int n = 0;
    for (const auto& [id, colour] : cards) {
        if (leftOut.contains(id)) {
            continue;
        }
        const int x = (n % 10) * 80;
        const int y = (n / 10) * 110;
        svg += QStringLiteral(
                   "<g id='%1'><rect x='%2' y='%3' width='70' height='100' rx='6' "
                   "fill='#fff' stroke='#000'/><circle cx='%4' cy='%5' r='%6' "
                   "fill='#%7'/></g>")
                   .arg(id)
                   .arg(x)
                   .arg(y)
                   .arg(x + 35)
                   .arg(y + 50)
                   .arg(10 + n % 20)
                   .arg(QString::fromLatin1(colour))
                   .toUtf8();
        ++n;
    }
    return svg + "</svg>\n";
}

inline QByteArray Gzip(const QByteArray& data) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))),
                   '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// The first half of a file, as a download or a copy cut short leaves it.
// The first bytes of a PNG picture: a deck file that is no SVG.
inline const QByteArray kPngStart("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);

inline QByteArray CutShort(const QByteArray& bytes) {
    return bytes.left(bytes.size() / 2);
}

// A fake XDG data folder with a carddecks folder of decks good and bad.
class FakeDecks {
  public:
    QString root() const { return dir_.path(); }

    // A deck folder with an index naming `file` (no index when `file` is
    // empty) and, unless `bytes` is empty, that file holding them.
    void Add(const QString& folder, const QString& file, const QByteArray& bytes,
             const QString& nameJa = {}) {
        const QString path = root() + QStringLiteral("/carddecks/") + folder;
        QDir().mkpath(path);
        if (!file.isEmpty()) {
            QByteArray index = "[KDE Backdeck]\nName=" + folder.toUtf8() + "\n";
            if (!nameJa.isEmpty()) {
                index += "Name[ja]=" + nameJa.toUtf8() + "\n";
            }
            index += "SVG=" + file.toUtf8() + "\n";
            Write(path + QStringLiteral("/index.desktop"), index);
        }
        if (!bytes.isEmpty()) {
            Write(path + QLatin1Char('/') + (file.isEmpty() ? QStringLiteral("deck.svgz") : file),
                  bytes);
        }
    }

    // A file of `size` bytes beginning as gzip, without writing them all.
    void AddHuge(const QString& folder, qint64 size) {
        Add(folder, QStringLiteral("huge.svgz"), QByteArray("\x1F\x8B", 2));
        QFile file(root() + QStringLiteral("/carddecks/") + folder + QStringLiteral("/huge.svgz"));
        if (!file.resize(size)) {
            qFatal("can't make %s", qPrintable(file.fileName()));
        }
    }

  private:
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            qFatal("can't write %s", qPrintable(path));
        }
    }

    QTemporaryDir dir_;
};

}  // namespace nuboteru::test
