// The baseline of the window benchmark: the least a Qt Widgets program of the
// game's size does to show a window. Its first paint, memory and idle load
// are what the game is measured against.
#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare Qt window"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFixedSize(697, 465);
    window.show();
    return app.exec();
}
