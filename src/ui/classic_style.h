// The look of the game's buttons: flat faces in exactly the colour each
// button is given, with the bevelled edge of a classic desktop button,
// raised, or sunken while pressed or chosen. The rest is Qt's Fusion style,
// whose shaded buttons would otherwise lighten every button colour.
#pragma once

#include <QProxyStyle>

namespace nuboteru {

class ClassicButtonStyle final : public QProxyStyle {
  public:
    ClassicButtonStyle();
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace nuboteru
