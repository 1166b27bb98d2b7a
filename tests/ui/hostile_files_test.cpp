// The window against files a player (or a hostile tester) may leave in its
// folder: a speed no flight could fly, a settings file that can't be read,
// a save of the options that a crash cut in two.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <climits>
#include <optional>

#include "dialog_tests.h"
#include "game/game_settings.h"
#include "manual_clock.h"
#include "store/files.h"
#include "support/read_only_dir.h"
#include "support/temp_dir.h"
#include "ui/table/flight.h"
#include "ui/table/layout.h"
#include "ui/table/main_window.h"

namespace nuboteru::test {
namespace {

// Answers every message box with OK, writing down its text, and closes the
// options dialog with 閉じる, for as long as this lives.
class ModalAnswerer {
  public:
    ModalAnswerer() {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) {
                return;
            }
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes << box->text();
                box->button(QMessageBox::Ok)->click();
            } else if (modal->objectName() == "frmOPTION") {
                modal->findChild<QPushButton*>("cmdOPESC")->click();
            }
        });
        poll_.start();
    }
    QStringList boxes;

  private:
    QTimer poll_;
};

WindowSetup SetupOn(const std::filesystem::path& dir) {
    WindowSetup setup;
    setup.random = std::make_unique<SeededRandom>(1);
    setup.dataDir = dir;
    return setup;
}

class HostileFilesTest : public QObject {
    Q_OBJECT

  private slots:
    // However many steps it is given, a flight is over once the slowest
    // speed's 4100 steps have had their time.
    void noFlightOutlastsTheSlowestSpeed_data() {
        QTest::addColumn<int>("steps");
        QTest::newRow("the slowest speed") << kSlowestMoveSteps;
        QTest::newRow("speed 99999999999") << 1'000'000'000;
        QTest::newRow("the most an int holds") << INT_MAX;
    }
    void noFlightOutlastsTheSlowestSpeed() {
        QFETCH(int, steps);
        QWidget window;
        window.resize(layout::kClient);
        CardArt art(1.0);
        ManualClock clock;
        Flight flight(&window, art, clock);
        int landed = 0;
        flight.Start(layout::kStockCorner, layout::kFieldCorner, steps, kCardBack,
                     [&] { ++landed; });
        // The slowest flight's time, and a frame or two to show and land it.
        clock.Advance(Flight::kStepNanoseconds * kSlowestMoveSteps);
        clock.AdvanceMilliseconds(100);
        QCOMPARE(landed, 1);
        QVERIFY(!flight.Flying());
    }

    // The speed that froze the game: it plays as speed 4, the first card
    // flies to its place, and the file stays as the player left it.
    void aSpeedBeyondTheChoicesPlaysAsTheNearest() {
        TempDir dir;
        const std::string line = "1,1,15,1,99999999999\r\n";
        dir.Write("Option.txt", line);
        WindowSetup setup = SetupOn(dir.path());
        // Slow enough that the table is seen waiting between turns.
        setup.clock = std::make_unique<RealClock>(0.5);
        MainWindow window(std::move(setup));
        window.show();
        QCOMPARE(window.match().engine().settings().moveSteps, kSlowestMoveSteps);
        window.findChild<QPushButton*>("cmdSTART")->click();
        window.findChild<QCheckBox*>("chkAUTOPLAY")->setChecked(true);
        // A card has moved (the engine is ahead of the table) and the table
        // has played it to its end: the flight arrived.
        const auto cardsInHands = [&window] {
            int cards = 0;
            for (Player p = 1; p <= kPlayers; ++p) {
                cards += window.match().engine().table().hand(p).count();
            }
            return cards;
        };
        QTRY_VERIFY_WITH_TIMEOUT(cardsInHands() != 4 * 5 && window.playback().Idle(), 20000);
        QCOMPARE(dir.Read("Option.txt"), line);
    }

    // A settings file that can't be read is named at start-up, and not
    // again when the options open and close, until its state changes.
    void anUnreadableFileIsNamedOncePerState() {
        TempDir dir;
        ::chmod(dir.path().c_str(), 0777);
        dir.Write("Option.txt", "0,0,7,0,0\r\n");
        ::chmod((dir.path() / "Option.txt").c_str(), 0);
        std::optional<AsNobody> nobody(std::in_place);  // root reads anything
        ModalAnswerer answerer;
        MainWindow window(SetupOn(dir.path()));
        window.show();
        window.ReportStartupProblems();
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY2(answerer.boxes[0].contains("Option.txt"), qPrintable(answerer.boxes[0]));
        QVERIFY2(answerer.boxes[0].contains("ｱｸｾｽする権限がありません（Permission denied）"),
                 qPrintable(answerer.boxes[0]));

        window.findChild<QPushButton*>("cmdOPTION")->click();  // opens and closes
        QCOMPARE(answerer.boxes.size(), 1);

        // The file changes (the same mode given again is a change of state).
        nobody.reset();
        ::chmod((dir.path() / "Option.txt").c_str(), 0);
        nobody.emplace();
        window.findChild<QPushButton*>("cmdOPTION")->click();
        QCOMPARE(answerer.boxes.size(), 2);
        nobody.reset();
    }

    // A crash cut a save of the options in two and the start could not make
    // it whole (the history waiting to go in place was taken away): the
    // start says which file is new and which is old.
    void anInterruptedSaveIsNamedAtStartUp() {
        TempDir dir;
        dir.Write("Option.txt", "0,0,7,0,0\r\n");
        dir.Write("Gamer.txt", "A,B,C,D\r\n");
        const std::vector<FileReplacement> files = {
            {"Option.txt", "0,0,7,0,0\r\n", "1,1,20,1,4\r\n"},
            {"Gamer.txt", "A,B,C,D\r\n", "A,B,C,D\r\nE,F,G,H\r\n"}};
        const pid_t child = ::fork();
        if (child == 0) {
            ReplaceFilesTogether(dir.path(), files, [](SaveStep step, std::string_view) {
                if (step == SaveStep::kJournalWritten) {
                    ::_exit(0);  // as a kill -9 would
                }
            });
            ::_exit(1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            if (dir.Read(entry.path().filename().string()) == files[1].newBytes) {
                std::filesystem::remove(entry.path());
            }
        }
        ModalAnswerer answerer;
        MainWindow window(SetupOn(dir.path()));
        window.show();
        window.ReportStartupProblems();
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes[0],
                 QStringLiteral("前回のｵﾌﾟｼｮﾝの保存は途中で止まりました。\n"
                                "新しくなったﾌｧｲﾙ：「Option.txt」\n前のままのﾌｧｲﾙ：「Gamer.txt」\n"
                                "ｵﾌﾟｼｮﾝでもう一度保存すると、そろいます。"));
        QCOMPARE(window.match().engine().settings().jokerPoints, 20);
    }
};

const RegisterGroup<HostileFilesTest> registered("HostileFilesTest");

}  // namespace
}  // namespace nuboteru::test

#include "hostile_files_test.moc"
