/*
 * Finds the compiled help document and opens it with the desktop's viewer, reporting a
 * HelpOutcome. FindHelpDocument takes the first folder whose document JudgeFile trusts.
 * TryOpenHelp checks that it can be read, asks the HelpShell for a default handler, and once one
 * answers starts xdg-open on the absolute path. DesktopHelpShell answers later from a QProcess
 * running xdg-mime, keeping guarded pointers so its destructor can stop queries still running.
 * OpenHelp adds an error box built from HelpMessage.
 */
#include "ui/media/help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSet>
#include <QTimer>

#include <cstdio>
#include <string>

#include "store/trusted_file.h"
#include "ui/dialogs/dialog_messages.h"

namespace nuboteru {

namespace {

// xdg-mime is a short shell script; one that hangs must not hang the game.
constexpr int kQueryMilliseconds = 5000;

// Each document passed over because others could have written it is told
// once on stderr, however often the button is pressed.
void TellRefused(const QString& path, const std::string& reason) {
    // Lives for the whole run and is keyed by path, so a document refused again, from any folder
    // list, is told only once.
    static QSet<QString> told;
    if (!told.contains(path)) {
        told.insert(path);
        std::fprintf(stderr, "nuboteru: not opening %s: %s\n", qPrintable(path), reason.c_str());
    }
}

}  // namespace

DesktopHelpShell::~DesktopHelpShell() {
    for (const QPointer<QProcess>& query : queries_) {
        if (query) {
            // Disconnected first so that killing the process does not run the finish lambda: a
            // query stopped here is never answered.
            query->disconnect();
            query->kill();
            query->waitForFinished(kQueryMilliseconds);  // no zombie left behind
            delete query;
        }
    }
}

void DesktopHelpShell::AskDefaultHandler(const QString& mimeType, HandlerAnswer answer) {
    // Finished queries have deleted themselves through deleteLater, leaving null guarded pointers;
    // dropping them keeps the list to live processes.
    std::erase_if(queries_, [](const QPointer<QProcess>& query) { return query.isNull(); });
    auto* query = new QProcess;
    queries_.emplace_back(query);
    query->setStandardInputFile(QProcess::nullDevice());
    query->setStandardErrorFile(QProcess::nullDevice());
    // Answered once: at the end of the program, or when it cannot start.
    auto finish = [query, answer = std::move(answer)](const QString& handler) {
        // Disconnecting makes the answer run at most once, even if the process emits further
        // signals before it is deleted.
        query->disconnect();
        query->deleteLater();
        answer(handler);
    };
    QObject::connect(
        query, &QProcess::finished, query, [query, finish](int code, QProcess::ExitStatus status) {
            // A crash, a kill by the timer or a non-zero exit all give an empty handler, which
            // TryOpenHelp reports as kNoHandler.
            const bool ok = status == QProcess::NormalExit && code == 0;
            finish(ok ? QString::fromLocal8Bit(query->readAllStandardOutput()).trimmed()
                      : QString());
        });
    QObject::connect(query, &QProcess::errorOccurred, query,
                     [finish](QProcess::ProcessError error) {
                         // Other errors, such as a crash, are followed by finished, which answers;
                         // a failed start never emits finished, so it answers here.
                         if (error == QProcess::FailedToStart) {
                             finish(QString());
                         }
                     });
    // xdg-mime is a short shell script; one that hangs is stopped, and its
    // end answers "none".
    QTimer::singleShot(kQueryMilliseconds, query, [query] { query->kill(); });
    query->start(QStringLiteral("xdg-mime"),
                 {QStringLiteral("query"), QStringLiteral("default"), mimeType});
}

bool DesktopHelpShell::StartDetached(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // startDetached launches a separate process, so destroying this QProcess on return does not
    // stop the viewer.
    return process.startDetached();
}

QString HelpMessage(HelpOutcome outcome) {
    switch (outcome) {
        case HelpOutcome::kOpened:
            return QString();
        case HelpOutcome::kNoFile:
            return QCoreApplication::translate("HelpWindow",
                                               "ヘルプﾌｧｲﾙ（tosvika.chm）がありません");
        case HelpOutcome::kNotReadable:
            return QCoreApplication::translate("HelpWindow",
                                               "ヘルプﾌｧｲﾙ（tosvika.chm）を読み込めません。\n"
                                               "ﾌｧｲﾙの読み取り権限を確かめてください。");
        case HelpOutcome::kNoHandler:
            return QCoreApplication::translate(
                "HelpWindow",
                "ヘルプﾌｧｲﾙ（tosvika.chm）を開くﾌﾟﾛｸﾞﾗﾑがありません。\n"
                "xchmなどのHTML Helpﾋﾞｭｰｱをｲﾝｽﾄｰﾙしてください"
                "（sudo apt install xchm）。");
        case HelpOutcome::kNotStarted:
            return QCoreApplication::translate("HelpWindow",
                                               "ヘルプを開くﾌﾟﾛｸﾞﾗﾑ（xdg-open）を起動できません。\n"
                                               "xdg-utilsをｲﾝｽﾄｰﾙしてください"
                                               "（sudo apt install xdg-utils）。");
    }
    return QString();
}

std::optional<QString> FindHelpDocument(const QStringList& folders) {
    // A document that someone other than the user or root could have put
    // there or changed counts as none: the viewer would show it as the
    // game's own help.
    for (const QString& folder : folders) {
        // absoluteFilePath turns a relative folder, such as "." from --data-dir, into an absolute
        // path before JudgeFile sees it.
        const QString path = QFileInfo(QDir(folder), kHelpFile).absoluteFilePath();
        const TrustVerdict verdict = JudgeFile(path.toStdString());
        if (verdict.kind == TrustVerdict::kTrusted) {
            return path;
        }
        if (verdict.kind == TrustVerdict::kRefused) {
            TellRefused(path, verdict.reason);
        }
    }
    return std::nullopt;
}

void TryOpenHelp(HelpShell& shell, const QStringList& folders,
                 std::function<void(HelpOutcome)> told) {
    const std::optional<QString> document = FindHelpDocument(folders);
    if (!document) {
        told(HelpOutcome::kNoFile);
        return;
    }
    // Checked before the desktop is asked, so an unreadable document gets its own message instead
    // of a viewer that fails.
    if (!QFileInfo(*document).isReadable()) {
        told(HelpOutcome::kNotReadable);
        return;
    }
    // The absolute path, so that no part of the name is read as an option.
    shell.AskDefaultHandler(
        kHelpMimeType, [&shell, path = *document, told = std::move(told)](const QString& handler) {
            // The shell is captured by reference and must outlive the answer; DesktopHelpShell
            // drops pending queries unanswered when it goes.
            if (handler.isEmpty()) {
                told(HelpOutcome::kNoHandler);
            } else if (!shell.StartDetached(QStringLiteral("xdg-open"), {path})) {
                told(HelpOutcome::kNotStarted);
            } else {
                told(HelpOutcome::kOpened);
            }
        });
}

QStringList HelpFolders(const QString& dataDir) {
    return {dataDir, QCoreApplication::applicationDirPath(),
            QStringLiteral(NUBOTERU_INSTALLED_DATA)};
}

void OpenHelp(QWidget* parent, HelpShell& shell, const QStringList& folders,
              std::function<void(HelpOutcome)> told) {
    TryOpenHelp(shell, folders,
                [parent = QPointer<QWidget>(parent), hadParent = parent != nullptr,
                 told = std::move(told)](HelpOutcome outcome) {
                    // The box shows only if the parent still exists or there never was one: a
                    // window closed while xdg-mime ran gets no box, but `told` still hears the
                    // outcome.
                    if (outcome != HelpOutcome::kOpened && (parent || !hadParent)) {
                        AskBox(parent, QMessageBox::Critical, GameTitle(), HelpMessage(outcome),
                               QMessageBox::Ok);
                    }
                    if (told) {
                        told(outcome);
                    }
                });
}

}  // namespace nuboteru
