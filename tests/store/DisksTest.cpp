#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "store/FileFaults.h"
#include "store/ItemFormat.h"
#include "store/ItemStore.h"
#include "store/TempFiles.h"
#include "tests/store/KilledSave.h"
#include "tests/store/PrintItem.h"
#include "tests/support/EndedProcess.h"
#include "tests/support/FolderBytes.h"
#include "tests/support/OtherProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestDisk.h"

// The store on the places a user keeps files, mounted as a Linux desktop mounts them. The disks a
// Windows user shares: exFAT and FAT through FUSE ignore letter case and have neither
// RENAME_NOREPLACE nor hard links, and FAT has no modes; ntfs-3g counts letter case and has hard
// links. A folder of another machine through sshfs and a cloud drive through rclone count letter
// case, have no RENAME_NOREPLACE either, and cache what they last saw of a file while another
// machine changes it.
namespace torvela {

// Found by GoogleTest beside the type, outside this file's unnamed namespace.
static void PrintTo(const ChangeCheck& check, std::ostream* os) {
    switch (check.change) {
        case FileChange::Unchanged:
            *os << "Unchanged";
            break;
        case FileChange::Changed:
            *os << "Changed";
            break;
        case FileChange::Gone:
            *os << "Gone";
            break;
        case FileChange::Unknown:
            *os << "Unknown";
            break;
    }
    if (check.error) {
        *os << " (errno " << check.error.code << ")";
    }
}

namespace {

using test::Files;
using test::FolderBytes;
using test::TestDisk;
using Kind = TestDisk::Kind;
using Names = std::vector<std::string>;

enum class Links {
    None,
    // sshfs refuses to follow a link whose target is absolute or holds "..", with EPERM: only one
    // that stays below it can lead anywhere.
    Contained,
    Any,
};

struct Disk {
    Kind kind;
    bool ignoresCase;
    bool unicodeNames;  // fusefat refuses names outside ASCII with EPERM
    Links links;        // symbolic links
    bool behind;        // a folder another machine changes behind the mount's caches
    // rclone answers a read with EIO while the size it cached is no longer the file's: until its
    // directory cache lets go, minutes later, a file resized or removed behind it cannot be read.
    bool staleSizeFailsReads;
    // sshfs looks a name up on the other machine even while its listing is an old one; rclone
    // answers from its directory cache for minutes, so that a file another machine has just
    // created is not there, and a file created under its name replaces it.
    bool looksNamesUp;
    // The other machine's names are bytes, as a Windows archive unpacked there leaves them in code
    // page 932; the Windows disks hold Unicode names and refuse such bytes.
    bool byteNames;
};

const Disk kDisks[] = {
    {Kind::ExFat, true, true, Links::None, false, false, false, false},
    {Kind::Fat, true, false, Links::None, false, false, false, false},
    {Kind::Ntfs, false, true, Links::Any, false, false, false, false},
    {Kind::Sshfs, false, true, Links::Contained, true, false, true, true},
    {Kind::RcloneOff, false, true, Links::None, true, true, false, true},
    {Kind::RcloneWrites, false, true, Links::None, true, true, false, true},
};

template <typename Fact>
std::vector<Disk> DisksWhere(Fact fact) {
    std::vector<Disk> disks;
    std::copy_if(std::begin(kDisks), std::end(kDisks), std::back_inserter(disks), fact);
    return disks;
}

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

class Disks : public ::testing::TestWithParam<Disk> {
  protected:
    void SetUp() override {
        if (!disk_.Mounted()) {
            if (disk_.Unavailable()) {
                GTEST_SKIP() << disk_.Reason();
            }
            FAIL() << disk_.Reason();
        }
        ASSERT_EQ(store_.CreateDataFolder(), SystemError{});
    }

    bool IgnoresCase() const { return GetParam().ignoresCase; }
    void Put(const std::string& name, const std::string& bytes) const {
        ASSERT_TRUE(test::WriteBytes(data_ + "/" + name, bytes));
    }
    Files OnDisk() const { return FolderBytes(data_); }
    // The item file of that title, or the data folder, as the other machine has it.
    std::string Behind(const std::string& title) const {
        return disk_.BehindPath() + "/data" + (title.empty() ? "" : "/" + title + ".txt");
    }
    Names Titles() const {
        Names titles = store_.ListTitles().titles.ToStrings();
        std::sort(titles.begin(), titles.end());
        return titles;
    }

