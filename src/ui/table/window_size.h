// The window's size as the user left it, read back from the user's config
// (~/.config/nuboteru/nuboteru.conf), where anyone may have written anything.
//
// Whatever is there, the window opens at a size the game could have kept
// and the screen can show: the table's pictures are made for the window's
// size, so a size of 100000 × 100000 would take gigabytes before anything
// shows, and one larger than the screen puts the title bar out of reach.
#pragma once

#include <QSize>
#include <QVariant>

namespace nuboteru {

// The most the table is scaled, as --scale allows: 1 to 8 times its size.
inline constexpr int kMostTableScale = 8;

// The size to open at from `kept` (a QSize, or anything else) on a screen
// whose available area is `available` (empty when there is no screen):
// the table's own size for what is not a size from 1 to kMostTableScale
// times the table's in each direction; otherwise that size, made no larger
// than the available area but never smaller than the table.
QSize KeptWindowSize(const QVariant& kept, const QSize& available);

}  // namespace nuboteru
