#include "ui/controls.h"

#include <QFontInfo>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/game_font.h"
#include "ui/picture_box.h"

namespace nuboteru {

namespace {

// The one bordered label of the table and its dialogs: its background, its
// text, and the single border over them.
class BorderedLabel final : public QLabel {
  public:
    using QLabel::QLabel;

    // Keeps the text off the border, which is at most the scale rounded up
    // thick, and its indent a constant part of the label. A label sized to
    // its text hugs it: its border stands on the edge of the text's line, as
    // at the table's own size.
    // (QLabel's own margin: a frame's contents margins are set again from
    // its frame whenever it is polished.)
    void FollowScale(qreal scale, bool sizedToText) {
        setMargin(static_cast<int>(std::ceil(scale)) - (sizedToText ? 1 : 0));
        setIndent(layout::ToPixels(2, scale));
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        QPainter painter(this);
        DrawSingleBorder(painter, *this);
    }
};

// A plain panel with a single black border line.
class BorderedPanel final : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        DrawSingleBorder(painter, *this);
    }
};

constexpr const char* kScaleProperty = "tableScale";
constexpr const char* kPlaceProperty = "tablePlace";
constexpr const char* kFontProperty = "tableFontPixels";
constexpr const char* kAnchorProperty = "tableTextAnchor";
constexpr const char* kIconProperty = "tableIconSize";
constexpr const char* kFixedSizeProperty = "tableFixedSize";

bool IsTable(const QWidget* widget) {
    return widget->property(kScaleProperty).isValid();
}

// Where `widget`'s top-left corner stands among the pixels of its table
// (among its window's, outside a table).
QPoint PixelsInTable(const QWidget* widget) {
    const QWidget* table = widget;
    while (!IsTable(table) && table->parentWidget() != nullptr) {
        table = table->parentWidget();
    }
    return widget->mapTo(table, QPoint());
}

// The pixel `units` table units on from an edge at `pixel` of the table.
int StepFrom(int pixel, int units, qreal scale) {
    // From a scale of 1 up, one unit at most rounds to a given pixel.
    const auto near = static_cast<int>(std::lround(pixel / scale));
    for (int unit = near - 1; unit <= near + 1; ++unit) {
        if (layout::ToPixels(unit, scale) == pixel) {
            return layout::ToPixels(unit + units, scale);
        }
    }
    return pixel + layout::ToPixels(units, scale);
}

// The top-left corner of `widget` in table units of its table.
QPoint TableOrigin(const QWidget* widget) {
    QPoint origin;
    for (const QWidget* w = widget; w != nullptr && !IsTable(w); w = w->parentWidget()) {
        origin += TablePlace(w).topLeft();
    }
    return origin;
}

// The one conversion: a place in the parent's table coordinates to the
// geometry among the parent's pixels. Edges are rounded where they stand in
// the whole table, so that neighbours inside different panels still meet.
QRect ToWidgetGeometry(const QWidget* widget, const QRect& place) {
    const qreal scale = TableScaleOf(widget);
    const QWidget* parent = widget->parentWidget();
    const QPoint parentOrigin = parent != nullptr ? TableOrigin(parent) : QPoint();
    return layout::ToPixels(place.translated(parentOrigin), scale)
        .translated(-layout::ToPixels(parentOrigin, scale));
}

void Apply(QWidget* widget, qreal scale) {
    const QVariant fontPixels = widget->property(kFontProperty);
    if (fontPixels.isValid()) {
        QFont font = widget->font();
        font.setPixelSize(layout::FontPixels(fontPixels.toInt(), scale));
        widget->setFont(font);
    }
    if (auto* bordered = dynamic_cast<BorderedLabel*>(widget)) {
        // Before a label is sized to its text.
        bordered->FollowScale(scale, widget->property(kAnchorProperty).isValid());
    }
    if (widget->property(kPlaceProperty).isValid()) {
        auto* label = qobject_cast<QLabel*>(widget);
        if (label != nullptr && label->property(kAnchorProperty).isValid()) {
            FitToText(label, static_cast<TextAnchor>(label->property(kAnchorProperty).toInt()));
        } else {
            widget->setGeometry(ToWidgetGeometry(widget, TablePlace(widget)));
        }
    }
    const QVariant fixedSize = widget->property(kFixedSizeProperty);
    if (fixedSize.isValid()) {
        widget->setFixedSize(layout::ToPixels(QRect(QPoint(), fixedSize.toSize()), scale).size());
    }
    const QVariant iconSize = widget->property(kIconProperty);
    if (auto* button = qobject_cast<QAbstractButton*>(widget);
        button != nullptr && iconSize.isValid()) {
        button->setIconSize(layout::ToPixels(QRect(QPoint(), iconSize.toSize()), scale).size());
    }
    if (auto* box = qobject_cast<PictureBox*>(widget)) {
        box->Rescaled();
    }
}

// Controls whose children a window lays out itself, so that they may keep
// places of their own; the children of any other control (a list's
// viewport, a box's editor) are its own business.
bool HoldsPlacedControls(const QWidget* widget) {
    return widget->metaObject() == &QWidget::staticMetaObject ||
           qobject_cast<const QGroupBox*>(widget) != nullptr;
}

