#include "ui/table/controls.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "ui/dialogs/form_style.h"
#include "ui/table/game_font.h"
#include "ui/table/picture_box.h"

namespace nuboteru {

namespace {

// The smallest size a label's text is set at to keep it off the border.
constexpr int kSmallestText = 6;
// A label of the table shows a few dozen characters at the most. A longer
// text (a record's cell may hold any) is cut here before it is measured or
// drawn, so that drawing a label costs the same whatever it holds: drawn
// whole, a text of 300,000 characters held the window for 25 seconds.
constexpr qsizetype kMostShownCharacters = 256;

// The one bordered label of the table and its dialogs: its background, its
// text, and the single border over them. Its text keeps a table unit of
// background between its ink and the border, so that a letter never reads
// as part of the line.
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
        sizedToText_ = sizedToText;
        setMargin(static_cast<int>(std::ceil(scale)) - (sizedToText ? 1 : 0));
        setIndent(layout::ToPixels(2, scale));
    }

    // Sized to its text, the label is a table unit taller above and below
    // the text's line than the line itself: the line's descenders (g, y, p)
    // reach its last pixel row, which the bottom border would otherwise
    // cover. Its width stays the text's.
    QSize sizeHint() const override {
        const QSize hint = QLabel::sizeHint();
        if (!sizedToText_) {
            return hint;
        }
        return {hint.width(), hint.height() + 2 * layout::ToPixels(1, TableScaleOf(this))};
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (!PaintTextOffTheBorder()) {
            QLabel::paintEvent(event);
        }
        QPainter painter(this);
        DrawSingleBorder(painter, *this);
    }

  private:
    // QLabel sets a line against its contents, margin and indent, and ink
    // that reaches past them (a name as wide as its heading, a heading a
    // little longer than its label) would touch the border or run under it.
    // Such a line is set here instead, in the room a table unit inside the
    // border: moved in, and narrowed only as far as it must be. False, with
    // nothing painted, where QLabel's own setting keeps clear of the border.
    bool PaintTextOffTheBorder() {
        const bool tooLong = text().size() > kMostShownCharacters;
        const QString line = tooLong ? text().left(kMostShownCharacters) : text();
        if (line.isEmpty() || wordWrap() || line.contains(QLatin1Char('\n')) ||
            textFormat() == Qt::RichText ||
            (textFormat() == Qt::AutoText && Qt::mightBeRichText(line))) {
            return false;
        }
        const int unit = layout::ToPixels(1, TableScaleOf(this));
        const QRect room = SingleBorderInside(*this).adjusted(unit, unit, -unit, -unit);
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
        // Where QLabel would set the line, and its ink there.
        QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        if (indent() > 0) {
            if (align & Qt::AlignLeft) {
                box.setLeft(box.left() + indent());
            }
            if (align & Qt::AlignRight) {
                box.setRight(box.right() - indent());
            }
        }
        const QFontMetrics metrics(font());
        const QRect set = metrics.boundingRect(box, static_cast<int>(align), line);
        const int baseline = set.top() + metrics.ascent();
        if (!tooLong && room.contains(Ink(line, font()).translated(set.left(), baseline))) {
            return false;
        }
        QFont narrowed = font();
        QRect shape = Ink(line, narrowed);
        // A line taller than the room (kana with marks above, a kanji with
        // dots below, in a label as tall as the text) is set a pixel
        // smaller at a time until it fits.
        while (shape.height() > room.height() && narrowed.pixelSize() > kSmallestText) {
            narrowed.setPixelSize(narrowed.pixelSize() - 1);
            shape = Ink(line, narrowed);
        }
        for (int stretch = 99; shape.width() > room.width() && stretch >= 50; --stretch) {
            narrowed.setStretch(stretch);
            shape = Ink(line, narrowed);
        }
        // Where QLabel would set the narrowed line, moved in only as far as
        // the room needs.
        int x = QFontMetrics(narrowed).boundingRect(box, static_cast<int>(align), line).left();
        if (x + shape.right() > room.right()) {
            x = room.right() - shape.right();
        }
        if (x + shape.left() < room.left()) {
            x = room.left() - shape.left();
        }
        int y = set.top() + QFontMetrics(narrowed).ascent() +
                (metrics.height() - QFontMetrics(narrowed).height()) / 2;
        if (y + shape.bottom() > room.bottom()) {
            y = room.bottom() - shape.bottom();
        }
        if (y + shape.top() < room.top()) {
            y = room.top() - shape.top();
        }
        QPainter painter(this);
        painter.setFont(narrowed);
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        painter.drawText(QPoint(x, y), line);
        return true;
    }

    // TextInk, kept for the few lines a label shows in its life.
    QRect Ink(const QString& line, const QFont& font) {
        const QString key = font.key() + QLatin1Char('|') + line;
        if (const auto found = inks_.constFind(key); found != inks_.constEnd()) {
            return *found;
        }
        const QRect ink = TextInk(line, font);
        if (inks_.size() > 16) {  // a label shows few lines in its life
            inks_.clear();
        }
        inks_.insert(key, ink);
        return ink;
    }

    bool sizedToText_ = false;
    QHash<QString, QRect> inks_;
};