    test::TempFolder temp_;
    TestDisk disk_{GetParam().kind, temp_.Path("disk")};
    std::string data_ = temp_.Path("disk") + "/data";
    ItemStore store_{data_};
};

TEST_P(Disks, EveryCommandOfTheStoreWorks) {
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

TEST_P(Disks, ATakenTitleTouchesNeitherFile) {
    Put("memo.txt", kFormer);
    Put("bank.txt", kTheirs);

    EXPECT_EQ(store_.SaveItem("memo", Sample("bank", "mine")).outcome, SaveOutcome::TitleTaken);
    EXPECT_EQ(OnDisk(), (Files{{"bank.txt", kTheirs}, {"memo.txt", kFormer}}));
}

// Where case is ignored "bank" opens "Bank.txt", another item, which the rename must not replace:
// the title is taken.
TEST_P(Disks, AnotherCaseOfATakenTitleIsRefusedWhereCaseIsIgnored) {
    Put("memo.txt", kFormer);
    Put("Bank.txt", kTheirs);

    const SaveResult saved = store_.SaveItem("memo", Sample("bank", "mine"));
    if (IgnoresCase()) {
        EXPECT_EQ(saved.outcome, SaveOutcome::TitleTaken);
        EXPECT_EQ(OnDisk(), (Files{{"Bank.txt", kTheirs}, {"memo.txt", kFormer}}));
    } else {
        EXPECT_EQ(saved, SaveResult{});
        EXPECT_EQ(OnDisk(),
                  (Files{{"Bank.txt", kTheirs}, {"bank.txt", Encoded(Sample("bank", "mine"))}}));
    }
}

TEST_P(Disks, AChangeOfLetterCaseAloneRenames) {
    Put("memo.txt", kFormer);

    EXPECT_EQ(store_.SaveItem("memo", Sample("Memo", "new case")), SaveResult{});
    EXPECT_EQ(OnDisk(), (Files{{"Memo.txt", Encoded(Sample("Memo", "new case"))}}));
    EXPECT_EQ(Titles(), Names{"Memo"});
}

// A file written on Windows as "B.TXT" opens as "B.txt" where case is ignored, so it is an
// item; where case counts it opens nothing. It keeps its name: saved as "B.txt", a sync tool
// would see a rename.
TEST_P(Disks, AnyLetterCaseOfTxtWhereTitleDotTxtOpensIt) {
    for (const char* name : {"a.txt", "B.TXT", "c.text", "e.Txt"}) {
        Put(name, kFormer);
    }
    ASSERT_EQ(::mkdir((data_ + "/d.txt").c_str(), 0777), 0);

    if (!IgnoresCase()) {
        EXPECT_EQ(Titles(), Names{"a"});
        return;
    }
    EXPECT_EQ(Titles(), (Names{"B", "a", "e"}));
    const TitleListing listing = store_.ListTitles();
    std::vector<StoredName> listed;
    for (std::size_t i = 0; i < listing.titles.size(); ++i) {
        listed.emplace_back(listing.titles[i], listing.titles.Suffix(i));
    }
    const auto entry = [&](const std::string& title) {
        const auto found = std::find_if(listed.begin(), listed.end(), [&](const StoredName& name) {
            return name.Bytes() == title;
        });
        return found == listed.end() ? StoredName() : *found;
    };
    EXPECT_EQ(entry("B").FileName(), "B.TXT");
    EXPECT_EQ(store_.HasItem(entry("B")), (fs::Lookup{{}, true}));
    // The title the boxes show is the entry's, as the save command gives it while unchanged.
    const auto asListed = [&](const std::string& comment) {
        Item item = Sample("B", comment);
        item.Title = entry("B");
        return item;
    };
    EXPECT_EQ(store_.ReadItem(entry("B")).item, asListed("former"));
    EXPECT_EQ(store_.SaveItem(entry("B"), asListed("saved")), SaveResult{});
    EXPECT_EQ(store_.RemoveItem(entry("e")), RemoveResult{});
    EXPECT_EQ(OnDisk(), (Files{{"B.TXT", Encoded(Sample("B", "saved"))},
                               {"a.txt", kFormer},
                               {"c.text", kFormer},
                               {"d.txt", "<folder>"}}));
}

// Every letter whose case the list ignores: where the disk ignores it too, a change of case alone
// renames the file, and where it counts case the file is renamed all the same.
class DisksWithUnicodeNames : public Disks {};

TEST_P(DisksWithUnicodeNames, AChangeOfCaseRenamesForEveryLetterTheListFolds) {
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"ａｂｃ", "ＡＢＣ"}, {"αβ", "ΑΒ"}, {"ж", "Ж"}}) {
        SCOPED_TRACE(from);
        Put(from + ".txt", kFormer);
        EXPECT_EQ(store_.SaveItem(StoredName(from), Sample(to, "new case")), SaveResult{});
        EXPECT_EQ(OnDisk(), (Files{{to + ".txt", Encoded(Sample(to, "new case"))}}));
        ASSERT_EQ(store_.RemoveItem(StoredName(to)), RemoveResult{});
    }
}

