// Small makers of the table's labels, buttons, check boxes and panels, each
// placed, named, coloured and set in the game's face as the layout says.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>
#include <QString>
#include <optional>

class QPainter;

#include "ui/table/layout.h"

class QScreen;

namespace nuboteru {

// What a label looks like.
struct LabelLook {
    QRgb back = layout::kWindowBack;
    QRgb text = qRgb(0, 0, 0);
    bool border = true;
    bool transparent = false;
    Qt::Alignment align = Qt::AlignCenter;
    // 0, with `transparent`: the font and the text colour of the window it
    // stands in.
    int fontPixels = layout::kSmallFont;
    bool bold = false;
    bool italic = false;
};

// The band between `outer` and `inner` (inside it), its top and left sides in
// one colour and then its bottom and right sides in the other (which take the
// two corners they share with the first): every pixel of the
// band is painted, however many pixels each side is thick. At a fractional
// table scale the sides of one border differ by a pixel (their edges are
// rounded where they stand), so a fixed line width would leave some unpainted.
void DrawFrameBand(QPainter& painter, const QRect& outer, const QRect& inner, const QColor& topLeft,
                   const QColor& bottomRight);
// `box`, pixels of `widget`, with each edge moved inwards by so many table
// units (`units`, left, top, right and bottom; negative moves outwards). An
// edge that stands on a table unit goes to the pixel the table's one
// conversion gives the unit so far on, so that a line one unit thick is as
// thick as the table's other lines where it stands (at 1.5 it takes one or
// two pixels by its place); an edge between units (a label sized to its
// text) moves by the units' length, rounded.
QRect InsetInTable(const QWidget* widget, const QRect& box, const QMargins& units);
// The game's one "single border": a black band one table unit thick round
// `widget`, between its rect() and SingleBorderInside(widget). Labels,
// panels and picture boxes of the table and of its dialogs all draw theirs
// with it.
void DrawSingleBorder(QPainter& painter, const QWidget& widget);
QRect SingleBorderInside(const QWidget& widget);

// A framed group as the game draws it: an etched line round the frame (a
// grey ring and a white ring one table unit right of and below it, each a
// table unit thick, as InsetInTable rounds them), its caption standing on the
// top line, which it interrupts.
class GameFrame final : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent*) override;
};

// --- Makers of the table's and the dialogs' controls ---
// One maker for each kind of control, each given what it needs by name:
// where it stands (`place`, table units in its parent's table coordinates,
// which a dialog designed in twips gives through form::TwipsRect), its
// object name (`name`, by which tests and people find it) and what it
// shows. A caption and a name are fields of their own, so that neither can
// stand for the other unnoticed.

struct LabelFields {
    QString name{};
    QRect place{};
    QString text{};
    LabelLook look{};
};
// The looks of a dialog's labels: its plain text (on the dialog's own
// colour, in its font), and a panel (the bordered label in its own colour).
constexpr LabelLook DialogText(Qt::Alignment align = Qt::AlignLeft) {
    return {.border = false, .transparent = true, .align = align, .fontPixels = 0};
}
constexpr LabelLook DialogPanel(QRgb back, Qt::Alignment align = Qt::AlignLeft) {
    return {.back = back, .align = align, .fontPixels = layout::kSmallFont};
}
// With `look.border`, the game's one bordered label (its single border
// drawn over its own background).
QLabel* MakeLabel(QWidget* parent, const LabelFields& fields);
// The pixels `line` in `font` paints, from its pen's origin on the
// baseline. Drawn and looked at, not taken from the font's metrics, which
// round the glyphs' edges and can miss a row of a descender: what a box
// must hold of a line (the bordered label fits its lines by it).
QRect TextInk(const QString& line, const QFont& font);
// Whether `label` is the bordered label MakeLabel makes: it sets a line of
// text in the room a table unit inside its single border, narrowing the
// line when it would not fit there.
bool HasSingleBorder(const QLabel* label);
// The label's background and text colours.
void SetLabelColours(QLabel* label, QRgb back, QRgb text);

