#include "text_fit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>

#include <algorithm>
#include <optional>

#include "ui/table/controls.h"

namespace nuboteru::test {

namespace {

// A bordered label narrows a line a little wider than its room, down to
// half its width; narrowed to less than this part (percent) of its width,
// a line no longer reads as set in the game's face, and counts as cut.
constexpr int kLeastStretch = 90;

// Pixels from `left` up to (not including) `right` along a line.
struct Span {
    int left = 0;
    int right = 0;
    int width() const { return right - left; }
    bool Holds(const Span& inner) const { return inner.left >= left && inner.right <= right; }
    Span Meet(const Span& other) const {
        const int from = std::max(left, other.left);
        return {from, std::max(from, std::min(right, other.right))};
    }
};

Span Across(const QRect& rect) {
    return {rect.left(), rect.left() + rect.width()};
}

// The part of `widget` (its own pixels) that it and its parents show: a
// child is painted only inside its parents, and inside a mask it carries
// (a child over a bordered panel's border).
QRect ShownPart(const QWidget* widget) {
    QRect shown = widget->rect();
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QPoint at = widget->mapFrom(w, QPoint());
        shown &= QRect(at, w->size());
        if (!w->mask().isEmpty()) {
            shown &= w->mask().boundingRect().translated(at);
        }
        if (w->isWindow()) {
            break;
        }
    }
    return shown;
}

QString NameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// The caption as a button shows it: "&" marks the next letter, "&&" is one.
QString WithoutMnemonic(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
        }
        shown += caption[i];
    }
    return shown;
}

// A text `width` wide set in `box` by `align`; a text wider than its box
// runs past it on the side(s) away from the alignment.
Span Aligned(const Span& box, int width, Qt::Alignment align) {
    if (align & Qt::AlignRight) {
        return {box.right - width, box.right};
    }
    if (align & Qt::AlignHCenter) {
        const int left = box.left + (box.width() - width) / 2;
        return {left, left + width};
    }
    return {box.left, box.left + width};
}

// `text`, set at `span` in `room` (pixels of the control), as a fit.
TextFit Fit(const QWidget* widget, const char* kind, const QString& text, const Span& span,
            const Span& room) {
    return {.control = NameOf(widget),
            .kind = QString::fromLatin1(kind),
            .text = text,
            .needed = span.width(),
            .room = room.width(),
            .cut = !room.Holds(span)};
}

// The pixels `line` in `font` paints, as the bordered label finds them
// (TextInk), kept: the windows show the same lines again and again.
QRect Ink(const QString& line, const QFont& font) {
    static QHash<QString, QRect> inks;
    const QString key = font.key() + QLatin1Char('|') + line;
    if (const auto found = inks.constFind(key); found != inks.constEnd()) {
        return *found;
    }
    const QRect ink = TextInk(line, font);
    inks.insert(key, ink);
    return ink;
}

// The pixels `text` inks, each line set in `box` by `align` as a label or
// a button sets it: a line's ink, not its advance, is what a box must show
// (a glyph's side bearing may fall outside it unseen).
Span SetInk(const Span& box, const QString& text, const QFont& font, Qt::Alignment align) {
    const QFontMetrics metrics(font);
    std::optional<Span> inked;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QRect ink = Ink(line, font);
        if (ink.isEmpty()) {
            continue;
        }
        const int pen = Aligned(box, metrics.horizontalAdvance(line), align).left;
        const Span span{pen + ink.left(), pen + ink.left() + ink.width()};
        inked = inked ? Span{std::min(inked->left, span.left), std::max(inked->right, span.right)}
                      : span;
    }
    return inked.value_or(Span{box.left, box.left});
}

std::optional<TextFit> LabelFit(const QLabel* label) {
    const QString text = label->text();
    if (text.isEmpty() || !label->pixmap().isNull()) {
        return std::nullopt;
    }
    const QFontMetrics metrics(label->font());
    const Span shown = Across(ShownPart(label));
    const int margin = label->margin();
    QRect box = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const Qt::Alignment align = label->alignment();
    if (label->indent() > 0) {
        box.adjust(align & Qt::AlignLeft ? label->indent() : 0, 0,
                   align & Qt::AlignRight ? -label->indent() : 0, 0);
    }
    if (label->wordWrap()) {
        // Broken into lines at the box's width: a word that can't break
        // makes the lines wider than the box, too many lines make them
        // taller.
        const QRect set =
            metrics.boundingRect(box, static_cast<int>(align) | Qt::TextWordWrap, text);
        if (set.height() > box.height()) {
            return TextFit{.control = NameOf(label),
                           .kind = QStringLiteral("word-wrapped label"),
                           .text = text,
                           .needed = set.height(),
                           .room = box.height(),
                           .tall = true,
                           .cut = true};
        }
        return Fit(label, "word-wrapped label", text, Across(set), shown.Meet(Across(box)));
    }
    if (HasSingleBorder(label) && !text.contains(QLatin1Char('\n'))) {
        // The line stays a table unit inside the border: moved in where it
        // fits there, narrowed where it doesn't.
        const int unit = layout::ToPixels(1, TableScaleOf(label));
        const Span room =
            Across(SingleBorderInside(*label).adjusted(unit, unit, -unit, -unit)).Meet(shown);
        const Span inked = SetInk(Across(box), text, label->font(), align);
        TextFit fit = Fit(label, "bordered label", text, inked, room);
        fit.cut = room.width() * 100 < inked.width() * kLeastStretch;
        return fit;
    }
    return Fit(label, "label", text, SetInk(Across(box), text, label->font(), align), shown);
}

