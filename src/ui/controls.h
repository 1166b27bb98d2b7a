// Small makers of the table's labels, buttons, check boxes and panels, each
// placed, named, coloured and set in the game's face as the layout says.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include "ui/layout.h"

namespace nuboteru {

struct LabelLook {
    QRgb back = layout::kWindowBack;
    QRgb text = qRgb(0, 0, 0);
    bool border = true;
    bool transparent = false;
    Qt::Alignment align = Qt::AlignCenter;
    int fontPixels = layout::kSmallFont;
    bool bold = false;
    bool italic = false;
};

// A framed group as the game draws it: an etched line round the frame, its
// caption standing on the top line, which it interrupts.
class GameFrame final : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent*) override;
};

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                  const LabelLook& look);
// The label's background and text colours.
void SetLabelColours(QLabel* label, QRgb back, QRgb text);

QPushButton* MakeButton(QWidget* parent, const QString& name, const QRect& place,
                        const QString& caption, QRgb back, const QString& toolTip = {});

QCheckBox* MakeCheck(QWidget* parent, const QString& name, const QRect& place,
                     const QString& caption, QRgb back);

// A plain panel: a background colour, optionally a single-line border.
QWidget* MakePanel(QWidget* parent, const QString& name, const QRect& place, QRgb back,
                   bool border);

// Colours a widget's background (and everything drawn in its Window role).
void SetBack(QWidget* widget, QRgb back);

}  // namespace nuboteru
