/*
 * Gives the game's modal dialogs their common look and their keyboard behaviour. FormDialog sets
 * the frame, font and colours; SetClientSize then scales the dialog like the table, fixes its
 * size, places it over the owner and hooks the arrow keys of every button group. Enter, Esc and
 * help come from the shared key table rather than from QDialog's defaults. Tab lands on the chosen
 * option of a group, the arrows move by on-screen position through ArrowNeighbour, and hiding the
 * dialog gives the keys back to the owner's window.
 */
#include "ui/dialogs/form_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPixmapCache>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "ui/access/keys.h"
#include "ui/table/controls.h"
#include "ui/table/game_font.h"

namespace nuboteru::form {

// E.g. ("optPACE", 2) gives "optPACE2"; the stem is read as Latin-1.
QString IndexedName(const char* stem, int index) {
    return QString::fromLatin1(stem) + QString::number(index);
}

// An invalid text colour leaves the palette's text roles as they were. Without autoFillBackground
// the Window colour would not actually be drawn behind the widget.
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

namespace {

// Buttons of one row stand within half a button's height of each other.
bool SameRow(const QRect& a, const QRect& b) {
    // Heights 20 with centres 9 apart: 18 < 20, so the same row; 10 apart: 20 < 20 fails, so a new
    // row.
    return std::abs(a.center().y() - b.center().y()) * 2 < std::max(a.height(), b.height());
}

// CustomizeWindowHint with only the title hint leaves out the close button; only kShown adds it
// back with the system menu.
Qt::WindowFlags FlagsFor(FormDialog::CloseBox closeBox) {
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

// Clears the whole application-wide QPixmapCache, not only what this dialog put there.
FormDialog::~FormDialog() {
    QPixmapCache::clear();
}

// E.g. scale 2 with an 800x600 client on a 1280x720 screen: the room is 1216x684, fits is
// min(1.52, 1.14) = 1.14, so 1.14 is used. A scale of 1 or less, no screen or an empty size
// returns the table's scale untouched.
qreal FormDialog::ScaleFor(const QWidget* parent, QSize client) {
    const qreal scale = TableScaleShownBy(parent);
    const QScreen* screen = ScreenOf(parent);
    if (screen == nullptr || client.isEmpty() || scale <= 1) {
        return scale;
    }
    // Never larger than the screen can show whole (a dialog's frame takes a
    // little more), nor smaller than its own size.
    const QSize room = screen->availableGeometry().size() * 0.95;
    const qreal fits = std::min(static_cast<qreal>(room.width()) / client.width(),
                                static_cast<qreal>(room.height()) / client.height());
    return std::max<qreal>(1, std::min(scale, fits));
}

// Must be called after every control and button group exists, because only buttons already in a
// group at this point get the arrow filter.
void FormDialog::SetClientSize(int width, int height) {
    const qreal scale = ScaleFor(parentWidget(), QSize(width, height));
    ScaleWindowLikeTable(this, scale);
    // The arrows in a group of option buttons go by what is on screen.
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (button->group() != nullptr) {
            button->installEventFilter(this);
        }
    }
    const QSize size = layout::ToPixels(QRect(0, 0, width, height), scale).size();
    setFixedSize(size);
    if (const std::optional<QPoint> place = PlaceOverOwner(parentWidget(), size)) {
        move(*place);  // over the middle of the table
    }
}

// Either may be null: without enter_ Enter presses only a focused push button, and without escape_
// Esc falls back to the close box.
void FormDialog::SetKeyButtons(QAbstractButton* enter, QAbstractButton* escape) {
    enter_ = enter;
    escape_ = escape;
}

// Any action other than help and Enter is handled as Esc. A button is clicked only while it is
// enabled and visible.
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
    if (*action == KeyAction::kHelp) {
        ShowHelpPage(this, helpPage_);
        return;
    }
    QAbstractButton* target = nullptr;
    if (*action == KeyAction::kDialogEnter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        // A checkable push button behaves like an option, so Enter on it presses the default
        // button instead.
        target = focused != nullptr && !focused->isCheckable() ? focused : enter_;
    } else if (escape_ != nullptr) {
        target = escape_;
    } else if (closeBox_ == CloseBox::kShown) {
        // With neither an Esc button nor a close box, Esc does nothing.
        close();  // as the close box does
        return;
    }
    if (target != nullptr && target->isEnabled() && target->isVisible()) {
        target->click();
    }
}

// Runs only when Qt actually moved the focus.
bool FormDialog::focusNextPrevChild(bool next) {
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

// Sorts the places into rows from the top, each read from the left; Left and Right step through
// that reading order and wrap around. With a single row, Up and Down act as Left and Right.
// Otherwise they go to the adjacent row, wrapping from last to first, onto the button whose centre
// x is nearest. E.g. rows [0, 1] and [2]: Down from 1 gives 2, and Down from 2 comes back to the
// top row.
int ArrowNeighbour(const std::vector<QRect>& places, int from, int key) {
    // Rows from the top, each from the left.
    std::vector<std::vector<int>> rows;
    std::vector<int> order(places.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return places[a].top() < places[b].top(); });
    for (const int index : order) {
        // A button joins the current row when it is level with that row's first member, which is
        // the row's top-most button.
        if (rows.empty() || !SameRow(places[rows.back().front()], places[index])) {
            rows.emplace_back();
        }
        rows.back().push_back(index);
    }
    std::vector<int> reading;
    int row = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::stable_sort(rows[r].begin(), rows[r].end(),
                         [&](int a, int b) { return places[a].left() < places[b].left(); });
        for (const int index : rows[r]) {
            if (index == from) {
                row = static_cast<int>(r);
            }
            reading.push_back(index);
        }
    }
    if (reading.empty()) {
        return from;
    }
    const int count = static_cast<int>(reading.size());
    const int at =
        static_cast<int>(std::find(reading.begin(), reading.end(), from) - reading.begin());
    const bool oneRow = rows.size() == 1;
    if (key == Qt::Key_Right || (oneRow && key == Qt::Key_Down)) {
        return reading[(at + 1) % count];
    }
    if (key == Qt::Key_Left || (oneRow && key == Qt::Key_Up)) {
        return reading[(at + count - 1) % count];
    }
    if (key != Qt::Key_Down && key != Qt::Key_Up) {
        return from;
    }
    const int rowCount = static_cast<int>(rows.size());
    const std::vector<int>& next =
        rows[(row + (key == Qt::Key_Down ? 1 : rowCount - 1)) % rowCount];
    const int x = places[from].center().x();
    return *std::min_element(next.begin(), next.end(), [&](int a, int b) {
        return std::abs(places[a].center().x() - x) < std::abs(places[b].center().x() - x);
    });
}