// Where the disk takes no such name (exFAT refuses "?" with ENOENT, fusefat anything outside
// ASCII with EPERM, after which a plain rename() would have removed the file), the title is
// refused and the item's file stays whole.
class DisksThatRefuseNames : public Disks {};

TEST_P(DisksThatRefuseNames, ANameTheDiskRefusesLeavesTheFileWhole) {
    const std::string refused = GetParam().unicodeNames ? "what?" : "銀行";
    Put("alpha.txt", kFormer);

    const SaveResult saved = store_.SaveItem("alpha", Sample(refused, "renamed"));
    EXPECT_TRUE(saved.outcome == SaveOutcome::TitleRefused || saved.outcome == SaveOutcome::Failed)
        << ::testing::PrintToString(saved.outcome);
    EXPECT_EQ(OnDisk(), (Files{{"alpha.txt", kFormer}}));
    EXPECT_EQ(store_.ReadItem("alpha").item, Sample("alpha", "former"));
}

// Items named in code page 932 are saved under their names, renamed to a title typed anew (by a
// hard link on sshfs, by a claim on rclone) and deleted as any other.
class DisksWithByteNames : public Disks {};

TEST_P(DisksWithByteNames, AnItemNamedInCodePage932IsSavedRenamedAndDeleted) {
    const std::string bank = "\x8B\xE2\x8D\x73";  // 銀行
    const std::string memo = "\x83\x81\x83\x82";  // メモ
    Put(bank + ".txt", kFormer);
    Put(memo + ".txt", kFormer);
    ASSERT_EQ(Titles(), (Names{memo, bank}));

    EXPECT_EQ(store_.ReadItem(StoredName(bank)).item, Sample(bank, "former"));
    EXPECT_EQ(store_.SaveItem(StoredName(bank), Sample(bank, "saved")), SaveResult{});
    EXPECT_EQ(store_.ReadItem(StoredName(bank)).item, Sample(bank, "saved"));
    EXPECT_EQ(store_.SaveItem(StoredName(bank), Sample("銀行", "renamed")), SaveResult{});
    EXPECT_EQ(store_.RemoveItem(StoredName(memo)), RemoveResult{});
    EXPECT_EQ(OnDisk(), (Files{{"銀行.txt", Encoded(Sample("銀行", "renamed"))}}));
}

// A copy of the program on another machine may be saving right now, its clock an hour ahead of
// this one: its temporary file stays. One of this machine whose process has ended goes.
TEST_P(Disks, ALiveTemporaryFileOfAnotherMachineIsKept) {
    Put("memo.txt", kFormer);
    const std::string theirs = ".torvela-another-host-4242-0.tmp";
    Put(theirs, "their save in progress");
    ASSERT_TRUE(test::MakeOld(data_ + "/" + theirs));
    const std::string ours =
        ".torvela-" + fs::MachineTag() + "-" + std::to_string(test::EndedProcess()) + "-0.tmp";
    Put(ours, "a killed save's password");

    store_.RemoveLeftovers(store_.ListTitles());

    EXPECT_EQ(OnDisk(), (Files{{"memo.txt", kFormer}, {theirs, "their save in progress"}}));
}

