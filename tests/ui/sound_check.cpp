// Plays the sounds of a scripted game through the real sound sink, at the
// moments the game would (pauses and flights take their time), and prints
// when each one started: for a check by ear, or by level with a recording
// of the sound server. Not a test: it needs a sound server to be heard.
//
//     nuboteru-sound-check [--seed N] [--games N]
//     nuboteru-sound-check --each MILLISECONDS   (the ten effects in turn)
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "engine/engine.h"
#include "match/presenter.h"
#include "ui/media/module_sound_sink.h"
#include "ui/media/sound_effects.h"

namespace {

using namespace nuboteru;

// How long the window takes to show an event, roughly: a flight at speed 0
// and a pause as long as it says.
int DurationOf(const TableEvent& event) {
    if (const auto* pause = std::get_if<Pause>(&event)) {
        return pause->milliseconds;
    }
    if (std::holds_alternative<FlyFromStock>(event) || std::holds_alternative<FlyToField>(event)) {
        return 150;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::uint64_t seed = 7;
    int games = 1;
    int each = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seed") == 0) {
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        } else if (std::strcmp(argv[i], "--games") == 0) {
            games = std::atoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--each") == 0) {
            each = std::atoi(argv[i + 1]);
        }
    }

    SeededRandom random(seed);
    Engine engine(random);
    Presenter presenter;
    engine.SetAutoplay(true);
    engine.StartMatch();
    // The whole game's events, with the turn loop's second between steps.
    std::deque<TableEvent> queue;
    for (int i = 0; each > 0 && i < 10; ++i) {
        queue.push_back(PlaySound{static_cast<Sound>(i)});
        queue.push_back(Pause{each});
    }
    int played = each > 0 ? games : 0;
    while (played < games) {
        for (TableEvent& event : presenter.Present(engine.TakeFacts())) {
            queue.push_back(std::move(event));
        }
        if (!engine.GameRunning()) {
            if (++played == games) {
                break;
            }
            engine.Continue();  // 継続, then 次のｹﾞｰﾑ
            engine.NextGame();
            continue;
        }
        queue.push_back(Pause{1000});
        engine.TurnStep();
    }

    QtSoundSink sink(GameSoundFiles());
    QElapsedTimer clock;
    // A second of silence first, for a recorder to be running.
    constexpr int kLeadIn = 1000;
    int at = kLeadIn;
    for (const TableEvent& event : queue) {
        if (const auto* sound = std::get_if<PlaySound>(&event)) {
            QTimer::singleShot(at, Qt::PreciseTimer, &app, [&sink, &clock, s = sound->sound] {
                sink.Play(s);
                std::printf("%.3f %s\n", (clock.elapsed() - kLeadIn) / 1000.0, SoundName(s));
                std::fflush(stdout);
            });
        }
        at += DurationOf(event);
    }
    QTimer::singleShot(at + 3000, &app, &QApplication::quit);
    clock.start();
    return app.exec();
}
