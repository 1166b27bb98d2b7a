// The words of what goes wrong with the game's files, and of what the store
// tells beside it: why a file could not be used (the store says it as a
// value, store/textfile.h), what became of a kept game that could not be
// used (store/kept_game.h), a data folder that can't be written, and how far
// a record's match got.
//
// One function per kind of message, each from whole sentences with numbered
// values (translation context "FileWords"), so that a translation orders
// them as it needs. A reason the system gave keeps the system's own text in
// brackets after the game's words ("ｱｸｾｽする権限がありません（Permission
// denied）"), so that a report of the problem still carries the exact error.
#pragma once

#include <QString>

#include "store/kept_game.h"
#include "store/records.h"
#include "store/textfile.h"

namespace nuboteru {

// The system's refusal (errno): the usual errors of the game's few small
// files in words, an unexpected one named so, each with the system's text in
// brackets; kNotAFile has words of its own.
QString ErrnoWords(int error);

// A position the rules never reach, as a kept file's reader says it.
QString BrokenRuleWords(const BrokenRule& broken);

// Why a file could not be used: "ﾌｧｲﾙが大きすぎます", "3行目の値が正しくありません".
QString FileReasonWords(const FileReason& reason);

// Why, with what became of the save: nothing saved because the old file
// can't be read, or which files stay new after a save that failed halfway.
QString FileErrorWords(const FileError& error);

// The message boxes of the kept game, one for each kind.
QString KeptGameSetAsideWords(const KeptGameSetAside& notice);
QString KeptGameNotSetAsideWords(const KeptGameNotSetAside& notice);
QString KeptGameOfLaterVersionWords(const KeptGameOfLaterVersion& notice);
QString KeptGameOwnedElsewhereWords();
QString KeptGameNotKeptWords(const KeptGameNotKept& notice);
// Whichever kind it is.
QString KeptGameNoticeWords(const KeptGameNotice& notice);

// The data folder could not be made or written: which folder, why, and that
// the game goes on without saving there.
QString DataFolderUnwritableWords(const FileError& problem);

// How far a record's match got: "2回戦まで対戦しています。".
QString RecordProgressWords(const RecordProgress& progress);

}  // namespace nuboteru