// Every control below `container` that no layout places keeps the place it
// has now, in table units; one that a layout places keeps a fixed size it
// has.
void KeepPlaces(QWidget* container) {
    for (QObject* child : container->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow()) {
            continue;
        }
        if (container->layout() != nullptr) {
            if (widget->minimumSize() == widget->maximumSize()) {
                widget->setProperty(kFixedSizeProperty, widget->minimumSize());
            }
        } else if (!widget->property(kPlaceProperty).isValid()) {
            widget->setProperty(kPlaceProperty, widget->geometry());
        }
        if (HoldsPlacedControls(widget)) {
            KeepPlaces(widget);
        }
    }
}

// A font set on `widget` itself keeps its size in table units.
void KeepFontSize(QWidget* widget) {
    if (!widget->testAttribute(Qt::WA_SetFont) || widget->property(kFontProperty).isValid()) {
        return;
    }
    const int pixels = widget->font().pixelSize() > 0 ? widget->font().pixelSize()
                                                      : QFontInfo(widget->font()).pixelSize();
    widget->setProperty(kFontProperty, pixels);
}

}  // namespace

void DrawFrameBand(QPainter& painter, const QRect& outer, const QRect& inner, const QColor& topLeft,
                   const QColor& bottomRight) {
    painter.fillRect(outer.left(), outer.top(), outer.width(), inner.top() - outer.top(), topLeft);
    painter.fillRect(outer.left(), outer.top(), inner.left() - outer.left(), outer.height(),
                     topLeft);
    painter.fillRect(outer.left(), inner.bottom() + 1, outer.width(),
                     outer.bottom() - inner.bottom(), bottomRight);
    painter.fillRect(inner.right() + 1, outer.top(), outer.right() - inner.right(), outer.height(),
                     bottomRight);
}

QRect InsetInTable(const QWidget* widget, const QRect& box, const QMargins& units) {
    const qreal scale = TableScaleOf(widget);
    const QPoint at = PixelsInTable(widget);
    // Right and bottom as the edges after the last pixel, as a place ends.
    const int left = StepFrom(at.x() + box.left(), units.left(), scale);
    const int top = StepFrom(at.y() + box.top(), units.top(), scale);
    const int right = StepFrom(at.x() + box.right() + 1, -units.right(), scale);
    const int bottom = StepFrom(at.y() + box.bottom() + 1, -units.bottom(), scale);
    return QRect(left, top, right - left, bottom - top).translated(-at);
}

QRect SingleBorderInside(const QWidget& widget) {
    return InsetInTable(&widget, widget.rect(), QMargins(1, 1, 1, 1));
}

void DrawSingleBorder(QPainter& painter, const QWidget& widget) {
    const QRect outer = widget.rect();
    const QRect inner = SingleBorderInside(widget);
    if (inner.isEmpty()) {  // too small to hold anything but its border
        painter.fillRect(outer, Qt::black);
        return;
    }
    DrawFrameBand(painter, outer, inner, Qt::black, Qt::black);
}

qreal TableScaleOf(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QVariant scale = w->property(kScaleProperty);
        if (scale.isValid()) {
            return scale.toReal();
        }
    }
    return 1.0;
}

QRect TablePlace(const QWidget* widget) {
    const QVariant place = widget->property(kPlaceProperty);
    return place.isValid() ? place.toRect() : widget->geometry();
}

void PlaceInTable(QWidget* widget, const QRect& place) {
    widget->setProperty(kPlaceProperty, place);
    widget->setGeometry(ToWidgetGeometry(widget, place));
}

void MoveInTable(QWidget* widget, QPoint topLeft) {
    PlaceInTable(widget, QRect(topLeft, TablePlace(widget).size()));
}

QRect TableToWidget(const QWidget* widget, const QRect& rect) {
    const qreal scale = TableScaleOf(widget);
    const QPoint origin = TableOrigin(widget);
    return layout::ToPixels(rect.translated(origin), scale)
        .translated(-layout::ToPixels(origin, scale));
}

QPointF WidgetToTable(const QWidget* widget, QPointF pixels) {
    const qreal scale = TableScaleOf(widget);
    const QPoint origin = TableOrigin(widget);
    return (pixels + QPointF(layout::ToPixels(origin, scale))) / scale - QPointF(origin);
}

void SetTableFont(QWidget* widget, const QFont& font) {
    widget->setProperty(kFontProperty, font.pixelSize());
    QFont scaled = font;
    scaled.setPixelSize(layout::FontPixels(font.pixelSize(), TableScaleOf(widget)));
    widget->setFont(scaled);
}

