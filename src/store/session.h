// The strings that carry the dialogs' results to the main window for the
// whole run. The window owns one of these; every field is empty at start-up.
#pragma once

#include <string>

namespace nuboteru {

struct SessionStrings {
    // The record chosen in the record dialog (its file name without ".tos")
    // and its line; both empty when none is chosen. Saves go to this record.
    std::string recordName;
    std::string recordLine;
    // The four names as the options dialog was closed with 閉じる, joined
    // by ","; empty until then.
    std::string namesLine;
};

}  // namespace nuboteru
