// How late the window answers while the computers play: a timer asks the
// event loop every 2 ms and the delay beyond that is what any input would
// wait. Run once with the standard computers and once with the strong ones,
// measured the same way; figures are printed, never checked.
//
// The game is kept across a restart as the game keeps it (the window brings
// back what its data folder keeps, then keeps every step), in a data folder
// and a config of the run's own; `unkept` turns keeping off (追加設定's
// 終了時のゲームを次回に続ける unticked), for the difference.
//
// Usage: nuboteru-latency-bench [SECONDS [strong] [unkept]]
//
// With NUBOTERU_BENCH_SHORT set (the tests' short run) it also fails unless
// a game was played and, while keeping, the game was kept in the folder.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "store/kept_game.h"
#include "ui/table/main_window.h"

namespace {

constexpr int kProbeMs = 2;

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[at];
}

}  // namespace

int main(int argc, char** argv) {
    using namespace nuboteru;
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    bool strong = false;
    bool keeping = true;
    for (int i = 2; i < argc; ++i) {
        strong = strong || std::string_view(argv[i]) == "strong";
        keeping = keeping && std::string_view(argv[i]) != "unkept";
    }
    const bool shortRun = std::getenv("NUBOTERU_BENCH_SHORT") != nullptr;
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    PrepareGameLook();
    QSettings().setValue("computer/strength", strong ? "strong" : "standard");
    QSettings().setValue("game/keepOnClose", keeping);
    QTemporaryDir data;

    WindowSetup setup;
    setup.dataDir = data.path().toStdString();
    setup.random = std::make_unique<SeededRandom>(20261213);
    setup.strongSeeds = Match::SeedsFrom(20261213);
    setup.tableScale = 1;
    MainWindow window(std::move(setup));
    window.show();
    window.BringBackKeptGame();  // as the game starts: keeping is on from here
    window.findChild<QCheckBox*>("chkAUTOPLAY")->click();
    window.findChild<QPushButton*>("cmdSTART")->click();

    // The next game of the match whenever one ends.
    bool played = false;
    QTimer next;
    QObject::connect(&next, &QTimer::timeout, [&] {
        played = played || window.match().engine().GameRunning();
        if (window.match().engine().GameRunning() || !window.playback().Idle()) {
            return;
        }
        if (auto* cont = window.findChild<QPushButton*>("cmdCONT"); cont->isVisible()) {
            cont->click();
            window.findChild<QPushButton*>("cmdGO")->click();
        }
    });
    next.start(100);

    std::vector<double> late;
    QElapsedTimer since;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const double ms = static_cast<double>(since.nsecsElapsed()) / 1e6;
        since.restart();
        late.push_back(std::max(0.0, ms - kProbeMs));
    });
    // Its own loop: quitting the application would close the window, which
    // asks whether to save.
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    since.start();
    probe.start(kProbeMs);
    loop.exec();
    probe.stop();

    const double minutes = seconds / 60.0;
    const auto over = [&](double ms) {
        return static_cast<double>(
                   std::count_if(late.begin(), late.end(), [ms](double l) { return l > ms; })) /
               minutes;
    };
    std::printf(
        "%s computers, game %s, %d s, %zu probes: late by p50 %.2f ms, p99 %.2f ms, p99.9 "
        "%.2f ms, max %.1f ms; over 10 ms %.1f a minute, over 20 ms %.1f a minute\n",
        strong ? "strong" : "standard", keeping ? "kept" : "not kept", seconds, late.size(),
        Percentile(late, 0.5), Percentile(late, 0.99), Percentile(late, 0.999),
        late.empty() ? 0.0 : *std::max_element(late.begin(), late.end()), over(10), over(20));
    std::fflush(stdout);
    if (shortRun) {
        const bool kept = std::filesystem::exists(data.path().toStdString() /
                                                  std::filesystem::path(kKeptGameFile));
        if (!played || kept != keeping) {
            std::fprintf(stderr, "short run: %s\n",
                         !played   ? "no game was played"
                         : keeping ? "the game was not kept in its data folder"
                                   : "a game was kept though keeping was off");
            return 1;
        }
    }
    return 0;
}
