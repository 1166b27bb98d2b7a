/*
 * Finds the desktop's card decks, reads their untrusted SVG files within fixed byte bounds, and
 * draws cards and stock piles from them. FindDecks scans each data folder's "carddecks" and reads
 * every index. It then sorts the entries into offered and refused by a cheap look at the first
 * bytes of each file. CardDeck::Load repeats that look, reads the whole file, inflates it if it is
 * gzip, parses it, and checks that all faces are there. Draw renders under a mutex and takes the
 * built-in joker or back when the deck has none. withCorners cuts the mask's holes into both cards
 * and piles.
 */
#include "card_decks.h"

#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "assets.h"
#include "cards.h"
#include "pile.h"

namespace assets {

// DrawPiles fills one slot per stage, so the array length must equal the stage count.
static_assert(std::tuple_size_v<PileSet> == art::kStages);

namespace {

// An index file is read only this far, and anything after it is ignored.
constexpr qint64 kMaxIndexBytes = 64 * 1024;
// An SVG's root element comes after at most an XML declaration, a doctype
// and a few comments; this much of the start shows whether it is one.
constexpr qsizetype kSniffBytes = 64 * 1024;

// A head shorter than two bytes is never taken as gzip.
bool IsGzip(const QByteArray& head) {
    return head.size() >= 2 && static_cast<unsigned char>(head[0]) == 0x1F &&
           static_cast<unsigned char>(head[1]) == 0x8B;
}

// SVG text: markup from the first byte (after a byte-order mark and blanks)
// and an <svg element near the start.
bool LooksLikeSvg(const QByteArray& text) {
    // A file whose "<svg" comes later than this head is refused as not SVG.
    QByteArray head = text.left(kSniffBytes);
    if (head.startsWith("\xEF\xBB\xBF")) {
        head.remove(0, 3);
    }
    head = head.trimmed();
    // "<svg" anywhere in the head is enough: "<?xml ...?><svg" passes, but text that does not
    // start with '<' fails.
    return head.startsWith('<') && head.contains("<svg");
}

// The index's keys of its first group, "Name" and "Name[ja]" among them.
std::map<QString, QString> ReadIndex(const QString& path) {
    std::map<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return keys;
    }
    const QString text = QString::fromUtf8(file.read(kMaxIndexBytes));
    // Counts the "[...]" headers, so only keys after the first header and before the second are
    // kept; lines before any header are dropped.
    int groups = 0;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            ++groups;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // The check equals > 0 drops lines that begin with '='. emplace keeps the first value of a
        // key given twice.
        if (groups == 1 && equals > 0 && !line.startsWith(QLatin1Char('#'))) {
            // "Name[ja] = X" gives key "Name[ja]" and value "X".
            keys.emplace(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
        }
    }
    return keys;
}

std::optional<DeckFault> QuickFault(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return DeckFault::kNoFile;
    }
    // The size is checked before any byte is read, so a file that is too large is refused unread.
    if (file.size() > kMaxDeckFileBytes) {
        return DeckFault::kTooLarge;
    }
    const QByteArray head = file.read(kSniffBytes);
    // A gzip head is not opened here, so its contents are checked only after ReadSvgText inflates
    // them.
    if (!IsGzip(head) && !LooksLikeSvg(head)) {
        return DeckFault::kNotSvg;
    }
    return std::nullopt;
}

// Inflates a gzip file, refusing it once it grows beyond kMaxInflatedBytes.
std::variant<QByteArray, DeckFault> Inflate(const QByteArray& packed) {
    z_stream stream{};
    // 16 + MAX_WBITS makes zlib expect a gzip header and trailer around the stream.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
        return DeckFault::kDamaged;
    }
    // zlib's next_in is not const, but the input is only read.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = static_cast<uInt>(packed.size());
    QByteArray out;
    std::array<char, 64 * 1024> chunk{};
    int status = Z_OK;
    // Each pass fills at most one 64 KiB chunk. The loop stops on any status other than Z_OK: the
    // stream's end, truncated input or corrupt data.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk.data(), static_cast<qsizetype>(chunk.size() - stream.avail_out));
        // The size is checked after every chunk, so at most one chunk past the limit is ever held.
        if (out.size() > kMaxInflatedBytes) {
            inflateEnd(&stream);
            return DeckFault::kTooLarge;
        }
    }
    inflateEnd(&stream);
    // Any end other than the stream's proper end, such as truncated or corrupt data, is kDamaged.
    if (status != Z_STREAM_END) {
        return DeckFault::kDamaged;
    }
    return out;
}

