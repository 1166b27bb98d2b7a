// The chart of 成績: the totals of the last finished matches, a line per
// name. Qt Charts draws it; the game takes it from the module nuboteru-stats.
#pragma once

class QWidget;

namespace nuboteru {

struct StatsFigures;

// A chart view named chtTOTALS for `figures`, without a parent yet.
QWidget* NewTotalsChart(const StatsFigures& figures);

}  // namespace nuboteru
