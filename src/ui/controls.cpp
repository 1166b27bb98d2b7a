#include "ui/controls.h"

#include <QFrame>
#include <QPainter>

#include "ui/game_font.h"

namespace nuboteru {

namespace {

// A label with a single black border line, whatever colour its text has.
class BorderedLabel final : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

}  // namespace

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
    QLabel* label = look.border ? new BorderedLabel(text, parent) : new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    QFont font = GameFont(look.fontPixels, look.bold);
    font.setItalic(look.italic);
    label->setFont(font);
    label->setAlignment(look.align | Qt::AlignVCenter);
    SetLabelColours(label, look.back, look.text);
    label->setAutoFillBackground(!look.transparent);
    if (look.border) {
        label->setContentsMargins(1, 1, 1, 1);
        label->setIndent(2);
    }
    return label;
}

void GameFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    const QRect box = rect().adjusted(0, lineY, -2, -2);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(box);
    painter.setPen(Qt::white);
    painter.drawRect(box.translated(1, 1));
    if (!title().isEmpty()) {
        const QRect caption(8, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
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
    button->setGeometry(place);
    button->setFont(GameFont(layout::kSmallFont));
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
    check->setGeometry(place);
    check->setFont(GameFont(layout::kSmallFont));
    SetBack(check, back);
    check->setBackgroundRole(QPalette::Window);  // a button would fill in its Button colour
    check->setFocusPolicy(Qt::TabFocus);
    return check;
}

QWidget* MakePanel(QWidget* parent, const QString& name, const QRect& place, QRgb back,
                   bool border) {
    QWidget* panel = nullptr;
    if (border) {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
        panel = frame;
    } else {
        panel = new QWidget(parent);
    }
    panel->setObjectName(name);
    panel->setGeometry(place);
    SetBack(panel, back);
    return panel;
}

}  // namespace nuboteru
