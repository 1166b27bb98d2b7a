#include "ui/table/window_lifetime.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QSignalBlocker>
#include <QSocketNotifier>
#include <cstdio>
#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

#include "ui/dialogs/dialog_messages.h"
#include "ui/table/main_window.h"

namespace nuboteru {

namespace {

// The same key as the window's close keeps the size under.

int gEndPipe[2] = {-1, -1};

extern "C" void OnEndSignal(int) {
    const int saved = errno;
    const char byte = 1;
    // Full or closed, the pipe has told the window already.
    [[maybe_unused]] const ssize_t written = ::write(gEndPipe[1], &byte, 1);
    errno = saved;
}

QString KeptGameQuestion(const KeptGameFound& found) {
    const QString game = QString::number(found.gameNo);
    if (found.playing) {
        //: Asked at start: the game left when the player last quit was in game %1
        return QCoreApplication::translate(
                   "Table",
                   "前回終了したときのｹﾞｰﾑが残っています（第%1ｹﾞｰﾑの途中）。\n"
                   "続きから遊びますか。\n"
                   "「いいえ」を選ぶと新しく始めます（中断した対戦としては記録しません）。")
            .arg(game);
    }
    //: Asked at start: the game left when the player last quit stood before game %1
    return QCoreApplication::translate(
               "Table",
               "前回終了したときのｹﾞｰﾑが残っています（第%1ｹﾞｰﾑの前）。\n"
               "続きから遊びますか。\n"
               "「いいえ」を選ぶと新しく始めます（中断した対戦としては記録しません）。")
        .arg(game);
}

}  // namespace

void MainWindow::BringBackKeptGame() {
    if (const std::optional<KeptGameFound> found =
            extra_.keepGame ? match_.FindKept() : std::nullopt) {
        const QMessageBox::StandardButton answer =
            Ask(KeptGameQuestion(*found), GameTitle(), QMessageBox::Yes | QMessageBox::No,
                QMessageBox::Question);
        if (closeConfirmed_) {
            return;  // ended while asked (SIGTERM): the file stays for the next start
        }
        // The player may rather start a new match: the kept one then goes
        // without a stopped line in the statistics.
        if (answer != QMessageBox::Yes) {
            match_.DeclineKept();
        }
    }
    if (extra_.keepGame && match_.FindKept()) {
        playback_->Command(
            [](Match& match) { return match.RestoreKept().value_or(std::vector<TableEvent>{}); });
        // The window's own ticks follow the game brought back.
        const Match::Ticks ticks = match_.ticks();
        for (auto [box, ticked] :
             {std::pair{autoplay_, ticks.autoplay}, std::pair{redo_, ticks.redo},
              std::pair{keepLeader_, ticks.keepLeader}}) {
            const QSignalBlocker quiet(box);
            box->setChecked(ticked);
        }
        ShowMarks();
    }
    match_.SetKeeping(extra_.keepGame);
    // A file that could not be used, or a failure to keep the match, is told
    // once the table has shown what it was doing.
    const auto tell = [this] {
        const std::optional<KeptGameNotice> problem = match_.TakeKeptProblem();
        if (!problem) {
            return;
        }
        // A later version's game is left alone unless the player sets it
        // aside: then this version keeps its own games again.
        if (match_.laterKeptGame()) {
            if (Ask(KeptGameNoticeWords(*problem), GameTitle(), QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::Question) == QMessageBox::Yes) {
                match_.SetLaterKeptGameAside();
            }
        } else {
            Ask(KeptGameNoticeWords(*problem), GameTitle(), QMessageBox::Ok, QMessageBox::Warning);
        }
    };
    connect(playback_.get(), &Playback::Drained, this, tell);
    tell();
}

void MainWindow::KeepOnClose() {
    // Bounded: a disk that does not answer does not keep the window open.
    if (!match_.KeepOnClose()) {
        std::fprintf(stderr,
                     "nuboteru: the game in progress was not written within %lld s; "
                     "the next start may bring back a step before it\n",
                     static_cast<long long>(KeptGameWriter::kLongestWait.count() / 1000));
    }
}

void MainWindow::EndWithoutQuestions() {
    closeConfirmed_ = true;
    // A question open now is dropped as if cancelled; the step it belonged
    // to has been kept as it stood.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        if (QApplication::activeModalWidget() == modal) {
            break;  // it would not go: the window closes all the same
        }
    }
    RememberSize();
    playback_->Shut();
    KeepOnClose();
    close();
    QCoreApplication::quit();
}

void EndOnSessionEnd(MainWindow& window) {
    if (gEndPipe[0] < 0 && ::pipe2(gEndPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;  // the signals then end the game as they always did
    }
    auto* notifier = new QSocketNotifier(gEndPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window, notifier] {
        char byte = 0;
        while (::read(gEndPipe[0], &byte, 1) > 0) {
        }
        notifier->setEnabled(false);
        window.EndWithoutQuestions();
    });
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager&) { window.EndWithoutQuestions(); });
#endif
}

}  // namespace nuboteru
