// nuboteru-stats: the chart of 成績 through Qt Charts, in a module of its own
// so that the game loads Qt Charts and OpenGL only when 成績 opens.
#include <QtGlobal>
#include <type_traits>

#include "ui/dialogs/stats_chart.h"
#include "ui/media/game_module.h"

extern "C" Q_DECL_EXPORT QWidget* nuboteru_new_totals_chart(const nuboteru::StatsFigures& figures,
                                                            double scale) {
    return nuboteru::NewTotalsChart(figures, scale);
}

// The module's entry has the type the game resolves it as.
static_assert(
    std::is_same_v<decltype(&nuboteru_new_totals_chart), nuboteru::NewTotalsChartFunction>);
