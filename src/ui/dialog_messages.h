// Message boxes of the dialogs.
#pragma once

#include <QMessageBox>
#include <QString>

#include "store/textfile.h"

class QWidget;

namespace nuboteru {

// The game's title, the caption of its message boxes.
inline const QString kGameTitle = QStringLiteral("新ヌボテル");

// Every message box of the game: modal over parent, its buttons named as a
// Japanese desktop names them (はい(Y), いいえ(N), キャンセル, OK).
// Returns the button pressed.
QMessageBox::StandardButton AskBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                   const QString& text, QMessageBox::StandardButtons buttons);

// A file the game could not read, write or delete: names the file and says
// why, in a warning box with OK. The game goes on.
void ShowFileError(QWidget* parent, const FileError& error);

// The text of that box.
QString FileErrorText(const FileError& error);

}  // namespace nuboteru
