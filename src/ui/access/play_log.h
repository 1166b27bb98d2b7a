// The play log: a window beside the table with the lines of the current
// game's plays, newest at the bottom (the table's logged Said events).
//
// It shows what the table has shown: its lines come through the playback,
// in the table's order, never from the engine ahead of the animation. It
// reads with the keyboard (a list: arrows, Page Up/Down, Home, End) and a
// screen reader reads its lines. F6 goes to it from the table and back, as
// does Esc; L closes it, there as on the table. It stands beside the
// table, never over it where the screen has room (PlaceLog), follows the
// table's window as that moves and resizes, and sets its text at the
// table's scale; the newest line stays in sight through a resize unless
// the reader has scrolled back.
//
// Object names: frmLOG, and its list lstLOG.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include "ui/table/playback.h"

class QListWidget;

namespace nuboteru {

// Where the log goes beside the table's window `table` (its frame) on the
// screen's `area`: `widths` are its widest and narrowest client widths. It
// takes the widest that fits on the table's right, else on its left (the
// side with more room where only a narrower one fits); where neither side
// has room for the narrowest but the screen is wide enough for both, the
// table's window moves by `tableShift` (only where `mayMoveTable`) so that
// the log fits on its right. Where there is no room, `fits` is false and
// the log stands on the screen's right edge, over the table, for the
// player to move where it suits. `frame` is what a window frame adds to the
// log's width.
struct LogPlace {
    QRect log;
    QPoint tableShift;
    bool fits = true;
};
LogPlace PlaceLog(const QRect& table, const QRect& area, QSize widths, int frame,
                  bool mayMoveTable);

class PlayLog final : public QWidget, public TableView {
    Q_OBJECT

  public:
    // Beside table, the game's window, which owns the log.
    explicit PlayLog(QWidget* table);

    void Show(const TableEvent& event) override;

    // A line of the play; a game's first line starts the log afresh.
    void Add(const QString& line, bool opensGame);
    QStringList Lines() const;

    // Stands beside the table's window at the table's scale; where
    // `mayMoveTable`, the table's window moves aside to make room for it.
    // Where there is no room, a log the player has placed stays there.
    void Follow(qreal scale, bool mayMoveTable = false);
    // Whether the newest line is in sight.
    bool NewestInSight() const;

  signals:
    // Closed by the user (L, the close box); not when the program ends.
    void Closed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    QWidget* table_;
    QListWidget* list_;
    bool atEnd_ = true;          // the reader has not scrolled back from the newest line
    bool placing_ = false;       // the log is being moved by Follow
    bool playersPlace_ = false;  // moved by the player where it could not fit
};

}  // namespace nuboteru