// A plain panel with a single black border line. Its children never paint
// over the border (see KeepOffTheBorder).
class BorderedPanel final : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        DrawSingleBorder(painter, *this);
    }
};

// A child of a bordered panel placed over its border (a bar as wide as the
// panel, a line of text at the panel's edge) shows only inside the border:
// a parent paints before its children, so the border would be lost under
// it. Run whenever the child or its panel takes new pixels.
void KeepOffTheBorder(QWidget* child) {
    const auto* panel = dynamic_cast<const BorderedPanel*>(child->parentWidget());
    if (panel == nullptr) {
        return;
    }
    const QRect inside = SingleBorderInside(*panel);
    const QRect own = child->geometry();
    if (inside.contains(own)) {
        child->clearMask();
    } else {
        child->setMask(QRegion(inside.intersected(own).translated(-own.topLeft())));
    }
}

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
        KeepOffTheBorder(widget);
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
    KeepOffTheBorder(widget);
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
    KeepOffTheBorder(label);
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

QLabel* MakeLabel(QWidget* parent, const LabelFields& fields) {
    const LabelLook& look = fields.look;
    BorderedLabel* bordered = look.border ? new BorderedLabel(fields.text, parent) : nullptr;
    QLabel* label = bordered != nullptr ? bordered : new QLabel(fields.text, parent);
    label->setObjectName(fields.name);
    PlaceInTable(label, fields.place);
    if (look.fontPixels > 0) {
        QFont font = GameFont(look.fontPixels, look.bold);
        font.setItalic(look.italic);
        SetTableFont(label, font);
    }
    label->setAlignment(look.align | Qt::AlignVCenter);
    if (look.fontPixels > 0 || !look.transparent) {
        SetLabelColours(label, look.back, look.text);
    }
    label->setAutoFillBackground(!look.transparent);
    if (bordered != nullptr) {
        bordered->FollowScale(TableScaleOf(label), false);
    }
    return label;
}

QRect TextInk(const QString& line, const QFont& font) {
    const QFontMetrics metrics(font);
    const int pad = metrics.height();
    QImage image(metrics.horizontalAdvance(line) + 2 * pad, 3 * pad,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(pad, pad + metrics.ascent()), line);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 0) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink.translated(-pad, -(pad + metrics.ascent()));
}

const QScreen* ScreenOf(const QWidget* owner) {
    const QWidget* window = owner != nullptr ? owner->window() : nullptr;
    return window != nullptr && window->screen() != nullptr ? window->screen()
                                                            : QGuiApplication::primaryScreen();
}

std::optional<QPoint> PlaceOverOwner(const QWidget* owner, QSize size) {
    const QScreen* screen = ScreenOf(owner);
    if (screen == nullptr) {
        return std::nullopt;
    }
    const QWidget* window = owner != nullptr ? owner->window() : nullptr;
    const QRect area = screen->availableGeometry();
    const QRect over = window != nullptr && window->isVisible() ? window->geometry() : area;
    const int left = over.x() + (over.width() - size.width()) / 2;
    const int top = over.y() + (over.height() - size.height()) / 2;
    return QPoint(
        std::clamp(left, area.left(), std::max(area.left(), area.right() + 1 - size.width())),
        std::clamp(top, area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
}

bool HasSingleBorder(const QLabel* label) {
    return dynamic_cast<const BorderedLabel*>(label) != nullptr;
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

QPushButton* MakeButton(QWidget* parent, const ButtonFields& fields) {
    auto* button = new QPushButton(fields.caption, parent);
    button->setObjectName(fields.name);
    PlaceInTable(button, fields.place);
    SetTableFont(button, GameFont(layout::kSmallFont));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, QColor(fields.back));
    button->setPalette(palette);
    button->setToolTip(fields.toolTip);
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setCheckable(fields.checkable);
    return button;
}

template <typename Button>
Button* MakeChoice(QWidget* parent, const ChoiceFields& fields) {
    auto* choice = new Button(fields.caption, parent);
    choice->setObjectName(fields.name);
    PlaceInTable(choice, fields.place);
    if (fields.back) {
        SetTableFont(choice, GameFont(layout::kSmallFont));
        SetBack(choice, *fields.back);
        choice->setBackgroundRole(QPalette::Window);  // a button would fill in its Button colour
        choice->setFocusPolicy(Qt::TabFocus);
    }
    return choice;
}

template QCheckBox* MakeChoice<QCheckBox>(QWidget*, const ChoiceFields&);
template QRadioButton* MakeChoice<QRadioButton>(QWidget*, const ChoiceFields&);

QWidget* MakePanel(QWidget* parent, const PanelFields& fields) {
    QWidget* panel = fields.border ? new BorderedPanel(parent) : new QWidget(parent);
    panel->setObjectName(fields.name);
    PlaceInTable(panel, fields.place);
    SetBack(panel, fields.back);
    return panel;
}

QGroupBox* MakeFrame(QWidget* parent, const FrameFields& fields) {
    auto* frame = new GameFrame(fields.caption, parent);
    frame->setObjectName(fields.name);
    PlaceInTable(frame, fields.place);
    form::Paint(frame, fields.back);
    return frame;
}

}  // namespace nuboteru
