#include "ui/access/table_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>

#include "ui/access/keys.h"
#include "ui/table/hand_row.h"
#include "ui/table/picture_box.h"
#include "ui/table/score_table.h"

namespace nuboteru {

TableKeys::TableKeys(Parts parts)
    : QObject(parts.window), parts_(std::move(parts)), focus_(new CardFocus(parts_.hand)) {
    setObjectName(QStringLiteral("tableKeys"));
    parts_.hand->setFocusPolicy(Qt::NoFocus);
    // Keys go to the focused control first, which may be any of the
    // window's; the application's filter sees them all before it.
    qApp->installEventFilter(this);
}

void TableKeys::Show(const TableEvent& event) {
    // The button in front takes the keyboard, its focus in sight, so that
    // Enter goes on with the game: ｹﾞｰﾑ開始 when a match may start, 継続
    // once a game is over, 次のｹﾞｰﾑ on the continuation panel.
    QWidget* front = nullptr;
    if (const auto* menu = std::get_if<MenuInFront>(&event)) {
        front = menu->menu == Menu::kStartEnd ? parts_.start : nullptr;
    } else if (const auto* enable = std::get_if<Enable>(&event)) {
        front = enable->control == Control::kContinue && enable->enabled ? parts_.cont : nullptr;
    } else if (const auto* panel = std::get_if<ContinuationPanel>(&event)) {
        front = panel->shown ? parts_.go : nullptr;
    }
    if (front != nullptr) {
        FocusFront(parts_.window, front);
        return;
    }
    // A game starts: the hand holds the keyboard from the deal on, where
    // the next move will be offered, so that an Enter pressed before that
    // does nothing (the focus would otherwise fall on 中断 as the start
    // buttons go).
    if (const auto* menu = std::get_if<MenuInFront>(&event);
        menu != nullptr && menu->menu == Menu::kContinueStop) {
        parts_.hand->setFocus(Qt::OtherFocusReason);
        return;
    }
    const auto* offer = std::get_if<Offer>(&event);
    if (offer == nullptr) {
        return;
    }
    PictureBox* hand = parts_.hand;
    if (offer->open) {
        focus_->Offer(offer->playable, offer->advised);
        // The hand takes the keys at once; Tab leads away from it and back.
        hand->setFocusPolicy(Qt::TabFocus);
        hand->setFocus(Qt::OtherFocusReason);
    } else {
        focus_->Offer({}, 0);
        hand->setFocusPolicy(Qt::NoFocus);
    }
}

bool TableKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show && watched == parts_.window) {
        // The window opens with the focus's dotted line on the button in
        // front (showing a window forgets that the keyboard has a place).
        parts_.window->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress) {
        return false;
    }
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (receiver == nullptr || receiver->window() != parts_.window) {
        return false;
    }
    if (type == QEvent::MouseButtonPress) {
        focus_->SetKeyboardInUse(false);  // the mouse never sees the frame
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    return KeyPressed(receiver, key->key(), key->modifiers());
}

bool TableKeys::KeyPressed(QWidget* receiver, int key, Qt::KeyboardModifiers modifiers) {
    // A key that only brings the hidden frame into sight does nothing else:
    // no card is played that the player has not seen chosen.
    const bool frameWasShown = focus_->FrameShown();
    focus_->SetKeyboardInUse(true);

    if (receiver == parts_.hand && focus_->open()) {
        if (const auto action = KeyActionAt(key, modifiers, KeyPlace::kHand)) {
            if (!frameWasShown) {
                return true;
            }
            switch (*action) {
                case KeyAction::kCardLeft:
                    focus_->Move(-1);
                    break;
                case KeyAction::kCardRight:
                    focus_->Move(+1);
                    break;
                case KeyAction::kPlayCard:
                    parts_.play(focus_->position());
                    break;
                default:
                    break;
            }
            return true;
        }
    }
    if (auto* button = qobject_cast<QAbstractButton*>(receiver)) {
        if (KeyActionAt(key, modifiers, KeyPlace::kButton) == KeyAction::kPressButton) {
            if (button->isEnabled()) {
                button->click();
            }
            return true;
        }
    }
    const auto action = KeyActionAt(key, modifiers, KeyPlace::kTable);
    if (action == KeyAction::kPass) {
        if (parts_.pass->isVisibleTo(parts_.window) && parts_.pass->isEnabled()) {
            parts_.pass->click();
        }
        return true;
    }
    if (action == KeyAction::kHelp) {
        parts_.help->click();
        return true;
    }
    if (action && parts_.menuCommand) {
        switch (*action) {
            case KeyAction::kTableMenu:
            case KeyAction::kHint:
            case KeyAction::kStatistics:
            case KeyAction::kMute:
            case KeyAction::kExtraSettings:
            case KeyAction::kPlayLog:
            case KeyAction::kToPlayLog:
            case KeyAction::kPause:
                parts_.menuCommand(*action);
                return true;
            default:
                break;
        }
    }
    return false;
}

void SetTableTabOrder(const TableWidgets& table) {
    const HandRow& hand = *table.rows[kHuman - 1];
    const ScoreTable& score = *table.score;
    QWidget* const order[] = {
        hand.box(),     hand.pass(),      table.start,    table.cont,   table.sameCard,
        table.redo,     table.keepLeader, table.go,       table.end,    table.stop,
        table.autoplay, table.help,       score.option(), score.save(), score.load(),
    };
    for (std::size_t k = 1; k < std::size(order); ++k) {
        QWidget::setTabOrder(order[k - 1], order[k]);
    }
    // The window opens with the focus on ｹﾞｰﾑ開始.
    FocusFront(table.window, table.start);
}

void FocusFront(QWidget* window, QWidget* front) {
    if (front == nullptr) {
        return;
    }
    front->setFocus(Qt::OtherFocusReason);
    // Shown at once, as after a key: the game leads the keyboard here.
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    front->update();
}

}  // namespace nuboteru
