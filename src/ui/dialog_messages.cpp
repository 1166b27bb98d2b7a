#include "ui/dialog_messages.h"

#include <QMessageBox>

namespace nuboteru {

QString FileErrorText(const FileError& error) {
    return QStringLiteral("ﾌｧｲﾙ「%1」を扱えませんでした。\n%2")
        .arg(QString::fromStdString(error.file), QString::fromStdString(error.reason));
}

void ShowFileError(QWidget* parent, const FileError& error) {
    QMessageBox box(QMessageBox::Warning, kGameTitle, FileErrorText(error), QMessageBox::Ok,
                    parent);
    box.exec();
}

}  // namespace nuboteru
