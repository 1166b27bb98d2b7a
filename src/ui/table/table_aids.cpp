// The card table's own menu and the aids it opens: ヒント, 成績, 音を消す,
// the play log, 一時停止 and 追加設定, and the keys that choose them.
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QSettings>

#include "ui/access/announcer.h"
#include "ui/access/card_focus.h"
#include "ui/access/play_log.h"
#include "ui/access/table_keys.h"
#include "ui/dialogs/dialog_messages.h"
#include "ui/dialogs/extra_settings.h"
#include "ui/dialogs/stats_form.h"
#include "ui/media/heap.h"
#include "ui/table/layout.h"
#include "ui/table/main_window.h"

namespace nuboteru {

namespace {

const QString kPlayLogKey = QStringLiteral("window/playLog");

}  // namespace

void MainWindow::SetSoundSink(SoundSink* sink) {
    sink_ = sink;
    playback_->SetSoundSink(extra_.muted ? nullptr : sink_);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    // A right click on the human's cards is a click on a card, as it always was.
    const QWidget* row = rows_[0]->box();
    if (event->reason() == QContextMenuEvent::Mouse &&
        row->rect().contains(row->mapFromGlobal(event->globalPos()))) {
        return;
    }
    OnTableCommand(KeyAction::kTableMenu);
}

void MainWindow::OnTableCommand(KeyAction command) {
    switch (command) {
        case KeyAction::kTableMenu: {
            const QWidget* at = QApplication::focusWidget();
            if (at == nullptr || at->window() != this) {
                at = table_;
            }
            tableMenu_->SetEnabled(KeyAction::kHint, playback_->HumanToMove());
            tableMenu_->SetEnabled(KeyAction::kPause, playback_->paused() || match_.gameRunning());
            const QPoint cursor = QCursor::pos();
            const bool byMouse = rect().contains(mapFromGlobal(cursor));
            tableMenu_->Popup(byMouse ? cursor : at->mapToGlobal(at->rect().center()));
            break;
        }
        case KeyAction::kHint:
            OnHint();
            break;
        case KeyAction::kStatistics:
            OnStatistics();
            break;
        case KeyAction::kMute:
            OnMute();
            break;
        case KeyAction::kExtraSettings:
            OnExtraSettings();
            break;
        case KeyAction::kPlayLog:
            ShowPlayLog(!log_->isVisible());
            break;
        case KeyAction::kToPlayLog:
            if (log_->isVisible()) {
                log_->activateWindow();
                log_->setFocus();
            }
            break;
        case KeyAction::kPause:
            playback_->SetPaused(!playback_->paused());
            break;
        default:
            break;  // the table's other keys are the table's own
    }
}

void MainWindow::OnHint() {
    if (!playback_->HumanToMove() || hinted_ >= 0 || hintSearch_.busy()) {
        return;
    }
    if (hint_) {
        MarkHint(hint_(offer_));
        return;
    }
    // The strong player looks ahead on a thread of its own while the table
    // goes on answering; a move or a new offer drops the question.
    hintSearch_.Start(match_.PrepareAdvice());
}

void MainWindow::MarkHint(int advised) {
    hinted_ = HintToMark(advised >= 1 ? match_.ShownPosition(advised) : advised, offer_);
    if (hinted_ > 0) {
        rows_[0]->SetHint(hinted_);
        // Enter then plays what the hint shows.
        CardFocus& focus = keys_->focus();
        focus.SetHinted(hinted_);
        focus.Move(hinted_ - focus.position());
    } else if (hinted_ == 0) {
        QPalette palette = rows_[0]->pass()->palette();
        palette.setColor(QPalette::Button, QColor(layout::kHintPassBack));
        rows_[0]->pass()->setPalette(palette);
    }
}

void MainWindow::OnMute() {
    ExtraSettings extra = extra_;
    extra.muted = !extra.muted;
    extra.Save();
    ApplyExtraSettings(extra);
}

void MainWindow::OnExtraSettings() {
    const std::optional<ExtraSettings> chosen = [this] {
        const PlayHold hold(*playback_);
        return RunExtraSettingsDialog(this, extra_);
    }();
    if (chosen) {
        chosen->Save();
        ApplyExtraSettings(*chosen);
    }
}

void MainWindow::ApplyExtraSettings(const ExtraSettings& extra) {
    const ExtraSettings before = std::exchange(extra_, extra);
    playback_->SetSoundSink(extra_.muted ? nullptr : sink_);
    tableMenu_->SetMuted(extra_.muted);
    // Through the playback: a search in flight was made for the strength
    // before.
    playback_->Command([this](Match& match) {
        match.SetStrongComputers(extra_.strongComputers);
        match.SetTurnPace(TurnPaceMilliseconds(extra_.pace));
        return std::vector<TableEvent>{};
    });
    match_.SetKeeping(extra_.keepGame);
    ShowMarks();
    if (extra_.sortedHand != before.sortedHand) {
        // The human's row at once in the new order, after what is still to
        // be played; an open offer is offered again in it.
        playback_->Enqueue(match_.SetSortedHand(extra_.sortedHand));
    }
    if ((extra_.fourColour != before.fourColour && !sessionFourColour_) ||
        extra_.deck != before.deck) {
        UseDeck();
    }
}

void MainWindow::UseDeck() {
    const DeckChoice choice{
        .folder = extra_.deck,
        .fourColour = sessionFourColour_ || extra_.fourColour,
        .ratio = devicePixelRatioF(),
        .deviceSize = CardArt::DeviceCardSize(tableScale() * devicePixelRatioF()),
        .drawn = {},
        .dataDirs = assets::SystemDataDirs()};
    decks_.Load(choice, [this](DeckArt art) { ShowDeckArt(std::move(art)); });
}

void MainWindow::ShowDeckArt(DeckArt art) {
    if (auto* refusal = std::get_if<DeckRefusal>(&art)) {
        auto* box = new QMessageBox(QMessageBox::Warning, GameTitle(), DeckRefusalText(*refusal),
                                    QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("msgDECK"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();  // the game goes on with the built-in deck meanwhile
        art = CardArt(devicePixelRatioF(), sessionFourColour_ || extra_.fourColour);
    }
    // Every picture of the table is painted again from the new deck.
    art_ = std::move(std::get<CardArt>(art));  // the deck before goes with its art
    stock_->UsePiles(art_.piles());
    ReleaseFreedMemory();
    ScaleTable(table_, TableScaleOf(table_));
}

void MainWindow::ReopenPlayLog() {
    if (QSettings().value(kPlayLogKey, false).toBool()) {
        ShowPlayLog(true);
    }
}

void MainWindow::ShowPlayLog(bool open) {
    QSettings().setValue(kPlayLogKey, open);
    tableMenu_->SetTicked(KeyAction::kPlayLog, open);
    if (!open) {
        log_->hide();
        return;
    }
    // Beside the table, which moves aside if that makes room.
    log_->Follow(tableScale(), true);
    log_->show();
    log_->raise();
}

void MainWindow::ShowPaused(bool paused) {
    paused_->setVisible(paused);
    paused_->raise();
    tableMenu_->SetTicked(KeyAction::kPause, paused);
    announcer_->Say(paused ? QCoreApplication::translate("Table", "一時停止中")
                           : QCoreApplication::translate("Table", "再開します"));
}

}  // namespace nuboteru
