// How late the window answers while the computers play: a timer asks the
// event loop every 2 ms and the delay beyond that is what any input would
// wait. Run once with the standard computers and once with the strong ones,
// measured the same way; figures are printed, never checked.
//
// Usage: nuboteru-latency-bench [SECONDS [strong]]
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
#include <vector>

#include "ui/main_window.h"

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
    const bool strong = argc > 2 && std::string_view(argv[2]) == "strong";
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    PrepareGameLook();
    QSettings().setValue("computer/strength", strong ? "strong" : "standard");
    QTemporaryDir data;

    WindowSetup setup;
    setup.dataDir = data.path().toStdString();
    setup.random = std::make_unique<SeededRandom>(20261213);
    setup.strongSeeds = MatchKeeper::SeedsFrom(20261213);
    setup.tableScale = 1;
    MainWindow window(std::move(setup));
    window.show();
    window.findChild<QCheckBox*>("chkAUTOPLAY")->click();
    window.findChild<QPushButton*>("cmdSTART")->click();

    // The next game of the match whenever one ends.
    QTimer next;
    QObject::connect(&next, &QTimer::timeout, [&] {
        if (window.engine().GameRunning() || !window.playback().Idle()) {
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
        "%s computers, %d s, %zu probes: late by p50 %.2f ms, p99 %.2f ms, p99.9 %.2f "
        "ms, max %.1f ms; over 10 ms %.1f a minute, over 20 ms %.1f a minute\n",
        strong ? "strong" : "standard", seconds, late.size(), Percentile(late, 0.5),
        Percentile(late, 0.99), Percentile(late, 0.999),
        late.empty() ? 0.0 : *std::max_element(late.begin(), late.end()), over(10), over(20));
    return 0;
}
