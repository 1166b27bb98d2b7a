#include "ui/help.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

#include "ui/dialog_messages.h"

namespace nuboteru {

namespace {

// xdg-mime is a short shell script; one that hangs must not hang the game.
constexpr int kQueryMilliseconds = 5000;

}  // namespace

QString DesktopHelpShell::DefaultHandler(const QString& mimeType) {
    QProcess query;
    query.setStandardInputFile(QProcess::nullDevice());
    query.setStandardErrorFile(QProcess::nullDevice());
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForFinished(kQueryMilliseconds)) {
        query.kill();
        query.waitForFinished(kQueryMilliseconds);
        return QString();
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) {
        return QString();
    }
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

bool DesktopHelpShell::StartDetached(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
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
    return QString();
}

namespace {

HelpOutcome TryOpen(HelpShell& shell, const QString& dir) {
    const QFileInfo document(QDir(dir), kHelpFile);
    if (!document.isFile()) {
        return HelpOutcome::kNoFile;
    }
    if (!document.isReadable()) {
        return HelpOutcome::kNotReadable;
    }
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

HelpOutcome OpenHelp(QWidget* parent, HelpShell& shell, const QString& dir) {
    const HelpOutcome outcome = TryOpen(shell, dir);
    if (outcome != HelpOutcome::kOpened) {
        AskBox(parent, QMessageBox::Critical, kGameTitle, HelpMessage(outcome), QMessageBox::Ok);
    }
    return outcome;
}

}  // namespace nuboteru
