// What a screen reader is told as it happens: each line of the play log,
// whose turn it is and why a card was refused (the table's Said events).
//
// Qt 6.4 has no way to ask a screen reader to say a message. A screen reader
// presents an object of the notification role when it becomes showing, so
// each message becomes the name of such an object (lblNOTICE, a speck of the
// table that paints nothing), which is then shown again. The listener hears
// "object:state-changed:showing" with the message as the object's name.
//
// A screen reader reads the name when it gets to the event, which is later:
// messages said one right after the other would all be read as the last.
// So what is said while the table shows one burst of events is said as one
// message, its parts joined by "。", once the window's thread is free.
//
// That also puts the message after any move of the keyboard in the same
// burst: a game's end puts the focus on 継続 (ｹﾞｰﾑ開始 after a match) at
// once, and its scores are said a turn later. Orca reads the button and then
// the whole message (tried with Orca 43 under Xvfb and a speech server that
// logs each utterance's start and end). Orca's newer releases stop speech
// when the focus moves, so a message said before the move would be cut off.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/table/playback.h"

namespace nuboteru {

// The speck whose name is said: a widget of its own type, so that the screen
// reader's side knows it by its type.
class Notice final : public QWidget {
    Q_OBJECT

  public:
    explicit Notice(QWidget* window);
};

class Announcer final : public QObject, public TableView {
    Q_OBJECT

  public:
    // The notice lies on window, which owns it.
    explicit Announcer(QWidget* window);

    void Show(const TableEvent& event) override;

    // Says text with whatever else is said before the window's thread is
    // free again.
    void Say(const QString& text);

    Notice* notice() const { return notice_; }

  signals:
    // text has just been said (for the tests, which have no screen reader).
    void Announced(const QString& text);

  private:
    void SayWaiting();

    Notice* notice_;
    QStringList waiting_;  // to be said together
};

}  // namespace nuboteru
