// The game's modules: opening them from the right folder, what a missing or
// broken one does to the sounds and to 成績, and the modules built beside
// the game.
#include <QDir>
#include <QTest>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "dialog_test_support.h"
#include "dialog_tests.h"
#include "ui/dialog_messages.h"
#include "ui/game_module.h"
#include "ui/module_sound_sink.h"
#include "ui/stats_form.h"

namespace nuboteru::test {
namespace {

const QString kBuilt = QStringLiteral(NUBOTERU_BUILD_MODULES);

QString Folder(const TempDir& dir) {
    return QString::fromStdString(dir.path().string());
}

// What the program writes on stderr while it lives.
class StderrCapture {
  public:
    StderrCapture() : file_(dir_.path() / "stderr") {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        std::FILE* out = std::fopen(file_.c_str(), "w");
        dup2(fileno(out), STDERR_FILENO);
        std::fclose(out);
    }
    ~StderrCapture() { Restore(); }

    // Everything written so far; the stream is the test's again.
    std::string Take() {
        Restore();
        std::ifstream in(file_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

  private:
    void Restore() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, STDERR_FILENO);
            close(saved_);
            saved_ = -1;
        }
    }

    TempDir dir_;
    std::filesystem::path file_;
    int saved_ = -1;
};

class GameModuleTest : public QObject {
    Q_OBJECT

  private slots:
    // Each module found where it is, with its function; every other case
    // gives no function and a reason that names the file.
    void opensOnlyAModuleThatIsThereAndFits() {
        TempDir empty;
        TempDir broken;
        broken.Write("nuboteru-sound.so", "not a library");
        struct Case {
            const char* name;
            QStringList folders;
            QString module;
            const char* symbol;
            QString expectedFile;  // the file opened or named in the reason
            bool found;
        };
        const Case cases[] = {
            {"the sound module",
             {kBuilt},
             "nuboteru-sound",
             kNewSoundSink,
             kBuilt + "/nuboteru-sound.so",
             true},
            {"the statistics module",
             {kBuilt},
             "nuboteru-stats",
             kNewTotalsChart,
             kBuilt + "/nuboteru-stats.so",
             true},
            {"the first folder holding it",
             {Folder(empty), kBuilt},
             "nuboteru-sound",
             kNewSoundSink,
             kBuilt + "/nuboteru-sound.so",
             true},
            {"missing: named in the first folder",
             {Folder(empty)},
             "nuboteru-sound",
             kNewSoundSink,
             Folder(empty) + "/nuboteru-sound.so",
             false},
            {"a file that is not a library",
             {Folder(broken), kBuilt},
             "nuboteru-sound",
             kNewSoundSink,
             Folder(broken) + "/nuboteru-sound.so",
             false},
            {"a module without the function",
             {kBuilt},
             "nuboteru-sound",
             kNewTotalsChart,
             kBuilt + "/nuboteru-sound.so",
             false},
        };
        for (const Case& c : cases) {
            GameModule module(c.folders, c.module);
            const QFunctionPointer function = module.Resolve(c.symbol);
            QVERIFY2((function != nullptr) == c.found, c.name);
            QCOMPARE(module.filePath(), c.expectedFile);
            if (c.found) {
                QVERIFY2(module.error().isEmpty(), c.name);
            } else {
                QVERIFY2(module.error().contains(c.expectedFile),
                         qPrintable(QString::fromLatin1(c.name) + ": " + module.error()));
            }
        }
    }

    // A folder given relative to the current directory is never searched,
    // even when the module lies there.
    void neverOpensAModuleFromTheCurrentDirectory() {
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(kBuilt));
        GameModule module({QStringLiteral(".")}, QStringLiteral("nuboteru-sound"));
        const QFunctionPointer function = module.Resolve(kNewSoundSink);
        QVERIFY(QDir::setCurrent(before));
        QVERIFY(function == nullptr);
        QVERIFY(!module.error().isEmpty());
    }

    // Without its module the game is silent, says so once on stderr with the
    // file and the reason, and keeps playing; with it the effects play.
    void soundsWithTheModuleAndIsSilentWithout() {
        TempDir empty;
        GameModule missing({Folder(empty)}, QStringLiteral("nuboteru-sound"));
        ModuleSoundSink silent(missing);
        StderrCapture capture;
        silent.Play(Sound::kPut);
        silent.Play(Sound::kEight);
        const std::string said = capture.Take();
        QVERIFY(!silent.Loaded());
        const std::string file = (empty.path() / "nuboteru-sound.so").string();
        // One line: the file, then Qt's reason (which names it again).
        const std::string head = "nuboteru: no sound: " + file + ": ";
        QVERIFY2(said.rfind(head, 0) == 0, said.c_str());
        QCOMPARE(std::count(said.begin(), said.end(), '\n'), 1);
        QVERIFY2(said.find(file, head.size()) != std::string::npos, said.c_str());

        GameModule built({kBuilt}, QStringLiteral("nuboteru-sound"));
        ModuleSoundSink sound(built);
        QVERIFY(!sound.Loaded());  // nothing opened before the first effect
        sound.Play(Sound::kPut);
        QVERIFY(sound.Loaded());
        sound.Play(Sound::kEight);
    }

    // Without its module 成績 does not open: a message box says so and
    // names the file, and the call returns.
    void statisticsWithoutTheModuleSayWhy() {
        TempDir empty;
        TempDir data;
        GameModule missing({Folder(empty)}, QStringLiteral("nuboteru-stats"));
        SeenBox seen;
        AnswerMessageBox(&seen, QMessageBox::Ok);
        StderrCapture quiet;
        ShowStatistics(nullptr, data.path(), missing);
        QCOMPARE(seen.title, kGameTitle);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.text, QStringLiteral("成績の画面を開けませんでした。\n"
                                           "ﾌｧｲﾙ「%1/nuboteru-stats.so」を読み込めませんでした。")
                                .arg(Folder(empty)));
    }
};

const RegisterGroup<GameModuleTest> modules("GameModuleTest");

}  // namespace
}  // namespace nuboteru::test

#include "game_module_test.moc"
