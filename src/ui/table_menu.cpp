/*
 * Maps bare key presses to table commands and builds the table's popup menu, whose entries show
 * their key in the caption and emit Chosen with their command. The constructor fills actions_ by
 * each command's integer value, and action, SetMuted and SetEnabled read it back the same way.
 * kOpenMenu has a key but no entry, so its slot stays null.
 */
#include "ui/table_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace nuboteru {

namespace {

// One menu entry: its command, the object name given to its action, and its caption before the key
// column is added.
struct Entry {
    TableCommand command;
    const char* name;
    QString caption;
};

}  // namespace

std::optional<TableCommand> TableCommandFor(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad's flag is no modifier of the user's.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return std::nullopt;
    }
    for (const TableCommandKey& binding : kTableCommandKeys) {
        if (binding.key == key) {
            return binding.command;
        }
    }
    return std::nullopt;
}

TableMenu::TableMenu(QWidget* window) : QObject(window), menu_(new QMenu(window)) {
    menu_->setObjectName(QStringLiteral("mnuTABLE"));
    const Entry entries[] = {
        {TableCommand::kHint, "mnuHINT", QStringLiteral("ヒント")},
        {TableCommand::kStats, "mnuSTATS", QStringLiteral("成績")},
        {TableCommand::kMute, "mnuMUTE", QStringLiteral("音を消す")},
        {TableCommand::kExtraSettings, "mnuEXTRA", QStringLiteral("追加設定")},
    };
    for (const Entry& entry : entries) {
        QString caption = entry.caption;
        for (const TableCommandKey& binding : kTableCommandKeys) {
            if (binding.command == entry.command) {
                // Shown in the menu's key column; the key itself is read by
                // the table, not by the menu.
                caption += '\t' + QKeySequence(binding.key).toString(QKeySequence::NativeText);
            }
        }
        QAction* action = menu_->addAction(caption);
        action->setObjectName(QString::fromLatin1(entry.name));
        const TableCommand command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] { emit Chosen(command); });
        // The enum's value is the index, so the command order must stay within the array's five
        // slots.
        actions_[static_cast<int>(command)] = action;
    }
    actions_[static_cast<int>(TableCommand::kMute)]->setCheckable(true);
    // The separator sits just before 追加設定, setting it apart from the three entries above it.
    menu_->insertSeparator(actions_[static_cast<int>(TableCommand::kExtraSettings)]);
}

void TableMenu::Popup(QPoint global) {
    menu_->popup(global);
}

QAction* TableMenu::action(TableCommand command) const {
    return actions_[static_cast<int>(command)];
}

void TableMenu::SetMuted(bool muted) {
    action(TableCommand::kMute)->setChecked(muted);
}

void TableMenu::SetEnabled(TableCommand command, bool enabled) {
    action(command)->setEnabled(enabled);
}

}  // namespace nuboteru
