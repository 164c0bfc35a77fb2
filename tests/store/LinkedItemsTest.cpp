#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "store/FileFaults.h"
#include "store/ItemFormat.h"
#include "store/ItemStore.h"
#include "tests/store/KilledSave.h"
#include "tests/store/PrintItem.h"
#include "tests/support/FolderBytes.h"
#include "tests/support/TempFolder.h"

// An item file may be a symbolic link to a file kept elsewhere, say in a synced folder: the
// link is the item's entry, the file it leads to holds the item.
namespace torvela {
namespace {

using test::FolderBytes;
using test::ReadBytes;
using test::WriteBytes;
using Names = std::vector<std::string>;

Item Sample(const std::string& title, const std::string& comment = "one\r\ntwo") {
    return Item{
        StoredName(title), "https://example.jp/", "ID", "taro", "PASSWORD", "himitsu", comment};
}

std::string Encoded(const Item& item) {
    return EncodeItemFile(item).value();
}

class LinkedItemsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(::mkdir(data_.c_str(), 0700), 0);
        ASSERT_EQ(::mkdir(synced_.c_str(), 0755), 0);
        ASSERT_TRUE(WriteBytes(synced_ + "/bank.txt", Encoded(Sample("", "synced"))));
        ASSERT_EQ(::chmod((synced_ + "/bank.txt").c_str(), 0640), 0);
        // Relative, as a user makes it with ln -s.
        ASSERT_EQ(::symlink("../synced/bank.txt", (data_ + "/bank.txt").c_str()), 0);
    }

    std::string LinkTarget(const std::string& title) const {
        char target[4096];
        const ssize_t n = ::readlink((data_ + "/" + title + ".txt").c_str(), target, sizeof target);
        return n < 0 ? std::string() : std::string(target, static_cast<std::size_t>(n));
    }
    std::string Synced() const { return ReadBytes(synced_ + "/bank.txt").value_or("<none>"); }

    test::TempFolder temp_;
    std::string data_ = temp_.Path("data");
    std::string synced_ = temp_.Path("synced");
    ItemStore store_{data_};
};

TEST_F(LinkedItemsTest, IsListedAndReadThroughTheLink) {
    EXPECT_EQ(store_.ListTitles().titles.ToStrings(), Names{"bank"});
    EXPECT_TRUE(store_.HasItem("bank").found);
    const ItemRead read = store_.ReadItem("bank");
    EXPECT_EQ(read.state, ReadState::Whole);
    EXPECT_EQ(read.item, Sample("bank", "synced"));
    EXPECT_EQ(store_.ReadStoredUrl("bank"), "\"https://example.jp/\"");
}

// The temporary file goes beside the target, so that the rename over it stays on one file
// system and is atomic; the link is left as it was.
TEST_F(LinkedItemsTest, ASaveWritesTheTargetInItsOwnFolderAndKeepsTheLink) {
    EXPECT_EQ(store_.SaveItem("bank", Sample("bank", "edited")), SaveResult{});

    EXPECT_EQ(LinkTarget("bank"), "../synced/bank.txt");
    EXPECT_EQ(Synced(), Encoded(Sample("bank", "edited")));
    EXPECT_EQ(test::ModeOf(synced_ + "/bank.txt"), 0640u);
    EXPECT_EQ(FolderBytes(synced_).size(), 1u) << "no temporary file is left beside the target";
    EXPECT_EQ(FolderBytes(data_), (test::Files{{"bank.txt", "<other>"}}));
}

TEST_F(LinkedItemsTest, ANewTitleRenamesTheLinkAndWritesThroughIt) {
    EXPECT_EQ(store_.SaveItem("bank", Sample("bank 2", "renamed")), SaveResult{});

    EXPECT_EQ(LinkTarget("bank 2"), "../synced/bank.txt");
    EXPECT_EQ(Synced(), Encoded(Sample("bank 2", "renamed")));
    EXPECT_EQ(store_.ListTitles().titles.ToStrings(), Names{"bank 2"});
}

TEST_F(LinkedItemsTest, ATakenTitleThatIsALinkIsTaken) {
    ASSERT_TRUE(WriteBytes(data_ + "/memo.txt", Encoded(Sample(""))));

    EXPECT_EQ(store_.SaveItem("memo", Sample("bank")).outcome, SaveOutcome::TitleTaken);
    EXPECT_EQ(Synced(), Encoded(Sample("", "synced")));
}

TEST_F(LinkedItemsTest, ADeleteRemovesTheLinkNeverTheTarget) {
    EXPECT_EQ(store_.RemoveItem("bank"), RemoveResult{});

    EXPECT_TRUE(FolderBytes(data_).empty());
    EXPECT_EQ(Synced(), Encoded(Sample("", "synced")));
}