// Handles only arrow keys on grouped buttons, and returns true so the button's own arrow handling
// never runs. Hidden or disabled members are left out; a pressed button that is itself left out
// falls back to QDialog. Positions are mapped into the dialog's coordinates so that buttons under
// different parents can be compared.
bool FormDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button == nullptr || event->type() != QEvent::KeyPress || button->group() == nullptr) {
        return QDialog::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down) {
        return QDialog::eventFilter(watched, event);
    }
    std::vector<QRect> places;
    std::vector<QAbstractButton*> buttons;
    int from = -1;
    for (QAbstractButton* member : button->group()->buttons()) {
        if (!member->isVisible() || !member->isEnabled()) {
            continue;
        }
        if (member == button) {
            from = static_cast<int>(buttons.size());
        }
        buttons.push_back(member);
        places.push_back(QRect(member->mapTo(this, QPoint()), member->size()));
    }
    if (from < 0) {
        return QDialog::eventFilter(watched, event);
    }
    QAbstractButton* target = buttons[ArrowNeighbour(places, from, key)];
    // As an option group's arrows do: the focus moves and chooses.
    target->setFocus(Qt::ShortcutFocusReason);
    if (target->isCheckable() && !target->isChecked()) {
        target->click();
    }
    return true;
}

// Only acts when the owner's window is shown and no visible window is active, so the keys go back
// to the table instead of to nothing.
void ReturnKeysTo(QWidget* owner) {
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

// Qt calls this both for close() and for the window system's close request; with kNone both are
// refused.
void FormDialog::closeEvent(QCloseEvent* event) {
    if (closeBox_ == CloseBox::kNone) {
        event->ignore();  // it ends only through its own button
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace nuboteru::form
