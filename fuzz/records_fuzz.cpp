// A match record under any bytes: it is listed under its name, its progress
// and the resumed match agree on the last game, and saving the resumed
// table and reading it again finds the same game and leader.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_dir.h"
#include "match/record_dialog.h"
#include "store/records.h"
#include "store/text.h"

using namespace nuboteru;

namespace {

void CheckResumed(const RecordToResume& record, const RecordProgress& progress) {
    if (record.lastGame < 0 || record.lastGame > 5 || record.lowestPlayer < 1 ||
        record.lowestPlayer > 4) {
        fuzz::Fail("last game or lowest player out of range");
    }
    if (progress != RecordProgress{record.lastGame}) {
        fuzz::Fail("the progress and the last game disagree");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto& dir = fuzz::Dir();
    fuzz::WriteOnly("a.b.tos", bytes);

    SessionStrings session;
    RecordDialog dialog(session, dir);
    if (dialog.Items() != std::vector<std::string>{"a.b"} || !dialog.Info() ||
        !dialog.ListingErrors().empty()) {
        fuzz::Fail("the record is not listed under its name");
    }
    dialog.Accept(session);
    const RecordToResume record = ReadRecordToResume(session.recordName, session.recordLine);
    CheckResumed(record, dialog.Info()->progress);

    const SavedRecord saved = SaveRecord(record.name, record.names, record.cells, {}, dir);
    if (saved.error && saved.error->reason == FileReason{LineBreakInName{}}) {
        return 0;  // a name that would split the record's line is not written
    }
    if (saved.error || saved.name != "a.b") {
        fuzz::Fail("saving the resumed record failed");
    }
    RecordDialog reopened(SessionStrings{}, dir);
    SessionStrings again;
    reopened.Accept(again);
    const RecordToResume reread = ReadRecordToResume(again.recordName, again.recordLine);
    CheckResumed(reread, reopened.Info()->progress);
    if (reread.lastGame != record.lastGame || reread.lowestPlayer != record.lowestPlayer) {
        fuzz::Fail("a saved record reads back as another match");
    }
    if (reopened.DeleteSelected() || !reopened.Items().empty()) {
        fuzz::Fail("deleting the record failed");
    }
    return 0;
}
