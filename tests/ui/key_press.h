// A key pressed as a person presses it: where the keyboard's focus is.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace nuboteru::test {

inline void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr) {
        qFatal("no widget has the keyboard focus");
    }
    QTest::keyClick(focused, static_cast<Qt::Key>(key), modifiers);
}

}  // namespace nuboteru::test
