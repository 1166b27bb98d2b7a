// The memory the card art holds as the player switches decks again and
// again: the art of each deck of the desktop in turn, as the window makes it
// (the deck read, its cards drawn at 1x, then at 2x as on a high-DPI screen),
// the art before it dropped. Prints the resident set size after each switch
// and, for each deck, how far its last showing is from its first;
// measured, never checked.
//
// nuboteru-deck-switch [switches [deck...]]
//   switches: 50 unless given (3 in a short run); decks: every deck of the
//   desktop and the built-in one, unless named.
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <map>
#include <variant>

#include "../short_run.h"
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

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const int switches = argc > 1 ? std::atoi(argv[1]) : nuboteru::FullOrShort(50, 3);
    QStringList folders;
    for (int i = 2; i < argc; ++i) {
        folders << QString::fromLocal8Bit(argv[i]);
    }
    if (folders.isEmpty()) {
        for (const assets::DeckEntry& deck : assets::FindDecks(assets::SystemDataDirs()).offered) {
            folders << deck.folder;
        }
        folders << QString::fromLatin1(assets::kBuiltInDeck);
    }
    std::printf("%lld decks, %d switches\n", static_cast<long long>(folders.size()), switches);
    std::optional<nuboteru::CardArt> art;
    std::map<QString, std::pair<long, long>> byDeck;  // the first and last showing's
    long first = 0;
    long last = 0;
    long most = 0;
    for (int i = 0; i < switches; ++i) {
        const QString folder = folders[i % folders.size()];
        art.reset();  // the window replaces its art in place
        nuboteru::DeckArt made = nuboteru::MakeDeckArt({.folder = folder,
                                                        .fourColour = i % 3 == 2,
                                                        .ratio = 1.0,
                                                        .deviceSize = QSize(72, 96),
                                                        .drawn = {},
                                                        .dataDirs = assets::SystemDataDirs()});
        if (auto* refusal = std::get_if<nuboteru::DeckRefusal>(&made)) {
            std::printf("%-28s refused\n", qPrintable(refusal->folder));
            continue;
        }
        art.emplace(std::move(std::get<nuboteru::CardArt>(made)));
        nuboteru::ReleaseFreedMemory();  // as the window does
        for (int index = 1; index <= nuboteru::kCardBack; ++index) {
            art->Card(index, QSize(144, 192));
        }
        last = ResidentKb();
        first = i == 0 ? last : first;
        most = std::max(most, last);
        auto [kept, fresh] = byDeck.try_emplace(folder, last, last);
        kept->second.second = last;
        std::printf("%3d %-28s RSS %6ld kB\n", i + 1, qPrintable(folder), last);
    }
    long drift = 0;
    for (const auto& [folder, rss] : byDeck) {
        drift = std::max(drift, std::abs(rss.second - rss.first));
    }
    std::printf("the same deck shown again: at most %ld kB from its first showing\n", drift);
    std::printf("first %ld kB, last %ld kB (%+ld kB), most %ld kB\n", first, last, last - first,
                most);
    return 0;
}
