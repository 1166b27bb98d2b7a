// The window's widgets, handed to those that work on them.
#include "ui/table/table_widgets.h"

#include "ui/table/main_window.h"

namespace nuboteru {

TableWidgets MainWindow::widgets() {
    // eight_[1] is the card an 8 declared and eight_[0] the card back that opens the about box.
    TableWidgets made{.window = this,
                      .score = score_.get(),
                      .stock = stock_.get(),
                      .field = field_,
                      .declared = eight_[1],
                      .about = eight_[0],
                      .marker = marker_,
                      .start = start_,
                      .end = end_,
                      .cont = cont_,
                      .stop = stop_,
                      .sameCard = sameCard_,
                      .redo = redo_,
                      .keepLeader = keepLeader_,
                      .go = go_,
                      .autoplay = autoplay_,
                      .help = help_};
    // Players are numbered from 1, so player 1's row goes at index 0, as rows[p - 1] requires; the
    // returned pointers are only borrowed from the window.
    for (Player p = 1; p <= kPlayers; ++p) {
        made.rows[p - 1] = rows_[p - 1].get();
    }
    return made;
}

}  // namespace nuboteru
