// The about box, the help button's messages and the sound effects.
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSoundEffect>
#include <QTest>

#include "assets.h"
#include "dialog_test_support.h"
#include "dialog_tests.h"
#include "ui/about_form.h"
#include "ui/help.h"
#include "ui/sound_effects.h"

namespace nuboteru::testing {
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

    QString DefaultHandler(const QString& mimeType) override {
        asked = mimeType;
        return handler;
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
            << true << "" << true << "HTML Helpﾌｧｲﾙが関連付けされていません。";
        QTest::newRow("cannot start") << true << "xchm.desktop" << false << "EXEﾌｧｲﾙが無効です";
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
        const HelpOutcome outcome = OpenHelp(nullptr, shell, folder);
        QCOMPARE(outcome == HelpOutcome::kOpened, message.isEmpty());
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
};

class SoundTest : public QObject {
    Q_OBJECT

  private slots:
    // Each effect comes from the program's own resources.
    void EveryEffectIsLoadedFromTheResources() {
        QtSoundSink sink;
        for (int i = 0; i < 10; ++i) {
            const auto sound = static_cast<Sound>(i);
            QCOMPARE(sink.effect(sound)->source(),
                     assets::soundUrl(QString::fromLatin1(SoundName(sound))));
        }
    }

    // A new effect cuts the one still playing; nothing waits for either
    // (without a sound device the test machine plays them silently).
    void ANewEffectCutsTheOneStillPlaying() {
        QtSoundSink sink;
        QVERIFY(sink.current() == nullptr);
        sink.Play(Sound::kStart);
        QVERIFY(sink.current() == sink.effect(Sound::kStart));
        sink.Play(Sound::kPut);
        QVERIFY(sink.current() == sink.effect(Sound::kPut));
        QVERIFY(!sink.effect(Sound::kStart)->isPlaying());
        sink.Play(Sound::kPut);
        QVERIFY(sink.current() == sink.effect(Sound::kPut));
    }
};

const RegisterGroup<AboutFormTest> about("AboutFormTest");
const RegisterGroup<HelpTest> help("HelpTest");
const RegisterGroup<SoundTest> sound("SoundTest");

}  // namespace
}  // namespace nuboteru::testing

#include "about_help_sound_test.moc"