std::variant<QByteArray, DeckFault> ReadSvgText(const QString& path) {
    if (const std::optional<DeckFault> fault = QuickFault(path)) {
        return *fault;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return DeckFault::kNoFile;
    }
    // Reading one byte past the limit catches a file that grew after QuickFault's size check.
    const QByteArray bytes = file.read(kMaxDeckFileBytes + 1);
    if (bytes.size() > kMaxDeckFileBytes) {
        return DeckFault::kTooLarge;
    }
    // Bytes without the gzip signature are taken as SVG text as they stand.
    std::variant<QByteArray, DeckFault> text = IsGzip(bytes) ? Inflate(bytes) : bytes;
    // The inflated text is checked again, so gzip holding non-SVG gives kNotSvg; a fault from
    // Inflate passes through unchanged.
    if (const QByteArray* svg = std::get_if<QByteArray>(&text); svg && !LooksLikeSvg(*svg)) {
        return DeckFault::kNotSvg;
    }
    return text;
}

// The built-in deck's card for one the deck lacks (a joker or a back, which
// no fourColour changes). At the sizes of the ready-made pictures it is one
// of them, so the built-in deck need not be read.
QImage BuiltInCard(int index, QSize size, bool fourColour) {
    // Converting the mask to RGB32 gives withCorners the 32-bit pixels it reads.
    if (const int ratio = readyMadeRatio(size); ratio != 0) {
        return withCorners(loadImage(cardPath(index), ratio),
                           loadImage(cardMaskPath(), ratio).convertToFormat(QImage::Format_RGB32));
    }
    // Any other size is drawn, and this reads the built-in deck on its first use.
    return withCorners(drawCard(index, size, fourColour), drawCardMask(size));
}

}  // namespace

QStringList SystemDataDirs() {
    return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
}

DeckList FindDecks(const QStringList& dataDirs) {
    // Keyed by folder, the map keeps the first data folder's copy through the contains check below
    // and sorts the offered list by folder name.
    std::map<QString, DeckEntry> found;  // by folder, the first data folder's
    for (const QString& dataDir : dataDirs) {
        const QDir decks(dataDir + QStringLiteral("/carddecks"));
        for (const QString& folder : decks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            // Skips a folder already found, the built-in deck's folder and the folders in
            // kDrawnWrong.
            if (found.contains(folder) || folder == QLatin1String(kBuiltInDeck) ||
                std::any_of(
                    std::begin(kDrawnWrong), std::end(kDrawnWrong),
                    [&folder](const char* wrong) { return folder == QLatin1String(wrong); })) {
                continue;
            }
            const QDir dir(decks.filePath(folder));
            const std::map<QString, QString> index =
                ReadIndex(dir.filePath(QStringLiteral("index.desktop")));
            const auto svg = index.find(QStringLiteral("SVG"));
            // SVG= must name a file in the deck's own folder. A name that is empty or holds '/',
            // such as "../x.svgz", drops the folder from both lists.
            if (svg == index.end() || svg->second.isEmpty() ||
                svg->second.contains(QLatin1Char('/'))) {
                continue;
            }
            const auto value = [&index](const char* key) {
                const auto it = index.find(QString::fromLatin1(key));
                return it == index.end() ? QString() : it->second;
            };
            QString name = value("Name");
            // A missing or empty Name= shows the folder name instead.
            found.emplace(folder, DeckEntry{.folder = folder,
                                            .name = name.isEmpty() ? folder : name,
                                            .nameJa = value("Name[ja]"),
                                            .file = dir.filePath(svg->second)});
        }
    }
    DeckList list;
    for (auto& [folder, deck] : found) {
        // Only the cheap checks run here; damage deeper in a file is found by Load.
        if (const std::optional<DeckFault> fault = QuickFault(deck.file)) {
            list.refused.push_back({std::move(deck), *fault});
        } else {
            list.offered.push_back(std::move(deck));
        }
    }
    return list;
}

CardDeck::~CardDeck() = default;