// ntfs-3g and sshfs keep symbolic links: an item linked to a file elsewhere is saved through the
// link, which stays; its delete leaves the file. sshfs follows only a link that stays below it, so
// there the file lies in a folder of the data folder's own.
class DisksWithLinks : public Disks {};

TEST_P(DisksWithLinks, ALinkedItemIsSavedThroughTheLink) {
    const bool contained = GetParam().links == Links::Contained;
    const std::string elsewhere = contained ? data_ + "/synced" : temp_.Path("disk") + "/synced";
    ASSERT_EQ(::mkdir(elsewhere.c_str(), 0777), 0);
    ASSERT_TRUE(test::WriteBytes(elsewhere + "/bank.txt", kFormer));
    const char* target = contained ? "synced/bank.txt" : "../synced/bank.txt";
    ASSERT_EQ(::symlink(target, (data_ + "/bank.txt").c_str()), 0);
    Files files{{"bank.txt", "<other>"}};
    if (contained) {
        files["synced"] = "<folder>";
    }

    EXPECT_EQ(Titles(), Names{"bank"});
    EXPECT_EQ(store_.SaveItem("bank", Sample("bank", "through")), SaveResult{});
    EXPECT_EQ(test::ReadBytes(elsewhere + "/bank.txt"), Encoded(Sample("bank", "through")));
    EXPECT_EQ(OnDisk(), files);
    EXPECT_EQ(store_.RemoveItem("bank"), RemoveResult{});
    EXPECT_EQ(FolderBytes(elsewhere), (Files{{"bank.txt", Encoded(Sample("bank", "through"))}}));
}

// A save through a link killed before its rename leaves its temporary file beside the file the link
// leads to, where a sync tool may copy it: the next start removes it there.
TEST_P(DisksWithLinks, AKilledSaveThroughALinkIsCleanedAtTheNextStart) {
    const bool contained = GetParam().links == Links::Contained;
    const std::string elsewhere = contained ? data_ + "/synced" : temp_.Path("disk") + "/synced";
    ASSERT_EQ(::mkdir(elsewhere.c_str(), 0777), 0);
    ASSERT_TRUE(test::WriteBytes(elsewhere + "/bank.txt", kFormer));
    ASSERT_EQ(::symlink(contained ? "synced/bank.txt" : "../synced/bank.txt",
                        (data_ + "/bank.txt").c_str()),
              0);

    ASSERT_GT(test::SaveKilledBeforeItsRename(store_, "bank", Sample("bank", "the new password")),
              0);
    ASSERT_EQ(FolderBytes(elsewhere).size(), 2U) << "no temporary file beside the target";

    store_.RemoveLeftovers(store_.ListTitles());

    EXPECT_EQ(FolderBytes(elsewhere), (Files{{"bank.txt", kFormer}}));
}

// sshfs answers EPERM for a link whose target is absolute or holds "..": the item it names can be
// neither read nor saved, and a save must not put a file in the link's place.
class DisksWithContainedLinks : public Disks {};

TEST_P(DisksWithContainedLinks, AnItemBehindALinkTheMountRefusesIsLeftAsItIs) {
    const std::string elsewhere = temp_.Path("disk") + "/synced";
    ASSERT_EQ(::mkdir(elsewhere.c_str(), 0777), 0);
    ASSERT_TRUE(test::WriteBytes(elsewhere + "/bank.txt", kFormer));
    ASSERT_EQ(::symlink("../synced/bank.txt", (data_ + "/bank.txt").c_str()), 0);
    Put("memo.txt", kTheirs);

    const TitleListing listing = store_.ListTitles();
    EXPECT_EQ(listing.titles.ToStrings(), Names{"memo"});
    EXPECT_EQ(listing.error, SystemError{EPERM});
    EXPECT_EQ(store_.ReadItem("bank").state, ReadState::Unreadable);
    EXPECT_EQ(store_.SaveItem("bank", Sample("bank", "mine")),
              (SaveResult{SaveOutcome::Failed, {EPERM}}));
    EXPECT_EQ(OnDisk(), (Files{{"bank.txt", "<other>"}, {"memo.txt", kTheirs}}));
    EXPECT_EQ(FolderBytes(elsewhere), (Files{{"bank.txt", kFormer}}));
}

