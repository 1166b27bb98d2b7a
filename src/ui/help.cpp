/*
 * Opens the help document with the desktop's handler for its MIME type. TryOpen searches the
 * folders in order for kHelpFile, checks that it can be read, asks the shell whether any handler
 * is set for kHelpMimeType, and then starts xdg-open on the file's absolute path, detached.
 * OpenHelp shows HelpMessage's text for every outcome but kOpened in a critical box and returns
 * the outcome. DesktopHelpShell runs the real xdg tools; HelpShell lets another shell be passed
 * in. HelpFolders gives the search order: the data folder, the installed data folder, then the
 * program's folder.
 */
#include "ui/help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

#include "ui/dialog_messages.h"

namespace nuboteru {

namespace {

// xdg-mime is a short shell script; one that hangs must not hang the game.
constexpr int kQueryMilliseconds = 5000;

// The installed data folder as seen from the installed program's folder;
// the build says where it installs both.
#ifndef NUBOTERU_DATA_FROM_PROGRAM
#define NUBOTERU_DATA_FROM_PROGRAM "../share/nuboteru"
#endif

}  // namespace

QString DesktopHelpShell::DefaultHandler(const QString& mimeType) {
    QProcess query;
    // No input and no error output, so the query can neither wait on the game's input nor write to
    // its terminal.
    query.setStandardInputFile(QProcess::nullDevice());
    query.setStandardErrorFile(QProcess::nullDevice());
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    // On timeout the script is killed and then reaped for up to another five seconds before
    // QProcess is destroyed, giving an empty answer.
    if (!query.waitForFinished(kQueryMilliseconds)) {
        query.kill();
        query.waitForFinished(kQueryMilliseconds);
        return QString();
    }
    // A crash or a nonzero exit also counts as no handler.
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) {
        return QString();
    }
    // Trimmed, because the script's output ends in a newline.
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

bool DesktopHelpShell::StartDetached(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // All three streams go to the null device, so the viewer shares none of the game's standard
    // streams; the result is false only when the program could not be started.
    return process.startDetached();
}

QString HelpMessage(HelpOutcome outcome) {
    switch (outcome) {
        case HelpOutcome::kOpened:
            return QString();
        case HelpOutcome::kNoFile:
            return QStringLiteral("ヘルプﾌｧｲﾙ（tosvika.chm）がありません");
        case HelpOutcome::kNotReadable:
            return QStringLiteral("共通違反が発生しました。");
        case HelpOutcome::kNoHandler:
            return QStringLiteral("HTML Helpﾌｧｲﾙが関連付けされていません。");
        case HelpOutcome::kNotStarted:
            return QStringLiteral("EXEﾌｧｲﾙが無効です");
    }
    // Reached only for a value outside the enum.
    return QString();
}

namespace {

// The order of the checks decides the outcome: a missing file is reported before an unreadable
// one, and both before a missing handler.
HelpOutcome TryOpen(HelpShell& shell, const QStringList& folders) {
    QFileInfo document;
    for (const QString& folder : folders) {
        document = QFileInfo(QDir(folder), kHelpFile);
        if (document.isFile()) {
            break;
        }
    }
    // When no folder holds the file, or the list is empty, document is not a file and the outcome
    // is kNoFile.
    if (!document.isFile()) {
        return HelpOutcome::kNoFile;
    }
    if (!document.isReadable()) {
        return HelpOutcome::kNotReadable;
    }
    // Only whether an answer came matters; the handler's name itself is not used.
    if (shell.DefaultHandler(kHelpMimeType).isEmpty()) {
        return HelpOutcome::kNoHandler;
    }
    // The absolute path, so that no part of the name is read as an option.
    if (!shell.StartDetached(QStringLiteral("xdg-open"), {document.absoluteFilePath()})) {
        return HelpOutcome::kNotStarted;
    }
    return HelpOutcome::kOpened;
}

}  // namespace

QStringList HelpFolders(const QString& dataDir) {
    const QString programDir = QCoreApplication::applicationDirPath();
    // Folders are searched in this order, so a copy in dataDir hides the installed one.
    return {dataDir, QDir::cleanPath(programDir + QStringLiteral("/" NUBOTERU_DATA_FROM_PROGRAM)),
            programDir};
}

HelpOutcome OpenHelp(QWidget* parent, HelpShell& shell, const QStringList& folders) {
    const HelpOutcome outcome = TryOpen(shell, folders);
    if (outcome != HelpOutcome::kOpened) {
        AskBox(parent, QMessageBox::Critical, kGameTitle, HelpMessage(outcome), QMessageBox::Ok);
    }
    return outcome;
}

}  // namespace nuboteru