void FitToText(QLabel* label, TextAnchor anchor) {
    label->setProperty(kAnchorProperty, static_cast<int>(anchor));
    const qreal scale = TableScaleOf(label);
    if (auto* bordered = dynamic_cast<BorderedLabel*>(label)) {
        bordered->FollowScale(scale, true);
    }
    QRect place = TablePlace(label);
    const QSize hint = label->sizeHint();
    QRect geometry = ToWidgetGeometry(label, place);
    if (anchor == TextAnchor::kLeft) {
        geometry.setSize(hint);
    } else {
        geometry.setLeft(geometry.right() + 1 - hint.width());
    }
    label->setGeometry(geometry);
    // The place keeps the anchor edge; its size is the text's, in table units.
    const int width = static_cast<int>(std::lround(hint.width() / scale));
    if (anchor == TextAnchor::kLeft) {
        place.setSize(QSize(width, static_cast<int>(std::lround(hint.height() / scale))));
    } else {
        place.setLeft(place.right() + 1 - width);
    }
    label->setProperty(kPlaceProperty, place);
}

void ScaleTable(QWidget* table, qreal scale) {
    table->setProperty(kScaleProperty, scale);
    // Parents first: a child's pixels are counted from its parent's.
    const QList<QWidget*> all = table->findChildren<QWidget*>();
    for (QWidget* widget : all) {
        Apply(widget, scale);
    }
}

void SetTableIconSize(QAbstractButton* button, QSize units) {
    button->setProperty(kIconProperty, units);
    button->setIconSize(layout::ToPixels(QRect(QPoint(), units), TableScaleOf(button)).size());
}

qreal TableScaleShownBy(const QWidget* window) {
    if (window == nullptr) {
        return 1.0;
    }
    const QWidget* top = window->window();
    if (IsTable(top)) {
        return TableScaleOf(top);
    }
    for (const QWidget* widget : top->findChildren<QWidget*>()) {
        if (IsTable(widget) && widget->window() == top) {
            return TableScaleOf(widget);
        }
    }
    return 1.0;
}

void ScaleWindowLikeTable(QWidget* top, qreal scale) {
    KeepPlaces(top);
    KeepFontSize(top);
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        KeepFontSize(widget);
    }
    top->setProperty(kScaleProperty, scale);
    // Its own font first: the controls that inherit it are measured by it.
    Apply(top, scale);
    ScaleTable(top, scale);
}

void SetBack(QWidget* widget, QRgb back) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(back));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetLabelColours(QLabel* label, QRgb back, QRgb text) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(back));
    palette.setColor(QPalette::WindowText, QColor(text));
    label->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                  const LabelLook& look) {
    BorderedLabel* bordered = look.border ? new BorderedLabel(text, parent) : nullptr;
    QLabel* label = bordered != nullptr ? bordered : new QLabel(text, parent);
    label->setObjectName(name);
    PlaceInTable(label, place);
    QFont font = GameFont(look.fontPixels, look.bold);
    font.setItalic(look.italic);
    SetTableFont(label, font);
    label->setAlignment(look.align | Qt::AlignVCenter);
    SetLabelColours(label, look.back, look.text);
    label->setAutoFillBackground(!look.transparent);
    if (bordered != nullptr) {
        bordered->FollowScale(TableScaleOf(label), false);
    }
    return label;
}

void GameFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const qreal scale = TableScaleOf(this);
    // The etched line: a grey ring, and a white ring a table unit right of
    // and below it, each a table unit thick.
    QRect box = rect();
    box.setTop(metrics.height() / 2);
    const QColor greyLine(0x80, 0x80, 0x80);
    const QColor whiteLine(0xFF, 0xFF, 0xFF);
    DrawFrameBand(painter, InsetInTable(this, box, QMargins(0, 0, 1, 1)),
                  InsetInTable(this, box, QMargins(1, 1, 2, 2)), greyLine, greyLine);
    DrawFrameBand(painter, InsetInTable(this, box, QMargins(1, 1, 0, 0)),
                  InsetInTable(this, box, QMargins(2, 2, 1, 1)), whiteLine, whiteLine);
    if (!title().isEmpty()) {
        const QRect caption(layout::ToPixels(8, scale), 0,
                            metrics.horizontalAdvance(title()) + layout::ToPixels(4, scale),
                            metrics.height());
        painter.fillRect(caption, palette().color(QPalette::Window));
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        painter.drawText(caption, Qt::AlignCenter, title());
    }
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QRect& place,
                        const QString& caption, QRgb back, const QString& toolTip) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    PlaceInTable(button, place);
    SetTableFont(button, GameFont(layout::kSmallFont));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, QColor(back));
    button->setPalette(palette);
    button->setToolTip(toolTip);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QCheckBox* MakeCheck(QWidget* parent, const QString& name, const QRect& place,
                     const QString& caption, QRgb back) {
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    PlaceInTable(check, place);
    SetTableFont(check, GameFont(layout::kSmallFont));
    SetBack(check, back);
    check->setBackgroundRole(QPalette::Window);  // a button would fill in its Button colour
    check->setFocusPolicy(Qt::TabFocus);
    return check;
}

QWidget* MakePanel(QWidget* parent, const QString& name, const QRect& place, QRgb back,
                   bool border) {
    QWidget* panel = border ? new BorderedPanel(parent) : new QWidget(parent);
    panel->setObjectName(name);
    PlaceInTable(panel, place);
    SetBack(panel, back);
    return panel;
}

}  // namespace nuboteru
