/*
 * Draws push buttons as a flat classic bevel on top of Qt's Fusion style. The face is filled with
 * the button's own palette colour, two rings of light and dark edges swap when the button is
 * pressed or checked, and a focus cue is drawn inside. A disabled push-button caption is painted
 * twice to look embossed. Check-box indicator metrics and list item heights grow with the table
 * scale found from the widget. Without a widget, the insets take one unit as one pixel, the
 * metrics keep Fusion's values, and the other sizes use scale 1.
 */
#include "ui/table/classic_style.h"
#include "ui/access/focus_cue.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include "ui/table/controls.h"

namespace nuboteru {

// Fusion is the base style, and QProxyStyle takes ownership of the style passed in.
ClassicButtonStyle::ClassicButtonStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

void ClassicButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {  // round a check box's caption, an item of a list
        DrawFocusCue(*painter, *option, option->rect.adjusted(0, 0, -1, -1));
        return;
    }
    // Every other primitive goes to Fusion unchanged.
    if (element != PE_PanelButtonCommand) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QRect r = option->rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    // The face is the palette's Button brush with no gradient, so the button shows exactly its
    // given colour.
    painter->fillRect(option->rect, option->palette.button());
    const QColor light(0xFF, 0xFF, 0xFF);
    const QColor face(0xD4, 0xD0, 0xC8);
    const QColor shadow(0x80, 0x80, 0x80);
    const QColor dark(0x40, 0x40, 0x40);
    // Each ring of the bevel is one table unit thick, its edges rounded where
    // they stand in the table, as the borders are.
    auto inset = [&](int units) {
        // With a widget, the insets snap to table units where the edges stand in the table.
        // Without one, each unit is one pixel.
        return widget != nullptr ? InsetInTable(widget, r, QMargins(units, units, units, units))
                                 : r.adjusted(units, units, -units, -units);
    };
    const QRect middle = inset(1);
    const QRect inner = inset(2);
    // Pressed or checked swaps each ring's colours. Raised is light then dark outside and face
    // then shadow inside. Sunken is dark then light outside and shadow then face inside.
    if (option->state & (State_Sunken | State_On)) {
        DrawFrameBand(*painter, r, middle, dark, light);
        DrawFrameBand(*painter, middle, inner, shadow, face);
    } else {
        DrawFrameBand(*painter, r, middle, light, dark);
        DrawFrameBand(*painter, middle, inner, face, shadow);
    }
    painter->restore();
    // The cue is drawn after restore, with the caller's painter state. It sits 3 pixels in from
    // the left and top and 4 from the right and bottom, inside both rings.
    DrawFocusCue(*painter, *option, r.adjusted(3, 3, -4, -4));
}

void ClassicButtonStyle::drawControl(ControlElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // Only the label of a disabled push button is embossed. Enabled labels and every other element
    // keep Fusion's drawing.
    if (element != CE_PushButtonLabel || button == nullptr || (option->state & State_Enabled)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // This is one table unit in pixels, the offset of the white copy. Without a widget it is taken
    // at scale 1.
    const int unit = layout::ToPixels(1, widget != nullptr ? TableScaleOf(widget) : 1.0);
    QStyleOptionButton embossed = *button;
    embossed.rect.translate(unit, unit);
    embossed.palette.setColor(QPalette::ButtonText, QColor(0xFF, 0xFF, 0xFF));
    // The white copy is drawn first so that the grey caption lands over it, leaving white showing
    // only along its lower-right edges.
    QProxyStyle::drawControl(element, &embossed, painter, widget);
    QStyleOptionButton greyed = *button;
    greyed.palette.setColor(QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    QProxyStyle::drawControl(element, &greyed, painter, widget);
}

int ClassicButtonStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                    const QWidget* widget) const {
    // Fusion's value is fetched first, and only the listed metrics are scaled from it.
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
            // A check box's box grows with the table, as its text does.
            return widget != nullptr ? layout::ToPixels(base, TableScaleOf(widget)) : base;
        default:
            return base;
    }
}

QSize ClassicButtonStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                           const QSize& size, const QWidget* widget) const {
    QSize contents = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_ItemViewItem) {
        const qreal scale = widget != nullptr ? TableScaleOf(widget) : 1.0;
        // One table unit is added above the text and one below, so the row grows by two units.
        contents.rheight() += 2 * layout::ToPixels(1, scale);
    }
    return contents;
}

}  // namespace nuboteru
