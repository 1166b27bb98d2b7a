/*
 * Builds the game's message boxes with Japanese button captions, and the file-error warning on top
 * of them. AskBox runs each box modally, then hands the keys back to the parent through
 * form::ReturnKeysTo.
 */
#include "ui/dialog_messages.h"

#include <QAbstractButton>
#include <utility>

#include "ui/form_style.h"

namespace nuboteru {

QMessageBox::StandardButton AskBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                   const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title, text, buttons, parent);
    const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
        {QMessageBox::Yes, "はい(&Y)"},
        {QMessageBox::No, "いいえ(&N)"},
        {QMessageBox::Cancel, "キャンセル"},
        {QMessageBox::Ok, "OK"}};
    for (const auto& [which, caption] : captions) {
        // A caption is set only for the buttons the box was given; the others yield null and are
        // skipped.
        if (QAbstractButton* button = box.button(which)) {
            button->setText(QString::fromUtf8(caption));
        }
    }
    // With standard buttons, exec returns the value of the one pressed.
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    // Runs after the box has closed, before the answer is returned.
    form::ReturnKeysTo(parent);
    return answer;
}

QString FileErrorText(const FileError& error) {
    // The file's name fills %1, and the reason fills %2 on the second line.
    return QStringLiteral("ﾌｧｲﾙ「%1」を扱えませんでした。\n%2")
        .arg(QString::fromStdString(error.file), QString::fromStdString(error.reason));
}

void ShowFileError(QWidget* parent, const FileError& error) {
    AskBox(parent, QMessageBox::Warning, kGameTitle, FileErrorText(error), QMessageBox::Ok);
}

}  // namespace nuboteru
