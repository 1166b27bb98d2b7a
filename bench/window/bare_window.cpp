// The baseline of the window benchmark: the least a Qt Widgets program of the
// game's size does to show a window. Its first paint, memory and idle load
// are what the game is measured against. With NUBOTERU_BENCH_SHORT set (the
// tests' short run) it ends once its window is shown.
#include <QApplication>
#include <QPalette>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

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
    if (std::getenv("NUBOTERU_BENCH_SHORT") != nullptr) {
        QTimer::singleShot(0, &app, &QApplication::quit);
    }
    return app.exec();
}
