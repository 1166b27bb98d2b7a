// Message boxes of the dialogs.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

#include "match/session.h"
#include "store/files.h"
#include "store/textfile.h"
#include "ui/dialogs/file_words.h"

class QWidget;

namespace nuboteru {

// The game's title, the caption of its message boxes, in the game's
// language (so asked for when shown, never kept from before the language
// was set).
QString GameTitle();

// Every message box of the game: modal over parent, its buttons named as a
// Japanese desktop names them (はい(Y), いいえ(N), キャンセル, OK), or as the
// game's language names them.
// Its text is at the scale of the table parent shows. Enter presses
// `defaultButton`, or where none is given the first button that accepts.
// Returns the button pressed.
QMessageBox::StandardButton AskBox(
    QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// A file the game could not read, write or delete: names the file and says
// why, in a warning box with OK. The game goes on.
void ShowFileError(QWidget* parent, const FileError& error);

// The text of that box.
QString FileErrorText(const FileError& error);

// The same box for a file that could not be read when the settings were
// read, unless the player was already warned of the file in the same state
// (`warnings`, of the files of dir).
void ShowReadError(QWidget* parent, const FileError& error, FileWarnings& warnings,
                   const std::filesystem::path& dir);

// The warnings at start-up, in the order to show them: a save of the
// options that a crash cut in two, naming the file that is new and the one
// that is old; a settings file that could not be read, so that the game
// starts with the usual settings (not when already warned of, as above).
QStringList StartupWarnings(const std::optional<FileError>& problem,
                            const std::optional<InterruptedSave>& interrupted,
                            FileWarnings& warnings, const std::filesystem::path& dir);

}  // namespace nuboteru
