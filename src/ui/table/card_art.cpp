/*
 * Makes and caches card images. Picture and Mask load the ready-made picture or mask the first
 * time each is asked for, at the art's ratio. Card builds the image of one card at one device size
 * with its corners cut out: a desktop deck draws it, or it is loaded from ready-made resources, or
 * it is drawn from vector art. Only the two most recently asked-for sizes are kept, in cards_ and
 * masks_. Sets made from ready-made resources are also trimmed by least recent use, using stamps
 * in lastUse_ that Card advances on every call.
 */
#include "ui/table/card_art.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "assets.h"
#include "card_decks.h"
#include "ui/table/layout.h"

namespace nuboteru {

namespace {

// Loads at `ratio`, converts to RGB32, and then sets the pixel ratio the loaded image had on the
// converted one.
QImage LoadRgb32(const QString& path, qreal ratio) {
    QImage image = assets::loadImage(path, ratio);
    const qreal loaded = image.devicePixelRatio();
    image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(loaded);
    return image;
}

}  // namespace

CardArt::CardArt(qreal devicePixelRatio, bool fourColour,
                 std::shared_ptr<const assets::CardDeck> deck)
    : ratio_(devicePixelRatio > 1.0 ? 2.0 : 1.0), fourColour_(fourColour), deck_(std::move(deck)) {}

void CardArt::DrawPiles() {
    // Only a deck with its own back gets drawn piles. Otherwise piles_ stays null.
    if (deck_ && deck_->ownBack()) {
        piles_ = std::make_shared<const assets::PileSet>(deck_->DrawPiles());
    }
}

const QImage& CardArt::Picture(int index) {
    // at() throws for an index outside 0..kCardBack. An empty entry is loaded here once and then
    // kept.
    QImage& picture = pictures_.at(static_cast<std::size_t>(index));
    if (picture.isNull()) {
        picture = LoadRgb32(assets::cardPath(index), ratio_);
    }
    return picture;
}

const QImage& CardArt::Mask() {
    if (mask_.isNull()) {
        mask_ = LoadRgb32(assets::cardMaskPath(), ratio_);
    }
    return mask_;
}

QSize CardArt::DeviceCardSize(qreal devicePerTableUnit) {
    return {static_cast<int>(std::lround(layout::kCardSize.width() * devicePerTableUnit)),
            static_cast<int>(std::lround(layout::kCardSize.height() * devicePerTableUnit))};
}

const QImage& CardArt::Card(int index, QSize deviceSize) {
    const std::pair<int, int> key{deviceSize.width(), deviceSize.height()};
    // The sweep runs only when the size changes, so repeated calls at one size cost one
    // comparison.
    if (key != lastSize_) {
        // Keep this size and the one before; a third size drops the rest.
        for (auto it = cards_.begin(); it != cards_.end();) {
            // For example, asking for sizes A, then B, then C erases A's entries when C arrives
            // and keeps B and C.
            it = it->first == key || it->first == lastSize_ ? std::next(it) : cards_.erase(it);
        }
        for (auto it = masks_.begin(); it != masks_.end();) {
            it = it->first == key || it->first == lastSize_ ? std::next(it) : masks_.erase(it);
        }
        lastSize_ = key;
    }
    // operator[] creates an empty set the first time a size is seen.
    Set& set = cards_[key];
    QImage& card = set.at(static_cast<std::size_t>(index));
    // The stamp is set before the cache test, so a cached hit also counts as a recent use.
    lastUse_.at(static_cast<std::size_t>(index)) = ++uses_;
    if (!card.isNull()) {
        return card;
    }
    if (deck_) {
        // Drawn from the deck's own file, slower to make again: all kept.
        card = deck_->Draw(index, deviceSize, fourColour_);
        return card;
    }
    // Four-colour cards never use the ready-made resources. A nonzero result is the ratio to load
    // the resource at, and zero falls through to drawing.
    const int readyMade = fourColour_ ? 0 : assets::readyMadeRatio(deviceSize);
    // There is one mask per size, shared by every card of that size and made by the first card
    // that needs it.
    QImage& mask = masks_[key];
    if (readyMade != 0) {
        const qreal ratio = readyMade;
        if (mask.isNull()) {
            mask = LoadRgb32(assets::cardMaskPath(), ratio);
        }
        card = assets::withCorners(LoadRgb32(assets::cardPath(index), ratio), mask);
        // Only this branch trims. Cards drawn from vector art or by a deck stay kept for as long
        // as their size is.
        KeepLastUsed(set, KeptCards(deviceSize));
    } else {
        if (mask.isNull()) {
            mask = assets::drawCardMask(deviceSize);
        }
        card = assets::withCorners(assets::drawCard(index, deviceSize, fourColour_), mask);
    }
    return card;
}

int CardArt::KeptCards(QSize deviceSize) {
    // Each pixel takes four bytes. 144x192 gives 110,592 bytes, and 2,097,152 / 110,592 = 18
    // cards. 72x96 gives 27,648 bytes, so 75 fit, clamped to 32.
    const qsizetype bytes = qsizetype{4} * deviceSize.width() * deviceSize.height();
    // A zero or negative size avoids the division and takes the maximum.
    const qsizetype fit = bytes > 0 ? kKeptBytes / bytes : kKeptCards;
    return static_cast<int>(std::clamp<qsizetype>(fit, kFewestKeptCards, kKeptCards));
}

void CardArt::KeepLastUsed(Set& set, int keep) const {
    // Each pass recounts and drops one least recently used picture, until at most `keep` remain.
    for (;;) {
        int kept = 0;
        std::size_t oldest = 0;
        for (std::size_t i = 0; i < set.size(); ++i) {
            if (!set[i].isNull()) {
                ++kept;
                if (oldest == 0 || lastUse_[i] < lastUse_[oldest]) {
                    oldest = i;
                }
            }
        }
        if (kept <= keep) {
            return;
        }
        set[oldest] = QImage();
    }
}

}  // namespace nuboteru