struct ButtonFields {
    QString name{};
    QRect place{};
    QString caption{};
    QRgb back = layout::kWindowBack;  // the face, exactly this colour
    QString toolTip{};
    // Stays down once pressed, until another of its group is: an option
    // drawn as a push button, for a QButtonGroup.
    bool checkable = false;
};
// A button of the game's look (classic_style.h), in its font, reached by
// Tab; it is never a dialog's default and never takes Enter itself (the
// dialog's keys decide, see form::FormDialog).
QPushButton* MakeButton(QWidget* parent, const ButtonFields& fields);

struct ChoiceFields {
    QString name{};
    QRect place{};
    QString caption{};
    // Given, the choice is one of the table's: this background, the
    // table's small font, and reached by Tab only, as the table's buttons
    // are. Not given, it takes its dialog's colours and font.
    std::optional<QRgb> back{};
};
// A check box or an option (radio) button with its caption.
template <typename Button>
Button* MakeChoice(QWidget* parent, const ChoiceFields& fields);
extern template QCheckBox* MakeChoice<QCheckBox>(QWidget*, const ChoiceFields&);
extern template QRadioButton* MakeChoice<QRadioButton>(QWidget*, const ChoiceFields&);

struct PanelFields {
    QString name{};
    QRect place{};
    QRgb back = layout::kWindowBack;
    bool border = false;  // a single black line round it
};
// A plain panel of one colour.
QWidget* MakePanel(QWidget* parent, const PanelFields& fields);

struct FrameFields {
    QString name{};
    QRect place{};
    QString caption{};
    QRgb back = layout::kWindowBack;
};
// A framed group with its caption (GameFrame).
QGroupBox* MakeFrame(QWidget* parent, const FrameFields& fields);

// Colours a widget's background (and everything drawn in its Window role).
void SetBack(QWidget* widget, QRgb back);

// --- The table at any size ---
// Every control of the table keeps its place in table units (layout.h); the
// one conversion below turns it into widget pixels at the table's scale,
// which the table's top widget carries (see ScaleTable).

// The scale of the table `widget` belongs to; 1 outside a table.
qreal TableScaleOf(const QWidget* widget);
// Places `widget` at `place`, table units in its parent's table coordinates,
// and keeps that place for later scales.
void PlaceInTable(QWidget* widget, const QRect& place);
void MoveInTable(QWidget* widget, QPoint topLeft);
QRect TablePlace(const QWidget* widget);
// `rect` in `widget`'s own table units, as pixels of the widget.
QRect TableToWidget(const QWidget* widget, const QRect& rect);
// A point of `widget` in pixels, as table units of the widget.
QPointF WidgetToTable(const QWidget* widget, QPointF pixels);
// Sets the font's size in table units; it follows the table's scale.
void SetTableFont(QWidget* widget, const QFont& font);
// A label sized to its text: standing on its place's left edge, or growing
// leftwards from its right edge (then keeping the place's height).
enum class TextAnchor { kLeft, kRight };
void FitToText(QLabel* label, TextAnchor anchor = TextAnchor::kLeft);
// Gives the table under `table` (the widget whose own coordinates are the
// table's) the scale `scale`: places, fonts and pictures follow.
void ScaleTable(QWidget* table, qreal scale);
// Sets a button's icon size in table units; it follows the table's scale.
void SetTableIconSize(QAbstractButton* button, QSize units);

// --- A dialog at the table's size ---
// The scale of the table that `window` (or the window `window` belongs to)
// shows: a dialog opens at it, so that it is as large beside the table as at
// the table's own size. 1 when there is no table.
qreal TableScaleShownBy(const QWidget* window);
// Makes the window `top`, laid out in pixels as at the table's own size, a
// table of its own at `scale`: every control keeps its place (unless a
// layout places it), its font, its icon's size and any fixed size in table
// units, and ScaleTable turns them into pixels. Run once, when its controls
// are all made.
void ScaleWindowLikeTable(QWidget* top, qreal scale);
// The screen a window of `owner` opens on: the one its window is on, else
// the primary one (null without any).
const QScreen* ScreenOf(const QWidget* owner);
// Where a window of `size` opens: over the middle of `owner`'s window when
// that is shown, else of the screen, never past the screen's edges, so that
// its title bar can be reached. Nothing without a screen.
std::optional<QPoint> PlaceOverOwner(const QWidget* owner, QSize size);

}  // namespace nuboteru
