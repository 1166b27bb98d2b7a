// Where the game's pictures, sounds and help pages are, as Qt resources
// compiled into the nuboteru_assets library. See README.md beside this file.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QUrl>

namespace assets {

// Card picture 1-54 (1-13 clubs, 14-26 diamonds, 27-39 hearts, 40-52 spades,
// A to K; 53 the joker; 54 the back), 72 x 96: ":/cards/01.png".
// Each has a 144 x 192 twin for high-DPI screens: ":/cards/01@2x.png".
QString cardPath(int index);

// The one mask of all cards, 72 x 96: black, the twelve corner pixels white.
QString cardMaskPath();

// 1 or 2 when `size` is that of the ready-made pictures above at 1x or 2x
// (72 x 96, 144 x 192); 0 for any other size, which is drawn.
int readyMadeRatio(QSize size);

// Card picture 1-54 and the mask drawn for `size` device pixels, for screens
// and table sizes other than 72 x 96 and 144 x 192. The deck is drawn again
// from its vector original, so the picture is sharp at every size; at those
// two sizes it equals the pictures above.
// `fourColour` draws clubs green and diamonds blue.
QImage drawCard(int index, QSize size, bool fourColour = false);
QImage drawCardMask(QSize size);
// Reads the deck behind drawCard now, if it was not read yet. For a caller
// about to read a deck that may need cards of it at other sizes: the deck
// read in the middle of another would leave its parts among the other's,
// and they would keep the other's pages from going back to the system once
// it is dropped.
void readBuiltInDeck();

QString feltPath();             // 500 x 115, under the hand rows
QString turnMarkerPath();       // 12 x 93
QString stockBackgroundPath();  // 170 x 110

// Stock pile picture 1-24, 160 x 107: 1-12 the pile stages from the thickest
// to one card, on black; 13-24 their masks, black on white.
QString pilePath(int index);

// Suit picture of the declaration dialog, 32 x 32, transparent around the
// sign: 0 clubs, 1 diamonds, 2 hearts, 3 spades.
QString suitPath(int suit);
// The same suit drawn for `pixels` device pixels; `fourColour` inks clubs
// green and diamonds blue, as the four-colour deck does.
QImage drawSuit(int suit, int pixels, bool fourColour = false);

// The application icon at 32, 48, 64, 128 or 256 pixels.
QString iconPath(int size);

// All icon sizes in one icon, for the window and the desktop.
QIcon appIcon();

// A sound effect by name ("START", "PUT", ...): ":/sounds/PUT.wav", and the
// same as a URL for QSoundEffect::setSource ("qrc:/sounds/PUT.wav").
QString soundPath(const QString& name);
QUrl soundUrl(const QString& name);

// A help page ("index.html", "style.css", ...) in a language: "ja" gives
// the Japanese page, ":/help/index.html", the pages the compiled help
// document is made of; "en" the English one, ":/help/en/index.html". Both
// sets have the same files and the same links between them.
QString helpPagePath(const QString& language, const QString& page);

// Loads `path`, taking its "@2x" twin when `devicePixelRatio` is above 1 and
// one exists; the image carries the ratio it was made for, so it paints at
// the same logical size either way.
QImage loadImage(const QString& path, qreal devicePixelRatio = 1.0);

}  // namespace assets
