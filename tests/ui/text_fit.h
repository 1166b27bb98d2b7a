// How much of a control's text its box shows: each text measured in the
// font it is drawn in, set where its control sets it, against the part of
// the control that the control itself and the windows round it show.
//
// What "cut" means differs by kind, as each draws its text differently:
// - a plain label sets its lines by its alignment inside its contents (less
//   its margin and indent) and paints them up to its own edges;
// - every line is measured by its ink, drawn and looked at, as a glyph's
//   side bearing may fall outside a box unseen; a table's cells and
//   headings, which cut a text with "…" by its advance, by that;
// - a bordered label (MakeLabel with a border) keeps its line a table unit
//   inside its border, narrowing a line that would not fit there: a name a
//   pixel or two wider than its heading is narrowed unseen, but a line it
//   must narrow to less than nine tenths of its width is cut;
// - a word-wrapped label breaks its text at its width: a word that can't
//   break runs past it, and lines beyond its height are cut off below;
// - a push button centres its caption (and icon) in the style's contents,
//   inside the bevel; a check box or an option button sets its caption
//   after its indicator and the style's spacing; a combo box its current
//   item in its edit field; a frame its caption on its top line, which
//   must end before the line's right corner;
// - a table's cell keeps the item view's margin either side, and a heading
//   the header's margin.
// A control is also cut where its parents don't show it: a label that grows
// to its text may run past the panel or the dialog it stands in.
#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace nuboteru::test {

// One text of one control against its box, in pixels.
struct TextFit {
    QString control;  // its object name, or its class where it has none
    QString kind;     // "label", "bordered label", "button", ...
    QString text;
    int needed = 0;  // the text's width, or its height where `tall`
    int room = 0;    // the box's width (height) that shows it
    bool tall = false;
    bool cut = false;
};

// Every text that the shown controls of `window` show, measured.
std::vector<TextFit> MeasureWindow(const QWidget* window);

}  // namespace nuboteru::test
