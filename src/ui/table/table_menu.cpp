/*
 * Builds the table's popup menu from a fixed list of six commands, one action each, kept in a map
 * by command that action(), SetMuted, SetTicked and SetEnabled look up. Choosing an entry, by a
 * click or by its key while the menu is open, emits Chosen with that command. The window decides
 * what each command does. An event filter on the menu reads each key press through the table's key
 * table and triggers the matching entry, so a key works the same inside the menu as on the table.
 */
#include "ui/table/table_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace nuboteru {

namespace {

// One row of the menu: its command, its object name, and its caption as untranslated source text,
// translated only when the menu is built.
struct Entry {
    KeyAction command;
    const char* name;
    const char* caption;  // a unit of "Table"
};

}  // namespace

TableMenu::TableMenu(QWidget* window) : QObject(window), menu_(new QMenu(window)) {
    menu_->setObjectName(QStringLiteral("mnuTABLE"));
    const Entry entries[] = {
        {KeyAction::kHint, "mnuHINT", QT_TRANSLATE_NOOP("Table", "ヒント")},
        {KeyAction::kStatistics, "mnuSTATS", QT_TRANSLATE_NOOP("Table", "成績")},
        {KeyAction::kMute, "mnuMUTE", QT_TRANSLATE_NOOP("Table", "音を消す")},
        {KeyAction::kPlayLog, "mnuLOG", QT_TRANSLATE_NOOP("Table", "プレイの記録")},
        {KeyAction::kPause, "mnuPAUSE", QT_TRANSLATE_NOOP("Table", "一時停止")},
        {KeyAction::kExtraSettings, "mnuEXTRA", QT_TRANSLATE_NOOP("Table", "追加設定")},
    };
    for (const Entry& entry : entries) {
        // Separators go in before the play log and before the extra settings, so the menu falls
        // into three groups.
        if (entry.command == KeyAction::kPlayLog || entry.command == KeyAction::kExtraSettings) {
            menu_->addSeparator();
        }
        QString caption = QCoreApplication::translate("Table", entry.caption);
        // In the menu's key column; the key itself is read by the table.
        if (const std::optional<Qt::Key> key = KeyFor(entry.command, KeyPlace::kTable)) {
            // The text after the tab shows in the menu's key column only; no shortcut is
            // registered, so the key reaches the command through the event filter or the table,
            // not through the action.
            caption += '\t' + QKeySequence(*key).toString(QKeySequence::NativeText);
        }
        QAction* action = menu_->addAction(caption);
        action->setObjectName(QString::fromLatin1(entry.name));
        const KeyAction command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] { emit Chosen(command); });
        actions_[command] = action;
    }
    // Only these three entries can show a tick; the others stay plain actions.
    for (const KeyAction ticked : {KeyAction::kMute, KeyAction::kPlayLog, KeyAction::kPause}) {
        action(ticked)->setCheckable(true);
    }
    menu_->installEventFilter(this);
}

bool TableMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched != menu_ || event->type() != QEvent::KeyPress) {
        return false;
    }
    // The keys the menu shows beside its entries; a menu would otherwise
    // take a letter only as the first of an entry's caption.
    const auto* key = static_cast<QKeyEvent*>(event);
    const std::optional<KeyAction> command =
        KeyActionAt(key->key(), key->modifiers(), KeyPlace::kTable);
    // A key that maps to no command, or to a command with no entry here, returns false and the
    // menu handles it as usual.
    const auto entry = command ? actions_.find(*command) : actions_.end();
    if (entry == actions_.end()) {
        return false;
    }
    // The key of a disabled entry is still consumed, so the menu stays open and nothing runs.
    if (entry->second->isEnabled()) {
        menu_->hide();
        entry->second->trigger();
    }
    return true;
}

void TableMenu::Popup(QPoint global) {
    menu_->popup(global);
}

void TableMenu::SetMuted(bool muted) {
    action(KeyAction::kMute)->setChecked(muted);
}

void TableMenu::SetTicked(KeyAction command, bool ticked) {
    action(command)->setChecked(ticked);
}

// action() looks the command up with at(), so a command outside the six entries throws
// std::out_of_range.
void TableMenu::SetEnabled(KeyAction command, bool enabled) {
    action(command)->setEnabled(enabled);
}

}  // namespace nuboteru
