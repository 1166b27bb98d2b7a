// Where everything of the card table stands, how big it is, its colours and
// its fonts: one table in pixels, so that no place is written twice.
//
// Coordinates are those of the element's container: the window's client
// area, a hand row's inner area (inside its border), the score frame, a menu
// panel or the continuation panel.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>

#include "game/card.h"
#include "ui/table/row_geometry.h"

namespace nuboteru::layout {

// Sizes of the game's typeface in pixels (9, 14.25, 15.75, 27.75 points).
inline constexpr int kSmallFont = 12;
inline constexpr int kTitleFont = 19;
inline constexpr int kMessageFont = 21;
inline constexpr int kCallFont = 37;

enum class Border { kNone, kSingle, kSunken };
inline constexpr int BorderWidth(Border border) {
    return border == Border::kSunken ? 2 : border == Border::kSingle ? 1 : 0;
}

// --- The window ---
inline constexpr QSize kClient{697, 465};
inline constexpr QRgb kWindowBack = qRgb(0xFF, 0xFF, 0xC0);

// --- Hand rows: picSPACE(1) to (4) ---
inline constexpr QSize kRowSize{kRowWidth, 117};
inline constexpr Border kRowBorder = Border::kSunken;
inline constexpr int RowTop(Player p) {
    constexpr int tops[] = {0, 348, 0, 116, 232};
    return tops[p];
}
inline constexpr QRect RowPlace(Player p) {
    return {0, RowTop(p), kRowSize.width(), kRowSize.height()};
}
inline constexpr QRgb kFeltBack = qRgb(0x15, 0xC7, 0x20);  // beside the felt picture

// Cards in a row, in the row's inner coordinates; where each card stands is
// row_geometry.h's, which the painting of the rows and the hit test of a
// press on the human's row (HandPositionAt) both read.
inline constexpr QSize kCardSize{kCardWidth, kCardHeight};
inline constexpr int kCardTop = 10;
inline constexpr int kFlightStep = kDefaultCardStep;  // flights always count 16 pixels a card

// Inside each row.
inline constexpr QPoint kNamePlace{0, 0};  // sized to its text
inline constexpr QRgb kNameBack = qRgb(0xC0, 0xFF, 0xFF);
inline constexpr int kMessageRight = 494;  // grows leftwards from here
inline constexpr int kMessageTop = 4;
inline constexpr int kMessageHeight = 25;
inline constexpr QRgb kMessageBack = qRgb(0xFF, 0xC0, 0xC0);
inline constexpr QRgb kMessageText = qRgb(0x00, 0x00, 0xFF);
inline constexpr QRect kScorePlace{412, 84, 81, 25};
inline constexpr QRgb kScoreBack = qRgb(0xC0, 0xFF, 0xFF);
inline constexpr QRect CallPlace(Player p) {
    return {276, p == 1 ? 32 : 36, 218, 41};
}
inline constexpr QRgb kCallBack = qRgb(0xFF, 0xFF, 0x80);
inline constexpr QRgb kCallText = qRgb(0xFF, 0x00, 0x00);
inline constexpr QRect kPassPlace{408, 84, 85, 25};
inline constexpr QRgb kPassBack = qRgb(0x80, 0xFF, 0x80);
inline constexpr QRgb kHintPassBack = qRgb(0xFF, 0x60, 0x60);  // パス advised by ヒント

// --- The right-hand column ---
inline constexpr QRect kFieldHeadingPlace{516, 8, 74, 16};  // Label3
inline constexpr QRgb kFieldHeadingBack = qRgb(0x00, 0x00, 0xFF);
inline constexpr QRect kFieldPlace{516, 28, 76, 100};  // picBA, sunken
inline constexpr QRgb kFieldBack = qRgb(0x00, 0xC0, 0x00);
// The draw chain's length over the field card's foot ("ﾁｪｰﾝ9"), while a
// chain stands.
inline constexpr QRect kChainPlace{518, 104, 72, 22};  // lblCHAIN
inline constexpr QRgb kChainBack = qRgb(0xFF, 0xFF, 0x80);
inline constexpr QRgb kChainText = qRgb(0xFF, 0x00, 0x00);
inline constexpr int kChainFont = 18;
inline constexpr QRect kEightPlace{604, 28, 77, 101};  // picEIGHT(0) and (1)
// The credits over the card back: three centred lines on a plain plate that
// lies within the back's pattern (x 7 to 64, y 7 to 88 of the card), so that
// they neither run past the card nor fight its pattern.
inline constexpr QRect kCreditPlate{8, 25, 56, 46};  // picCREDIT, single border
inline constexpr int kCreditLineHeight = 14;
inline constexpr int kCreditFont = 10;
inline constexpr QRgb kCreditBack = qRgb(0xFF, 0xFF, 0xFF);
inline constexpr QRgb kCreditText = qRgb(0xB0, 0x00, 0x00);
inline constexpr QRect kBannerPlace{536, 68, 121, 17};    // picCHANGE, single border
inline constexpr QRect kBannerTextPlace{-1, 0, 117, 12};  // lblCHANGE
inline constexpr QRgb kBannerBack = qRgb(0xFF, 0xE0, 0xC0);
inline constexpr QRect kAutoplayPlace{604, 8, 69, 13};
// English's "Autoplay" needs a few pixels more than ｵｰﾄﾌﾟﾚｲ: the box grows
// to the left, into the gap after Label3, and its tick and text with it.
inline constexpr QRect kAutoplayPlaceEnglish{599, 8, 74, 13};
inline constexpr QRect kHelpPlace{672, 4, 21, 21};
inline constexpr QRgb kHelpBack = qRgb(0xFF, 0xC0, 0x80);
inline constexpr QRect kStockPlace{516, 136, 170, 110};  // picDAI
inline constexpr QRgb kStockBack = qRgb(0xFF, 0x80, 0x80);
inline constexpr QRgb kStockText = qRgb(0x00, 0x00, 0xC0);
inline constexpr QRect kScoreFramePlace{512, 248, 177, 165};
inline constexpr QRect kMenuPlace{516, 416, 181, 49};  // picMENU(0) and (1)

// --- The score frame (fraSCORE coordinates) ---
inline constexpr QRect kOptionPlace{4, 16, 17, 17};
// lblRESULT: the game's or the match's outcome in words, on the frame's top
// edge above the headings.
inline constexpr QRect kOutcomePlace{40, 0, 134, 15};
inline constexpr QRgb kOptionBack = qRgb(0x80, 0xFF, 0x80);
inline constexpr QRect HeadingPlace(Player p) {
    return {24 + 36 * (p - 1), 16, 36, 17};
}
inline constexpr QRect GamePlace(int game) {
    return {4, 36 + 16 * (game - 1), 19, 16};
}
inline constexpr QRect kTotalHeadingPlace{4, 116, 19, 16};  // Label6 "計"
inline constexpr QRgb kGameHeadingBack = qRgb(0xC0, 0xFF, 0xC0);
// Cell k: game (k / 4) + 1 or the total row, player (k % 4) + 1.
inline constexpr QRect CellPlace(int cell) {
    const int row = cell / 4;
    return {24 + 36 * (cell % 4), row < 5 ? 36 + 16 * row : 116, 36, 17};
}
inline constexpr QRgb kCellBack = qRgb(0xFF, 0xFF, 0xFF);
inline constexpr QRgb kTotalBack = qRgb(0xC0, 0xFF, 0xFF);
inline constexpr QRect kSavePlace{4, 136, 81, 23};
inline constexpr QRgb kSaveBack = qRgb(0xC0, 0xFF, 0xC0);
inline constexpr QRect kLoadPlace{88, 136, 81, 23};
inline constexpr QRgb kLoadBack = qRgb(0xFF, 0xC0, 0xFF);
inline constexpr QRgb kWinnerBack = qRgb(0xFF, 0x00, 0x00);
inline constexpr QRgb kRedText = qRgb(0xFF, 0x00, 0x00);

// --- The menu panels (picMENU coordinates) ---
inline constexpr QRect kMenuLeftPlace{0, 0, 81, 40};
inline constexpr QRect kMenuRightPlace{88, 0, 81, 40};
inline constexpr QRgb kStartBack = qRgb(0xC0, 0xFF, 0xFF);
inline constexpr QRgb kEndBack = qRgb(0xFF, 0xE0, 0xC0);
inline constexpr QRgb kContBack = qRgb(0xFF, 0xC0, 0x80);
inline constexpr QRgb kStopBack = qRgb(0xFF, 0xFF, 0x80);

// --- The continuation panel (picCONT(1) coordinates) and its shadow ---
inline constexpr QRect kPanelPlace{300, 288, 181, 113};
inline constexpr QRect kPanelShadowPlace{308, 296, 181, 113};
inline constexpr QRgb kPanelBack = qRgb(0xFF, 0xE0, 0xC0);
inline constexpr QRgb kPanelShadowBack = qRgb(0x40, 0x40, 0x40);
inline constexpr QRect kPanelBarPlace{0, 0, 184, 12};
inline constexpr QRgb kPanelBarBack = qRgb(0x00, 0x00, 0xFF);
inline constexpr QRgb kPanelBarText = qRgb(0xFF, 0xC0, 0xC0);
inline constexpr QRect kSameCardPlace{8, 20, 165, 13};
inline constexpr QRect kRedoPlace{24, 40, 153, 12};
inline constexpr QRect kKeepLeaderPlace{24, 56, 133, 13};
inline constexpr QRect kGoPlace{92, 72, 77, 33};
inline constexpr QRgb kGoBack = qRgb(0xFF, 0xC0, 0x80);

// --- Hidden until used ---
inline constexpr QSize kMarkerSize{16, 97};     // picSPACE(0), sunken, red inside
inline constexpr QPoint kMarkerHome{348, 484};  // below the client area until placed
inline constexpr QPoint kMarkerAway{-100, 0};   // no current player
// lblPAUSED: 一時停止中 over the middle of the rows while the table is paused.
inline constexpr QRect kPausedPlace{150, 208, 200, 44};
inline constexpr QRgb kPausedBack = qRgb(0x00, 0x00, 0x80);
inline constexpr QRgb kMarkerBack = qRgb(0xFF, 0x00, 0x00);
inline constexpr QSize kMovingCardSize = kCardSize;  // picMOVE, sunken: 68 x 92 inside
inline constexpr QPoint kMovingCardHome{100, 528};

// Where a flight starts and ends, in window pixels (outer top-left corners).
inline constexpr QPoint kStockCorner{kStockPlace.x(), kStockPlace.y()};
inline constexpr QPoint kFieldCorner{kFieldPlace.x(), kFieldPlace.y()};
// Hand position `position` of p, counted with the flights' fixed step.
inline constexpr QPoint FlightCardCorner(Player p, int position) {
    return {RowPlace(p).x() + CardLeft(position, kFlightStep), RowTop(p) + kCardTop};
}

// --- From table units to widget pixels ---
// Every place above is in table units: pixels of the table at its own size.
// At a table scale the edges are rounded, not the sizes, so that elements
// that touch in the table still touch on the screen; at scale 1 nothing moves.
inline int ToPixels(int units, qreal scale) {
    return static_cast<int>(std::lround(units * scale));
}
inline QPoint ToPixels(QPoint at, qreal scale) {
    return {ToPixels(at.x(), scale), ToPixels(at.y(), scale)};
}
inline QRect ToPixels(const QRect& place, qreal scale) {
    const QPoint topLeft = ToPixels(place.topLeft(), scale);
    const QPoint end = ToPixels(place.topLeft() + QPoint(place.width(), place.height()), scale);
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}
// A font's pixel size at a table scale, never below one pixel.
inline int FontPixels(int pixels, qreal scale) {
    return std::max(1, ToPixels(pixels, scale));
}

}  // namespace nuboteru::layout
