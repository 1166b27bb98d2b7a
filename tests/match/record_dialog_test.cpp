/*
 * Tests the record picker. It lists a folder's .tos files by name, shows the names and games
 * played for the selected record, deletes files, and on Accept hands the choice into the session
 * strings, while Cancel clears it. A round trip saves a match record, picks it in the dialog,
 * reads it back for resuming, then saves a new match under the same name.
 */
#include "match/record_dialog.h"

#include <gtest/gtest.h>

#include "store/codec.h"
#include "support/read_only_dir.h"
#include "support/temp_dir.h"

namespace nuboteru {
namespace {

using test::AsNobody;
using test::ReadOnlyDir;
using test::TempDir;
namespace fs = std::filesystem;

// Records A, B and C; B has played two games, C all five.
void WriteThreeRecords(const TempDir& dir) {
    // Each line is four names, then four values for each game played, so B's eight values mean two
    // games and C's twenty mean five. The files are written out of name order because the dialog
    // sorts them.
    dir.Write("C.tos", "c1,c2,c3,c4,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,9\r\n");
    dir.Write("A.tos", "a1,a2,a3,a4\r\n");
    dir.Write("B.tos", "b1,b2,b3,b4,1,2,3,4,5,6,7,8\r\n");
}

TEST(RecordDialogTest, WithoutRecordsNothingIsChosenAnew) {
    TempDir dir;
    const SessionStrings before{"earlier", "e1,e2,e3,e4", "names"};
    RecordDialog dialog(before, dir.path());
    EXPECT_TRUE(dialog.Items().empty());
    EXPECT_FALSE(dialog.Selected());
    EXPECT_FALSE(dialog.Info());
    EXPECT_FALSE(dialog.DeleteSelected());

    SessionStrings accepted = before;
    // With nothing listed, Accept leaves the earlier record choice in place.
    dialog.Accept(accepted);
    EXPECT_EQ(accepted.recordName, "earlier");
    EXPECT_EQ(accepted.recordLine, "e1,e2,e3,e4");

    SessionStrings cancelled = before;
    // Cancel clears the record name and line but leaves the names line alone.
    dialog.Cancel(cancelled);
    EXPECT_EQ(cancelled.recordName, "");
    EXPECT_EQ(cancelled.recordLine, "");
    EXPECT_EQ(cancelled.namesLine, "names");
}

TEST(RecordDialogTest, OpensOnTheFirstRecordAndShowsTheOneClicked) {
    TempDir dir;
    WriteThreeRecords(dir);
    RecordDialog dialog(SessionStrings{}, dir.path());
    EXPECT_EQ(dialog.Items(), (std::vector<std::string>{"A", "B", "C"}));
    // Selected is an optional index, and opening the dialog selects the first record.
    EXPECT_EQ(dialog.Selected(), 0u);
    ASSERT_TRUE(dialog.Info());
    EXPECT_EQ(dialog.Info()->names, (PlayerNames{"a1", "a2", "a3", "a4"}));
    EXPECT_EQ(dialog.Info()->progress, RecordProgress{0});

    dialog.Select(1);
    EXPECT_EQ(dialog.Info()->names, (PlayerNames{"b1", "b2", "b3", "b4"}));
    EXPECT_EQ(dialog.Info()->progress, RecordProgress{2});
    dialog.Select(3);  // below the last item: nothing changes
    EXPECT_EQ(dialog.Selected(), 1u);

    SessionStrings session;
    dialog.Accept(session);
    EXPECT_EQ(session.recordName, "B");
    EXPECT_EQ(session.recordLine, "b1,b2,b3,b4,1,2,3,4,5,6,7,8");
    dialog.Cancel(session);
    EXPECT_EQ(session.recordName, "");
}

TEST(RecordDialogTest, DeletingKeepsTheDeletedRecordChosenUntilAnotherIsClicked) {
    TempDir dir;
    WriteThreeRecords(dir);
    RecordDialog dialog(SessionStrings{}, dir.path());
    dialog.Select(1);
    // DeleteSelected returns an optional error, empty on success.
    EXPECT_FALSE(dialog.DeleteSelected());
    EXPECT_FALSE(fs::exists(dir.path() / "B.tos"));
    EXPECT_EQ(dialog.Items(), (std::vector<std::string>{"A", "C"}));
    // After a delete nothing is selected, yet Info still shows the deleted record.
    EXPECT_FALSE(dialog.Selected());
    EXPECT_EQ(dialog.Info()->names[0], "b1");
    EXPECT_FALSE(dialog.DeleteSelected());  // nothing selected: nothing deleted
    EXPECT_EQ(dialog.Items().size(), 2u);

    SessionStrings fromMemory;
    // Accept still hands on the deleted record from memory, with its full line, so it can be
    // resumed after its file is gone.
    dialog.Accept(fromMemory);
    EXPECT_EQ(fromMemory.recordName, "B");
    EXPECT_EQ(ReadRecordToResume(fromMemory.recordName, fromMemory.recordLine).lastGame, 2);

    // Index 1 is now C, because the list closed up after the delete.
    dialog.Select(1);
    EXPECT_EQ(dialog.Info()->names[0], "c1");
    EXPECT_EQ(dialog.Info()->progress, RecordProgress{5});
    SessionStrings chosen;
    dialog.Accept(chosen);
    EXPECT_EQ(chosen.recordName, "C");
}

TEST(RecordDialogTest, ANameWithADotIsListedAndDeletedAsItself) {
    TempDir dir;
    dir.Write("a.tos", "x1,x2,x3,x4\r\n");
    // Names inside a record file are stored in CP932 and shown decoded.
    dir.Write("a.b.tos", EncodeCp932("花子,b2,b3,b4") + "\r\n");
    RecordDialog dialog(SessionStrings{}, dir.path());
    // Only the final .tos is removed, so "a.b" keeps its dot.
    EXPECT_EQ(dialog.Items(), (std::vector<std::string>{"a", "a.b"}));
    dialog.Select(1);
    EXPECT_EQ(dialog.Info()->names[0], "花子");
    EXPECT_FALSE(dialog.DeleteSelected());
    EXPECT_TRUE(fs::exists(dir.path() / "a.tos"));
    EXPECT_FALSE(fs::exists(dir.path() / "a.b.tos"));
    EXPECT_EQ(dialog.Items(), (std::vector<std::string>{"a"}));
}

TEST(RecordDialogTest, AFileThatVanishedIsReportedAndLeavesTheList) {
    TempDir dir;
    WriteThreeRecords(dir);
    RecordDialog dialog(SessionStrings{}, dir.path());
    // A, selected when the dialog opened, is removed without the dialog knowing.
    fs::remove(dir.path() / "A.tos");
    const auto error = dialog.DeleteSelected();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file, "A.tos");
    // The delete reports the error but still drops A from the list, since its file is gone.
    EXPECT_EQ(dialog.Items(), (std::vector<std::string>{"B", "C"}));
}

TEST(RecordDialogTest, AFileThatCannotBeDeletedStaysListed) {
    TempDir dir;
    WriteThreeRecords(dir);
    RecordDialog dialog(SessionStrings{}, dir.path());
    std::optional<FileError> error;
    {
        // The folder is read-only only while the delete runs, and is restored before the checks.
        ReadOnlyDir readOnly(dir.path());
        error = dialog.DeleteSelected();
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file, "A.tos");
    EXPECT_TRUE(fs::exists(dir.path() / "A.tos"));
    EXPECT_EQ(dialog.Items(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(RecordDialogTest, AnUnreadableRecordIsReportedNotListed) {
    TempDir dir;
    WriteThreeRecords(dir);
    fs::permissions(dir.path() / "B.tos", fs::perms::none);
    // Other users may list the folder but can't read B.tos. AsNobody then opens the dialog as such
    // a user, since root could read it anyway.
    fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);
    AsNobody asNobody;
    RecordDialog dialog(SessionStrings{}, dir.path());
    EXPECT_EQ(dialog.Items(), (std::vector<std::string>{"A", "C"}));
    ASSERT_EQ(dialog.ListingErrors().size(), 1u);
    EXPECT_EQ(dialog.ListingErrors()[0].file, "B.tos");
}

TEST(RecordRoundTripTest, AMatchSavedAfterGameTwoIsResumedAndSavedBackUnderItsName) {
    TempDir dir;
    GameCells cells;
    cells.fill("0");
    // Eight filled cells, two games' worth, with every other cell zero.
    const std::array<const char*, 8> played = {"26", "-96", "30", "40", "12", "5", "5", "0"};
    std::copy(played.begin(), played.end(), cells.begin());
    const PlayerNames names = {"太郎", "Com1", "Com2", "Com3"};
    // An empty name makes SaveRecord name the record from the local time it is given.
    const SavedRecord saved =
        SaveRecord("", names, cells, LocalDateTime{2004, 1, 13, 9, 5, 7}, dir.path());
    ASSERT_FALSE(saved.error);

    SessionStrings session;
    RecordDialog dialog(session, dir.path());
    // The name pads the minutes but not the hour, and leaves out the seconds.
    ASSERT_EQ(dialog.Items(), (std::vector<std::string>{"2004_01_13 9-05"}));
    EXPECT_EQ(dialog.Info()->progress, RecordProgress{2});
    dialog.Accept(session);

    const RecordToResume record = ReadRecordToResume(session.recordName, session.recordLine);
    EXPECT_EQ(record.name, saved.name);
    EXPECT_EQ(record.names, names);
    EXPECT_EQ(record.cells, cells);
    EXPECT_EQ(record.lastGame, 2);
    EXPECT_EQ(record.lowestPlayer, 4);

    // A new match saved afterwards goes to the chosen record's file.
    GameCells fresh;
    fresh.fill("0");
    // Saving under the chosen name replaces that file rather than adding one, so a single record
    // with no games remains.
    ASSERT_FALSE(SaveRecord(session.recordName, names, fresh, LocalDateTime{2005, 2, 2, 10, 0, 0},
                            dir.path())
                     .error);
    const RecordListing listing = ListRecords(dir.path());
    ASSERT_EQ(listing.records.size(), 1u);
    EXPECT_EQ(RecordProgressOf(listing.records[0].line), RecordProgress{0});
}

}  // namespace
}  // namespace nuboteru
