// The card decks of the desktop, beside the game's own.
//
// A deck is a folder "carddecks/<folder>/" in one of the XDG data folders
// (Debian's kdegames-card-data-kf5 puts them in /usr/share/carddecks): an
// index.desktop names the deck in many languages (Name=, Name[ja]=) and its
// SVG file (SVG=, usually gzip-compressed), in which each card is an element:
// "1_club" ... "10_spade", "jack_heart", "queen_diamond", "king_spade",
// "back", and a joker as "joker", "red_joker" or "black_joker".
//
// Contracts, and why:
// - The deck files come from outside the game, so nothing in one is trusted
//   until checked, and a bad file is a value (DeckFault), never a crash or a
//   hang: a file above kMaxDeckFileBytes, or one that inflates above
//   kMaxInflatedBytes, is refused before it is parsed.
// - FindDecks reads only the small index files and the first bytes of each
//   deck file, so a dialog may call it; CardDeck::Load inflates and parses a
//   whole deck (up to a second for the largest), so it belongs off the
//   window's thread.
// - The game needs every one of the 52 faces: a deck lacking one is refused.
//   A deck without a joker or a back gets the built-in deck's for that card,
//   so every deck can be played.
// - The built-in deck (kBuiltInDeck) is drawn from the game's own resources
//   and is the default look; the desktop's copy of it is not listed again.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <mutex>
#include <variant>
#include <vector>

class QSvgRenderer;

namespace assets {

// The folder name of the deck the game's own cards are drawn from.
inline constexpr char kBuiltInDeck[] = "svg-standard";

// Decks Qt's SVG renderer draws wrong, never offered: the faces of
// "svg-future" are built of what it does not draw, and come out with their
// suits and most ranks missing, one card hard to tell from another.
inline constexpr const char* kDrawnWrong[] = {"svg-future"};

inline constexpr qint64 kMaxDeckFileBytes = qint64{16} * 1024 * 1024;
inline constexpr qint64 kMaxInflatedBytes = qint64{64} * 1024 * 1024;

enum class DeckFault {
    kNoFile,       // the file the index names is not there or can't be read
    kTooLarge,     // the file, or what it inflates to, is above the bounds
    kNotSvg,       // neither SVG text nor gzip-compressed SVG
    kDamaged,      // broken compression or an SVG that does not parse
    kMissingFace,  // one of the 52 faces is not in the deck
};

struct DeckEntry {
    QString folder;  // "svg-oxygen": what the user's config keeps
    QString name;    // Name=
    QString nameJa;  // Name[ja]=, or empty
    QString file;    // the SVG file's full path

    bool operator==(const DeckEntry&) const = default;
};

struct RefusedDeck {
    DeckEntry deck;
    DeckFault fault;

    bool operator==(const RefusedDeck&) const = default;
};

struct DeckList {
    std::vector<DeckEntry> offered;  // by folder name
    std::vector<RefusedDeck> refused;
};

// The data folders the desktop's decks are looked for in: XDG_DATA_HOME,
// then XDG_DATA_DIRS (or their defaults).
QStringList SystemDataDirs();

// The decks in `dataDirs`' "carddecks" folders. A folder found in two data
// folders is taken from the first. A folder without an index.desktop, or
// whose index names no SVG file, is no deck and not listed at all. A deck
// whose file is missing, above kMaxDeckFileBytes or does not begin as an
// SVG or a gzip file does is refused.
DeckList FindDecks(const QStringList& dataDirs);

// The stock pile's twelve stages, from the full stock after the deal to a
// single card.
using PileSet = std::array<QImage, 12>;

// A deck read and checked, ready to draw from any thread, one card at a time.
class CardDeck {
  public:
    ~CardDeck();
    // Reads, inflates (within the bounds) and parses the deck file at `file`.
    static std::variant<std::shared_ptr<CardDeck>, DeckFault> Load(const QString& file);

    // Card 1-54 (1-13 clubs, 14-26 diamonds, 27-39 hearts, 40-52 spades, A to
    // K; 53 the joker, 54 the back) filling `size` device pixels, as
    // premultiplied ARGB: transparent outside the deck's own outline. With
    // `fourColour` the clubs are inked green and the diamonds blue.
    QImage Draw(int index, QSize size, bool fourColour) const;

    // The stock pile of stages 1-12 in the deck's back, as drawPile draws it.
    PileSet DrawPiles() const;

    bool ownJoker() const { return !joker_.isEmpty(); }
    bool ownBack() const { return ownBack_; }

  private:
    CardDeck() = default;

    mutable std::mutex drawing_;  // QSvgRenderer draws one picture at a time
    std::unique_ptr<QSvgRenderer> svg_;
    QString joker_;  // the element of the joker, or empty for the built-in one
    bool ownBack_ = false;
};

// The card where `mask` is black, transparent where it is white, as
// premultiplied ARGB at a device pixel ratio of 1.
QImage withCorners(const QImage& picture, const QImage& mask);

// Pile stage 1-12 as the stock area paints it, 160 x 107: the pile where its
// mask is black, transparent around it. loadPile gives the built-in deck's,
// from its ready-made pictures; drawPile draws the pile with `back`, a card
// back of 288 x 384 pixels or more, the same way.
QImage loadPile(int stage);
QImage drawPile(int stage, const QImage& back);

}  // namespace assets
