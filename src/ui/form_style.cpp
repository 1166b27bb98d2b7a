/*
 * Gives the game's dialogs a shared look and shared keys. Helpers make buttons, labels and frames
 * painted in one background. FormDialog is a modal dialog whose Enter and Esc go through the
 * game's key table rather than through Qt's default-button handling. A dialog names its Enter and
 * Esc buttons with SetKeyButtons once it has made them, and SetClientSize fixes its size and
 * centres it. Without a close box, the dialog ignores close requests, so it ends only through its
 * own buttons. When hidden, it gives the keyboard back to its parent's window if no window is
 * active.
 */
#include "ui/form_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

#include "ui/controls.h"
#include "ui/game_font.h"
#include "ui/keys.h"

namespace nuboteru::form {

QString IndexedName(const char* stem, int index) {
    return QString::fromLatin1(stem) + QString::number(index);
}

// The background goes into Window, Button and Base, so panels, buttons and input fields all show
// it. An invalid text colour leaves the text colours as they are. Auto-fill makes the widget paint
// its own background.
void Paint(QWidget* widget, const QColor& background, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Button, background);
    palette.setColor(QPalette::Base, background);
    if (text.isValid()) {
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::ButtonText, text);
        palette.setColor(QPalette::Text, text);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, const QColor& colour,
                        const QRect& place, const QString& name) {
    QPushButton* button = nuboteru::MakeButton(parent, name, place, caption, colour.rgb(), {});
    // No button claims Enter by itself; FormDialog::keyPressEvent chooses which button Enter
    // presses.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QPushButton* MakeOptionButton(QWidget* parent, const QString& caption, const QColor& colour,
                              const QRect& place, const QString& name) {
    QPushButton* button = MakeButton(parent, caption, colour, place, name);
    button->setCheckable(true);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& place, const QColor& panel,
                  Qt::Alignment align) {
    // With a valid panel colour, this is the game's own panel label in the dialog's text size.
    // Otherwise it is a plain QLabel on the dialog's background, always centred vertically.
    if (panel.isValid()) {
        return nuboteru::MakeLabel(
            parent, QString(), place, text,
            {.back = panel.rgb(), .align = align, .fontPixels = kTextPixels});
    }
    auto* label = new QLabel(text, parent);
    PlaceInTable(label, place);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

QGroupBox* MakeFrame(QWidget* parent, const QString& caption, const QColor& colour,
                     const QRect& place, const QString& name) {
    auto* frame = new GameFrame(caption, parent);
    frame->setObjectName(name);
    PlaceInTable(frame, place);
    Paint(frame, colour);
    return frame;
}

namespace {

Qt::WindowFlags FlagsFor(FormDialog::CloseBox closeBox) {
    // A title bar only; the close button and system menu are added just for CloseBox::kShown.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox == FormDialog::CloseBox::kShown) {
        flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    }
    return flags;
}

}  // namespace

FormDialog::FormDialog(QWidget* parent, const QString& caption, const QColor& background,
                       CloseBox closeBox)
    : QDialog(parent, FlagsFor(closeBox)), closeBox_(closeBox) {
    setWindowTitle(caption);
    setModal(true);
    setFont(GameFont(kTextPixels));
    Paint(this, background);
}

// The size is fixed and the dialog is centred on the available area of the parent's screen, or of
// the primary screen when there is no parent or it has no screen. Example: an area at 0,0 of
// 1920x1040 and a 640x600 dialog give 640,220.
void FormDialog::SetClientSize(int width, int height) {
    setFixedSize(width, height);
    const QScreen* screen = parentWidget() != nullptr && parentWidget()->screen() != nullptr
                                ? parentWidget()->screen()
                                : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2);
    }
}

void FormDialog::SetKeyButtons(QAbstractButton* enter, QAbstractButton* escape) {
    enter_ = enter;
    escape_ = escape;
}

void FormDialog::keyPressEvent(QKeyEvent* event) {
    const std::optional<KeyAction> action =
        KeyActionAt(event->key(), event->modifiers(), KeyPlace::kDialog);
    if (!action) {
        // Qt's own Enter and Esc would press a default button or reject the
        // dialog; the table of keys has said what they do here.
        const int key = event->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
    // Enter presses the focused push button unless it is a checkable option button, and otherwise
    // the Enter button. Any other action presses the Esc button, or closes as the close box does
    // when there is none. A disabled or hidden target is not pressed, yet the key stays accepted.
    QAbstractButton* target = nullptr;
    if (*action == KeyAction::kDialogEnter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        target = focused != nullptr && !focused->isCheckable() ? focused : enter_;
    } else if (escape_ != nullptr) {
        target = escape_;
    } else if (closeBox_ == CloseBox::kShown) {
        close();  // as the close box does
        return;
    }
    if (target != nullptr && target->isEnabled() && target->isVisible()) {
        target->click();
    }
}

bool FormDialog::focusNextPrevChild(bool next) {
    // Nothing to adjust when Qt moved the focus nowhere.
    if (!QDialog::focusNextPrevChild(next)) {
        return false;
    }
    // Tab leaves a group of option buttons in one step and enters the next
    // on its first button; the focus belongs on the one chosen.
    const auto* button = qobject_cast<const QAbstractButton*>(focusWidget());
    const QButtonGroup* group = button != nullptr ? button->group() : nullptr;
    if (group != nullptr && group->exclusive() && group->checkedButton() != nullptr &&
        group->checkedButton() != button) {
        group->checkedButton()->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    return true;
}

void ReturnKeysTo(QWidget* owner) {
    // Acts only while the owner's window is shown and no visible window is active, so a window the
    // user went to meanwhile keeps the keyboard.
    if (owner == nullptr || !owner->window()->isVisible()) {
        return;
    }
    const QWidget* active = QApplication::activeWindow();
    if (active == nullptr || !active->isVisible()) {
        owner->window()->activateWindow();
    }
}

void FormDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    ReturnKeysTo(parentWidget());
}

void FormDialog::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open when the system close is used, including Alt+F4.
    if (closeBox_ == CloseBox::kNone) {
        event->ignore();  // it ends only through its own button
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace nuboteru::form