// Another program moves the item into a synced folder and leaves a link with the same bytes: a
// save goes through to that file, and the link stays.
TEST_F(LinkedItemsTest, AnItemTurnedIntoALinkWhileShownIsSavedThroughIt) {
    const std::string moved = Encoded(Sample("", "moved"));
    ASSERT_TRUE(WriteBytes(data_ + "/memo.txt", moved));
    const ItemRead shown = store_.ReadItem("memo");
    ASSERT_TRUE(shown.fingerprint);

    ASSERT_TRUE(WriteBytes(synced_ + "/memo.txt", moved));
    ASSERT_EQ(::unlink((data_ + "/memo.txt").c_str()), 0);
    ASSERT_EQ(::symlink((synced_ + "/memo.txt").c_str(), (data_ + "/memo.txt").c_str()), 0);

    EXPECT_EQ(store_.ChangeSince("memo", *shown.fingerprint).change, FileChange::Unchanged);
    EXPECT_EQ(store_.SaveItem("memo", Sample("memo", "edited")), SaveResult{});
    EXPECT_EQ(LinkTarget("memo"), synced_ + "/memo.txt");
    EXPECT_EQ(ReadBytes(synced_ + "/memo.txt"), Encoded(Sample("memo", "edited")));

    // Other bytes behind the link are another program's change.
    const ItemRead saved = store_.ReadItem("memo");
    ASSERT_TRUE(saved.fingerprint);
    ASSERT_TRUE(WriteBytes(synced_ + "/memo.txt", Encoded(Sample("", "theirs"))));
    EXPECT_EQ(store_.ChangeSince("memo", *saved.fingerprint).change, FileChange::Changed);
}

// A link named in code page 932, as a folder copied from Windows has them: 銀行.txt.
TEST_F(LinkedItemsTest, ALinkNamedInCodePage932IsSavedThroughUnderItsName) {
    const StoredName ginkou(std::string("\x8b\xe2\x8d\x73"));
    ASSERT_EQ(::rename((data_ + "/bank.txt").c_str(), store_.ItemPath(ginkou).c_str()), 0);

    EXPECT_EQ(store_.ListTitles().titles.ToStrings(), Names{ginkou.Bytes()});
    EXPECT_EQ(store_.SaveItem(ginkou, Sample(ginkou.Bytes(), "edited")), SaveResult{});

    EXPECT_EQ(LinkTarget(ginkou.Bytes()), "../synced/bank.txt");
    EXPECT_EQ(Synced(), Encoded(Sample(ginkou.Bytes(), "edited")));
}

// A link that leads nowhere, or to a folder, is not an item; the template is still written when
// such links are all there is.
TEST_F(LinkedItemsTest, ALinkToNothingOrAFolderIsNoItem) {
    ASSERT_EQ(::unlink((data_ + "/bank.txt").c_str()), 0);
    ASSERT_EQ(::symlink("../synced/none.txt", (data_ + "/gone.txt").c_str()), 0);
    ASSERT_EQ(::symlink("../synced", (data_ + "/folder.txt").c_str()), 0);

    EXPECT_EQ(store_.ListTitles().titles.ToStrings(), Names{});
    EXPECT_EQ(store_.HasItem("gone"), fs::Lookup{});
    EXPECT_EQ(store_.HasItem("folder"), fs::Lookup{});
    EXPECT_EQ(store_.ReadItem("folder").state, ReadState::Unreadable);
}

// A save through the link killed before its rename leaves its temporary file, password and all,
// beside the file the link leads to, in a folder a sync tool may be copying elsewhere: the next
// start removes it there by the same rule as in the data folder, and nothing else.
TEST_F(LinkedItemsTest, AKilledSaveThroughALinkLeavesNothingBehindAfterTheNextStart) {
    const pid_t child =
        test::SaveKilledBeforeItsRename(store_, "bank", Sample("bank", "the new password"));
    ASSERT_GT(child, 0);
    const test::Files killed = FolderBytes(synced_);
    ASSERT_EQ(killed.size(), 2U) << "the temporary file is beside the target";
    const std::string another = ".torvela-another-host-" + std::to_string(child) + "-0.tmp";
    ASSERT_TRUE(WriteBytes(synced_ + "/" + another, "another machine's save"));

    store_.RemoveLeftovers(store_.ListTitles());

    EXPECT_EQ(FolderBytes(synced_), (test::Files{{"bank.txt", Encoded(Sample("", "synced"))},
                                                 {another, "another machine's save"}}));
}

}  // namespace
}  // namespace torvela
