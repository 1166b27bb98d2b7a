// What the dialog tests share: answering modal windows, finding controls,
// temporary folders and an engine on a scripted deck.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "match/presenter.h"
#include "support/read_only_dir.h"
#include "support/scripted_deals.h"
#include "support/temp_dir.h"
#include "ui/table/classic_style.h"

namespace nuboteru::test {

// Runs `act` on the next modal window once it is open (`act` gets it). Arm it
// before the call that opens the window; it looks every 10 ms until the
// window is there, and a window nobody answers fails through the test's
// time-out.
inline void WhenModalOpens(std::function<void(QWidget*)> act, QWidget* notThis = nullptr) {
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act), notThis] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == notThis || !modal->isVisible()) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        act(modal);
    });
    poll->start();
}

// The game's own style while it lives, as the game's window sets it: its
// buttons, its focus's dotted line, its lists.
class GameStyle {
  public:
    GameStyle() : previous_(QApplication::style()->name()) {
        QApplication::setStyle(new ClassicButtonStyle);
    }
    ~GameStyle() { QApplication::setStyle(previous_); }
    GameStyle(const GameStyle&) = delete;
    GameStyle& operator=(const GameStyle&) = delete;

  private:
    QString previous_;
};

// Finds the control `name` of `T` in `parent`, failing the test when absent.
template <typename T>
T* Find(QWidget* parent, const char* name) {
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) {
        qFatal("no control %s", name);
    }
    return child;
}

// What a message box said, and the button pressed to close it.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers the next message box with `button` and writes down what it said.
inline void AnswerMessageBox(SeenBox* seen, QMessageBox::StandardButton button,
                             QWidget* notThis = nullptr) {
    WhenModalOpens(
        [seen, button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box == nullptr) {
                qFatal("expected a message box, found %s", qPrintable(modal->objectName()));
            }
            seen->title = box->windowTitle();
            seen->text = box->text();
            seen->icon = box->icon();
            box->button(button)->click();
        },
        notThis);
}

// An engine on the deck in card order.
struct ScriptedEngine {
    ScriptedRandom random{IdentityShuffleThenZeros()};
    Engine engine{random};
    Presenter presenter;

    // What the table shows of the facts told since the last call.
    std::vector<TableEvent> TakeShown() { return presenter.Present(engine.TakeFacts()); }

    void SetHand(Player p, const std::vector<Card>& cards) {
        Position position;
        position.hands[p] = cards;
        engine.SetUpPosition(position);
    }
};

}  // namespace nuboteru::test
