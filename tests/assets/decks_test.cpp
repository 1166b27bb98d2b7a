// The desktop's card decks: which are offered, which refused and why, and
// that every installed deck draws every card the game needs.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <vector>

#include "assets.h"
#include "card_decks.h"
#include "cards.h"
#include "support/fake_decks.h"

namespace {

using assets::DeckFault;
using nuboteru::test::CutShort;
using nuboteru::test::DeckSvg;
using nuboteru::test::FakeDecks;
using nuboteru::test::Gzip;
using nuboteru::test::kPngStart;

// Opaque enough and not of one colour: a card that shows something.
bool Shows(const QImage& card) {
    // Counts the opaque pixels of each exact colour, so that the commonest colour is known once
    // the scan ends.
    std::map<QRgb, int> colours;
    int opaque = 0;
    for (int y = 0; y < card.height(); ++y) {
        for (int x = 0; x < card.width(); ++x) {
            const QRgb pixel = card.pixel(x, y);
            // Only pixels with alpha above 128 count as opaque; fainter ones add to neither the
            // count nor the colours.
            if (qAlpha(pixel) > 128) {
                ++opaque;
                ++colours[pixel];
            }
        }
    }
    // The count of the commonest opaque colour; on a card with no opaque pixel it stays 0.
    int most = 0;
    for (const auto& [colour, count] : colours) {
        most = std::max(most, count);
    }
    const int area = card.width() * card.height();
    // Two tests: more than half the area is opaque, and the opaque pixels not of the commonest
    // colour are more than 1 % of the area. At 72 by 96 (area 6912), opaque must exceed 3456 and
    // at least 70 opaque pixels must differ from the commonest colour, so a card filled with one
    // colour fails.
    return opaque * 2 > area && (opaque - most) * 100 > area;
}

// The deck `bytes` written to a file of `dir` and read; null, with a
// failure, if it can't be.
std::shared_ptr<assets::CardDeck> ReadDeck(const QTemporaryDir& dir, const QByteArray& bytes) {
    // Every call writes the same name, and Truncate makes a later call in the same folder replace
    // the earlier deck's bytes.
    const QString path = dir.filePath(QStringLiteral("deck.svg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ADD_FAILURE() << "can't write " << path.toStdString();
        return nullptr;
    }
    file.write(bytes);
    file.close();
    auto loaded = assets::CardDeck::Load(path);
    // Load gives a variant of the deck or a DeckFault; get_if is null when it holds the fault.
    auto* deck = std::get_if<std::shared_ptr<assets::CardDeck>>(&loaded);
    if (deck == nullptr) {
        ADD_FAILURE() << "the deck was refused";
        return nullptr;
    }
    return *deck;
}

TEST(CardDecks, TheListOffersWhatCanBeReadAndRefusesTheRestBeforeParsing) {
    FakeDecks first;
    first.Add(QStringLiteral("svg-good"), QStringLiteral("good.svg"), DeckSvg(),
              QStringLiteral("よい"));
    first.Add(QStringLiteral("svg-nojoker"), QStringLiteral("nojoker.svgz"),
              Gzip(DeckSvg({}, false)));
    first.Add(QStringLiteral("svg-damaged"), QStringLiteral("damaged.svgz"),
              CutShort(Gzip(DeckSvg())));
    // One byte over kMaxDeckFileBytes: expected to be refused as kTooLarge.
    first.AddHuge(QStringLiteral("svg-huge"), assets::kMaxDeckFileBytes + 1);
    // PNG bytes under an .svgz name: expected to be refused as kNotSvg.
    first.Add(QStringLiteral("svg-png"), QStringLiteral("deck.svgz"), kPngStart);
    // Given empty bytes, it is expected to be refused as kNoFile.
    first.Add(QStringLiteral("svg-gone"), QStringLiteral("gone.svgz"), {});
    // A deck the renderer is known to draw wrong is passed over, however whole.
    first.Add(QStringLiteral("svg-future"), QStringLiteral("future.svgz"), Gzip(DeckSvg()));
    // Like svg-future and svg-standard, this folder must end up in neither list: the expectations
    // below hold four offered decks and three refused ones, and nothing else.
    first.Add(QStringLiteral("svg-noindex"), {}, Gzip(DeckSvg()));
    first.Add(QStringLiteral("svg-standard"), QStringLiteral("standard.svgz"), Gzip(DeckSvg()));
    FakeDecks second;  // a later data folder: its svg-good is hidden by the first's
    second.Add(QStringLiteral("svg-good"), QStringLiteral("other.svg"), DeckSvg());
    second.Add(QStringLiteral("svg-later"), QStringLiteral("later.svg"), DeckSvg());

    // The roots go in order of precedence, so the first root's svg-good is the one offered.
    const assets::DeckList list = assets::FindDecks({first.root(), second.root()});

    const QString decks = first.root() + QStringLiteral("/carddecks/");
    // The damaged and jokerless decks are still offered: the list is judged without parsing, and
    // their faults only show when Load reads them. The order expected is by folder name, across
    // both roots.
    const std::vector<assets::DeckEntry> offered = {
        {QStringLiteral("svg-damaged"),
         QStringLiteral("svg-damaged"),
         {},
         decks + QStringLiteral("svg-damaged/damaged.svgz")},
        {QStringLiteral("svg-good"), QStringLiteral("svg-good"), QStringLiteral("よい"),
         decks + QStringLiteral("svg-good/good.svg")},
        {QStringLiteral("svg-later"),
         QStringLiteral("svg-later"),
         {},
         second.root() + QStringLiteral("/carddecks/svg-later/later.svg")},
        {QStringLiteral("svg-nojoker"),
         QStringLiteral("svg-nojoker"),
         {},
         decks + QStringLiteral("svg-nojoker/nojoker.svgz")},
    };
    // Vector equality compares entry by entry, so both the entries' fields and their order must
    // match.
    EXPECT_EQ(list.offered, offered);
    // Keyed by folder, so the order of list.refused does not matter; emplace keeps the first fault
    // if a folder came twice.
    std::map<QString, DeckFault> refused;
    for (const assets::RefusedDeck& deck : list.refused) {
        refused.emplace(deck.deck.folder, deck.fault);
    }
    const std::map<QString, DeckFault> expected = {
        {QStringLiteral("svg-gone"), DeckFault::kNoFile},
        {QStringLiteral("svg-huge"), DeckFault::kTooLarge},
        {QStringLiteral("svg-png"), DeckFault::kNotSvg},
    };
    EXPECT_EQ(refused, expected);
}

TEST(CardDecks, ADeckIsReadOnlyWhenWholeAndWithinTheBounds) {
    struct Case {
        const char* name;
        QByteArray bytes;
        std::optional<DeckFault> fault;
    };
    // A whole SVG whose padding alone is kMaxInflatedBytes spaces, so inflated it exceeds that
    // bound by the length of its tags; compressed it is small, so only inflating it can show the
    // size.
    QByteArray bomb = "<svg xmlns=\"http://www.w3.org/2000/svg\">";
    bomb += QByteArray(assets::kMaxInflatedBytes, ' ') + "</svg>";
    // A case with no fault must load; a missing joker or back is allowed, a missing king of spades
    // is kMissingFace.
    const Case cases[] = {
        {"plain text", DeckSvg(), std::nullopt},
        {"compressed", Gzip(DeckSvg()), std::nullopt},
        {"without a joker", Gzip(DeckSvg({}, false)), std::nullopt},
        {"without a back", DeckSvg({QStringLiteral("back")}), std::nullopt},
        {"without a king", DeckSvg({QStringLiteral("king_spade")}), DeckFault::kMissingFace},
        {"compression cut short", CutShort(Gzip(DeckSvg())), DeckFault::kDamaged},
        {"markup cut short", CutShort(DeckSvg()), DeckFault::kDamaged},
        {"inflating beyond the bound", Gzip(bomb), DeckFault::kTooLarge},
        {"a PNG", kPngStart, DeckFault::kNotSvg},
        {"compressed text that is no SVG", Gzip("hello, world\n"), DeckFault::kNotSvg},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is named after its case, so each case has a file of its own in the folder.
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        const auto loaded = assets::CardDeck::Load(path);
        if (c.fault) {
            ASSERT_TRUE(std::holds_alternative<DeckFault>(loaded));
            EXPECT_EQ(std::get<DeckFault>(loaded), *c.fault);
        } else {
            ASSERT_TRUE(std::holds_alternative<std::shared_ptr<assets::CardDeck>>(loaded));
        }
    }
}

TEST(CardDecks, AJokerOrBackTheDeckLacksComesFromTheBuiltInDeck) {
    struct Case {
        const char* name;
        QByteArray bytes;
        bool ownJoker;
        bool ownBack;
    };
    const Case cases[] = {
        {"whole", DeckSvg(), true, true},
        {"without a joker", DeckSvg({}, false), false, true},
        {"without a back", DeckSvg({QStringLiteral("back")}), true, false},
    };
    QTemporaryDir dir;
    const QSize size(72, 96);
    // The built-in joker and back with their corners cut by the mask; Draw's exact pixels are
    // compared with these.
    const QImage builtInJoker =
        assets::withCorners(assets::drawCard(art::kJoker, size), assets::drawCardMask(size));
    const QImage builtInBack =
        assets::withCorners(assets::drawCard(art::kBack, size), assets::drawCardMask(size));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto deck = ReadDeck(dir, c.bytes);
        ASSERT_NE(deck, nullptr);
        EXPECT_EQ(deck->ownJoker(), c.ownJoker);
        EXPECT_EQ(deck->ownBack(), c.ownBack);
        // Equal to the built-in picture just when the deck lacks its own: an own joker or back
        // must differ from it.
        EXPECT_EQ(deck->Draw(art::kJoker, size, false) == builtInJoker, !c.ownJoker);
        EXPECT_EQ(deck->Draw(art::kBack, size, false) == builtInBack, !c.ownBack);
        // Whether own or taken from the built-in deck, the picture must show something.
        EXPECT_TRUE(Shows(deck->Draw(art::kJoker, size, false)));
        EXPECT_TRUE(Shows(deck->Draw(art::kBack, size, false)));
    }
}

// The stock pile drawn at run time is the one drawn at build time when
// given the built-in back, and a desktop deck's own back shows on its pile.
TEST(CardDecks, TheStockPileIsDrawnInTheDecksOwnBack) {
    QTemporaryDir dir;
    const auto deck = ReadDeck(dir, DeckSvg());
    ASSERT_NE(deck, nullptr);
    const assets::PileSet piles = deck->DrawPiles();
    // 288 by 384 is four times 72 by 96.
    const QImage builtInBack = assets::drawCard(art::kBack, QSize(288, 384));
    for (int stage = 1; stage <= 12; ++stage) {
        SCOPED_TRACE(stage);
        const QImage builtIn = assets::loadPile(stage);
        // The built-in back passed to drawPile gives the same pixels as the pile loaded for that
        // stage.
        EXPECT_EQ(assets::drawPile(stage, builtInBack), builtIn);
        // Stages 1 to 12 sit at indexes 0 to 11 of the PileSet.
        const QImage& own = piles[static_cast<std::size_t>(stage - 1)];
        ASSERT_EQ(own.size(), builtIn.size());
        EXPECT_NE(own, builtIn);
        // Only this part of the pile is checked for content.
        EXPECT_TRUE(Shows(own.copy(15, 20, 140, 60)));  // the top card's face
    }
}

// Every deck the desktop has, every card the game shows, at 1x and 2x.
TEST(CardDecks, EveryInstalledDeckDrawsEveryCardAtOneAndTwoTimes) {
    const assets::DeckList list = assets::FindDecks(assets::SystemDataDirs());
    if (list.offered.empty()) {
        GTEST_SKIP() << "no card decks installed (Debian package kdegames-card-data-kf5)";
    }
    // A refused installed deck fails the test, but the offered ones are still drawn.
    for (const assets::RefusedDeck& refused : list.refused) {
        ADD_FAILURE() << refused.deck.file.toStdString() << " refused";
    }
    for (const assets::DeckEntry& entry : list.offered) {
        SCOPED_TRACE(entry.folder.toStdString());
        const auto loaded = assets::CardDeck::Load(entry.file);
        ASSERT_TRUE(std::holds_alternative<std::shared_ptr<assets::CardDeck>>(loaded));
        const auto& deck = std::get<std::shared_ptr<assets::CardDeck>>(loaded);
        for (const int scale : {1, 2}) {
            const QSize size = QSize(art::kCardWidth, art::kCardHeight) * scale;
            // Every index from 1 up to art::kBack must come out at exactly the size asked for, and
            // not blank.
            for (int index = 1; index <= art::kBack; ++index) {
                const QImage card = deck->Draw(index, size, false);
                ASSERT_EQ(card.size(), size);
                EXPECT_TRUE(Shows(card)) << "card " << index << " at " << scale << "x is blank";
            }
        }
    }
}

// The four-colour ink reaches a deck of the desktop too: the clubs' black
// turns green, the diamonds' red blue, the hearts stay.
TEST(CardDecks, FourColoursInkTheClubsAndDiamondsOfAnyDeck) {
    QTemporaryDir dir;
    const auto deck = ReadDeck(dir, DeckSvg());
    ASSERT_NE(deck, nullptr);
    const QSize size(72, 96);
    // The first card of three suits in their order: 1 and 14 change colour, 27 does not.
    for (const int index : {1, 14, 27}) {
        SCOPED_TRACE(index);
        const QImage plain = deck->Draw(index, size, false);
        const QImage four = deck->Draw(index, size, true);
        EXPECT_EQ(plain.pixel(0, 0), four.pixel(0, 0));  // outside the outline: still clear
        // Only index 27, above 26, draws the same with and without the four colours.
        EXPECT_EQ(plain == four, index > 26);
    }
}

}  // namespace
