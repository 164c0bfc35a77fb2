#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "store/ItemFormat.h"
#include "store/ItemStore.h"
#include "tests/store/PrintItem.h"
#include "tests/support/FolderBytes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowsDisk.h"

// The store on the disks a Windows user shares, mounted as a Linux desktop mounts them: exFAT
// and FAT through FUSE ignore letter case and have neither RENAME_NOREPLACE nor hard links, and
// FAT has no modes; ntfs-3g counts letter case and has hard links.
namespace torvela {
namespace {

using test::Files;
using test::FolderBytes;
using test::WindowsDisk;
using Kind = WindowsDisk::Kind;
using Names = std::vector<std::string>;

struct Disk {
    Kind kind;
    bool ignoresCase;
    bool unicodeNames;  // fusefat refuses names outside ASCII with EPERM
};

void PrintTo(const Disk& disk, std::ostream* os) {
    *os << test::KindName(disk.kind);
}

std::string Encoded(const Item& item) {
    return EncodeItemFile(item).value();
}

Item Sample(const std::string& title, const std::string& comment) {
    return Item{
        StoredName(title), "https://example.jp/", "ID", "taro", "PASSWORD", "himitsu", comment};
}

const std::string kTheirs = Encoded(Sample("", "another item"));
const std::string kFormer = Encoded(Sample("", "former"));

class WindowsDisks : public ::testing::TestWithParam<Disk> {
  protected:
    void SetUp() override {
        if (!disk_.Mounted()) {
            GTEST_SKIP() << disk_.SkipReason();
        }
        ASSERT_EQ(store_.CreateDataFolder(), SystemError{});
    }

    bool IgnoresCase() const { return GetParam().ignoresCase; }
    void Put(const std::string& name, const std::string& bytes) const {
        ASSERT_TRUE(test::WriteBytes(data_ + "/" + name, bytes));
    }
    Files OnDisk() const { return FolderBytes(data_); }
    Names Titles() const {
        Names titles = store_.ListTitles().titles.ToStrings();
        std::sort(titles.begin(), titles.end());
        return titles;
    }

