// The play log: a window beside the table with the lines of the current
// game's plays, newest at the bottom (the table's logged Said events).
//
// It shows what the table has shown: its lines come through the playback,
// in the table's order, never from the engine ahead of the animation. It
// reads with the keyboard (a list: arrows, Page Up/Down, Home, End) and a
// screen reader reads its lines. F6 goes to it from the table and back, as
// does Esc; L closes it, there as on the table. It stands beside
// the table, follows the table's window as that moves and resizes, and sets
// its text at the table's scale.
//
// Object names: frmLOG, and its list lstLOG.
#pragma once

#include <QStringList>
#include <QWidget>

#include "ui/playback.h"

class QListWidget;

namespace nuboteru {

class PlayLog final : public QWidget, public TableView {
    Q_OBJECT

  public:
    // Beside table, the game's window, which owns the log.
    explicit PlayLog(QWidget* table);

    void Show(const TableEvent& event) override;

    // A line of the play; a game's first line starts the log afresh.
    void Add(const QString& line, bool opensGame);
    QStringList Lines() const;

    // Stands beside the table's window at the table's scale.
    void Follow(qreal scale);

  signals:
    // Closed by the user (Esc, L, the close box).
    void Closed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* table_;
    QListWidget* list_;
};

}  // namespace nuboteru