// What another machine does to an item in a shared folder, while the mount still holds what it
// saw: sshfs keeps a file's size and times for 20 seconds, rclone for minutes, and inode numbers
// are the mount's own, so only the bytes can tell.
struct ChangeBehind {
    std::string title;
    std::function<bool(const std::string& path)> make;
    FileChange since;                    // what the store then tells of the item read before
    std::optional<std::string> comment;  // of the item a read then gives; none: it is unreadable
    bool resizes;                        // the mount's cached size is no longer the file's
};

const ChangeBehind kChangesBehind[] = {
    {"latter",
     [](const std::string& path) {
         return test::RewriteKeepingSizeAndTime(path, Encoded(Sample("", "latter")));
     },
     FileChange::Changed, "latter", false},
    {"renamed_over",
     [](const std::string& path) {
         return test::ReplaceWithNewFile(path, Encoded(Sample("", "second")));
     },
     FileChange::Changed, "second", false},
    {"lengthened",
     [](const std::string& path) {
         return test::WriteBytes(path, Encoded(Sample("", "a comment written elsewhere")));
     },
     FileChange::Changed, "a comment written elsewhere", true},
    {"shortened",
     [](const std::string& path) { return test::WriteBytes(path, Encoded(Sample("", "f"))); },
     FileChange::Changed, "f", true},
    {"removed", [](const std::string& path) { return ::unlink(path.c_str()) == 0; },
     FileChange::Gone, std::nullopt, true},
    {"touched", test::Touch, FileChange::Unchanged, "former", false},
};

class BehindTheMount : public Disks {
  protected:
    void SetUp() override {
        if (disk_.Mounted()) {
            // In place before the mount first looks into the folder: rclone would list the
            // folder from its cache for minutes and never see them.
            ASSERT_FALSE(disk_.BehindPath().empty());
            ASSERT_EQ(::mkdir(Behind("").c_str(), 0700), 0);
            for (const ChangeBehind& change : kChangesBehind) {
                ASSERT_TRUE(test::WriteBytes(Behind(change.title), kFormer));
                // Old, as a collection's files are: a stamp that looks settled is still no proof.
                ASSERT_TRUE(test::MakeOld(Behind(change.title)));
            }
        }
        Disks::SetUp();
    }

    // rclone can only fail the read of a file it has the wrong size for: nothing can be told.
    bool ReadFails(const ChangeBehind& change) const {
        return change.resizes && GetParam().staleSizeFailsReads;
    }
    ChangeCheck Since(const ChangeBehind& change) const {
        return ReadFails(change) ? ChangeCheck{FileChange::Unknown, {EIO}}
                                 : ChangeCheck{change.since};
    }
};

TEST_P(BehindTheMount, TheStoreSeesWhetherAnItemReadBeforeHasChanged) {
    std::vector<ItemFingerprint> seen;
    for (const ChangeBehind& change : kChangesBehind) {
        const ItemRead read = store_.ReadItem(StoredName(change.title));
        ASSERT_EQ(read.item, Sample(change.title, "former")) << change.title;
        ASSERT_TRUE(read.fingerprint.has_value()) << change.title;
        seen.push_back(*read.fingerprint);
    }
    for (const ChangeBehind& change : kChangesBehind) {
        ASSERT_TRUE(change.make(Behind(change.title))) << change.title;
    }
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const ChangeBehind& change = kChangesBehind[i];
        EXPECT_EQ(store_.ChangeSince(StoredName(change.title), seen[i]), Since(change))
            << change.title;
    }
}

// A read gives the item as it now is, or nothing: never the item as it was, nor a part of the
// new one cut at the size the mount remembers. The list was read first, as at start-up: sshfs
// keeps the sizes its listing saw, and a file it has not opened since is read up to that size.
TEST_P(BehindTheMount, AReadGivesTheItemAsItIsNowOrNothing) {
    Names titles;
    for (const ChangeBehind& change : kChangesBehind) {
        titles.push_back(change.title);
    }
    std::sort(titles.begin(), titles.end());
    ASSERT_EQ(Titles(), titles);
    for (const ChangeBehind& change : kChangesBehind) {
        ASSERT_TRUE(change.make(Behind(change.title))) << change.title;
    }
    for (const ChangeBehind& change : kChangesBehind) {
        const ItemRead read = store_.ReadItem(StoredName(change.title));
        if (!change.comment || ReadFails(change)) {
            EXPECT_EQ(read.state, ReadState::Unreadable) << change.title;
            EXPECT_NE(read.error, SystemError{}) << change.title;
        } else {
            EXPECT_EQ(read.state, ReadState::Whole) << change.title;
            EXPECT_EQ(read.item, Sample(change.title, change.comment.value_or(""))) << change.title;
        }
    }
}

