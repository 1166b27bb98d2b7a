#include "ui/play_log.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

#include "ui/game_font.h"
#include "ui/keys.h"
#include "ui/utf8.h"

namespace nuboteru {

namespace {

// The log's width and its text's size at the table's smallest scale.
constexpr int kWidth = 300;
constexpr int kTextPixels = 12;
// Between the table's window and the log.
constexpr int kGap = 4;

}  // namespace

PlayLog::PlayLog(QWidget* table)
    : QWidget(table, Qt::Window), table_(table), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("frmLOG"));
    setWindowTitle(QStringLiteral("プレイの記録"));
    setAccessibleName(QStringLiteral("プレイの記録"));
    list_->setObjectName(QStringLiteral("lstLOG"));
    list_->setAccessibleName(QStringLiteral("プレイの記録"));
    list_->setWordWrap(true);
    list_->setUniformItemSizes(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(list_);
    list_->installEventFilter(this);
    setFocusProxy(list_);
    Follow(1);
}

void PlayLog::Show(const TableEvent& event) {
    if (const auto* said = std::get_if<Said>(&event); said != nullptr && said->logged) {
        Add(FromUtf8(said->text), said->opensGame);
    }
}

void PlayLog::Add(const QString& line, bool opensGame) {
    if (opensGame) {
        list_->clear();
    }
    // The newest line stays in sight unless the reader has scrolled back.
    const QScrollBar* bar = list_->verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    list_->addItem(line);
    if (atEnd) {
        list_->scrollToBottom();
    }
}

QStringList PlayLog::Lines() const {
    QStringList lines;
    for (int i = 0; i < list_->count(); ++i) {
        lines << list_->item(i)->text();
    }
    return lines;
}

void PlayLog::Follow(qreal scale) {
    list_->setFont(GameFont(static_cast<int>(std::lround(kTextPixels * scale))));
    const QRect beside = table_->frameGeometry();
    const int width = static_cast<int>(std::lround(kWidth * scale));
    QRect place(beside.right() + 1 + kGap, table_->geometry().top(), width,
                table_->geometry().height());
    // On the table's left where the screen has no room on its right; over
    // the table's right edge where it has room on neither side.
    if (const QScreen* screen = table_->screen()) {
        const QRect area = screen->availableGeometry();
        if (place.right() > area.right()) {
            place.moveLeft(beside.left() - kGap - width -
                           (frameGeometry().width() - this->width()));
            if (place.left() < area.left()) {
                place.moveRight(area.right());
            }
        }
    }
    setGeometry(place);
}

bool PlayLog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != list_ || event->type() != QEvent::KeyPress) {
        return false;
    }
    // Before the list, which would take a letter as the start of a line to
    // look for.
    const auto* key = static_cast<QKeyEvent*>(event);
    const std::optional<KeyAction> action =
        KeyActionAt(key->key(), key->modifiers(), KeyPlace::kTable);
    if (action == KeyAction::kPlayLog) {
        close();
    } else if (action != KeyAction::kToPlayLog && key->key() != Qt::Key_Escape) {
        return false;
    }
    // Back to the table, where the play goes on.
    table_->activateWindow();
    return true;
}

void PlayLog::closeEvent(QCloseEvent* event) {
    event->accept();
    emit Closed();
}

}  // namespace nuboteru
