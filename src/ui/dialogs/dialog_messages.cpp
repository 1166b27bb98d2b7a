/*
 * Builds every message box of the game and the texts of its file warnings. AskBox is the one path
 * every box takes: it sizes the font to the table's scale, sets the default button, renames the
 * standard buttons, runs the box modally, then calls form::ReturnKeysTo on the parent before
 * handing back the pressed button. ShowFileError and ShowReadError wrap AskBox for file errors;
 * ShowReadError shows its box only when FileWarnings counts the error as news for that directory.
 * StartupWarnings shows nothing itself: it returns texts for the caller to show.
 */
#include "ui/dialogs/dialog_messages.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <cmath>
#include <utility>

#include "ui/dialogs/form_style.h"
#include "ui/table/controls.h"
#include "ui/table/game_font.h"
#include "ui/table/layout.h"

namespace nuboteru {

QString GameTitle() {
    return QCoreApplication::translate("DialogMessages", "新ヌボテル");
}

QMessageBox::StandardButton AskBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                   const QString& text, QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, title, text, buttons, parent);
    // As large beside the table as the table's own text.
    const qreal scale = TableScaleShownBy(parent);
    // std::lround rounds the scaled size to the nearest whole number, halves away from zero,
    // before the cast to int.
    box.setFont(GameFont(static_cast<int>(std::lround(layout::kSmallFont * scale))));
    if (defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(defaultButton);
    }
    // Yes and No carry the accelerators Y and N in their captions; OK keeps the same untranslated
    // text in every language.
    const std::pair<QMessageBox::StandardButton, QString> captions[] = {
        {QMessageBox::Yes, QCoreApplication::translate("DialogMessages", "はい(&Y)")},
        {QMessageBox::No, QCoreApplication::translate("DialogMessages", "いいえ(&N)")},
        {QMessageBox::Cancel, QCoreApplication::translate("DialogMessages", "キャンセル")},
        {QMessageBox::Ok, QStringLiteral("OK")}};
    for (const auto& [which, caption] : captions) {
        // box.button gives null for a standard button that `buttons` did not ask for, so only the
        // buttons on show are renamed.
        if (QAbstractButton* button = box.button(which)) {
            button->setText(caption);
        }
    }
    // exec returns the StandardButton value of the standard button pressed, which is cast back to
    // that type.
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    form::ReturnKeysTo(parent);
    return answer;
}

QString FileErrorText(const FileError& error) {
    return QStringLiteral("ﾌｧｲﾙ「%1」を扱えませんでした。\n%2")
        .arg(QString::fromStdString(error.file), FileErrorWords(error));
}

void ShowFileError(QWidget* parent, const FileError& error) {
    AskBox(parent, QMessageBox::Warning, GameTitle(), FileErrorText(error), QMessageBox::Ok);
}

void ShowReadError(QWidget* parent, const FileError& error, FileWarnings& warnings,
                   const std::filesystem::path& dir) {
    if (warnings.IsNews(dir, error)) {
        ShowFileError(parent, error);
    }
}

namespace {
// Each name is wrapped in its own quotes with no separator between them; an empty list gives an
// empty string, so that line of the text ends after its colon.
QString FileNames(const std::vector<std::string>& files) {
    QString names;
    for (const std::string& file : files) {
        //: One file's name, quoted; the names are said one after another.
        names += QCoreApplication::translate("DialogMessages", "「%1」")
                     .arg(QString::fromStdString(file));
    }
    return names;
}
}  // namespace

QStringList StartupWarnings(const std::optional<FileError>& problem,
                            const std::optional<InterruptedSave>& interrupted,
                            FileWarnings& warnings, const std::filesystem::path& dir) {
    QStringList texts;
    // The interrupted save comes first in the list and the read problem second; both, either or
    // neither may be present, and neither gives an empty list.
    if (interrupted) {
        //: %1: the files the save made new; %2: those it left as they were.
        texts << QCoreApplication::translate("DialogMessages",
                                             "前回のｵﾌﾟｼｮﾝの保存は途中で止まりました。\n"
                                             "新しくなったﾌｧｲﾙ：%1\n前のままのﾌｧｲﾙ：%2\n"
                                             "ｵﾌﾟｼｮﾝでもう一度保存すると、そろいます。")
                     .arg(FileNames(interrupted->newFiles), FileNames(interrupted->oldFiles));
    }
    // IsNews is only asked when there is a problem, because && stops at the empty optional.
    if (problem && warnings.IsNews(dir, *problem)) {
        texts << QStringLiteral("%1 を読み込めませんでした。\n%2\n設定は既定の値で始めます。")
                     .arg(QString::fromStdString(problem->file), FileErrorWords(*problem));
    }
    return texts;
}

}  // namespace nuboteru
