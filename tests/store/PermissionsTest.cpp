#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "store/ItemFormat.h"
#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "tests/support/FolderBytes.h"
#include "tests/support/Privilege.h"
#include "tests/support/TempFolder.h"

// Files and folders with real modes, as an ordinary user meets them (the as_user run).
namespace torvela {
namespace {

using test::Files;
using test::FolderBytes;
using test::ModeOf;

std::string Bytes(const std::string& url) {
    return EncodeItemFile({.URL = url, .Comment = "one\r\ntwo"}).value();
}

class PermissionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TORVELA_SKIP_IF_ROOT();
        ASSERT_EQ(store_.CreateDataFolder(), 0);
        ASSERT_TRUE(test::WriteBytes(data_ + "/memo.txt", Bytes("https://memo.example/")));
    }
    void TearDown() override {
        // So that the temporary folder can be removed.
        ::chmod(data_.c_str(), 0700);
        ::chmod(temp_.Path().c_str(), 0700);
    }

    void Chmod(const std::string& path, mode_t mode) {
        ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
    }

    test::TempFolder temp_;
    std::string data_ = temp_.Path("data");
    ItemStore store_{data_};
    ShortcutWriter shortcuts_{temp_.Path()};
};

// The rename of a temporary file over it needs only the folder's permission: without the check,
// each of these replaced a file the user had made read-only and reported success.
TEST_F(PermissionsTest, AReadOnlyFileIsNeverReplaced) {
    const Item edited{.Title = "memo", .URL = "https://edited.example/"};
    Chmod(data_ + "/memo.txt", 0444);
    ASSERT_TRUE(test::WriteBytes(data_ + "/新規データ.txt", Bytes("https://mine.example/")));
    Chmod(data_ + "/新規データ.txt", 0444);
    const Files before = FolderBytes(data_);

    EXPECT_EQ(store_.SaveItem("memo", edited).outcome, SaveOutcome::Failed);
    EXPECT_EQ(store_.StoreItem(edited).outcome, SaveOutcome::Failed);
    EXPECT_EQ(store_.CreateNewItem().outcome, SaveOutcome::Failed);
    // Renamed, it would be rewritten just the same: it keeps its name too.
    Item renamed = edited;
    renamed.Title = "note";
    EXPECT_EQ(store_.SaveItem("memo", renamed).outcome, SaveOutcome::Failed);

    EXPECT_EQ(FolderBytes(data_), before);
    EXPECT_EQ(ModeOf(data_ + "/memo.txt"), 0444u);
    EXPECT_EQ(ModeOf(data_ + "/新規データ.txt"), 0444u);

    ASSERT_TRUE(test::WriteBytes(shortcuts_.ShortcutPath("memo"), "mine"));
    Chmod(shortcuts_.ShortcutPath("memo"), 0444);
    EXPECT_EQ(shortcuts_.WriteShortcut("memo", "https://x.example/").outcome, SaveOutcome::Failed);
    EXPECT_EQ(test::ReadBytes(shortcuts_.ShortcutPath("memo")), "mine");

    // Deleting is the folder's business, and works.
    EXPECT_EQ(store_.RemoveItem("memo").outcome, RemoveOutcome::Removed);
}

TEST_F(PermissionsTest, AFileTheUserMayNotReadIsUnreadableNotEmpty) {
    Chmod(data_ + "/memo.txt", 0200);

    const ItemRead read = store_.ReadItem("memo");

    EXPECT_EQ(read.state, ReadState::Unreadable);
    EXPECT_EQ(read.error, EACCES);
    EXPECT_EQ(store_.ReadStoredUrl("memo"), "");
    EXPECT_EQ(store_.RemoveItem("memo").outcome, RemoveOutcome::Removed);
}

TEST_F(PermissionsTest, AFolderThatCannotBeListedIsAFailureNotAnEmptyFolder) {
    Chmod(data_, 0300);

    const TitleListing listing = store_.ListTitles();

    EXPECT_EQ(listing.error, EACCES);
    EXPECT_TRUE(listing.titles.empty());
    // Its files can still be reached by name.
    EXPECT_EQ(store_.ReadItem("memo").state, ReadState::Whole);
}

TEST_F(PermissionsTest, AReadOnlyFolderIsReportedAsNotWritable) {
    EXPECT_EQ(store_.CheckWritable(), 0);
    Chmod(data_, 0500);
    EXPECT_EQ(store_.CheckWritable(), EACCES);
    Chmod(temp_.Path(), 0500);
    EXPECT_EQ(ItemStore(temp_.Path("fresh")).CreateDataFolder(), EACCES);
}

// Through a link the file it leads to decides: its own mode, and its folder, where the temporary
// file goes.
TEST_F(PermissionsTest, ALinkedItemIsWrittenOnlyWhereItsTargetMayBe) {
    const std::string synced = temp_.Path("synced");
    ASSERT_EQ(::mkdir(synced.c_str(), 0700), 0);
    ASSERT_TRUE(test::WriteBytes(synced + "/bank.txt", Bytes("https://bank.example/")));
    ASSERT_EQ(::symlink((synced + "/bank.txt").c_str(), (data_ + "/bank.txt").c_str()), 0);
    const Item edited{.Title = "bank", .URL = "https://edited.example/"};

    Chmod(synced + "/bank.txt", 0400);
    EXPECT_EQ(store_.SaveItem("bank", edited), (SaveResult{SaveOutcome::Failed, EACCES}));
    Chmod(synced + "/bank.txt", 0600);
    Chmod(synced, 0500);
    EXPECT_EQ(store_.SaveItem("bank", edited), (SaveResult{SaveOutcome::Failed, EACCES}));
    Chmod(synced, 0700);

    EXPECT_EQ(FolderBytes(synced), (Files{{"bank.txt", Bytes("https://bank.example/")}}));
    EXPECT_EQ(store_.SaveItem("bank", edited), SaveResult{});
    EXPECT_EQ(test::ReadBytes(synced + "/bank.txt"), EncodeItemFile(edited).value());
}

}  // namespace
}  // namespace torvela
