// What every dialog of the game shares: places in twips, colours, the
// game's face, the window's buttons and keys, and the names of indexed
// controls. Its controls are made by the table's makers (ui/table/controls.h).
//
// Places and sizes are designed in twips (1/1440 inch) and shown at 96 dots
// per inch: 15 twips make one pixel. Controls carry their design names as Qt
// object names so that tests and people can find them; a control of an
// indexed group is named by its stem followed by the index in decimal digits
// (optMARK(0) is "optMARK0", cboNAME(4) is "cboNAME4", Frame2(0) is
// "Frame20").
#pragma once

#include <QColor>
#include <QDialog>
#include <QRect>
#include <QString>
#include <vector>

#include "ui/media/help_window.h"

class QAbstractButton;
class QWidget;

namespace nuboteru::form {

constexpr int kTwipsPerPixel = 15;

// Twips to pixels, the nearest pixel.
constexpr int Px(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// A rectangle given in twips, in pixels.
inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

// The text size of every dialog: 9 points, 12 pixels.
constexpr int kTextPixels = 12;

// "optMARK" and 0 give "optMARK0".
QString IndexedName(const char* stem, int index);

// Gives a widget its own background (and, when valid, text) colour.
void Paint(QWidget* widget, const QColor& background, const QColor& text = QColor());

// The option button an arrow key moves to from `from` among `places` (the
// buttons of one group, on screen): → and ← go to the next and previous in
// reading order (rows from the top, each from the left), round from the last
// to the first; ↓ and ↑ go to the nearest button of the row below or above,
// round from the bottom row to the top, and in a group of one row they are →
// and ←. Any other key stays at `from`.
int ArrowNeighbour(const std::vector<QRect>& places, int from, int key);

// After a modal window of the game has closed: the window it belongs to
// takes the keyboard back when no shown window has it. A desktop's window
// manager does this itself; without one the keys would go nowhere.
void ReturnKeysTo(QWidget* owner);

// The base of the game's dialogs: modal, a fixed size, neither minimise nor
// maximise, and a close box only where the dialog has one; without a close
// box the window cannot be closed from outside either.
//
// Keys (ui/access/keys.h): Enter presses the focused button, or, when the focus is on
// no plain button, the dialog's own button for Enter. Esc presses the
// dialog's button for Esc, or acts as its close box; a dialog with neither
// has no way out, and Esc does nothing. Tab goes from group to group: in a
// group of option buttons it stops on the one chosen, and the arrows choose
// within the group (ArrowNeighbour). The focus shows from the start, on the
// control that has it. F1 opens the help on the dialog's page.
class FormDialog : public QDialog {
    Q_OBJECT

  public:
    enum class CloseBox { kShown, kNone };

    FormDialog(QWidget* parent, const QString& caption, const QColor& background,
               CloseBox closeBox);
    // Qt's style keeps pictures of a form's controls in the pixmap cache,
    // keyed by their palettes, which are the form's own: each opening of a
    // form would add pictures no later one uses, up to the cache's 10 MB.
    // They go with the form; the table's are drawn again at its next paint.
    ~FormDialog() override;

    // The scale a dialog of `parent` whose client area is `client` pixels
    // at the table's own size opens at: the table's, unless the screen could
    // not show it whole so large.
    static qreal ScaleFor(const QWidget* parent, QSize client);

    // Fixes the client area (pixels at the table's own size), brings the
    // dialog to ScaleFor's scale, and centres it over the table, whole on
    // the screen.
    void SetClientSize(int width, int height);

    // The buttons that Enter and Esc press; either may be none.
    void SetKeyButtons(QAbstractButton* enter, QAbstractButton* escape);
    // The help page F1 opens; the contents unless set.
    void SetHelpPage(HelpPage page) { helpPage_ = page; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    CloseBox closeBox_;
    QAbstractButton* enter_ = nullptr;
    QAbstractButton* escape_ = nullptr;
    HelpPage helpPage_ = HelpPage::kContents;
};

}  // namespace nuboteru::form
