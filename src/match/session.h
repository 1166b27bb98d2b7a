// The strings that carry the dialogs' results to the main window for the
// whole run, and what the player has been warned of. The window owns one of
// these; every field is empty at start-up.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "store/textfile.h"

namespace nuboteru {

// The files the player has been warned of in this run, each with its state
// at that moment, so that a file that can't be read is named once, not at
// start-up, again when the options open and again when they close.
class FileWarnings {
  public:
    // True when `error` about a file of dir is news: the first of that file,
    // or its reason or the file's state (kind, permissions, owner, size, times)
    // has changed since the last. Notes the state either way.
    bool IsNews(const std::filesystem::path& dir, const FileError& error);

  private:
    struct Shown {
        FileError error;
        std::string state;
        bool operator==(const Shown&) const = default;
    };
    std::map<std::string, Shown> shown_;  // by the file's name
};

struct SessionStrings {
    // The record chosen in the record dialog (its file name without ".tos")
    // and its line; both empty when none is chosen. Saves go to this record.
    std::string recordName;
    std::string recordLine;
    // The four names as the options dialog was closed with 閉じる, joined
    // by ","; empty until then.
    std::string namesLine;
    FileWarnings warnings{};
};

}  // namespace nuboteru
