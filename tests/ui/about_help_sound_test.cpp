// The about box, the help button's messages and the sound effects.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "assets.h"
#include "dialog_test_support.h"
#include "dialog_tests.h"
#include "stderr_capture.h"
#include "ui/dialogs/about_form.h"
#include "ui/media/help.h"
#include "ui/media/module_sound_sink.h"
#include "ui/media/sound_effects.h"

namespace nuboteru::test {
namespace {

class AboutFormTest : public QObject {
    Q_OBJECT

  private slots:
    void ItShowsTheTitleAndTheVersion() {
        AboutForm about(nullptr);
        QCOMPARE(about.windowTitle(), QStringLiteral("新ヌボテルのﾊﾞｰｼﾞｮﾝ情報"));
        QCOMPARE(about.size(), QSize(282, 139));
        QCOMPARE(Find<QLabel>(&about, "lblTitle")->text(), QStringLiteral("新ヌボテル"));
        QVERIFY(Find<QLabel>(&about, "lblTitle")->font().bold());
        QCOMPARE(Find<QLabel>(&about, "lblVersion")->text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.1.1"));
        QVERIFY(!Find<QLabel>(&about, "lblDescription")->text().isEmpty());
        QVERIFY(!Find<QLabel>(&about, "picIcon")->pixmap().isNull());
        // The shadow lies 5 pixels right of and below the icon.
        QCOMPARE(Find<QWidget>(&about, "Picture1")->pos() - Find<QWidget>(&about, "picIcon")->pos(),
                 QPoint(5, 5));
        QVERIFY(!(about.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(about.windowFlags() & Qt::WindowSystemMenuHint));
    }

    void EnterEscAndOkCloseIt_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("OK") << 0;
    }
    void EnterEscAndOkCloseIt() {
        QFETCH(int, key);
        bool answered = false;
        WhenModalOpens([key, &answered](QWidget* modal) {
            answered = true;
            if (key == 0) {
                QTest::mouseClick(Find<QPushButton>(modal, "cmdOK"), Qt::LeftButton);
            } else {
                QTest::keyClick(modal, Qt::Key(key));
            }
        });
        ShowAbout(nullptr);  // returns only once the box is closed
        QVERIFY(answered);
    }
};

// A desktop of the tests' own making.
class FakeShell final : public HelpShell {
  public:
    QString handler;
    bool starts = true;
    QStringList started;

    void AskDefaultHandler(const QString& mimeType, HandlerAnswer answer) override {
        asked = mimeType;
        answer(handler);
    }
    bool StartDetached(const QString& program, const QStringList& arguments) override {
        started = QStringList{program} + arguments;
        return starts;
    }
    QString asked;
};

class HelpTest : public QObject {
    Q_OBJECT

  private slots:
    void ItOpensTheDocumentOrSaysWhyNot_data() {
        QTest::addColumn<bool>("document");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("message");
        QTest::newRow("opened") << true << "xchm.desktop" << true << QString();
        QTest::newRow("no document")
            << false << "xchm.desktop" << true << "ヘルプﾌｧｲﾙ（tosvika.chm）がありません";
        QTest::newRow("no program")
            << true << "" << true
            << "ヘルプﾌｧｲﾙ（tosvika.chm）を開くﾌﾟﾛｸﾞﾗﾑがありません。\n"
               "xchmなどのHTML Helpﾋﾞｭｰｱをｲﾝｽﾄｰﾙしてください（sudo apt install xchm）。";
        QTest::newRow("cannot start")
            << true << "xchm.desktop" << false
            << "ヘルプを開くﾌﾟﾛｸﾞﾗﾑ（xdg-open）を起動できません。\n"
               "xdg-utilsをｲﾝｽﾄｰﾙしてください（sudo apt install xdg-utils）。";
    }
    void ItOpensTheDocumentOrSaysWhyNot() {
        QFETCH(bool, document);
        QFETCH(QString, handler);
        QFETCH(bool, starts);
        QFETCH(QString, message);
        TempDir dir;
        if (document) {
            dir.Write("tosvika.chm", "ITSF");
        }
        FakeShell shell;
        shell.handler = handler;
        shell.starts = starts;
        SeenBox seen;
        if (!message.isEmpty()) {
            AnswerMessageBox(&seen, QMessageBox::Ok);
        }
        const QString folder = QString::fromStdString(dir.path().string());
        std::optional<HelpOutcome> outcome;
        OpenHelp(nullptr, shell, {folder}, [&](HelpOutcome told) { outcome = told; });
        QVERIFY(outcome.has_value());
        QCOMPARE(*outcome == HelpOutcome::kOpened, message.isEmpty());
        QCOMPARE(seen.text, message);
        if (!message.isEmpty()) {
            QCOMPARE(seen.title, QStringLiteral("新ヌボテル"));
            QCOMPARE(seen.icon, QMessageBox::Critical);
        }
        if (document) {
            QCOMPARE(shell.asked, QStringLiteral("application/vnd.ms-htmlhelp"));
        }
        if (document && !handler.isEmpty()) {
            QCOMPARE(shell.started,
                     (QStringList{"xdg-open", QDir(folder).absoluteFilePath("tosvika.chm")}));
        } else {
            QVERIFY(shell.started.isEmpty());
        }
    }

