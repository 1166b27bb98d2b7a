#include "ui/dialogs/dialog_messages.h"

#include <QAbstractButton>
#include <cmath>
#include <utility>

#include "ui/dialogs/form_style.h"
#include "ui/table/controls.h"
#include "ui/table/game_font.h"
#include "ui/table/layout.h"

namespace nuboteru {

QMessageBox::StandardButton AskBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                   const QString& text, QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, title, text, buttons, parent);
    // As large beside the table as the table's own text.
    const qreal scale = TableScaleShownBy(parent);
    box.setFont(GameFont(static_cast<int>(std::lround(layout::kSmallFont * scale))));
    if (defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(defaultButton);
    }
    const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
        {QMessageBox::Yes, "はい(&Y)"},
        {QMessageBox::No, "いいえ(&N)"},
        {QMessageBox::Cancel, "キャンセル"},
        {QMessageBox::Ok, "OK"}};
    for (const auto& [which, caption] : captions) {
        if (QAbstractButton* button = box.button(which)) {
            button->setText(QString::fromUtf8(caption));
        }
    }
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    form::ReturnKeysTo(parent);
    return answer;
}

QString FileErrorText(const FileError& error) {
    return QStringLiteral("ﾌｧｲﾙ「%1」を扱えませんでした。\n%2")
        .arg(QString::fromStdString(error.file), FileErrorWords(error));
}

void ShowFileError(QWidget* parent, const FileError& error) {
    AskBox(parent, QMessageBox::Warning, kGameTitle, FileErrorText(error), QMessageBox::Ok);
}

void ShowReadError(QWidget* parent, const FileError& error, FileWarnings& warnings,
                   const std::filesystem::path& dir) {
    if (warnings.IsNews(dir, error)) {
        ShowFileError(parent, error);
    }
}

namespace {
QString FileNames(const std::vector<std::string>& files) {
    QString names;
    for (const std::string& file : files) {
        names += QStringLiteral("「%1」").arg(QString::fromStdString(file));
    }
    return names;
}
}  // namespace

QStringList StartupWarnings(const std::optional<FileError>& problem,
                            const std::optional<InterruptedSave>& interrupted,
                            FileWarnings& warnings, const std::filesystem::path& dir) {
    QStringList texts;
    if (interrupted) {
        texts << QStringLiteral(
                     "前回のｵﾌﾟｼｮﾝの保存は途中で止まりました。\n"
                     "新しくなったﾌｧｲﾙ：%1\n前のままのﾌｧｲﾙ：%2\n"
                     "ｵﾌﾟｼｮﾝでもう一度保存すると、そろいます。")
                     .arg(FileNames(interrupted->newFiles), FileNames(interrupted->oldFiles));
    }
    if (problem && warnings.IsNews(dir, *problem)) {
        texts << QStringLiteral("%1 を読み込めませんでした。\n%2\n設定は既定の値で始めます。")
                     .arg(QString::fromStdString(problem->file), FileErrorWords(*problem));
    }
    return texts;
}

}  // namespace nuboteru
