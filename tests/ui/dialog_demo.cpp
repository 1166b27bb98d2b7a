// Opens one of the game's dialogs on its own, as the game would, for people
// to look at (screenshots under Xvfb): in the current directory's files.
//
//     nuboteru-dialog-demo eight|joker|option|load|about|stats [--scale F]
//     nuboteru-dialog-demo extra [DECK] [--scale F]
//     nuboteru-dialog-demo help [--scale F] [--english] [PAGE.html]
//     nuboteru-dialog-demo stats --time
//
// The dialogs speak the desktop's language (LANG=en_US.UTF-8 for English).
// `extra` opens 追加設定 with the card deck DECK (a folder name such as
// svg-oxygen) chosen. `--scale F` opens the dialog as over a table shown at F times its size.
// `help` opens the help window on the contents or PAGE, in Japanese or in
// English, offering the compiled document from the current directory.
//
// `stats --time` opens 成績 on the current directory's statistics file,
// prints how long it took to read and work out the file, to build the
// dialog and to show it until its chart is painted, then closes it.
#include <QApplication>
#include <QChartView>
#include <QElapsedTimer>
#include <QLocale>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <utility>

#include "engine/engine.h"
#include "ui/dialogs/about_form.h"
#include "ui/dialogs/declaration_form.h"
#include "ui/dialogs/extra_settings.h"
#include "ui/dialogs/options_form.h"
#include "ui/dialogs/records_form.h"
#include "ui/dialogs/stats_chart.h"
#include "ui/dialogs/stats_form.h"
#include "ui/media/help.h"
#include "ui/media/help_window.h"
#include "ui/table/classic_style.h"
#include "ui/table/controls.h"
#include "ui/table/game_font.h"

namespace {

// Times 成績 from reading its file until its chart has been painted once.
int TimeStatistics() {
    using namespace nuboteru;
    // The processor time of this program too: on a busy machine the time
    // on the wall says as much about the others as about the dialog.
    auto processorMs = [] {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    };
    const double processorStart = processorMs();
    QElapsedTimer clock;
    clock.start();
    const StatsReport report = ReadFigures(".");
    const StatsFigures& figures = report.figures;
    const qint64 read = clock.nsecsElapsed();
    StatsForm form(nullptr, report, NewTotalsChart);
    const qint64 built = clock.nsecsElapsed();
    qint64 painted = 0;
    QWidget* viewport = form.findChild<QChartView*>(QStringLiteral("chtTOTALS"))->viewport();
    struct PaintWatch : QObject {
        std::function<void()> onPaint;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && onPaint) {
                // Once this paint has been handled.
                QTimer::singleShot(0, std::exchange(onPaint, nullptr));
            }
            return false;
        }
    } watch;
    double processor = 0;
    watch.onPaint = [&] {
        painted = clock.nsecsElapsed();
        processor = processorMs() - processorStart;
        form.accept();
    };
    viewport->installEventFilter(&watch);
    form.exec();
    auto ms = [](qint64 ns) { return static_cast<double>(ns) / 1e6; };
    std::printf(
        "成績 on %ld matches (%ld lines skipped), %zu names: read and worked out %.1f ms, "
        "built %.1f ms, shown and painted %.1f ms in all (processor time %.1f ms)\n",
        figures.finished + figures.stopped, report.reading.skipped, figures.players.size(),
        ms(read), ms(built - read), ms(painted), processor);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace nuboteru;
    QApplication app(argc, argv);
    // The desktop's language, as the game speaks it.
    InstallTranslations(app, DesktopLanguage(QLocale::system().uiLanguages()));
    InstallGameFace();
    QApplication::setStyle(new ClassicButtonStyle);  // as the game's window sets it
    const char* which = argc > 1 ? argv[1] : "";
    // A window that shows a table at the scale asked for, never shown itself.
    QWidget window;
    QWidget* owner = nullptr;
    if (argc > 3 && std::strcmp(argv[2], "--scale") == 0) {
        ScaleTable(new QWidget(&window), std::atof(argv[3]));
        owner = &window;
    }
    SessionStrings session;
    if (std::strcmp(which, "eight") == 0) {
        AskDeclarationDialog(owner, {false, 2, 8, 0, {"Com1", "Com2", "Com3"}});
    } else if (std::strcmp(which, "joker") == 0) {
        AskDeclarationDialog(owner, {true, 3, 12, 3, {"Com1", "Com2", "Com3"}});
    } else if (std::strcmp(which, "option") == 0) {
        RunOptionsDialog(owner, {"太郎", "Com1", "Com2", "Com3"}, session);
    } else if (std::strcmp(which, "load") == 0) {
        ChooseRecordToResume(owner, session, false, [] { return true; });
    } else if (std::strcmp(which, "extra") == 0) {
        // 追加設定 with the deck named after it chosen, as if kept.
        ExtraSettings extra;
        if (argc > 2 && argv[2][0] != '-') {
            extra.deck = QString::fromLocal8Bit(argv[2]);
        }
        RunExtraSettingsDialog(owner, extra);
    } else if (std::strcmp(which, "about") == 0) {
        ShowAbout(owner);
    } else if (std::strcmp(which, "stats") == 0) {
        if (argc > 2 && std::strcmp(argv[2], "--time") == 0) {
            return TimeStatistics();
        }
        // The chart from the module built beside the game.
        GameModule charts({QStringLiteral(NUBOTERU_BUILD_MODULES)},
                          QStringLiteral("nuboteru-stats"));
        ShowStatistics(owner, ".", charts);
    } else if (std::strcmp(which, "help") == 0) {
        HelpPage page = HelpPage::kContents;
        for (int i = 2; i < argc; ++i) {
            if (std::strcmp(argv[i], "--english") == 0 &&
                CurrentLanguage() != GameLanguage::kEnglish) {
                InstallTranslations(app, GameLanguage::kEnglish);
            }
            for (HelpPage each : {HelpPage::kRules, HelpPage::kTable, HelpPage::kButtons,
                                  HelpPage::kOptions, HelpPage::kRecords}) {
                if (HelpPageFile(each) == QString::fromLocal8Bit(argv[i])) {
                    page = each;
                }
            }
        }
        DesktopHelpShell shell;
        SetHelpDocument(&shell, HelpFolders(QStringLiteral(".")));
        HelpWindow* help = ShowHelpPage(owner, page);
        QObject::connect(help, &QObject::destroyed, &app, &QApplication::quit);
        const int code = QApplication::exec();
        ForgetHelpDocument(&shell);
        return code;
    } else {
        std::fprintf(stderr,
                     "usage: %s eight|joker|option|load|extra [DECK]|about|help|stats [--scale F | "
                     "--time]\n",
                     argv[0]);
        return 2;
    }
    return 0;
}
