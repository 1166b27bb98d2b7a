// Opens one of the game's dialogs on its own, as the game would, for people
// to look at (screenshots under Xvfb): in the current directory's files.
//
//     nuboteru-dialog-demo eight|joker|option|load|about|help
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include "engine/engine.h"
#include "ui/about_form.h"
#include "ui/declaration_form.h"
#include "ui/game_font.h"
#include "ui/help.h"
#include "ui/options_form.h"
#include "ui/records_form.h"

int main(int argc, char** argv) {
    using namespace nuboteru;
    QApplication app(argc, argv);
    InstallGameFace();
    const char* which = argc > 1 ? argv[1] : "";
    SessionStrings session;
    if (std::strcmp(which, "eight") == 0) {
        AskDeclarationDialog(nullptr, {false, 2, 8, 0, {"Com1", "Com2", "Com3"}});
    } else if (std::strcmp(which, "joker") == 0) {
        AskDeclarationDialog(nullptr, {true, 3, 12, 3, {"Com1", "Com2", "Com3"}});
    } else if (std::strcmp(which, "option") == 0) {
        RunOptionsDialog(nullptr, {"太郎", "Com1", "Com2", "Com3"}, session);
    } else if (std::strcmp(which, "load") == 0) {
        SeededRandom random(1);
        Engine engine(random);
        ResumeRecordFlow(nullptr, engine, session, [] { return true; });
    } else if (std::strcmp(which, "about") == 0) {
        ShowAbout(nullptr);
    } else if (std::strcmp(which, "help") == 0) {
        DesktopHelpShell shell;
        QTimer::singleShot(0, [&shell] {
            OpenHelp(nullptr, shell, QStringLiteral("."),
                     [](HelpOutcome) { QApplication::quit(); });
        });
        return QApplication::exec();
    } else {
        std::fprintf(stderr, "usage: %s eight|joker|option|load|about|help\n", argv[0]);
        return 2;
    }
    return 0;
}
