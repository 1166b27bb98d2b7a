#include "ui/access/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "ui/table/table_words.h"

namespace nuboteru {

namespace {

// The notice as a screen reader sees it: a notification named by its
// message.
class NoticeAccessible final : public QAccessibleWidget {
  public:
    explicit NoticeAccessible(QWidget* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}
};

QAccessibleInterface* NoticeFactory(const QString&, QObject* object) {
    auto* notice = qobject_cast<Notice*>(object);
    return notice != nullptr ? new NoticeAccessible(notice) : nullptr;
}

}  // namespace

Notice::Notice(QWidget* window) : QWidget(window) {
    static const bool installed = [] {
        QAccessible::installFactory(NoticeFactory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("lblNOTICE"));
    // A speck under the table's corner that paints nothing and takes no
    // click: only its name matters.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    lower();
    hide();
}

Announcer::Announcer(QWidget* window) : QObject(window), notice_(new Notice(window)) {}

void Announcer::Show(const TableEvent& event) {
    if (const auto* said = std::get_if<Said>(&event); said != nullptr && !said->retold) {
        Say(words::LineWords(said->line));
    }
}

void Announcer::Say(const QString& text) {
    if (waiting_.isEmpty()) {
        QTimer::singleShot(0, this, &Announcer::SayWaiting);
    }
    waiting_ << text;
}

void Announcer::SayWaiting() {
    const QStringList lines = std::exchange(waiting_, {});
    QString text = lines.value(0);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        //: What the screen reader is told at once: the lines so far, then the next
        text = QCoreApplication::translate("TableWords", "%1。%2").arg(text, lines[i]);
    }
    notice_->setAccessibleName(text);
    // Shown again, it is presented again, even with the same words.
    notice_->hide();
    notice_->show();
    emit Announced(text);
}

}  // namespace nuboteru
