#include "ui/access/play_log.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMoveEvent>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/access/keys.h"
#include "ui/table/game_font.h"
#include "ui/table/table_words.h"

namespace nuboteru {

namespace {

// The log's width and its text's size at the table's smallest scale; where
// the screen is short of room it may be as narrow as kNarrowest.
constexpr int kWidth = 300;
constexpr int kNarrowest = 200;
constexpr int kTextPixels = 12;
// Between the table's window and the log.
constexpr int kGap = 4;

}  // namespace

PlayLog::PlayLog(QWidget* table)
    : QWidget(table, Qt::Window), table_(table), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("frmLOG"));
    // The same words as the table menu's entry that opens it.
    const QString title = QCoreApplication::translate("Table", "プレイの記録");
    setWindowTitle(title);
    setAccessibleName(title);
    list_->setObjectName(QStringLiteral("lstLOG"));
    list_->setAccessibleName(title);
    list_->setWordWrap(true);
    list_->setUniformItemSizes(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(list_);
    list_->installEventFilter(this);
    setFocusProxy(list_);
    // Whatever changes the lines' heights (a new line, a new width or text
    // size) keeps the newest line in sight, unless the reader has scrolled
    // back from it.
    QScrollBar* bar = list_->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this,
            [this, bar](int value) { atEnd_ = value == bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        if (atEnd_) {
            bar->setValue(maximum);
        }
    });
    Follow(1);
}

void PlayLog::Show(const TableEvent& event) {
    if (const auto* said = std::get_if<Said>(&event); said != nullptr && said->logged) {
        Add(words::LineWords(said->line), said->opensGame);
    }
}

void PlayLog::Add(const QString& line, bool opensGame) {
    if (opensGame) {
        list_->clear();
    }
    // The newest line stays in sight unless the reader has scrolled back.
    const bool atEnd = atEnd_;
    list_->addItem(line);
    if (atEnd) {
        list_->scrollToBottom();
    }
}

bool PlayLog::NewestInSight() const {
    if (list_->count() == 0) {
        return true;
    }
    const QRect newest = list_->visualItemRect(list_->item(list_->count() - 1));
    return list_->viewport()->rect().contains(newest);
}

QStringList PlayLog::Lines() const {
    QStringList lines;
    for (int i = 0; i < list_->count(); ++i) {
        lines << list_->item(i)->text();
    }
    return lines;
}

LogPlace PlaceLog(const QRect& table, const QRect& area, QSize widths, int frame,
                  bool mayMoveTable) {
    const int widest = widths.width();
    const int narrowest = std::min(widths.height(), widest);
    LogPlace place;
    place.log = QRect(table.right() + 1 + kGap, table.top(), widest, table.height());
    // The room on either side of the table, for the log's client area.
    const int right = area.right() + 1 - place.log.left() - frame;
    const int left = table.left() - kGap - area.left() - frame;
    const auto onRight = [&](int width) {
        place.log.setWidth(width);
        return place;
    };
    const auto onLeft = [&](int width) {
        place.log.setWidth(width);
        place.log.moveLeft(table.left() - kGap - frame - width);
        return place;
    };
    if (right >= widest) {
        return onRight(widest);
    }
    if (left >= widest) {
        return onLeft(widest);
    }
    if (std::max(right, left) >= narrowest) {
        return right >= left ? onRight(right) : onLeft(left);
    }
    const int both = area.width() - table.width() - kGap - frame;
    if (mayMoveTable && both >= narrowest) {
        const int width = std::min(widest, both);
        place.tableShift = QPoint(area.left() + std::max(0, both - width) - table.left(), 0);
        place.log.translate(place.tableShift);
        return onRight(width);
    }
    place.fits = false;
    place.log.moveRight(area.right() - frame);
    return place;
}

void PlayLog::Follow(qreal scale, bool mayMoveTable) {
    list_->setFont(GameFont(static_cast<int>(std::lround(kTextPixels * scale))));
    const QRect area = table_->screen() != nullptr ? table_->screen()->availableGeometry()
                                                   : QRect(QPoint(), QSize(1 << 20, 1 << 20));
    const QSize widths(static_cast<int>(std::lround(kWidth * scale)),
                       static_cast<int>(std::lround(kNarrowest * scale)));
    LogPlace place = PlaceLog(table_->frameGeometry(), area, widths,
                              frameGeometry().width() - this->width(), mayMoveTable);
    if (!place.tableShift.isNull()) {
        table_->move(table_->pos() + place.tableShift);
    }
    // The client area beside the frame: the log's height is the table's.
    place.log.setTop(table_->geometry().top());
    place.log.setHeight(table_->geometry().height());
    if (!place.fits && playersPlace_ && isVisible()) {
        resize(place.log.size());  // where the player put it, at the table's height
        return;
    }
    playersPlace_ = false;
    const bool wasPlacing = std::exchange(placing_, true);
    setGeometry(place.log);
    placing_ = wasPlacing;
}

void PlayLog::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Moved by the player (a window manager's move arrives spontaneously).
    if (!placing_ && event->spontaneous() && isVisible()) {
        playersPlace_ = true;
    }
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
        hide();
        emit Closed();
    } else if (action != KeyAction::kToPlayLog && key->key() != Qt::Key_Escape) {
        return false;
    }
    // Back to the table, where the play goes on.
    table_->activateWindow();
    return true;
}

void PlayLog::closeEvent(QCloseEvent* event) {
    event->accept();
    // Only the player's close box closes it for good: the program ending
    // (終了, a signal, the session's end) closes every window, and the log
    // opens again at the next start.
    if (event->spontaneous()) {
        emit Closed();
    }
}

}  // namespace nuboteru
