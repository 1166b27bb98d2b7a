// The about box, the help window, the compiled help's messages and the
// sound effects.
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QtEndian>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "assets.h"
#include "dialog_test_support.h"
#include "dialog_tests.h"
#include "stderr_capture.h"
#include "store/stats.h"
#include "ui/dialogs/about_form.h"
#include "ui/dialogs/declaration_form.h"
#include "ui/dialogs/extra_settings.h"
#include "ui/dialogs/options_form.h"
#include "ui/dialogs/records_form.h"
#include "ui/dialogs/stats_chart.h"
#include "ui/dialogs/stats_form.h"
#include "ui/media/help.h"
#include "ui/media/help_window.h"
#include "ui/media/module_sound_sink.h"
#include "ui/media/sound_effects.h"

namespace nuboteru::test {
namespace {

class AboutFormTest : public QObject {
    Q_OBJECT

  private slots:
    // Checks the fixed texts, the size and the bold title. It also checks that the title bar
    // offers neither a close button nor a system menu, so the box closes only in the ways the next
    // test tries.
    void ItShowsTheTitleAndTheVersion() {
        AboutForm about(nullptr);
        QCOMPARE(about.windowTitle(), QStringLiteral("新ヌボテルのﾊﾞｰｼﾞｮﾝ情報"));
        QCOMPARE(about.size(), QSize(282, 139));
        QCOMPARE(Find<QLabel>(&about, "lblTitle")->text(), QStringLiteral("新ヌボテル"));
        QVERIFY(Find<QLabel>(&about, "lblTitle")->font().bold());
        QCOMPARE(Find<QLabel>(&about, "lblVersion")->text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.1.1"));
        QVERIFY(!Find<QLabel>(&about, "lblDescription")->text().isEmpty());
        // The icon label must hold a real pixmap, not just exist. Picture1 is compared against it
        // as the icon's shadow.
        QVERIFY(!Find<QLabel>(&about, "picIcon")->pixmap().isNull());
        // The shadow lies 5 pixels right of and below the icon.
        QCOMPARE(Find<QWidget>(&about, "Picture1")->pos() - Find<QWidget>(&about, "picIcon")->pos(),
                 QPoint(5, 5));
        QVERIFY(!(about.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(about.windowFlags() & Qt::WindowSystemMenuHint));
    }

    // Each row gives a key to press in the box; the value 0 stands for clicking the OK button
    // instead of pressing a key.
    void EnterEscAndOkCloseIt_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("OK") << 0;
    }
    // WhenModalOpens runs the callback once the modal box is up, from inside ShowAbout's own loop.
    // ShowAbout returns only after that callback has closed the box. `answered` makes the test
    // fail if ShowAbout came back without a modal box ever having opened.
    void EnterEscAndOkCloseIt() {
        QFETCH(int, key);
        bool answered = false;
        WhenModalOpens([key, &answered](QWidget* modal) {
            answered = true;
            if (key == 0) {
                QTest::mouseClick(Find<QPushButton>(modal, "cmdOK"), Qt::LeftButton);
            } else {
                // The data column stores the key as an int, so it is cast back to Qt::Key here.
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
    // The desktop file name handed to every handler query; the empty string plays the case where
    // no program is registered for the type.
    QString handler;
    // What StartDetached reports; false plays a launcher that cannot be started.
    bool starts = true;
    // The program followed by its arguments from the last StartDetached call, recorded even when
    // `starts` is false. It stays empty when nothing was started.
    QStringList started;

    // Answers inside the call itself, unlike DesktopHelpShell, which the tests show answering
    // later from the event loop. This lets OpenHelp's outcome be checked right after it returns.
    void AskDefaultHandler(const QString& mimeType, HandlerAnswer answer) override {
        asked = mimeType;
        answer(handler);
    }
    bool StartDetached(const QString& program, const QStringList& arguments) override {
        started = QStringList{program} + arguments;
        return starts;
    }
    // The mime type last asked about; it stays empty while the desktop has not been asked, which
    // the tests use to see whether a query happened at all.
    QString asked;
};

class HelpTest : public QObject {
    Q_OBJECT

  private slots:
    // Each row says whether the document exists, what the desktop answers, and whether the
    // launcher starts. The row also gives the message box text expected, where an empty message
    // means the help opened and no box appeared.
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
    // The rows fix the order of the checks: a missing document is reported before any program is
    // looked for, and a missing program is reported before starting is tried. In the "cannot
    // start" row `started` is still filled, because FakeShell records the attempt before failing.
    void ItOpensTheDocumentOrSaysWhyNot() {
        QFETCH(bool, document);
        QFETCH(QString, handler);
        QFETCH(bool, starts);
        QFETCH(QString, message);
        TempDir dir;
        if (document) {
            // Four bytes are enough here for the document to count as present.
            dir.Write("tosvika.chm", "ITSF");
        }
        FakeShell shell;
        shell.handler = handler;
        shell.starts = starts;
        SeenBox seen;
        // The box is answered only where one is expected. Where none is, `seen.text` stays empty
        // and equals the empty expected message.
        if (!message.isEmpty()) {
            AnswerMessageBox(&seen, QMessageBox::Ok);
        }
        const QString folder = QString::fromStdString(dir.path().string());
        std::optional<HelpOutcome> outcome;
        // FakeShell answers at once, so the outcome callback has already run by the time OpenHelp
        // returns. That is why `has_value` is checked straight after the call.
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
        // A launch is attempted only when both the document and a program exist. The argument is
        // the document's absolute path, not the folder as given.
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
        // The script body is appended to a fake xdg-mime whose first line exits 9 unless it was
        // called with exactly the expected query. A wrong query therefore prints nothing, and the
        // "a program" row fails.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("answer");
        // The leading space in the output must be trimmed away to give the bare desktop file name.
        QTest::newRow("a program") << "sleep 0.2; echo \" xchm.desktop\""
                                   << "xchm.desktop";
        QTest::newRow("none") << "sleep 0.2"
                              << "";
        // Output from a program that exits non-zero is discarded, so the answer is empty despite
        // the name printed.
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
        // owner_all sets the execute bit; without it the fake script could not be run from the
        // PATH.
        std::filesystem::permissions(bin.path() / "xdg-mime", std::filesystem::perms::owner_all);
        const QByteArray path = qgetenv("PATH");
        // The fake folder goes first, so its xdg-mime is found before any real one.
        qputenv("PATH", QByteArray::fromStdString(bin.path().string()) + ':' + path);
        std::optional<QString> told;
        {
            DesktopHelpShell shell;
            // Restoring PATH straight after the call keeps the fake xdg-mime away from every later
            // test. The inner scope destroys the shell before the comparison and before the fake
            // folder is removed.
            shell.AskDefaultHandler(kHelpMimeType, [&](const QString& handler) { told = handler; });
            qputenv("PATH", path);
            // Even with the rows that answer at once, nothing may arrive until events are
            // processed. QTRY then spins the event loop for up to ten seconds.
            QVERIFY(!told.has_value());  // answered from the event loop only
            QTRY_VERIFY_WITH_TIMEOUT(told.has_value(), 10000);
        }
        QCOMPARE(*told, answer);
    }

    // The document comes from the first folder that holds one; the folders
    // before it may be missing altogether.
    void ItTakesTheDocumentFromTheFirstFolderThatHoldsOne_data() {
        // holds[i] says whether folder i gets a document. Folders without one are never created,
        // so a missing folder must be passed over just like an empty one.
        QTest::addColumn<QList<bool>>("holds");
        QTest::addColumn<int>("opened");  // -1: none, the message of a missing file
        QTest::newRow("the data folder's copy wins") << QList<bool>{true, true, true} << 0;
        QTest::newRow("the installed one") << QList<bool>{false, true, true} << 1;
        QTest::newRow("beside the program") << QList<bool>{false, false, true} << 2;
        QTest::newRow("nowhere") << QList<bool>{false, false, false} << -1;
    }
    // The folders are named 0, 1 and 2 under one temporary directory, and are searched in that
    // order.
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
        // Only the "nowhere" row expects the missing-file box, so only that row answers it.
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
        // The test binary's own folder; `share` is its sibling, the place a program-relative
        // search would look.
        const QString program = QCoreApplication::applicationDirPath();
        const fs::path share = fs::path(program.toStdString()).parent_path() / "share";
        // The test refuses to run if that folder already exists, since it creates the folder and
        // afterwards removes it wholesale.
        QVERIFY2(!fs::exists(share), share.c_str());
        fs::create_directories(share / "nuboteru");
        { std::ofstream(share / "nuboteru" / "tosvika.chm") << "ITSF"; }
        TempDir data;
        FakeShell shell;
        shell.handler = "xchm.desktop";
        std::optional<HelpOutcome> outcome;
        // The data folder is an empty temporary one. The program folder and the installed folder
        // may or may not hold a document, so the outcome is only required to exist.
        TryOpenHelp(shell, HelpFolders(QString::fromStdString(data.path().string())),
                    [&](HelpOutcome told) { outcome = told; });
        // The planted folder is removed before the checks, so a failing check, which returns
        // early, does not leave it behind.
        fs::remove_all(share);
        QVERIFY(outcome.has_value());
        QVERIFY2(!shell.started.contains(
                     QString::fromStdString((share / "nuboteru" / "tosvika.chm").string())),
                 qPrintable(shell.started.join(' ')));
        // Exactly three folders in a fixed order: the data folder as given, the program's folder,
        // and the build-time installed folder.
        QCOMPARE(HelpFolders(QStringLiteral("/home/u/data")),
                 (QStringList{QStringLiteral("/home/u/data"), program,
                              QStringLiteral(NUBOTERU_INSTALLED_DATA)}));
    }

    // A document that someone other than the user or root could have
    // written is passed over, said once on stderr however often the button
    // is pressed; one in a later folder that nobody else could write opens.
    void ItPassesOverADocumentOthersCouldHaveWritten() {
        namespace fs = std::filesystem;
        // Each case gives the modes set on the "open" folder and its document, and the text that
        // must appear in the stderr line.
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
            // With another folder, the untouched "safe" copy must open (kOpened). Without one, the
            // passed-over document leaves kNoFile.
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
                // Everything written to stderr from here until Take is collected, across both
                // presses.
                StderrCapture capture;
                QStringList started;
                // Each press uses a fresh FakeShell and a fresh TryOpenHelp call, yet the warning
                // must appear once. Whatever remembers that it was said therefore lasts beyond a
                // single call and a single shell.
                for (int press = 0; press < 2; ++press) {
                    FakeShell shell;
                    shell.handler = "xchm.desktop";
                    std::optional<HelpOutcome> outcome;
                    TryOpenHelp(shell, folders, [&](HelpOutcome told) { outcome = told; });
                    // No message box is answered here, even where the outcome is kNoFile.
                    QVERIFY2(outcome == (another ? HelpOutcome::kOpened : HelpOutcome::kNoFile),
                             c.name);
                    // Only the last press's launch is kept, and it must match what a single press
                    // would start.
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
                // The line starts with the program prefix and the passed-over document's path,
                // followed by the reason.
                const std::string line =
                    "nuboteru: not opening " + (open / "tosvika.chm").string() + ": ";
                // One line for both presses.
                QVERIFY2(std::count(said.begin(), said.end(), '\n') == 1, said.c_str());
                // rfind at position 0 succeeds only if `said` begins with `line`.
                QVERIFY2(said.rfind(line, 0) == 0, said.c_str());
                QVERIFY2(said.find(c.reason) != std::string::npos, said.c_str());
            }
        }
    }
};

// Takes the addresses the window hands to the desktop.
class DesktopCatcher : public QObject {
    Q_OBJECT

  public:
    // Routes the four schemes to Open for as long as this object lives, so links go here instead
    // of to the real desktop.
    DesktopCatcher() {
        for (const char* scheme : {"http", "https", "mailto", "file"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
        }
    }
    // Removing the handlers keeps later tests from calling a deleted object.
    ~DesktopCatcher() override {
        for (const char* scheme : {"http", "https", "mailto", "file"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
    // Every address received, in order of arrival.
    QList<QUrl> opened;

  public slots:
    void Open(const QUrl& url) { opened << url; }
};

// The links of the page `browser` shows, as they are written.
QStringList LinksOf(const QTextDocument& page) {
    // Walks every fragment of every block and keeps each anchor target once, in first-seen order.
    // Targets stay unresolved, exactly as written in the page.
    QStringList links;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() && !links.contains(format.anchorHref())) {
                links << format.anchorHref();
            }
        }
    }
    return links;
}

class HelpWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs after each test function. It deletes the one help window (OpenHelpWindow gives null
    // when none is open, and deleting null does nothing), restores Japanese, and drops any
    // document shell, so each test starts alike.
    void cleanup() {
        delete OpenHelpWindow();
        SetCurrentLanguage(GameLanguage::kJapanese);
        SetHelpDocument(nullptr, {});
    }

    // Each page shows in the game's language, read as UTF-8 (the Japanese
    // pages declare the compiled document's code page) and in the pages'
    // style; every link on it leads to a page of the same language that
    // the window shows.
    void EveryPageShowsAndEveryLinkLeadsToAPage_data() {
        // One row per page and language, named after the page's file, with the heading that must
        // be the page's first block.
        QTest::addColumn<GameLanguage>("language");
        QTest::addColumn<HelpPage>("page");
        QTest::addColumn<QString>("heading");
        const struct {
            HelpPage page;
            const char* japanese;
            const char* english;
        } pages[] = {
            {HelpPage::kContents, "新ヌボテル", "Shin Nuboteru"},
            {HelpPage::kRules, "ゲームのルール", "Rules of the game"},
            {HelpPage::kTable, "画面の見方", "The table"},
            {HelpPage::kButtons, "ボタンと操作", "Buttons and controls"},
            {HelpPage::kOptions, "オプション", "Options"},
            {HelpPage::kRecords, "記録の保存と呼び出し", "Saving and loading records"},
        };
        for (const auto& p : pages) {
            const QString file = HelpPageFile(p.page);
            QTest::newRow(qPrintable("ja " + file))
                << GameLanguage::kJapanese << p.page << QString::fromUtf8(p.japanese);
            QTest::newRow(qPrintable("en " + file))
                << GameLanguage::kEnglish << p.page << QString::fromUtf8(p.english);
        }
    }
    // Shows the page and checks its address, heading and style. It then clicks each link on it,
    // checks where the window went, and returns to the page before the next link, so every link
    // resolves from the same page.
    void EveryPageShowsAndEveryLinkLeadsToAPage() {
        QFETCH(GameLanguage, language);
        QFETCH(HelpPage, page);
        QFETCH(QString, heading);
        SetCurrentLanguage(language);
        HelpWindow* window = ShowHelpPage(nullptr, page);
        HelpBrowser* browser = window->browser();
        const QUrl url = HelpPageUrl(page, language);
        QCOMPARE(browser->source(), url);
        const QTextBlock first = browser->document()->firstBlock();
        QCOMPARE(first.text().trimmed(), heading);
        // The style sheet took: the page's heading is white on blue.
        QCOMPARE(first.blockFormat().background().color(), QColor(0x00, 0x00, 0xC0));
        QCOMPARE(first.begin().fragment().charFormat().foreground().color(), QColor(Qt::white));
        const QStringList links = LinksOf(*browser->document());
        QVERIFY(!links.isEmpty());
        // The page's folder, which stands for its language. Every target must lie directly in it,
        // with no further slash after the folder part.
        const QString folder = url.adjusted(QUrl::RemoveFilename).path();
        for (const QString& link : links) {
            // Emitting anchorClicked plays a click on the link; the window's own handler decides
            // where it leads.
            emit browser->anchorClicked(QUrl(link));
            const QUrl target = browser->source();
            QVERIFY2(target == url.resolved(QUrl(link)), qPrintable(link));
            QVERIFY2(
                target.path().startsWith(folder) && !target.path().mid(folder.size()).contains('/'),
                qPrintable(link));
            // That phrase belongs to the missing-page notice (see the next test), so its absence
            // shows the target page exists.
            QVERIFY2(!browser->toPlainText().contains(QStringLiteral("表示できません")),
                     qPrintable(link));
            QVERIFY(!browser->document()->firstBlock().text().isEmpty());
            browser->setSource(url);
        }
    }

    // A page the program does not hold says so and what to do, instead of
    // an empty window.
    void AMissingPageSaysWhatToDo() {
        // With Japanese set by cleanup, the contents page lies directly under qrc:/help/, so
        // "lost.html" resolves to qrc:/help/lost.html.
        HelpWindow* window = ShowHelpPage(nullptr, HelpPage::kContents);
        emit window->browser()->anchorClicked(QUrl(QStringLiteral("lost.html")));
        // The window moves to the missing address rather than staying put, and shows the notice
        // there.
        QCOMPARE(window->browser()->source(), QUrl(QStringLiteral("qrc:/help/lost.html")));
        const QString said = window->browser()->toPlainText();
        QVERIFY2(said.contains(QStringLiteral("ヘルプのページ「lost.html」を表示できません。")),
                 qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("ゲームをｲﾝｽﾄｰﾙし直してください。")),
                 qPrintable(said));
    }

    // A page of the help shows in the window; the web and mail go to the
    // desktop; a file, a program or another resource goes nowhere.
    void ALinkLeadsWhereItShould_data() {
        // A link either shows in the window (kPage), goes to the desktop (kOutside), or does
        // nothing (kNowhere).
        QTest::addColumn<QString>("link");
        QTest::addColumn<LinkPlace>("place");
        QTest::newRow("a page") << "rules.html" << LinkPlace::kPage;
        QTest::newRow("a part of a page") << "rules.html#chain" << LinkPlace::kPage;
        QTest::newRow("a page of the other language")
            << "qrc:/help/en/rules.html" << LinkPlace::kPage;
        QTest::newRow("the web") << "http://example.org/" << LinkPlace::kOutside;
        // The scheme is written in capitals and must still count as web; QUrl lowercases schemes.
        QTest::newRow("the secure web") << "HTTPS://example.org/a" << LinkPlace::kOutside;
        QTest::newRow("mail") << "mailto:someone@example.org" << LinkPlace::kOutside;
        QTest::newRow("a file") << "file:///etc/passwd" << LinkPlace::kNowhere;
        // Resolved against the contents page, "../" leaves the help folder.
        QTest::newRow("up out of the help") << "../cards/01.png" << LinkPlace::kNowhere;
        QTest::newRow("another resource") << "qrc:/sounds/PUT.wav" << LinkPlace::kNowhere;
        QTest::newRow("a program") << "javascript:alert(1)" << LinkPlace::kNowhere;
    }
    // PlaceOfLink is checked on the resolved address. Then the window's behaviour must match it:
    // only kPage changes the shown page, and only kOutside reaches the desktop, with the resolved
    // address.
    void ALinkLeadsWhereItShould() {
        QFETCH(QString, link);
        QFETCH(LinkPlace, place);
        const QUrl from = HelpPageUrl(HelpPage::kContents);
        const QUrl url = from.resolved(QUrl(link));
        QCOMPARE(PlaceOfLink(url), place);
        // Created before the click, so an outside link lands in `opened` instead of on the real
        // desktop.
        DesktopCatcher desktop;
        HelpWindow* window = ShowHelpPage(nullptr, HelpPage::kContents);
        emit window->browser()->anchorClicked(QUrl(link));
        QCOMPARE(window->browser()->source(), place == LinkPlace::kPage ? url : from);
        QCOMPARE(desktop.opened, place == LinkPlace::kOutside ? QList<QUrl>{url} : QList<QUrl>{});
    }

    // Back and Forward go through the pages seen, by button and by
    // Alt+Left and Alt+Right, each greyed where there is nowhere to go;
    // Contents goes to the contents; Esc closes the window.
    void ItGoesBackAndForthAndClosesFromTheKeyboard() {
        HelpWindow* window = ShowHelpPage(nullptr, HelpPage::kContents);
        // Key clicks need an active window to reach their widgets.
        QVERIFY(QTest::qWaitForWindowActive(window));
        HelpBrowser* browser = window->browser();
        auto* back = Find<QPushButton>(window, "cmdBACK");
        auto* forward = Find<QPushButton>(window, "cmdFORWARD");
        // True when the browser currently shows the given page, in the current language.
        auto at = [&](HelpPage page) { return browser->source() == HelpPageUrl(page); };
        QVERIFY(!back->isEnabled() && !forward->isEnabled());
        emit browser->anchorClicked(QUrl(QStringLiteral("rules.html")));
        emit browser->anchorClicked(QUrl(QStringLiteral("table.html")));
        QVERIFY(at(HelpPage::kTable) && back->isEnabled() && !forward->isEnabled());
        QTest::mouseClick(back, Qt::LeftButton);
        QVERIFY(at(HelpPage::kRules) && forward->isEnabled());
        back->setFocus();  // a button's own arrow keys do not take the keys' place
        // Alt+Left from the focused button goes back from rules to contents. Back is then greyed,
        // since contents was the first page seen.
        QTest::keyClick(back, Qt::Key_Left, Qt::AltModifier);
        QVERIFY(at(HelpPage::kContents) && !back->isEnabled());
        browser->setFocus();
        // Alt+Right goes forward again from the browser too, not only from a button.
        QTest::keyClick(browser, Qt::Key_Right, Qt::AltModifier);
        QVERIFY(at(HelpPage::kRules));
        QTest::mouseClick(forward, Qt::LeftButton);
        QVERIFY(at(HelpPage::kTable) && !forward->isEnabled());
        QTest::mouseClick(Find<QPushButton>(window, "cmdCONTENTS"), Qt::LeftButton);
        QVERIFY(at(HelpPage::kContents));
        // Esc closes the window. QTRY waits, because OpenHelpWindow turns null only once events
        // have been processed.
        QTest::keyClick(browser, Qt::Key_Escape);
        QTRY_VERIFY(OpenHelpWindow() == nullptr);
    }

    // Asked again while open, the one window turns to the page asked for.
    void OneWindowTurnsToEachPageAskedFor() {
        // A second request while the window is open must give the very same window, not a new one.
        HelpWindow* first = ShowHelpPage(nullptr, HelpPage::kContents);
        HelpWindow* again = ShowHelpPage(nullptr, HelpPage::kRecords);
        QCOMPARE(again, first);
        QCOMPARE(again->browser()->source(), HelpPageUrl(HelpPage::kRecords));
        QCOMPARE(again->windowTitle(), QStringLiteral("新ヌボテル ヘルプ"));
        QVERIFY(again->isVisible());
    }

    // F1 in each dialog opens the help on the page about it, as a window
    // of the dialog's (else the modal dialog would block it); the keys go
    // to the focused control first.
    void F1InADialogOpensItsPage() {
        // The temporary folder and the session feed the dialogs that read or save files. The names
        // are the four players shown by the options form.
        TempDir dir;
        SessionStrings session;
        const PlayerNames names{"You", "Com1", "Com2", "Com3"};
        const struct {
            const char* name;
            HelpPage page;
            std::function<std::unique_ptr<QDialog>()> make;
        } cases[] = {
            {"options", HelpPage::kOptions,
             [&] { return std::make_unique<OptionsForm>(nullptr, names, session, dir.path()); }},
            {"records", HelpPage::kRecords,
             [&] { return std::make_unique<RecordsForm>(nullptr, session, dir.path()); }},
            {"more settings", HelpPage::kButtons,
             [] { return std::make_unique<ExtraSettingsForm>(nullptr, ExtraSettings{}); }},
            {"statistics", HelpPage::kButtons,
             [&] {
                 return std::make_unique<StatsForm>(nullptr, ReadFigures(dir.path()),
                                                    NewTotalsChart);
             }},
            {"the eight's call", HelpPage::kRules,
             [] {
                 return std::make_unique<DeclarationForm>(
                     nullptr, DeclarationQuestion{false, 2, 8, 0, {"Com1", "Com2", "Com3"}});
             }},
            {"about", HelpPage::kContents, [] { return std::make_unique<AboutForm>(nullptr); }},
        };
        // Each dialog runs modally through exec. The callback presses F1 on the focused control
        // (or the dialog if nothing has focus), notes the help window's page and parent, and then
        // rejects the dialog so exec returns.
        for (const auto& c : cases) {
            std::unique_ptr<QDialog> dialog = c.make();
            QUrl shown;
            QWidget* owner = nullptr;
            WhenModalOpens([&](QWidget* modal) {
                QWidget* focused = modal->focusWidget();
                QTest::keyClick(focused != nullptr ? focused : modal, Qt::Key_F1);
                if (HelpWindow* help = OpenHelpWindow()) {
                    shown = help->browser()->source();
                    owner = help->parentWidget();
                }
                qobject_cast<QDialog*>(modal)->reject();
            });
            dialog->exec();
            QVERIFY2(shown == HelpPageUrl(c.page), c.name);
            // The help window belongs to the dialog, so it stays usable while the modal dialog is
            // open.
            QVERIFY2(owner == dialog.get(), c.name);
        }
    }

    // A dialog closes while its help is open: the help stays, over the
    // window the dialog belonged to.
    void TheHelpOfADialogStaysWhenTheDialogCloses() {
        // `table` stands for the main window the dialog belongs to.
        QWidget table;
        table.show();
        AboutForm about(&table);
        about.show();
        // Shown modelessly here, so no modal loop is needed for the F1 key.
        QTest::keyClick(&about, Qt::Key_F1);
        HelpWindow* help = OpenHelpWindow();
        QVERIFY(help != nullptr);
        QCOMPARE(help->parentWidget(), &about);
        // Hiding the dialog hands the help over to the dialog's own parent. The help stays visible
        // as a window of its own.
        about.hide();
        QCOMPARE(help->parentWidget(), &table);
        QVERIFY(help->isVisible());
        QVERIFY(help->isWindow());
    }

    // The compiled document is offered where the desktop has a program for
    // it, and opens there; with no document the desktop is not asked.
    void ItOffersTheCompiledDocumentWhereTheDesktopOpensIt_data() {
        // Rows: whether the document exists, what the desktop answers for its type, and whether
        // the button must show.
        QTest::addColumn<bool>("document");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<bool>("offered");
        QTest::newRow("a program for it") << true << "xchm.desktop" << true;
        QTest::newRow("no program for it") << true << "" << false;
        QTest::newRow("no document") << false << "xchm.desktop" << false;
    }
    void ItOffersTheCompiledDocumentWhereTheDesktopOpensIt() {
        QFETCH(bool, document);
        QFETCH(QString, handler);
        QFETCH(bool, offered);
        TempDir dir;
        if (document) {
            dir.Write("tosvika.chm", "ITSF");
        }
        const QString folder = QString::fromStdString(dir.path().string());
        FakeShell shell;
        shell.handler = handler;
        // Gives the window the shell and folders it uses to decide whether to offer the document;
        // cleanup clears this again.
        SetHelpDocument(&shell, {folder});
        HelpWindow* window = ShowHelpPage(nullptr, HelpPage::kContents);
        auto* open = Find<QPushButton>(window, "cmdHTMLHELP");
        QCOMPARE(open->isVisible(), offered);
        // The desktop is asked only when a document was found.
        QCOMPARE(shell.asked.isEmpty(), !document);
        if (offered) {
            QCOMPARE(open->text(), QStringLiteral("HTML Help で開く"));
            // Clicking starts the launcher on the document's absolute path, just as OpenHelp does.
            QTest::mouseClick(open, Qt::LeftButton);
            QCOMPARE(shell.started,
                     (QStringList{"xdg-open", QDir(folder).absoluteFilePath("tosvika.chm")}));
        }
    }
};

// A WAVE file of 16-bit PCM with these chunks between its header and its
// data.
QByteArray Wave(int channels, int bits, const QByteArray& samples,
                const QByteArray& chunksBefore = QByteArray()) {
    // The 16-byte format body holds the PCM tag 1 at 0, channels at 2, rate 22050 at 4 and bits at
    // 14. Byte rate (8) and block align (12) stay zero.
    QByteArray fmt(16, '\0');
    qToLittleEndian<quint16>(1, fmt.data());
    qToLittleEndian<quint16>(static_cast<quint16>(channels), fmt.data() + 2);
    qToLittleEndian<quint32>(22050, fmt.data() + 4);
    qToLittleEndian<quint16>(static_cast<quint16>(bits), fmt.data() + 14);
    // A chunk is its id, a little-endian body size and the body, plus one zero pad byte when the
    // size is odd. A 16-byte fmt body gives 24 bytes, and 8 samples give a 16-byte data chunk.
    const auto chunk = [](const char* id, const QByteArray& body) {
        QByteArray size(4, '\0');
        qToLittleEndian<quint32>(static_cast<quint32>(body.size()), size.data());
        return QByteArray(id) + size + body +
               (body.size() % 2 ? QByteArray(1, '\0') : QByteArray());
    };
    // The RIFF size counts everything after the size field. For "stereo" that is 4 + 24 + 16 = 44,
    // so the file is 52 bytes.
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
        // Both 16-bit layouts give 8 bytes: two stereo frames, or four mono ones.
        const QByteArray four(8, 'x');  // two stereo frames
        QTest::newRow("stereo") << Wave(2, 16, four) << 2 << 8;
        QTest::newRow("mono") << Wave(1, 16, four) << 1 << 8;
        // The 12 raw bytes are an id, a size of 3, "abc" and a pad byte. The parser must step over
        // them by size and padding to find "fmt ".
        QTest::newRow("a chunk before the format")
            << Wave(2, 16, four, QByteArray("LIST\3\0\0\0abc\0", 12)) << 2 << 8;
        // Stereo 16-bit frames are 4 bytes, so from 10 bytes two whole frames (8 bytes) are kept
        // and the last 2 dropped.
        QTest::newRow("half a frame at the end") << Wave(2, 16, QByteArray(10, 'x')) << 2 << 8;
        QTest::newRow("8-bit samples") << Wave(2, 8, four) << 0 << 0;
        // The header and "WAVE" take 12 bytes and the fmt chunk 24, so cutting at 30 ends inside
        // the format chunk, before any data.
        QTest::newRow("cut short") << Wave(2, 16, four).left(30) << 0 << 0;
        // The header does not begin with "RIFF", so nothing is taken.
        QTest::newRow("not a wave") << QByteArray("RIFX1234WAVEfmt ") << 0 << 0;
    }
    void AWaveFileGivesItsFormatAndSamples() {
        QFETCH(QByteArray, file);
        QFETCH(int, channels);
        QFETCH(int, bytes);
        // Zero bytes means the file was refused, so its format is not checked.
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
        // With nothing started, reading gives nothing.
        QCOMPARE(source.read(4), QByteArray());
        source.Start(&first);
        QCOMPARE(source.read(6), QByteArray("AAAAAA"));
        // Two bytes of the first effect are still unread. Starting the second drops them, so only
        // the new effect's 4 bytes remain.
        source.Start(&second);
        QCOMPARE(source.bytesAvailable(), 4);
        QCOMPARE(source.read(6), QByteArray("BBBB"));
        // Once every byte is read the source is finished, and further reads stay empty.
        QVERIFY(source.Finished());
        QCOMPARE(source.read(6), QByteArray());
    }

    // The ten effects come from the program's own resources; without a sound
    // device (as on the test machine) each is started and silent, and
    // nothing waits for it.
    void EveryEffectIsThereAndStartsWithoutADevice() {
        QtSoundSink sink(GameSoundFiles());
        // The ten sounds are the enum values 0 to 9.
        for (int i = 0; i < 10; ++i) {
            const auto sound = static_cast<Sound>(i);
            QVERIFY2(sink.HasEffect(sound), SoundName(sound));
            QCOMPARE(sink.effect(sound)->format.sampleRate(), 22050);
            // Played in place from the resource, the samples are the file's.
            QFile file(assets::soundPath(QString::fromLatin1(SoundName(sound))));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The sink's samples must equal those parsed from the same resource file read by its
            // path.
            QCOMPARE(sink.effect(sound)->samples, ParseWave(file.readAll()).samples);
            sink.Play(sound);
        }
        // A repeated effect starts again, so ten different effects and one repeat make eleven
        // starts, counted even with no device.
        sink.Play(Sound::kPut);
        QCOMPARE(sink.started(), 11);
    }
};

// Namespace-scope objects constructed before main, one per test class, each given the class's name
// as a string.
const RegisterGroup<AboutFormTest> about("AboutFormTest");
const RegisterGroup<HelpTest> help("HelpTest");
const RegisterGroup<HelpWindowTest> helpWindow("HelpWindowTest");
const RegisterGroup<SoundTest> sound("SoundTest");

}  // namespace
}  // namespace nuboteru::test

#include "about_help_sound_test.moc"