    // The desktop's own query runs beside the event loop: the call returns
    // at once and the answer comes later. An xdg-mime of the test's making
    // stands first on the PATH.
    void TheDesktopIsAskedWithoutWaiting_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("answer");
        QTest::newRow("a program") << "sleep 0.2; echo \" xchm.desktop\""
                                   << "xchm.desktop";
        QTest::newRow("none") << "sleep 0.2"
                              << "";
        QTest::newRow("a failure") << "echo xchm.desktop; exit 3"
                                   << "";
    }
    void TheDesktopIsAskedWithoutWaiting() {
        QFETCH(QString, script);
        QFETCH(QString, answer);
        TempDir bin;
        bin.Write("xdg-mime",
                  "#!/bin/sh\n[ \"$*\" = \"query default application/vnd.ms-htmlhelp\" ]"
                  " || exit 9\n" +
                      script.toStdString() + "\n");
        std::filesystem::permissions(bin.path() / "xdg-mime", std::filesystem::perms::owner_all);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QByteArray::fromStdString(bin.path().string()) + ':' + path);
        std::optional<QString> told;
        {
            DesktopHelpShell shell;
            shell.AskDefaultHandler(kHelpMimeType, [&](const QString& handler) { told = handler; });
            qputenv("PATH", path);
            QVERIFY(!told.has_value());  // answered from the event loop only
            QTRY_VERIFY_WITH_TIMEOUT(told.has_value(), 10000);
        }
        QCOMPARE(*told, answer);
    }

    // The document comes from the first folder that holds one; the folders
    // before it may be missing altogether.
    void ItTakesTheDocumentFromTheFirstFolderThatHoldsOne_data() {
        QTest::addColumn<QList<bool>>("holds");
        QTest::addColumn<int>("opened");  // -1: none, the message of a missing file
        QTest::newRow("the data folder's copy wins") << QList<bool>{true, true, true} << 0;
        QTest::newRow("the installed one") << QList<bool>{false, true, true} << 1;
        QTest::newRow("beside the program") << QList<bool>{false, false, true} << 2;
        QTest::newRow("nowhere") << QList<bool>{false, false, false} << -1;
    }
    void ItTakesTheDocumentFromTheFirstFolderThatHoldsOne() {
        QFETCH(QList<bool>, holds);
        QFETCH(int, opened);
        TempDir dir;
        QStringList folders;
        for (int i = 0; i < holds.size(); ++i) {
            const QString folder =
                QString::fromStdString((dir.path() / std::to_string(i)).string());
            if (holds[i]) {
                QDir().mkpath(folder);
                QFile file(QDir(folder).filePath("tosvika.chm"));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("ITSF");
            }
            folders << folder;
        }
        FakeShell shell;
        shell.handler = "xchm.desktop";
        SeenBox seen;
        if (opened < 0) {
            AnswerMessageBox(&seen, QMessageBox::Ok);
        }
        std::optional<HelpOutcome> outcome;
        OpenHelp(nullptr, shell, folders, [&](HelpOutcome told) { outcome = told; });
        QVERIFY(outcome.has_value());
        if (opened < 0) {
            QCOMPARE(*outcome, HelpOutcome::kNoFile);
            QCOMPARE(seen.text, QStringLiteral("ヘルプﾌｧｲﾙ（tosvika.chm）がありません"));
        } else {
            QCOMPARE(*outcome, HelpOutcome::kOpened);
            QCOMPARE(
                shell.started,
                (QStringList{"xdg-open", QDir(folders[opened]).absoluteFilePath("tosvika.chm")}));
        }
    }