    test::TempFolder temp_;
    WindowsDisk disk_{GetParam().kind, temp_.Path("disk")};
    std::string data_ = temp_.Path("disk") + "/data";
    ItemStore store_{data_};
};

TEST_P(WindowsDisks, EveryCommandOfTheStoreWorks) {
    const std::string other = GetParam().unicodeNames ? "新規データ" : "other";
    ASSERT_EQ(store_.StoreItem(Sample(other, "template")), SaveResult{});
    ASSERT_EQ(store_.StoreItem(Sample("memo", "first")), SaveResult{});
    EXPECT_EQ(Titles(), (Names{"memo", other}));

    EXPECT_EQ(store_.SaveItem("memo", Sample("memo", "again")), SaveResult{});
    EXPECT_EQ(store_.SaveItem("memo", Sample("bank", "renamed")), SaveResult{});
    EXPECT_EQ(store_.ReadItem("bank").item, Sample("bank", "renamed"));
    EXPECT_EQ(store_.RemoveItem(StoredName(other)), RemoveResult{});
    EXPECT_EQ(OnDisk(), (Files{{"bank.txt", Encoded(Sample("bank", "renamed"))}}));
}

TEST_P(WindowsDisks, ATakenTitleTouchesNeitherFile) {
    Put("memo.txt", kFormer);
    Put("bank.txt", kTheirs);

    EXPECT_EQ(store_.SaveItem("memo", Sample("bank", "mine")).outcome, SaveOutcome::TitleTaken);
    EXPECT_EQ(OnDisk(), (Files{{"bank.txt", kTheirs}, {"memo.txt", kFormer}}));
}

// Where case is ignored "bank" opens "Bank.txt", another item, which the rename must not replace.
TEST_P(WindowsDisks, AnotherCaseOfATakenTitleIsRefusedWhereCaseIsIgnored) {
    Put("memo.txt", kFormer);
    Put("Bank.txt", kTheirs);

    const SaveResult saved = store_.SaveItem("memo", Sample("bank", "mine"));
    if (IgnoresCase()) {
        EXPECT_EQ(saved, (SaveResult{SaveOutcome::Failed, {EEXIST}}));
        EXPECT_EQ(OnDisk(), (Files{{"Bank.txt", kTheirs}, {"memo.txt", kFormer}}));
    } else {
        EXPECT_EQ(saved, SaveResult{});
        EXPECT_EQ(OnDisk(),
                  (Files{{"Bank.txt", kTheirs}, {"bank.txt", Encoded(Sample("bank", "mine"))}}));
    }
}

TEST_P(WindowsDisks, AChangeOfLetterCaseAloneRenames) {
    Put("memo.txt", kFormer);

    EXPECT_EQ(store_.SaveItem("memo", Sample("Memo", "new case")), SaveResult{});
    EXPECT_EQ(OnDisk(), (Files{{"Memo.txt", Encoded(Sample("Memo", "new case"))}}));
    EXPECT_EQ(Titles(), Names{"Memo"});
}

// A file written on Windows as "B.TXT" opens as "B.txt" where case is ignored, so it is an
// item; where case counts it opens nothing.
TEST_P(WindowsDisks, AnyLetterCaseOfTxtWhereTitleDotTxtOpensIt) {
    for (const char* name : {"a.txt", "B.TXT", "c.text", "e.Txt"}) {
        Put(name, kFormer);
    }
    ASSERT_EQ(::mkdir((data_ + "/d.txt").c_str(), 0777), 0);

    if (!IgnoresCase()) {
        EXPECT_EQ(Titles(), Names{"a"});
        return;
    }
    EXPECT_EQ(Titles(), (Names{"B", "a", "e"}));
    EXPECT_TRUE(store_.HasItem("B"));
    EXPECT_EQ(store_.ReadItem("B").item, Sample("B", "former"));
    EXPECT_EQ(store_.SaveItem("B", Sample("B", "saved")), SaveResult{});
    EXPECT_EQ(store_.ReadItem("B").item, Sample("B", "saved"));
    EXPECT_EQ(store_.RemoveItem("e"), RemoveResult{});
    EXPECT_EQ(Titles(), (Names{"B", "a"}));
}

// ntfs-3g keeps symbolic links: an item linked to a file elsewhere on the drive is saved through
// the link, which stays; its delete leaves the file. FAT and exFAT have no links.
TEST_P(WindowsDisks, ALinkedItemIsSavedThroughTheLinkWhereLinksExist) {
    const std::string elsewhere = temp_.Path("disk") + "/synced";
    ASSERT_EQ(::mkdir(elsewhere.c_str(), 0777), 0);
    ASSERT_TRUE(test::WriteBytes(elsewhere + "/bank.txt", kFormer));
    if (::symlink("../synced/bank.txt", (data_ + "/bank.txt").c_str()) != 0) {
        GTEST_SKIP() << test::KindName(GetParam().kind) << " keeps no symbolic links";
    }

    EXPECT_EQ(Titles(), Names{"bank"});
    EXPECT_EQ(store_.SaveItem("bank", Sample("bank", "through")), SaveResult{});
    EXPECT_EQ(test::ReadBytes(elsewhere + "/bank.txt"), Encoded(Sample("bank", "through")));
    EXPECT_EQ(OnDisk(), (Files{{"bank.txt", "<other>"}}));
    EXPECT_EQ(store_.RemoveItem("bank"), RemoveResult{});
    EXPECT_EQ(FolderBytes(elsewhere), (Files{{"bank.txt", Encoded(Sample("bank", "through"))}}));
}

std::string DiskName(const ::testing::TestParamInfo<Disk>& info) {
    return test::KindName(info.param.kind);
}

INSTANTIATE_TEST_SUITE_P(Store, WindowsDisks,
                         ::testing::Values(Disk{Kind::ExFat, true, true},
                                           Disk{Kind::Fat, true, false},
                                           Disk{Kind::Ntfs, false, true}),
                         DiskName);

}  // namespace
}  // namespace torvela
