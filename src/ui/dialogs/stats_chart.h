// The chart of 成績: the totals of the last finished matches, a line per
// name. Qt Charts draws it; the game takes it from the module nuboteru-stats.
#pragma once

class QWidget;

namespace nuboteru {

struct StatsFigures;

// A chart view named chtTOTALS for `figures`, without a parent yet, its
// text, lines and markers drawn at the table's `scale` (1 at its own size).
// Each name has a colour and a marker shape of its own, so that no two lines
// look alike, even to a reader who does not tell colours apart; every point
// shows whole, also at the ends of the axes.
QWidget* NewTotalsChart(const StatsFigures& figures, double scale = 1.0);

}  // namespace nuboteru