    // The data folder, then the program's own folder, then the installed
    // data folder fixed at build time: never a folder found from the
    // program's place, so a document planted in <program>/../share/nuboteru
    // (below /tmp, anyone could put one there) is not opened.
    void ItLooksInTheDataFolderThenBesideTheProgramThenTheInstalledOne() {
        namespace fs = std::filesystem;
        const QString program = QCoreApplication::applicationDirPath();
        const fs::path share = fs::path(program.toStdString()).parent_path() / "share";
        QVERIFY2(!fs::exists(share), share.c_str());
        fs::create_directories(share / "nuboteru");
        { std::ofstream(share / "nuboteru" / "tosvika.chm") << "ITSF"; }
        TempDir data;
        FakeShell shell;
        shell.handler = "xchm.desktop";
        std::optional<HelpOutcome> outcome;
        TryOpenHelp(shell, HelpFolders(QString::fromStdString(data.path().string())),
                    [&](HelpOutcome told) { outcome = told; });
        fs::remove_all(share);
        QVERIFY(outcome.has_value());
        QVERIFY2(!shell.started.contains(
                     QString::fromStdString((share / "nuboteru" / "tosvika.chm").string())),
                 qPrintable(shell.started.join(' ')));
        QCOMPARE(HelpFolders(QStringLiteral("/home/u/data")),
                 (QStringList{QStringLiteral("/home/u/data"), program,
                              QStringLiteral(NUBOTERU_INSTALLED_DATA)}));
    }

    // A document that someone other than the user or root could have
    // written is passed over, said once on stderr however often the button
    // is pressed; one in a later folder that nobody else could write opens.
    void ItPassesOverADocumentOthersCouldHaveWritten() {
        namespace fs = std::filesystem;
        struct Case {
            const char* name;
            fs::perms folder;
            fs::perms file;
            const char* reason;
        };
        const Case cases[] = {
            {"a folder anyone may write", fs::perms(0777), fs::perms(0644),
             "may be written by others (mode 0777)"},
            {"a folder its group may write", fs::perms(0775), fs::perms(0644),
             "may be written by others (mode 0775)"},
            {"a document anyone may write", fs::perms(0755), fs::perms(0646),
             "may be written by others (mode 0646)"},
        };
        for (const Case& c : cases) {
            for (const bool another : {true, false}) {
                TempDir dir;
                const fs::path open = dir.path() / "open";
                const fs::path safe = dir.path() / "safe";
                fs::create_directories(open);
                fs::create_directories(safe);
                dir.Write("open/tosvika.chm", "ITSF");
                dir.Write("safe/tosvika.chm", "ITSF");
                fs::permissions(open / "tosvika.chm", c.file);
                fs::permissions(open, c.folder);
                QStringList folders{QString::fromStdString(open.string())};
                if (another) {
                    folders << QString::fromStdString(safe.string());
                }
                StderrCapture capture;
                QStringList started;
                for (int press = 0; press < 2; ++press) {
                    FakeShell shell;
                    shell.handler = "xchm.desktop";
                    std::optional<HelpOutcome> outcome;
                    TryOpenHelp(shell, folders, [&](HelpOutcome told) { outcome = told; });
                    QVERIFY2(outcome == (another ? HelpOutcome::kOpened : HelpOutcome::kNoFile),
                             c.name);
                    started = shell.started;
                }
                const std::string said = capture.Take();
                fs::permissions(open, fs::perms(0755));
                if (another) {
                    QCOMPARE(started,
                             (QStringList{"xdg-open", QString::fromStdString(
                                                          (safe / "tosvika.chm").string())}));
                } else {
                    QVERIFY(started.isEmpty());
                }
                const std::string line =
                    "nuboteru: not opening " + (open / "tosvika.chm").string() + ": ";
                // One line for both presses.
                QVERIFY2(std::count(said.begin(), said.end(), '\n') == 1, said.c_str());
                QVERIFY2(said.rfind(line, 0) == 0, said.c_str());
                QVERIFY2(said.find(c.reason) != std::string::npos, said.c_str());
            }
        }
    }
};

// A WAVE file of 16-bit PCM with these chunks between its header and its
// data.
QByteArray Wave(int channels, int bits, const QByteArray& samples,
                const QByteArray& chunksBefore = QByteArray()) {
    QByteArray fmt(16, '\0');
    qToLittleEndian<quint16>(1, fmt.data());
    qToLittleEndian<quint16>(static_cast<quint16>(channels), fmt.data() + 2);
    qToLittleEndian<quint32>(22050, fmt.data() + 4);
    qToLittleEndian<quint16>(static_cast<quint16>(bits), fmt.data() + 14);
    const auto chunk = [](const char* id, const QByteArray& body) {
        QByteArray size(4, '\0');
        qToLittleEndian<quint32>(static_cast<quint32>(body.size()), size.data());
        return QByteArray(id) + size + body +
               (body.size() % 2 ? QByteArray(1, '\0') : QByteArray());
    };
    const QByteArray body = "WAVE" + chunksBefore + chunk("fmt ", fmt) + chunk("data", samples);
    QByteArray size(4, '\0');
    qToLittleEndian<quint32>(static_cast<quint32>(body.size()), size.data());
    return "RIFF" + size + body;
}

class SoundTest : public QObject {
    Q_OBJECT

