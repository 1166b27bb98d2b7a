// The table's own menu: ヒント, 成績, 音を消す and 追加設定, opened by a
// right click on the table or by the Menu key, each command also on a key
// of its own. The menu opens without waiting (no event loop of its own):
// the game goes on behind it.
#pragma once

#include <QObject>
#include <QPoint>
#include <Qt>
#include <array>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace nuboteru {

enum class TableCommand { kHint, kStats, kMute, kExtraSettings, kOpenMenu };

// Each command's key, pressed without modifiers anywhere on the table.
struct TableCommandKey {
    Qt::Key key;
    TableCommand command;
};
inline constexpr std::array<TableCommandKey, 5> kTableCommandKeys = {{
    {Qt::Key_H, TableCommand::kHint},
    {Qt::Key_S, TableCommand::kStats},
    {Qt::Key_M, TableCommand::kMute},
    {Qt::Key_E, TableCommand::kExtraSettings},
    {Qt::Key_Menu, TableCommand::kOpenMenu},
}};

// The command of a key press, if the table has one for it.
std::optional<TableCommand> TableCommandFor(int key, Qt::KeyboardModifiers modifiers);

// Object names: mnuTABLE, and its entries mnuHINT, mnuSTATS, mnuMUTE and
// mnuEXTRA; each entry shows its key.
class TableMenu final : public QObject {
    Q_OBJECT

  public:
    explicit TableMenu(QWidget* window);

    // Opens the menu at `global` (screen coordinates) and returns at once.
    void Popup(QPoint global);
    QMenu* menu() const { return menu_; }
    QAction* action(TableCommand command) const;

    // 音を消す shows a tick while the sound is off.
    void SetMuted(bool muted);
    // ヒント and 成績 can be chosen only while they can act.
    void SetEnabled(TableCommand command, bool enabled);

  signals:
    void Chosen(TableCommand command);

  private:
    QMenu* menu_;
    std::array<QAction*, 5> actions_{};  // by command; none for kOpenMenu
};

}  // namespace nuboteru
