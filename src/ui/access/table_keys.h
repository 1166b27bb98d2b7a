// The card table played from the keyboard: reads the keys pressed in the
// table's window, looks each up in the table of keys (keys.h) and does what
// it says; keeps the focus on a card of the human's hand while the human is
// offered a move; and sets the order in which Tab visits the controls.
//
// It learns of the offer from the table's own events, as the window does:
// which cards the rules let play and the card the computer's rating would
// play, where the focus starts. It never reads the engine. From a game's
// start the hand has the keyboard's focus (a stray Enter there does
// nothing until a move is offered, and never reaches 中断); otherwise the
// button in front takes it, its focus shown: ｹﾞｰﾑ開始, 継続 once a game is
// over, 次のｹﾞｰﾑ on the continuation panel, so that Enter goes on with the
// game.
#pragma once

#include <QObject>
#include <functional>

#include "ui/access/card_focus.h"
#include "ui/access/keys.h"
#include "ui/table/playback.h"
#include "ui/table/table_widgets.h"

class QAbstractButton;
class QPushButton;

namespace nuboteru {

class PictureBox;

class TableKeys : public QObject, public TableView {
    Q_OBJECT

  public:
    struct Parts {
        QWidget* window;
        PictureBox* hand;  // the human's row
        QPushButton* pass;
        QPushButton* help;
        // Plays hand position k (1 to the hand's count) exactly as a click
        // on that card does.
        std::function<void(int)> play;
        // The table's menu and its entries (ヒント, 成績, 音を消す, 追加設定).
        std::function<void(KeyAction)> menuCommand;
        // The buttons that come to the front and take the keyboard: ｹﾞｰﾑ開始,
        // 継続 and the continuation panel's 次のｹﾞｰﾑ (none: the keyboard stays).
        QPushButton* start = nullptr;
        QPushButton* cont = nullptr;
        QPushButton* go = nullptr;
    };
    explicit TableKeys(Parts parts);

    void Show(const TableEvent& event) override;

    CardFocus& focus() { return *focus_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // True when the key was the table's to act on.
    bool KeyPressed(QWidget* receiver, int key, Qt::KeyboardModifiers modifiers);

    Parts parts_;
    CardFocus* focus_;
};

// Tab and Shift+Tab go round the table's controls in reading order: the
// hand, パス, the menus with the continuation panel after 継続, then the
// right-hand column and the score frame. Hidden and disabled ones are left
// out as Qt does. The window opens with the focus on ｹﾞｰﾑ開始.
void SetTableTabOrder(const TableWidgets& table);

// Gives the keyboard's focus to `front`, a control of `window` (none: nothing
// changes), the focus's dotted line in sight at once.
void FocusFront(QWidget* window, QWidget* front);

}  // namespace nuboteru
