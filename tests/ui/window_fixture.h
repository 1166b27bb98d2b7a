// A card table on the offscreen platform for the window's tests: a fresh
// folder for its files, a sink that records the sounds, the clock scaled
// down, helpers to find and click controls and to answer message boxes.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "manual_clock.h"
#include "recording_sink.h"
#include "support/scripted_deals.h"
#include "support/temp_dir.h"
#include "ui/table/main_window.h"

namespace nuboteru::test {

// A user config of the run's own (the window's size, the deck's colours):
// nothing leaks between runs, or in from the user's own. Call once in main().
inline void UseFreshConfig() {
    static QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
}

// main() of a test of the table: on the offscreen platform unless told
// otherwise, with the game's look and a config of its own.
template <typename Test>
int RunTableTest(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    PrepareGameLook();
    UseFreshConfig();
    Test test;
    return QTest::qExec(&test, argc, argv);
}

// The desktop as the help window meets it, without starting any program.
class FakeHelpShell final : public HelpShell {
  public:
    // Answers at once, or keeps the answer for the test to give.
    void AskDefaultHandler(const QString&, HandlerAnswer answer) override {
        ++asked;
        if (answerLater) {
            pending.push_back(std::move(answer));
        } else {
            answer(handler);
        }
    }
    bool StartDetached(const QString& program, const QStringList& arguments) override {
        if (starts) {
            started.push_back(program + ' ' + arguments.join(' '));
        }
        return starts;
    }
    QString handler = QStringLiteral("xchm.desktop");
    QStringList started;
    bool starts = true;
    int asked = 0;
    bool answerLater = false;
    std::vector<HandlerAnswer> pending;
};

// The window on a clock the test moves on: RunUntil plays the table's time
// forward as far as the test needs, with no waiting.
struct TableFixture {
    explicit TableFixture(std::unique_ptr<RandomSource> random,
                          const std::filesystem::path& subDir = {}, double tableScale = 1,
                          std::optional<Match::StrongSeeds> strongSeeds = std::nullopt) {
        WindowSetup setup;
        setup.strongSeeds = strongSeeds;
        setup.tableScale = tableScale;
        setup.random = std::move(random);
        setup.dataDir = subDir.empty() ? dir.path() : dir.path() / subDir;
        auto manual = std::make_unique<ManualClock>();
        clock = manual.get();
        setup.clock = std::move(manual);
        auto shell = std::make_unique<FakeHelpShell>();
        help = shell.get();
        setup.helpShell = std::move(shell);
        window = std::make_unique<MainWindow>(std::move(setup));
        window->SetSoundSink(&sound);
        // The human takes the advice as it stands; the declaration dialog
        // itself has tests of its own.
        window->SetAsker(
            [](QWidget*, const DeclarationQuestion& dialog) { return PresetAnswer(dialog); });
        window->show();
    }
    ~TableFixture() { window->SetSoundSink(nullptr); }

    template <typename T = QWidget>
    T* Find(const QString& name) const {
        T* found = window->findChild<T*>(name);
        if (found == nullptr) {
            qFatal("no control named %s", qPrintable(name));
        }
        return found;
    }
    void Click(const QString& name) const {
        QTest::mouseClick(Find<QWidget>(name), Qt::LeftButton);
    }
    // A press at x of the human's row (row coordinates: inside its border).
    void PressRow(double x) const {
        QTest::mousePress(Find<QWidget>("picSPACE1"), Qt::LeftButton, {},
                          QPoint(static_cast<int>(x) + 2, 50));
    }
    // Plays on until `done` holds: the table's clock makes its next call,
    // or, when nothing is due, the event loop turns (a test's timer may be
    // answering a dialog). False after a minute of real time.
    bool RunUntil(const std::function<bool()>& done) const {
        QElapsedTimer real;
        real.start();
        while (!done()) {
            if (real.elapsed() > 60000) {
                return false;
            }
            QCoreApplication::processEvents();
            if (!done() && !clock->Step()) {
                QTest::qWait(1);
            }
        }
        return true;
    }
    Engine& engine() const { return window->match().engine(); }
    bool Idle() const { return window->playback().Idle(); }
    bool OfferOpen() const { return Find<PictureBox>("picSPACE1")->takesClicks(); }
    bool Visible(const QString& name) const { return Find<QWidget>(name)->isVisible(); }
    QString Text(const QString& name) const { return Find<QLabel>(name)->text(); }

    TempDir dir;
    RecordingSink sound;
    ManualClock* clock = nullptr;   // owned by the window's playback
    FakeHelpShell* help = nullptr;  // owned by the window
    std::unique_ptr<MainWindow> window;
};

// What a message box said, and the answer it was given.
struct BoxSeen {
    bool shown = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Answers the next modal message box with `answer` once it is open, then
// (if given) arms `then` for the box after it.
inline void AnswerNextBox(QMessageBox::StandardButton answer, BoxSeen* seen,
                          std::function<void()> then = {}, int triesLeft = 200) {
    QTimer::singleShot(triesLeft == 200 ? 0 : 10, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            if (triesLeft > 0) {
                AnswerNextBox(answer, seen, then, triesLeft - 1);
            }
            return;
        }
        if (seen != nullptr) {
            *seen = {true, box->text(), box->windowTitle(), box->icon(), box->standardButtons()};
        }
        QAbstractButton* button = box->button(answer);
        if (button == nullptr) {
            qFatal("the box \"%s\" has no such button", qPrintable(box->text()));
        }
        if (then) {
            then();
        }
        button->click();
    });
}

// Notes the name of the next modal dialog once it is open, then closes it
// as its ｷｬﾝｾﾙ would.
inline void CloseNextDialog(QString* name, int triesLeft = 200) {
    QTimer::singleShot(triesLeft == 200 ? 0 : 10, [=] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            if (triesLeft > 0) {
                CloseNextDialog(name, triesLeft - 1);
            }
            return;
        }
        *name = dialog->objectName();
        dialog->reject();
    });
}

}  // namespace nuboteru::test