// The mount's program has ended (a crash, a lost connection it gave up on): every call answers
// ENOTCONN, and the store says so rather than that a file is gone or changed.
TEST_P(BehindTheMount, ADeadMountIsToldAsSuch) {
    const ItemRead shown = store_.ReadItem("latter");
    ASSERT_TRUE(shown.fingerprint.has_value());
    ASSERT_TRUE(disk_.KillDaemon()) << "the mount's program is still running";

    EXPECT_EQ(store_.ChangeSince("latter", *shown.fingerprint),
              (ChangeCheck{FileChange::Unknown, {ENOTCONN}}));
    EXPECT_EQ(store_.ReadItem("latter").error, SystemError{ENOTCONN});
    EXPECT_EQ(store_.SaveItem("latter", Sample("latter", "mine")),
              (SaveResult{SaveOutcome::Failed, {ENOTCONN}}));
    EXPECT_EQ(store_.SaveItem("latter", Sample("renamed", "mine")),
              (SaveResult{SaveOutcome::Failed, {ENOTCONN}}));
    EXPECT_EQ(store_.ListTitles().error, SystemError{ENOTCONN});
    EXPECT_EQ(FolderBytes(Behind("")).at("latter.txt"), kFormer);
}

// Another machine has just saved an item under the title the user now gives, after the list was
// read: the save is refused as a taken title, and their file kept.
class NamesBehindTheMount : public Disks {};

TEST_P(NamesBehindTheMount, ATitleTakenOnAnotherMachineIsRefused) {
    Put("memo.txt", kFormer);
    ASSERT_EQ(Titles(), Names{"memo"});
    ASSERT_TRUE(test::WriteBytes(Behind("bank"), kTheirs));

    EXPECT_EQ(store_.SaveItem("memo", Sample("bank", "mine")).outcome, SaveOutcome::TitleTaken);
    EXPECT_EQ(FolderBytes(Behind("")), (Files{{"bank.txt", kTheirs}, {"memo.txt", kFormer}}));
}

std::string DiskName(const ::testing::TestParamInfo<Disk>& info) {
    std::string name = test::KindName(info.param.kind);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Store, Disks, ::testing::ValuesIn(kDisks), DiskName);
INSTANTIATE_TEST_SUITE_P(
    Store, DisksWithUnicodeNames,
    ::testing::ValuesIn(DisksWhere([](const Disk& disk) { return disk.unicodeNames; })), DiskName);
// exFAT and FAT: the Windows disks with names of their own rules.
INSTANTIATE_TEST_SUITE_P(
    Store, DisksThatRefuseNames,
    ::testing::ValuesIn(DisksWhere([](const Disk& disk) { return disk.ignoresCase; })), DiskName);
INSTANTIATE_TEST_SUITE_P(
    Store, DisksWithByteNames,
    ::testing::ValuesIn(DisksWhere([](const Disk& disk) { return disk.byteNames; })), DiskName);
INSTANTIATE_TEST_SUITE_P(Store, DisksWithLinks,
                         ::testing::ValuesIn(DisksWhere([](const Disk& disk) {
                             return disk.links != Links::None;
                         })),
                         DiskName);
INSTANTIATE_TEST_SUITE_P(Store, DisksWithContainedLinks,
                         ::testing::ValuesIn(DisksWhere([](const Disk& disk) {
                             return disk.links == Links::Contained;
                         })),
                         DiskName);
INSTANTIATE_TEST_SUITE_P(Store, NamesBehindTheMount,
                         ::testing::ValuesIn(DisksWhere([](const Disk& disk) {
                             return disk.behind && disk.looksNamesUp;
                         })),
                         DiskName);
INSTANTIATE_TEST_SUITE_P(
    Store, BehindTheMount,
    ::testing::ValuesIn(DisksWhere([](const Disk& disk) { return disk.behind; })), DiskName);

}  // namespace
}  // namespace torvela
