// The game's modules: opening them from the right folder, what a missing or
// broken one does to the sounds and to 成績, and the modules built beside
// the game.
#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dialog_test_support.h"
#include "dialog_tests.h"
#include "stderr_capture.h"
#include "ui/dialogs/dialog_messages.h"
#include "ui/dialogs/stats_form.h"
#include "ui/media/game_module.h"
#include "ui/media/module_sound_sink.h"

namespace nuboteru::test {
namespace {

const QString kBuilt = QStringLiteral(NUBOTERU_BUILD_MODULES);

QString Folder(const TempDir& dir) {
    return QString::fromStdString(dir.path().string());
}

QString Folder(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// A copy of the built module `name`.so in `folder` (made when missing),
// with these permissions, as someone might have put it there.
std::filesystem::path CopyModule(const std::filesystem::path& folder, const char* name,
                                 std::filesystem::perms mode = std::filesystem::perms(0755)) {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    const fs::path copy = folder / (std::string(name) + ".so");
    fs::copy_file(kBuilt.toStdString() + "/" + name + ".so", copy,
                  fs::copy_options::overwrite_existing);
    fs::permissions(copy, mode);
    return copy;
}

// Count of the lines of `said` that hold `part`.
int LinesHolding(const std::string& said, const std::string& part) {
    int lines = 0;
    std::istringstream in(said);
    for (std::string line; std::getline(in, line);) {
        lines += line.find(part) != std::string::npos ? 1 : 0;
    }
    return lines;
}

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

    // The game looks beside itself and in the installed folder fixed at
    // build time, never in a folder found from its own place: a module
    // planted in <program>/../lib/nuboteru (below /tmp, anyone could put
    // one there) is not opened.
    void neverLooksInAFolderFoundFromTheProgramsPlace() {
        namespace fs = std::filesystem;
        const QString program = QCoreApplication::applicationDirPath();
        const fs::path lib = fs::path(program.toStdString()).parent_path() / "lib";
        QVERIFY2(!fs::exists(lib), lib.c_str());
        const fs::path planted = CopyModule(lib / "nuboteru", "nuboteru-stats");
        GameModule module(GameModuleFolders(), QStringLiteral("nuboteru-stats"));
        module.Resolve(kNewTotalsChart);
        const QString opened = module.filePath();
        fs::remove_all(lib);
        QVERIFY2(opened != Folder(planted), qPrintable(opened));
        QVERIFY2(!opened.contains(QStringLiteral("/../")), qPrintable(opened));
        QCOMPARE(GameModuleFolders(),
                 (QStringList{program, QStringLiteral(NUBOTERU_INSTALLED_MODULES)}));
    }

    // A module that someone other than the user or root could have written
    // is passed over as if it were not there, and said once on stderr with
    // its path and why; a good one in a later folder is opened instead.
    void refusesAModuleOthersCouldHaveWritten() {
        namespace fs = std::filesystem;
        struct Case {
            const char* name;
            fs::perms folder;
            fs::perms file;
            const char* reason;  // on stderr, after the path
        };
        const Case cases[] = {
            {"a folder anyone may write", fs::perms(0777), fs::perms(0755),
             "may be written by others (mode 0777)"},
            {"a folder its group may write", fs::perms(0775), fs::perms(0755),
             "may be written by others (mode 0775)"},
            {"a file anyone may write", fs::perms(0755), fs::perms(0757),
             "may be written by others (mode 0757)"},
            {"a file its group may write", fs::perms(0755), fs::perms(0775),
             "may be written by others (mode 0775)"},
        };
        for (const Case& c : cases) {
            for (const bool another : {true, false}) {
                TempDir dir;
                const fs::path folder = dir.path() / "modules";
                const fs::path copy = CopyModule(folder, "nuboteru-stats", c.file);
                fs::permissions(folder, c.folder);
                const QString name = QStringLiteral("%1%2").arg(
                    QLatin1String(c.name), another ? QStringLiteral(", then a good one") : "");
                QStringList folders{Folder(folder)};
                if (another) {
                    folders << kBuilt;
                }
                GameModule module(folders, QStringLiteral("nuboteru-stats"));
                StderrCapture capture;
                const QFunctionPointer first = module.Resolve(kNewTotalsChart);
                const QFunctionPointer again = module.Resolve(kNewTotalsChart);
                const std::string said = capture.Take();
                QVERIFY2((first != nullptr) == another, qPrintable(name));
                QVERIFY2((again != nullptr) == another, qPrintable(name));
                QCOMPARE(module.filePath(), another ? kBuilt + "/nuboteru-stats.so" : Folder(copy));
                const std::string line = "nuboteru: not loading " + copy.string() + ": ";
                QVERIFY2(LinesHolding(said, line) == 1, said.c_str());
                QVERIFY2(LinesHolding(said, c.reason) == 1, said.c_str());
                if (!another) {
                    QVERIFY2(module.error().contains(Folder(copy)), qPrintable(module.error()));
                }
                fs::permissions(folder, fs::perms(0755));
            }
        }
    }

    // A module of another user is refused even where nobody else may write.
    void refusesAModuleOfAnotherUser() {
        namespace fs = std::filesystem;
        if (geteuid() != 0) {
            QSKIP("giving a file to another user needs root");
        }
        TempDir dir;
        const fs::path copy = CopyModule(dir.path(), "nuboteru-stats");
        QCOMPARE(chown(copy.c_str(), 65534, 65534), 0);
        GameModule module({Folder(dir)}, QStringLiteral("nuboteru-stats"));
        StderrCapture capture;
        QVERIFY(module.Resolve(kNewTotalsChart) == nullptr);
        const std::string said = capture.Take();
        QVERIFY2(LinesHolding(said, copy.string() + " belongs to uid 65534") == 1, said.c_str());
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
        QCOMPARE(seen.title, GameTitle());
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