QStyleOptionButton ButtonOption(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

std::optional<TextFit> ButtonFit(const QAbstractButton* button) {
    if (button->text().isEmpty()) {
        return std::nullopt;
    }
    const QString text = WithoutMnemonic(button->text());
    const QFontMetrics metrics(button->font());
    const QStyleOptionButton option = ButtonOption(button);
    const Span shown = Across(ShownPart(button));
    const QStyle* style = button->style();
    if (qobject_cast<const QPushButton*>(button) != nullptr) {
        const QRect contents =
            style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // An icon stands before the caption, the style's 4 pixels from it,
        // the two centred together.
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const Span both =
            Aligned(Across(contents), icon + metrics.horizontalAdvance(text), Qt::AlignHCenter);
        Span inked = SetInk({both.left + icon, both.right}, text, button->font(), Qt::AlignLeft);
        inked.left = std::min(inked.left, both.left);
        return Fit(button, "push button", text, inked, Across(contents).Meet(shown));
    }
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    const QRect contents = style->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
    return Fit(button, radio ? "option button" : "check box", text,
               SetInk(Across(contents), text, button->font(), Qt::AlignLeft),
               Across(contents).Meet(shown));
}

std::optional<TextFit> ComboFit(const QComboBox* combo) {
    const QString text = combo->currentText();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.currentText = text;
    option.subControls = QStyle::SC_All;
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    const Span room = Across(field).Meet(Across(ShownPart(combo)));
    return Fit(
        combo, "combo box", text,
        Aligned(Across(field), QFontMetrics(combo->font()).horizontalAdvance(text), Qt::AlignLeft),
        room);
}

std::optional<TextFit> FrameFit(const QGroupBox* frame) {
    if (frame->title().isEmpty()) {
        return std::nullopt;
    }
    const QString title = frame->title();
    const Span shown = Across(ShownPart(frame));
    if (dynamic_cast<const GameFrame*>(frame) != nullptr) {
        // Eight table units in, with two units of the frame's colour either
        // side, up to the etched line's right side.
        const qreal scale = TableScaleOf(frame);
        const int left = layout::ToPixels(8, scale) + layout::ToPixels(2, scale);
        const Span line{0, frame->width() - layout::ToPixels(2, scale)};
        return Fit(frame, "frame caption", title,
                   SetInk({left, line.right}, title, frame->font(), Qt::AlignLeft),
                   line.Meet(shown));
    }
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, frame);
    return Fit(frame, "frame caption", title,
               SetInk(Across(label), title, frame->font(), Qt::AlignLeft),
               Span{0, frame->width()}.Meet(shown));
}

// Each cell and each heading of a table: its text inside the item view's or
// the header's margins, in the part of the viewport shown.
void TableFits(const QTableWidget* table, std::vector<TextFit>& fits) {
    const QStyle* style = table->style();
    const int cellMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const Span viewport =
        Across(QRect(table->viewport()->mapTo(table, QPoint()), table->viewport()->size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem* item = table->item(row, column);
            if (item == nullptr || item->text().isEmpty()) {
                continue;
            }
            const QRect cell =
                table->visualItemRect(item).translated(table->viewport()->mapTo(table, QPoint()));
            const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : table->font();
            const Span box{cell.left() + cellMargin, cell.left() + cell.width() - cellMargin};
            TextFit fit = Fit(table, "table cell", item->text(),
                              Aligned(box, QFontMetrics(font).horizontalAdvance(item->text()),
                                      Qt::Alignment(item->textAlignment())),
                              box.Meet(viewport));
            fit.control += QStringLiteral("[%1,%2]").arg(row).arg(column);
            fits.push_back(fit);
        }
    }
    const QHeaderView* header = table->horizontalHeader();
    if (header->isHidden()) {
        return;
    }
    const int headingMargin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int origin = header->mapTo(table, QPoint()).x();
    for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem* item = table->horizontalHeaderItem(column);
        if (item == nullptr || item->text().isEmpty()) {
            continue;
        }
        const int left = origin + header->sectionViewportPosition(column);
        const Span box{left + headingMargin, left + header->sectionSize(column) - headingMargin};
        TextFit fit = Fit(table, "table heading", item->text(),
                          Aligned(box, QFontMetrics(header->font()).horizontalAdvance(item->text()),
                                  Qt::AlignHCenter),
                          box.Meet(viewport));
        fit.control += QStringLiteral(" heading %1").arg(column);
        fits.push_back(fit);
    }
}

}  // namespace

std::vector<TextFit> MeasureWindow(const QWidget* window) {
    std::vector<TextFit> fits;
    auto add = [&fits](std::optional<TextFit> fit) {
        if (fit) {
            fits.push_back(*fit);
        }
    };
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != window) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            add(LabelFit(label));
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            add(ButtonFit(button));
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            add(ComboFit(combo));
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
            add(FrameFit(frame));
        } else if (const auto* table = qobject_cast<const QTableWidget*>(widget)) {
            TableFits(table, fits);
        }
    }
    return fits;
}

}  // namespace nuboteru::test
