// What the record dialog does, without drawing it: the list of records, the
// selected record's names and progress, deleting, and the record chosen when
// the dialog closes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "match/session.h"
#include "store/records.h"

namespace nuboteru {

class RecordDialog {
  public:
    // Lists the records of dir and selects the first one. `session` holds the
    // record chosen earlier in this run, kept when the list is empty.
    RecordDialog(const SessionStrings& session, std::filesystem::path dir = ".");

    // The list's items, in order.
    std::vector<std::string> Items() const;
    std::optional<std::size_t> Selected() const { return selected_; }

    // The information area: empty until a record is selected; after a
    // delete it still describes the deleted record.
    const std::optional<RecordInfo>& Info() const { return info_; }

    // Records that could not be read when the dialog opened, for the window
    // to show.
    const std::vector<FileError>& ListingErrors() const { return listingErrors_; }

    // A click on item `index` (one past the end selects nothing).
    void Select(std::size_t index);

    // 削除 in the list's menu: deletes the selected record's file and removes
    // its item; afterwards no item is selected. When the file could not be
    // deleted the item stays (unless the file is gone anyway) and the error
    // says why. Nothing happens when no item is selected.
    std::optional<FileError> DeleteSelected();

    // 決定, and the close box: the chosen record goes back to the session.
    void Accept(SessionStrings& session) const;
    // ｷｬﾝｾﾙ: no record is chosen any more.
    void Cancel(SessionStrings& session) const;

  private:
    std::filesystem::path dir_;
    std::vector<RecordEntry> records_;
    std::vector<FileError> listingErrors_;
    std::optional<std::size_t> selected_;
    std::optional<RecordInfo> info_;
    std::string chosenName_;
    std::string chosenLine_;
};

}  // namespace nuboteru
