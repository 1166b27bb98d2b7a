// The folder the game keeps its files in ("Option.txt", "Gamer.txt" and the
// records): the user's own, $XDG_DATA_HOME/nuboteru or
// ~/.local/share/nuboteru, unless `--data-dir DIR` names another ("." for the
// current directory, where the files have always been kept). The formats of
// the files do not depend on where they are.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "store/textfile.h"

namespace nuboteru {

// The name of the game's own folder below the user's data folder.
inline constexpr const char* kDataFolderName = "nuboteru";

// Reads an environment variable; null when it is not set.
using GetEnv = std::function<const char*(const char*)>;

// The user's data folder for the game, as the XDG base directory rules place
// it: $XDG_DATA_HOME/nuboteru when that variable holds an absolute path (a
// relative one is to be ignored), else $HOME/.local/share/nuboteru; the
// current directory when there is no HOME at all.
std::filesystem::path DefaultDataFolder(const GetEnv& getEnv);

// Makes the folder (and the folders above it) when it does not exist, with
// the user's usual permissions, and checks that a file can be written in it.
// Nothing in the folder is changed: the check's own file is removed again.
// The error names the folder, with the system's reason (SystemRefusal); the
// window tells it (ui/dialogs/file_words.h, DataFolderUnwritable).
std::optional<FileError> PrepareDataFolder(const std::filesystem::path& folder);

}  // namespace nuboteru
