/*
 * Reads the record list from a directory once, on construction, and keeps a selection into it.
 * Select copies the selected record's name and line into the chosen pair and derives its info from
 * that line. Accept hands the chosen pair to the session, and Cancel clears it. The chosen pair
 * starts as the session's earlier choice.
 */
#include "match/record_dialog.h"

#include <utility>

namespace nuboteru {

RecordDialog::RecordDialog(const SessionStrings& session, std::filesystem::path dir)
    : dir_(std::move(dir)), chosenName_(session.recordName), chosenLine_(session.recordLine) {
    RecordListing listing = ListRecords(dir_);
    records_ = std::move(listing.records);
    listingErrors_ = std::move(listing.errors);
    // On an empty list Select returns at once, so the session's earlier choice stays chosen.
    Select(0);
}

std::vector<std::string> RecordDialog::Items() const {
    std::vector<std::string> items;
    items.reserve(records_.size());
    for (const RecordEntry& record : records_) {
        items.push_back(record.name);
    }
    return items;
}

void RecordDialog::Select(std::size_t index) {
    if (index >= records_.size()) {
        return;
    }
    selected_ = index;
    chosenName_ = records_[index].name;
    chosenLine_ = records_[index].line;
    info_ = RecordInfoOf(chosenLine_);
}

std::optional<FileError> RecordDialog::DeleteSelected() {
    if (!selected_) {
        return std::nullopt;
    }
    const std::size_t index = *selected_;
    std::optional<FileError> error = DeleteRecord(records_[index].name, dir_);
    std::error_code ec;
    // symlink_status checks the directory entry itself, not a link's target, so the item is still
    // removed when the delete reports an error but no entry remains.
    const bool gone = !std::filesystem::exists(
        std::filesystem::symlink_status(dir_ / RecordFileName(records_[index].name), ec));
    if (!error || gone) {
        records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(index));
        selected_.reset();
    }
    return error;
}

void RecordDialog::Accept(SessionStrings& session) const {
    session.recordName = chosenName_;
    session.recordLine = chosenLine_;
}

void RecordDialog::Cancel(SessionStrings& session) const {
    session.recordName.clear();
    session.recordLine.clear();
}

}  // namespace nuboteru