  private slots:
    void AWaveFileGivesItsFormatAndSamples_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bytes");
        const QByteArray four(8, 'x');  // two stereo frames
        QTest::newRow("stereo") << Wave(2, 16, four) << 2 << 8;
        QTest::newRow("mono") << Wave(1, 16, four) << 1 << 8;
        QTest::newRow("a chunk before the format")
            << Wave(2, 16, four, QByteArray("LIST\3\0\0\0abc\0", 12)) << 2 << 8;
        QTest::newRow("half a frame at the end") << Wave(2, 16, QByteArray(10, 'x')) << 2 << 8;
        QTest::newRow("8-bit samples") << Wave(2, 8, four) << 0 << 0;
        QTest::newRow("cut short") << Wave(2, 16, four).left(30) << 0 << 0;
        QTest::newRow("not a wave") << QByteArray("RIFX1234WAVEfmt ") << 0 << 0;
    }
    void AWaveFileGivesItsFormatAndSamples() {
        QFETCH(QByteArray, file);
        QFETCH(int, channels);
        QFETCH(int, bytes);
        const EffectSound sound = ParseWave(file);
        QCOMPARE(sound.samples.size(), bytes);
        if (bytes > 0) {
            QCOMPARE(sound.format.channelCount(), channels);
            QCOMPARE(sound.format.sampleRate(), 22050);
            QCOMPARE(sound.format.sampleFormat(), QAudioFormat::Int16);
        }
    }

    // The output reads the effect playing; a new one cuts it at once.
    void ANewEffectCutsTheOneStillPlaying() {
        const QByteArray first("AAAAAAAA");
        const QByteArray second("BBBB");
        EffectSource source;
        QCOMPARE(source.read(4), QByteArray());
        source.Start(&first);
        QCOMPARE(source.read(6), QByteArray("AAAAAA"));
        source.Start(&second);
        QCOMPARE(source.bytesAvailable(), 4);
        QCOMPARE(source.read(6), QByteArray("BBBB"));
        QVERIFY(source.Finished());
        QCOMPARE(source.read(6), QByteArray());
    }

    // The ten effects come from the program's own resources; without a sound
    // device (as on the test machine) each is started and silent, and
    // nothing waits for it.
    void EveryEffectIsThereAndStartsWithoutADevice() {
        QtSoundSink sink(GameSoundFiles());
        for (int i = 0; i < 10; ++i) {
            const auto sound = static_cast<Sound>(i);
            QVERIFY2(sink.HasEffect(sound), SoundName(sound));
            QCOMPARE(sink.effect(sound)->format.sampleRate(), 22050);
            // Played in place from the resource, the samples are the file's.
            QFile file(assets::soundPath(QString::fromLatin1(SoundName(sound))));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(sink.effect(sound)->samples, ParseWave(file.readAll()).samples);
            sink.Play(sound);
        }
        sink.Play(Sound::kPut);
        QCOMPARE(sink.started(), 11);
    }
};

const RegisterGroup<AboutFormTest> about("AboutFormTest");
const RegisterGroup<HelpTest> help("HelpTest");
const RegisterGroup<SoundTest> sound("SoundTest");

}  // namespace
}  // namespace nuboteru::test

#include "about_help_sound_test.moc"
