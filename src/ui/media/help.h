// The compiled help document "tosvika.chm" opened with the desktop's
// program for HTML Help documents, or why it cannot be. The game shows its
// help in a window of its own (help_window.h), which offers this as a second
// way where the desktop has such a program. The document is looked for in
// the game's data folder, then beside the program, then where it is
// installed; one that others could have written is passed over.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QProcess;
class QWidget;

namespace nuboteru {

inline const QString kHelpFile = QStringLiteral("tosvika.chm");
inline const QString kHelpMimeType = QStringLiteral("application/vnd.ms-htmlhelp");

// What the help button asks of the desktop; tests substitute their own.
class HelpShell {
  public:
    using HandlerAnswer = std::function<void(const QString& handler)>;

    virtual ~HelpShell() = default;
    // Asks for the desktop file of the program that opens documents of
    // mimeType ("xchm.desktop") and returns at once; `answer` gets it later
    // from the event loop, empty when none is associated or the desktop
    // cannot be asked. The window stays live meanwhile.
    virtual void AskDefaultHandler(const QString& mimeType, HandlerAnswer answer) = 0;
    // Starts program with arguments on its own, not waiting for it and not
    // sharing the game's output; false when it could not be started.
    virtual bool StartDetached(const QString& program, const QStringList& arguments) = 0;
};

// The desktop of freedesktop.org: `xdg-mime query default TYPE` run without
// waiting for it (one that takes more than 5 s is stopped and counts as no
// answer), then `xdg-open FILE` started detached, its output thrown away.
// A query still running when the shell goes is stopped, unanswered.
class DesktopHelpShell final : public HelpShell {
  public:
    ~DesktopHelpShell() override;
    void AskDefaultHandler(const QString& mimeType, HandlerAnswer answer) override;
    bool StartDetached(const QString& program, const QStringList& arguments) override;

  private:
    std::vector<QPointer<QProcess>> queries_;
};

// What came of a press of the help button. Each failure's message says what
// to install or do about it (the game runs on Linux desktops, where the
// document needs a viewer of HTML Help that the desktop knows).
enum class HelpOutcome {
    kOpened,       // the viewer was started
    kNoFile,       // "ヘルプﾌｧｲﾙ（tosvika.chm）がありません"
    kNotReadable,  // the document can't be read: check its permissions
    kNoHandler,    // no program opens it: install xchm
    kNotStarted,   // xdg-open can't be started: install xdg-utils
};

// The message box text of an outcome, in the game's language; empty for
// kOpened.
QString HelpMessage(HelpOutcome outcome);

// Where the help button looks for the document, in this order: the data
// folder (a copy the user put there wins, as the document beside the game's
// files always did; with `--data-dir .` that is the current directory), the
// program's folder (a run from the build folder), and the installed data
// folder, an absolute path fixed at build time. Never a folder found from
// the program's place, which may lie below a folder others can write.
// Whatever the folder, TryOpenHelp takes only a document that nobody but
// the user and root could have written (store/trusted_file.h).
QStringList HelpFolders(const QString& dataDir);

// The absolute path of the document in the first of `folders` that holds
// one that nobody but the user and root could have written (one passed over
// for that is told once on stderr); none when no folder holds such a one.
std::optional<QString> FindHelpDocument(const QStringList& folders);

// Opening the document, without a message: takes the document from the
// first of `folders` that holds one that nobody but the user and root could
// have written (one passed over for that is told once on stderr), asks the shell for its program
// and starts the viewer on it, then tells `told` the outcome - at once when the document is
// missing, else once the shell has answered. Returns at once either way.
void TryOpenHelp(HelpShell& shell, const QStringList& folders,
                 std::function<void(HelpOutcome)> told);

// The same, and a failure told in an error box titled "新ヌボテル" over
// `parent` (if it is still there). The game is not affected either way:
//
//     DesktopHelpShell shell;
//     OpenHelp(window, shell, HelpFolders(dataDir));
void OpenHelp(QWidget* parent, HelpShell& shell, const QStringList& folders,
              std::function<void(HelpOutcome)> told = {});

}  // namespace nuboteru
