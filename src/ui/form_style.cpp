#include "ui/form_style.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

#include "ui/controls.h"
#include "ui/game_font.h"

namespace nuboteru::form {

QString IndexedName(const char* stem, int index) {
    return QString::fromLatin1(stem) + QString::number(index);
}

void Paint(QWidget* widget, const QColor& background, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Button, background);
    palette.setColor(QPalette::Base, background);
    if (text.isValid()) {
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::ButtonText, text);
        palette.setColor(QPalette::Text, text);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, const QColor& colour,
                        const QRect& place, const QString& name) {
    QPushButton* button = nuboteru::MakeButton(parent, name, place, caption, colour.rgb(), {});
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QPushButton* MakeOptionButton(QWidget* parent, const QString& caption, const QColor& colour,
                              const QRect& place, const QString& name) {
    QPushButton* button = MakeButton(parent, caption, colour, place, name);
    button->setCheckable(true);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& place, const QColor& panel,
                  Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(align | Qt::AlignVCenter);
    if (panel.isValid()) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
        Paint(label, panel);
    }
    return label;
}

QGroupBox* MakeFrame(QWidget* parent, const QString& caption, const QColor& colour,
                     const QRect& place, const QString& name) {
    auto* frame = new GameFrame(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(place);
    Paint(frame, colour);
    return frame;
}

namespace {

Qt::WindowFlags FlagsFor(FormDialog::CloseBox closeBox) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox == FormDialog::CloseBox::kShown) {
        flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    }
    return flags;
}

}  // namespace

FormDialog::FormDialog(QWidget* parent, const QString& caption, const QColor& background,
                       CloseBox closeBox)
    : QDialog(parent, FlagsFor(closeBox)), closeBox_(closeBox) {
    setWindowTitle(caption);
    setModal(true);
    setFont(GameFont(kTextPixels));
    Paint(this, background);
}

void FormDialog::SetClientSize(int width, int height) {
    setFixedSize(width, height);
    const QScreen* screen = parentWidget() != nullptr && parentWidget()->screen() != nullptr
                                ? parentWidget()->screen()
                                : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2);
    }
}

void FormDialog::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool dialogKey = key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (dialogKey && !keysPressButtons_) {
        event->accept();  // no button of this dialog answers to them
        return;
    }
    QDialog::keyPressEvent(event);
}

void FormDialog::closeEvent(QCloseEvent* event) {
    if (closeBox_ == CloseBox::kNone) {
        event->ignore();  // it ends only through its own button
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace nuboteru::form
