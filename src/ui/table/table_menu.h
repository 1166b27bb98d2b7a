// The table's own menu: ヒント, 成績, 音を消す, プレイの記録, 一時停止 and
// 追加設定, opened by a right click on the table or by the Menu key, each
// entry also on a key of its own from the table of keys (ui/access/keys.h), which the
// menu shows beside it.
// The menu opens without waiting (no event loop of its own): the game goes
// on behind it. While it is open, an entry's key chooses it there too.
#pragma once

#include <QObject>
#include <QPoint>
#include <map>

#include "ui/access/keys.h"

class QAction;
class QMenu;
class QWidget;

namespace nuboteru {

// Object names: mnuTABLE, and its entries mnuHINT, mnuSTATS, mnuMUTE,
// mnuLOG, mnuPAUSE and mnuEXTRA.
class TableMenu final : public QObject {
    Q_OBJECT

  public:
    explicit TableMenu(QWidget* window);

    // Opens the menu at `global` (screen coordinates) and returns at once.
    void Popup(QPoint global);
    QMenu* menu() const { return menu_; }
    // The entry of kHint, kStatistics, kMute, kPlayLog, kPause or
    // kExtraSettings.
    QAction* action(KeyAction command) const { return actions_.at(command); }

    // 音を消す shows a tick while the sound is off.
    void SetMuted(bool muted);
    // プレイの記録 and 一時停止 show a tick while the log is open and while
    // the table is paused.
    void SetTicked(KeyAction command, bool ticked);
    void SetEnabled(KeyAction command, bool enabled);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  signals:
    // One of the entries' commands.
    void Chosen(KeyAction command);

  private:
    QMenu* menu_;
    std::map<KeyAction, QAction*> actions_;
};

}  // namespace nuboteru
