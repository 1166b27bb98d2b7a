// The memory the card art holds as the player switches decks again and
// again, the decks made as the window makes them: read and their cards drawn
// at the table's size on a worker, the art before dropped once the new one
// is in, the heap's free pages handed back. The game starts on the first
// deck; after it and after each switch the program prints the resident set
// size and the heap the C library holds (in use and free), then, for each
// deck, how far its last showing is from its first; measured, never checked.
//
// nuboteru-deck-switch [switches [ratio [deck...]]]
//   switches: 50 unless given (3 in a short run); ratio: the screen's pixel
//   ratio, 1 unless given (2 draws the cards at 144 x 192); decks: the
//   built-in one, then every deck of the desktop, unless named.
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <variant>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "../short_run.h"
#include "ui/media/heap.h"
#include "ui/table/deck_loading.h"

namespace {

// Resident set size in kB, from /proc/self/status.
long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

// The heap in use and free, in kB, over all of the C library's arenas.
std::pair<long, long> HeapKb() {
#if defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    return {static_cast<long>(heap.uordblks / 1024), static_cast<long>(heap.fordblks / 1024)};
#else
    return {-1, -1};
#endif
}

// Makes the art of `choice` through the window's loader, waiting for it.
nuboteru::DeckArt MakeArt(nuboteru::DeckLoader& loader, const nuboteru::DeckChoice& choice) {
    std::optional<nuboteru::DeckArt> made;
    QEventLoop wait;
    loader.Load(choice, [&](nuboteru::DeckArt answer) {
        made = std::move(answer);
        wait.quit();
    });
    if (!made) {
        wait.exec();
    }
    return std::move(*made);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    nuboteru::KeepLargeBlocksApart();  // as the game does
    QGuiApplication app(argc, argv);
    {
        // The window has written its words before any deck is chosen, so the
        // fonts are in before the first measure, as they are in the game.
        QImage words(400, 40, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&words);
        painter.drawText(words.rect(), QStringLiteral("新ヌボテル Shin Nuboteru"));
    }
    const int switches = argc > 1 ? std::atoi(argv[1]) : nuboteru::FullOrShort(50, 3);
    const qreal ratio = argc > 2 ? std::atof(argv[2]) : 1.0;
    QStringList folders;
    for (int i = 3; i < argc; ++i) {
        folders << QString::fromLocal8Bit(argv[i]);
    }
    if (folders.isEmpty()) {
        folders << QString::fromLatin1(assets::kBuiltInDeck);  // as the game starts
        for (const assets::DeckEntry& deck : assets::FindDecks(assets::SystemDataDirs()).offered) {
            folders << deck.folder;
        }
    }
    const QSize tableCard = nuboteru::CardArt::DeviceCardSize(ratio);
    std::printf("%lld decks, %d switches, cards of %d x %d\n",
                static_cast<long long>(folders.size()), switches, tableCard.width(),
                tableCard.height());
    std::optional<nuboteru::CardArt> art;
    nuboteru::DeckLoader loader;
    std::map<QString, std::pair<long, long>> byDeck;  // the first and last showing's
    long first = 0;
    long last = 0;
    long most = 0;
    for (int i = 0; i <= switches; ++i) {
        const QString folder = folders[i % folders.size()];
        nuboteru::DeckArt made = MakeArt(loader, {.folder = folder,
                                                  .fourColour = false,
                                                  .ratio = ratio,
                                                  .deviceSize = tableCard,
                                                  .drawn = {},
                                                  .dataDirs = assets::SystemDataDirs()});
        if (auto* refusal = std::get_if<nuboteru::DeckRefusal>(&made)) {
            std::printf("%-28s refused\n", qPrintable(refusal->folder));
            continue;
        }
        art = std::move(std::get<nuboteru::CardArt>(made));  // the deck before goes
        made = nuboteru::DeckRefusal{};
        nuboteru::ReleaseFreedMemory();  // as the window does
        for (int index = 1; index <= nuboteru::kCardBack; ++index) {
            art->Card(index, tableCard);  // what the table paints
        }
        last = ResidentKb();
        first = i == 0 ? last : first;
        most = std::max(most, last);
        auto [kept, fresh] = byDeck.try_emplace(folder, last, last);
        kept->second.second = last;
        const auto [inUse, free] = HeapKb();
        std::printf("%3d %-28s RSS %6ld kB, heap %6ld kB in use, %6ld kB free\n", i,
                    qPrintable(folder), last, inUse, free);
    }
    long drift = 0;
    std::printf("deck                          first showing   last showing\n");
    for (const auto& [folder, rss] : byDeck) {
        std::printf("%-28s %9ld kB %9ld kB (%+ld kB)\n", qPrintable(folder), rss.first, rss.second,
                    rss.second - rss.first);
        drift = std::max(drift, std::abs(rss.second - rss.first));
    }
    std::printf("the same deck shown again: at most %ld kB from its first showing\n", drift);
    std::printf("at the start %ld kB, after the last switch %ld kB, most %ld kB\n", first, last,
                most);
    return 0;
}