std::variant<std::shared_ptr<CardDeck>, DeckFault> CardDeck::Load(const QString& file) {
    std::variant<QByteArray, DeckFault> text = ReadSvgText(file);
    if (const DeckFault* fault = std::get_if<DeckFault>(&text)) {
        return *fault;
    }
    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<CardDeck> deck(new CardDeck);
    deck->svg_ = std::make_unique<QSvgRenderer>(std::get<QByteArray>(text));
    // A file that does not parse is kDamaged, and the partly built deck is dropped with it.
    if (!deck->svg_->isValid()) {
        return DeckFault::kDamaged;
    }
    // Indices 1 to kJoker - 1 are the faces, and one missing face refuses the whole deck.
    for (int index = 1; index <= art::kJoker - 1; ++index) {
        if (!deck->svg_->elementExists(art::deckElementId(index))) {
            return DeckFault::kMissingFace;
        }
    }
    // The first name found in this order wins. If none is found, joker_ stays empty and the
    // built-in joker is used.
    for (const char* joker : {"joker", "red_joker", "black_joker"}) {
        if (deck->joker_.isEmpty() && deck->svg_->elementExists(QString::fromLatin1(joker))) {
            deck->joker_ = QString::fromLatin1(joker);
        }
    }
    deck->ownBack_ = deck->svg_->elementExists(art::deckElementId(art::kBack));
    // Moved to no thread: whichever thread draws from the deck may.
    deck->svg_->moveToThread(nullptr);
    return deck;
}

PileSet CardDeck::DrawPiles() const {
    // The back at four times a card's size, as the built-in pile was drawn.
    const QImage back = Draw(art::kBack, QSize(288, 384), false);
    PileSet piles;
    for (int stage = 1; stage <= art::kStages; ++stage) {
        // Stage 1 goes in slot 0, and every stage is drawn from the same back.
        piles[static_cast<std::size_t>(stage - 1)] = drawPile(stage, back);
    }
    return piles;
}

QImage CardDeck::Draw(int index, QSize size, bool fourColour) const {
    // A deck without its own joker or back gets the built-in card at the same size.
    if ((index == art::kJoker && !ownJoker()) || (index == art::kBack && !ownBack())) {
        return BuiltInCard(index, size, fourColour);
    }
    const QString element = index == art::kJoker ? joker_ : art::deckElementId(index);
    QImage card(size, QImage::Format_ARGB32_Premultiplied);
    // Starting transparent keeps every pixel outside the deck's outline transparent.
    card.fill(Qt::transparent);
    {
        // Only the render holds the lock; the four-colour step below runs outside it.
        const std::lock_guard<std::mutex> lock(drawing_);
        QPainter painter(&card);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        svg_->render(&painter, element, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    // Indices up to 26 are the clubs and diamonds, the only suits recoloured, so card 30 (a heart)
    // is left as drawn.
    if (fourColour && index <= 26) {
        // The inking works on unpremultiplied pixels, and the result is converted back to the
        // format Draw promises.
        card = card.convertToFormat(QImage::Format_ARGB32);
        art::inkFourColours(card, index);
        card = card.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return card;
}

QImage withCorners(const QImage& picture, const QImage& mask) {
    QImage card = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The result is always at ratio 1, whatever the picture carried.
    card.setDevicePixelRatio(1.0);
    for (int y = 0; y < card.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(card.scanLine(y));
        // The mask must have 32-bit pixels and be at least the picture's size, as the callers
        // arrange by converting it.
        const auto* holes = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < card.width(); ++x) {
            // Only the colour bits are tested, so any pixel that is not black cuts a hole,
            // whatever its alpha.
            if ((holes[x] & 0xFFFFFF) != 0) {
                line[x] = 0;  // the table shows through
            }
        }
    }
    return card;
}

QImage loadPile(int stage) {
    return withCorners(
        loadImage(pilePath(stage)),
        loadImage(pilePath(stage + art::kStages)).convertToFormat(QImage::Format_RGB32));
}

QImage drawPile(int stage, const QImage& back) {
    // The background is loaded once and shared by every later call, for every deck.
    static const QImage background =
        loadImage(stockBackgroundPath()).convertToFormat(QImage::Format_RGB32);
    const art::Pile pile = art::pileStage(stage, back, background);
    return withCorners(pile.picture, pile.mask);
}

}  // namespace assets
