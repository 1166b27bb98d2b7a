// The card pictures, and painting a card with its corners left to the table.
//
// Each card is kept as one picture with alpha, made once per size: the card
// where the mask is black, transparent at the twelve corner pixels the mask
// leaves to the table. Drawn in one call it gives, pixel for pixel, the
// classic two steps (the mask with AND, then the card with XOR), which cost
// two raster-op draws and a trip through Qt's thread pool for every card.
//
// Pictures are made for the exact device size a card covers (table scale
// times the screen's pixel ratio): 72 x 96 and 144 x 192 come from the
// ready-made resources, every other size is drawn from the deck's vector
// original, so cards stay sharp at any size without scaling a picture.
//
// A deck of the desktop (assets::CardDeck) draws every card at every size
// from its own file instead; the art shares the deck, so an art made on
// another thread (with its cards of one size drawn there) may be moved to
// the window's.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <array>
#include <map>
#include <memory>

#include "card_decks.h"
#include "match/table_events.h"

namespace nuboteru {

class CardArt {
  public:
    // `fourColour` draws clubs green and diamonds blue.
    // `deck` null: the built-in deck.
    explicit CardArt(qreal devicePixelRatio, bool fourColour = false,
                     std::shared_ptr<const assets::CardDeck> deck = nullptr);

    qreal ratio() const { return ratio_; }
    bool fourColour() const { return fourColour_; }
    const std::shared_ptr<const assets::CardDeck>& deck() const { return deck_; }
    // The stock pile in the deck's own back, once DrawPiles has drawn it
    // (on the thread that makes the art); null for the built-in deck's back,
    // which the stock shows from its ready-made pictures.
    const std::shared_ptr<const assets::PileSet>& piles() const { return piles_; }
    void DrawPiles();
    // The ready-made picture 1 to 54 (54 the back) and the mask, as RGB32,
    // at 1x or (for a ratio above 1) 2x.
    const QImage& Picture(int index);
    const QImage& Mask();

    // The device size of a card at `devicePerTableUnit` device pixels to a
    // table pixel (table scale times the screen's pixel ratio).
    static QSize DeviceCardSize(qreal devicePerTableUnit);
    // Card picture `index` for `deviceSize`, premultiplied ARGB with its
    // corners transparent. The pictures of the last two sizes asked for are
    // kept: one table shows one card size at a time. Of the pictures made
    // from the ready-made resources (1x and 2x), which are quick to make
    // again, only the KeptCards(deviceSize) used last are kept: the
    // reference stays valid, but may show an empty picture once that many
    // others were asked for.
    const QImage& Card(int index, QSize deviceSize);
    // How many ready-made pictures of `deviceSize` are kept: what a table
    // shows at once in most deals (the human's hand, the backs, the field,
    // the declared card and the flying one), but no more than kKeptBytes
    // of them. A picture forgotten costs a small PNG's decoding when it is
    // shown again, and the rows draw only the cards a repaint reaches.
    static int KeptCards(QSize deviceSize);
    static constexpr int kKeptCards = 32;
    static constexpr int kFewestKeptCards = 18;
    static constexpr qsizetype kKeptBytes = 2 * 1024 * 1024;

  private:
    using Set = std::array<QImage, kCardBack + 1>;
    qreal ratio_;
    bool fourColour_;
    std::shared_ptr<const assets::CardDeck> deck_;
    std::shared_ptr<const assets::PileSet> piles_;
    Set pictures_;
    QImage mask_;
    std::map<std::pair<int, int>, Set> cards_;
    std::map<std::pair<int, int>, QImage> masks_;
    std::pair<int, int> lastSize_;
    // When each card was last asked for, counted in calls of Card.
    std::array<quint64, kCardBack + 1> lastUse_{};
    quint64 uses_ = 0;

    // Forgets the least recently used pictures of `set` beyond `kept`.
    void KeepLastUsed(Set& set, int kept) const;
};

}  // namespace nuboteru
