// Message boxes of the dialogs.
#pragma once

#include <QString>

#include "store/textfile.h"

class QWidget;

namespace nuboteru {

// The game's title, the caption of its message boxes.
inline const QString kGameTitle = QStringLiteral("新ヌボテル");

// A file the game could not read, write or delete: names the file and says
// why, in a warning box with OK. The game goes on.
void ShowFileError(QWidget* parent, const FileError& error);

// The text of that box.
QString FileErrorText(const FileError& error);

}  // namespace nuboteru
