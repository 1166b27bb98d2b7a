// The look of the game's buttons: flat faces in exactly the colour each
// button is given, with the bevelled edge of a classic desktop button,
// raised, or sunken while pressed or chosen; edges and check boxes grow with
// the table's scale. An item of a list keeps a table unit above and below
// its text, where the focus's dotted line goes, so that it never covers an
// underscore or a descender. The rest is Qt's Fusion style,
// whose shaded buttons would otherwise lighten every button colour.
//
// A disabled button's caption is greyed and embossed, as the classic look
// draws it: a white caption a table unit down and right, under a grey one,
// so that it reads on any face colour and plainly cannot be pressed.
#pragma once

#include <QProxyStyle>

namespace nuboteru {

class ClassicButtonStyle final : public QProxyStyle {
  public:
    ClassicButtonStyle();
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
};

}  // namespace nuboteru
