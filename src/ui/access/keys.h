// Every key the game answers to, in one table: which key, where the
// keyboard focus must be for it to act, and what it does.
//
// What Qt's widgets do by themselves is not repeated here: Tab and
// Shift+Tab move the focus through the buttons and check boxes, Space
// presses the focused button or ticks the focused check box, arrows move
// through a list, a drop-down box or a group of option buttons (choosing as
// they go), and a message box answers Enter and Esc itself. The mouse does
// what it always did; no key changes it.
#pragma once

#include <Qt>
#include <optional>

namespace nuboteru {

// Where the keyboard focus is when the key is pressed.
enum class KeyPlace {
    kHand,    // the human's row, while the human is offered a move
    kButton,  // a button or check box of the card table
    kTable,   // anywhere in the card table's window
    kDialog,  // anywhere in one of the game's dialogs
};

enum class KeyAction {
    kCardLeft,      // the focus to the card on the left
    kCardRight,     // the focus to the card on the right
    kPlayCard,      // plays the focused card, as a click on it does
    kPressButton,   // presses the focused button, as Space does
    kPass,          // パス, while it is shown
    kHelp,          // the help, as ? does
    kDialogEnter,   // the dialog's focused button, else its own button for Enter
    kDialogEscape,  // the dialog's way out, where it has one
    // The table's menu and its entries.
    kTableMenu,      // opens the table's menu, as a right click does
    kHint,           // ヒント
    kStatistics,     // 成績
    kMute,           // 音を消す
    kExtraSettings,  // 追加設定
    kPlayLog,        // プレイの記録, opened or closed
    kToPlayLog,      // the focus to the open play log, and back to the table
    kPause,          // 一時停止, or on again
};

struct KeyBinding {
    Qt::Key key;
    KeyPlace place;
    KeyAction action;
};

// One line per key and place; the first line that fits wins.
inline constexpr KeyBinding kKeyTable[] = {
    {Qt::Key_Left, KeyPlace::kHand, KeyAction::kCardLeft},
    {Qt::Key_Right, KeyPlace::kHand, KeyAction::kCardRight},
    {Qt::Key_Return, KeyPlace::kHand, KeyAction::kPlayCard},
    {Qt::Key_Enter, KeyPlace::kHand, KeyAction::kPlayCard},
    {Qt::Key_Space, KeyPlace::kHand, KeyAction::kPlayCard},
    {Qt::Key_Return, KeyPlace::kButton, KeyAction::kPressButton},
    {Qt::Key_Enter, KeyPlace::kButton, KeyAction::kPressButton},
    {Qt::Key_P, KeyPlace::kTable, KeyAction::kPass},
    {Qt::Key_F1, KeyPlace::kTable, KeyAction::kHelp},
    {Qt::Key_Menu, KeyPlace::kTable, KeyAction::kTableMenu},
    {Qt::Key_H, KeyPlace::kTable, KeyAction::kHint},
    {Qt::Key_S, KeyPlace::kTable, KeyAction::kStatistics},
    {Qt::Key_M, KeyPlace::kTable, KeyAction::kMute},
    {Qt::Key_E, KeyPlace::kTable, KeyAction::kExtraSettings},
    {Qt::Key_L, KeyPlace::kTable, KeyAction::kPlayLog},
    {Qt::Key_F6, KeyPlace::kTable, KeyAction::kToPlayLog},
    {Qt::Key_Pause, KeyPlace::kTable, KeyAction::kPause},
    {Qt::Key_Return, KeyPlace::kDialog, KeyAction::kDialogEnter},
    {Qt::Key_Enter, KeyPlace::kDialog, KeyAction::kDialogEnter},
    {Qt::Key_Escape, KeyPlace::kDialog, KeyAction::kDialogEscape},
    {Qt::Key_F1, KeyPlace::kDialog, KeyAction::kHelp},
};

// The action of `key` pressed without modifiers (Shift+P is not P) at
// `place`; nothing when the table has no line for it.
std::optional<KeyAction> KeyActionAt(int key, Qt::KeyboardModifiers modifiers, KeyPlace place);

// The first key of the table that does `action` at `place`, for a menu to
// show beside its entry.
std::optional<Qt::Key> KeyFor(KeyAction action, KeyPlace place);

}  // namespace nuboteru
