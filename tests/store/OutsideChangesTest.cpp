/*
 * Plays another program against an ItemStore that works in a real temporary folder. A change is
 * made either between two store calls, through the fixture's file helpers, or in the middle of
 * one, through a fs::FaultPlan that runs a hook just before a chosen system call and makes chosen
 * calls fail. The parameterized tests take a table row holding a name and a change, a race or a
 * list of faults, apply it, and then check the store's outcome. Where files could be lost or left
 * over, the bytes of the whole folder are compared too, so a stray temporary file fails the test
 * as surely as a damaged item. A plan has to be declared before the store call it acts on and stay
 * in scope through it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "store/FileFaults.h"
#include "store/ItemFormat.h"
#include "store/ItemStore.h"
#include "tests/store/PrintItem.h"
#include "tests/support/FolderBytes.h"
#include "tests/support/TempFolder.h"

// Other programs change the data folder while the store works in it.
namespace torvela {
namespace {

using fs::Call;
using test::Files;
using test::FolderBytes;
using Names = std::vector<std::string>;

// Only the title and the URL vary, so two samples with different URLs differ in their bytes. The
// comment spans two lines with a CR LF between them.
Item Sample(const std::string& title, const std::string& url) {
    return Item{StoredName(title), url, "ID", "taro", "PASSWORD", "himitsu", "one\r\ntwo"};
}

// Expected file contents are computed with the item encoder, which lets the tests compare whole
// files byte for byte instead of field by field.
std::string Encoded(const Item& item) {
    return EncodeItemFile(item).value();
}

// The long URL makes these bytes longer than the replacement in ReplacedFile, which relies on that
// to expose a stale tail.
const std::string kFormer = Encoded(Sample("", "https://former.example/long/path"));
const std::string kKeep = "keep: another item, never touched";
const std::string kTheirs = "a file another program wrote";

// What ReadItem is expected to give when there is no file to read: the title that was asked for,
// and the other fields as a new Item has them.
Item OnlyTitle(const std::string& title) {
    Item item;
    item.Title = StoredName(title);
    return item;
}

// Public, so that the tables below can play the other program.
class OutsideChangesTest : public ::testing::Test {
  public:
    // store_ is a member and so is built before this runs: the store is constructed while its
    // folder does not exist yet.
    void SetUp() override { ASSERT_EQ(::mkdir(data_.c_str(), 0777), 0); }

    std::string File(const std::string& name) const { return data_ + "/" + name; }
    // Const, like the other helpers, because the table rows get the fixture by const reference. A
    // failed ASSERT here leaves only this helper; the calling test records the failure and goes
    // on.
    void Put(const std::string& name, const std::string& bytes) const {
        ASSERT_TRUE(test::WriteBytes(File(name), bytes));
    }
    // rename replaces an existing target in one step, which the RenamedOver row needs.
    void Move(const std::string& from, const std::string& to) const {
        ASSERT_EQ(::rename(File(from).c_str(), File(to).c_str()), 0) << from;
    }
    void Remove(const std::string& name) const {
        ASSERT_EQ(::unlink(File(name).c_str()), 0) << name;
    }
    // A folder is read in no promised order, so the titles are sorted by byte before comparing:
    // "B2" comes before "c", as capitals sort first.
    Names Titles() const {
        Names titles = store_.ListTitles().titles.ToStrings();
        std::sort(titles.begin(), titles.end());
        return titles;
    }

    // The order of these three members matters: data_ is built from temp_, and store_ from data_.
    test::TempFolder temp_;
    std::string data_ = temp_.Path("data");
    ItemStore store_{data_};
};

// ---- Listing ----

TEST_F(OutsideChangesTest, EachListingSeesWhatOtherProgramsDid) {
    struct Step {
        const char* what;
        std::function<void()> change;
        Names titles;
    };
    // The steps build on each other: each starts from the folder the one before it left, so a row
    // cannot be moved or dropped without reworking the titles of the rows after it.
    const std::vector<Step> steps = {
        {"adds a.txt", [&] { Put("a.txt", kFormer); }, {"a"}},
        {"adds b.txt, c.TXT and notes.md",
         [&] {
             Put("b.txt", kFormer);
             // Does not show up in the titles until a later step renames it to c.txt: the ending
             // has to match in lower case.
             Put("c.TXT", kFormer);
             Put("notes.md", kFormer);
         },
         {"a", "b"}},
        {"removes a.txt", [&] { Remove("a.txt"); }, {"b"}},
        {"renames b.txt to B2.txt", [&] { Move("b.txt", "B2.txt"); }, {"B2"}},
        {"renames c.TXT to c.txt", [&] { Move("c.TXT", "c.txt"); }, {"B2", "c"}},
        {"renames B2.txt to B2.txt.bak", [&] { Move("B2.txt", "B2.txt.bak"); }, {"c"}},
        {"replaces c.txt by a folder",
         [&] {
             Remove("c.txt");
             // The name still ends in .txt, but a folder is no item, so the expected list becomes
             // empty.
             ASSERT_EQ(::mkdir(File("c.txt").c_str(), 0777), 0);
         },
         {}},
        {"renames notes.md to .txt", [&] { Move("notes.md", ".txt"); }, {""}},
    };
    for (const Step& step : steps) {
        step.change();
        // The same store lists after each step, so a listing remembered from an earlier step would
        // fail here.
        EXPECT_EQ(Titles(), step.titles) << "after another program " << step.what;
    }
}

// ---- Reading ----

struct Replacement {
    // Becomes the last part of the test's name, so it has to be unique in its table and made of
    // letters, digits and underscores. The same holds for the other tables.
    std::string name;
    // Puts the bytes in the place of memo.txt as some other program would.
    std::function<void(const OutsideChangesTest&, const std::string&)> replace;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it, a failure would print the parameter as raw bytes.
void PrintTo(const Replacement& c, std::ostream* os) {
    *os << c.name;
}

class ReplacedFile : public OutsideChangesTest,
                     public ::testing::WithParamInterface<Replacement> {};

TEST_P(ReplacedFile, IsReadWithItsNewContent) {
    Put("memo.txt", kFormer);
    // Reading once before the replacement gives the store a chance to hold on to the former
    // content, which the reads below would then reveal.
    ASSERT_EQ(store_.ReadItem("memo").item.URL, "https://former.example/long/path");

    // Shorter than the former content, so that a stale tail would show.
    const Item theirs{"memo", "u", "", "", "", "", "c"};
    GetParam().replace(*this, Encoded(theirs));

    EXPECT_EQ(store_.ReadItem("memo").item, theirs);
    // The stored URL comes back as it stands in the file, quotes included, while ReadItem gives
    // the bare u.
    EXPECT_EQ(store_.ReadStoredUrl("memo"), "\"u\"");
}

INSTANTIATE_TEST_SUITE_P(Store, ReplacedFile,
                         ::testing::Values(
                             // An editor's safe save: a new file renamed over the old one.
                             Replacement{"RenamedOver",
                                         [](const OutsideChangesTest& t, const std::string& bytes) {
                                             t.Put("memo.txt~", bytes);
                                             t.Move("memo.txt~", "memo.txt");
                                         }},
                             Replacement{"RewrittenInPlace",
                                         [](const OutsideChangesTest& t, const std::string& bytes) {
                                             t.Put("memo.txt", bytes);
                                         }},
                             Replacement{"RemovedAndCreatedAgain",
                                         [](const OutsideChangesTest& t, const std::string& bytes) {
                                             // Some file systems give the new file the inode
                                             // number just freed, so the number alone would not
                                             // tell the two files apart.
                                             t.Remove("memo.txt");
                                             t.Put("memo.txt", bytes);
                                         }}),
                         [](const auto& info) { return info.param.name; });

// ---- Acting on a title that is stale ----

struct Staleness {
    std::string name;
    std::function<void(const OutsideChangesTest&)> change;
};

void PrintTo(const Staleness& c, std::ostream* os) {
    *os << c.name;
}

class StaleTitle : public OutsideChangesTest, public ::testing::WithParamInterface<Staleness> {};

TEST_P(StaleTitle, IsNotFoundAndTouchesNothing) {
    Put("memo.txt", kFormer);
    Put("keep.txt", kKeep);
    GetParam().change(*this);
    // Taken after the other program's change and before the store acts, so any difference at the
    // end is the store's doing.
    const Files after = FolderBytes(data_);

    EXPECT_EQ(store_.SaveItem("memo", Sample("note", "https://new.example/")).outcome,
              SaveOutcome::NotFound);
    EXPECT_EQ(store_.RemoveItem("memo").outcome, RemoveOutcome::NotFound);
    EXPECT_EQ(store_.ReadItem("memo").item, OnlyTitle("memo"));
    EXPECT_EQ(FolderBytes(data_), after);
}

// The last row needs a folder where letter case counts; elsewhere memo.txt and Memo.txt would name
// the same file.
INSTANTIATE_TEST_SUITE_P(
    Store, StaleTitle,
    ::testing::Values(
        Staleness{"Removed", [](const OutsideChangesTest& t) { t.Remove("memo.txt"); }},
        Staleness{"RenamedAway",
                  [](const OutsideChangesTest& t) { t.Move("memo.txt", "memo (2).txt"); }},
        Staleness{"RenamedToAnotherCase",
                  [](const OutsideChangesTest& t) { t.Move("memo.txt", "Memo.txt"); }}),
    [](const auto& info) { return info.param.name; });

// ---- Another program acts in the middle of a save ----

struct Race {
    std::string name;
    // Failures that push the save off its first choice: with renameat2 refused it goes on to link
    // and unlink, and with link refused as well it claims the new name and fills it by a rename.
    std::vector<fs::Fault> faults;
    fs::Call when;  // the other program acts just before the first call of this kind
    std::function<void(const OutsideChangesTest&)> act;
    // Depends on the moment as much as on the act: memo.txt removed before the renameat2 or the
    // link gives NotFound, but removed before the claim or the unlink gives Written, with the item
    // in note.txt.
    SaveOutcome outcome;
    // The complete folder after the save, so a temporary file left behind is a failure too.
    Files after;
};

void PrintTo(const Race& c, std::ostream* os) {
    *os << c.name;
}

class RaceDuringSave : public OutsideChangesTest, public ::testing::WithParamInterface<Race> {};

TEST_P(RaceDuringSave, NeverReplacesTheirFileAndNeverLosesTheItem) {
    const Race& race = GetParam();
    Put("memo.txt", kFormer);
    Put("keep.txt", kKeep);

    // The act runs inside SaveItem, just before the first call of the chosen kind, after whatever
    // checks the save made earlier.
    fs::FaultPlan plan(race.faults, {{race.when, 1, [&] { race.act(*this); }}});
    EXPECT_EQ(store_.SaveItem("memo", Sample("note", "https://new.example/")).outcome,
              race.outcome);
    EXPECT_EQ(FolderBytes(data_), race.after);
}

// EINVAL is how renameat2 reports a file system that does not support the flags it was given.
const fs::Fault kNoRenameat2{Call::Renameat2, 1, EINVAL};
// EPERM is how link reports a file system without hard links.
const fs::Fault kNoLink{Call::Link, 1, EPERM};
const std::string kNew = Encoded(Sample("note", "https://new.example/"));

void TheyCreateNote(const OutsideChangesTest& t) {
    t.Put("note.txt", kTheirs);
}
void TheyRemoveMemo(const OutsideChangesTest& t) {
    t.Remove("memo.txt");
}
// The former bytes live on under a name the store does not know, so they must still be there after
// the save, beside the new note.txt.
void TheyRenameMemo(const OutsideChangesTest& t) {
    t.Move("memo.txt", "memo (2).txt");
}
void TheyRemoveOurTemporaryFile(const OutsideChangesTest& t) {
    for (const std::string& name : test::ListNames(t.data_)) {
        // Matched by prefix, because the rest of a temporary file's name varies from one process
        // to another.
        if (name.starts_with(".torvela-")) {
            t.Remove(name);
        }
    }
}

// note.txt did not exist when the save began.
INSTANTIATE_TEST_SUITE_P(
    Store, RaceDuringSave,
    ::testing::Values(Race{"TargetCreatedBeforeTheRename",
                           {},
                           Call::Renameat2,
                           TheyCreateNote,
                           SaveOutcome::TitleTaken,
                           {{"keep.txt", kKeep}, {"memo.txt", kFormer}, {"note.txt", kTheirs}}},
                      Race{"TargetCreatedBeforeTheLink",
                           {kNoRenameat2},
                           Call::Link,
                           TheyCreateNote,
                           SaveOutcome::TitleTaken,
                           {{"keep.txt", kKeep}, {"memo.txt", kFormer}, {"note.txt", kTheirs}}},
                      Race{"OldFileRemovedBeforeTheRename",
                           {},
                           Call::Renameat2,
                           TheyRemoveMemo,
                           SaveOutcome::NotFound,
                           {{"keep.txt", kKeep}}},
                      Race{"OldFileRemovedBeforeTheLink",
                           {kNoRenameat2},
                           Call::Link,
                           TheyRemoveMemo,
                           SaveOutcome::NotFound,
                           {{"keep.txt", kKeep}}},
                      // Between link and unlink the new name is the only one left: it must stay.
                      Race{"OldFileRemovedBetweenLinkAndUnlink",
                           {kNoRenameat2},
                           Call::Unlink,
                           TheyRemoveMemo,
                           SaveOutcome::Written,
                           {{"keep.txt", kKeep}, {"note.txt", kNew}}},
                      Race{"OldFileRenamedBetweenLinkAndUnlink",
                           {kNoRenameat2},
                           Call::Unlink,
                           TheyRenameMemo,
                           SaveOutcome::Written,
                           {{"keep.txt", kKeep}, {"memo (2).txt", kFormer}, {"note.txt", kNew}}},
                      // No hard links either: the new name is claimed, then filled.
                      Race{"TargetCreatedBeforeTheClaim",
                           {kNoRenameat2, kNoLink},
                           Call::Open,
                           TheyCreateNote,
                           SaveOutcome::TitleTaken,
                           {{"keep.txt", kKeep}, {"memo.txt", kFormer}, {"note.txt", kTheirs}}},
                      Race{"OldFileRemovedBeforeTheClaim",
                           {kNoRenameat2, kNoLink},
                           Call::Open,
                           TheyRemoveMemo,
                           SaveOutcome::Written,
                           {{"keep.txt", kKeep}, {"note.txt", kNew}}},
                      Race{"OldFileRenamedBeforeItsUnlink",
                           {kNoRenameat2, kNoLink},
                           Call::Unlink,
                           TheyRenameMemo,
                           SaveOutcome::Written,
                           {{"keep.txt", kKeep}, {"memo (2).txt", kFormer}, {"note.txt", kNew}}},
                      // The temporary file that fills the claim goes: the claim goes with it.
                      Race{"TheirCleanUpTakesTheTemporaryFile",
                           {kNoRenameat2, kNoLink},
                           Call::Rename,
                           TheyRemoveOurTemporaryFile,
                           SaveOutcome::Failed,
                           {{"keep.txt", kKeep}, {"memo.txt", kFormer}}}),
    [](const auto& info) { return info.param.name; });

// ---- A look-up that cannot tell ----

struct FailedLookUp {
    std::string name;
    std::vector<fs::Fault> faults;
};

void PrintTo(const FailedLookUp& c, std::ostream* os) {
    *os << c.name;
}

// Each fault names a call, which occurrence of it fails, and the errno. Only the first three
// listings fail, so a save that came to list the folder a fourth time would need another entry
// here.
std::vector<fs::Fault> EveryListing(int error) {
    return {{Call::Opendir, 1, error}, {Call::Opendir, 2, error}, {Call::Opendir, 3, error}};
}

// Here the folder opens but reading it fails. readdir returns null both for an error and at the
// end, and only errno tells them apart; taking the error for the end would make the folder look as
// if Bank.txt were not in it.
std::vector<fs::Fault> EveryListingRead(int error) {
    return {{Call::Readdir, 1, error}, {Call::Readdir, 2, error}, {Call::Readdir, 3, error}};
}

class TakenInAnotherCase : public OutsideChangesTest,
                           public ::testing::WithParamInterface<FailedLookUp> {};

// Where letter case counts, "Bank" is another item beside "bank". Whether the rename onto it is
// a change of case alone takes look-ups (of the item's own file, of how the folder treats case,
// of its listing); one that fails must never let a rename replace Bank.txt.
TEST_P(TakenInAnotherCase, AFailedLookUpNeverReplacesTheOtherFile) {
    Put("bank.txt", kFormer);
    // Needs a folder where case counts: otherwise this would write to the file made just above,
    // and the two entries expected at the end could not both exist.
    Put("Bank.txt", kTheirs);

    fs::FaultPlan plan(GetParam().faults);
    const SaveResult saved = store_.SaveItem("bank", Sample("Bank", "https://new.example/"));

    // Either refusal will do, since which one comes depends on the look-up that failed. The bytes
    // below are the firm requirement.
    EXPECT_TRUE(saved.outcome == SaveOutcome::TitleTaken || saved.outcome == SaveOutcome::Failed)
        << ::testing::PrintToString(saved.outcome);
    EXPECT_EQ(FolderBytes(data_), (Files{{"Bank.txt", kTheirs}, {"bank.txt", kFormer}}));
}

// The numbers follow the order in which the save makes its calls, for example Lstat 1 for the
// item's own file and Lstat 2 for the probe. When the store gains or reorders such calls, check
// that each row still hits the look-up it is named for.
INSTANTIATE_TEST_SUITE_P(
    Store, TakenInAnotherCase,
    ::testing::Values(FailedLookUp{"NoFault", {}},
                      FailedLookUp{"OwnFileEio", {{Call::Lstat, 1, EIO}}},
                      FailedLookUp{"ProbeFileEmfile", {{Call::Open, 1, EMFILE}}},
                      FailedLookUp{"ProbeLookUpEnotconn", {{Call::Lstat, 2, ENOTCONN}}},
                      FailedLookUp{"ProbeLookUpEnomem", {{Call::Lstat, 2, ENOMEM}}},
                      // A full table of descriptors, or a folder the user may write but not
                      // list, fails every listing.
                      FailedLookUp{"EveryListingEmfile", EveryListing(EMFILE)},
                      FailedLookUp{"EveryListingEnomem", EveryListing(ENOMEM)},
                      FailedLookUp{"EveryListingEacces", EveryListing(EACCES)},
                      FailedLookUp{"EveryReadEio", EveryListingRead(EIO)},
                      FailedLookUp{"EveryReadEnotconn", EveryListingRead(ENOTCONN)}),
    [](const auto& info) { return info.param.name; });

// ---- The data folder itself goes ----

struct FolderLoss {
    std::string name;
    std::function<void(const OutsideChangesTest&)> change;
};

void PrintTo(const FolderLoss& c, std::ostream* os) {
    *os << c.name;
}

class DataFolderGone : public OutsideChangesTest,
                       public ::testing::WithParamInterface<FolderLoss> {};

// A missing folder is told apart from a missing item: saves and removals give Failed here, where
// StaleTitle expects NotFound.
TEST_P(DataFolderGone, WritesFailListingIsEmptyReadsGiveTheTitleAlone) {
    Put("memo.txt", kFormer);
    Put("keep.txt", kKeep);
    GetParam().change(*this);
    // Covers the parent folder, taken after the loss, so a data folder made anew or a file written
    // beside it would show.
    const Files around = FolderBytes(temp_.Path());

    EXPECT_EQ(store_.StoreItem(Sample("memo", "u")).outcome, SaveOutcome::Failed);
    EXPECT_EQ(store_.CreateNewItem().outcome, SaveOutcome::Failed);
    EXPECT_EQ(store_.SaveItem("memo", Sample("memo", "u")).outcome, SaveOutcome::Failed);
    // A save under a new title takes another path than the one above, which keeps its title, so
    // both are tried.
    EXPECT_EQ(store_.SaveItem("memo", Sample("note", "u")).outcome, SaveOutcome::Failed);
    EXPECT_EQ(store_.RemoveItem("memo").outcome, RemoveOutcome::Failed);
    EXPECT_EQ(store_.ListTitles().titles.ToStrings(), Names{});
    EXPECT_FALSE(store_.HasItem("memo").found);
    EXPECT_EQ(store_.ReadItem("memo").item, OnlyTitle("memo"));
    EXPECT_EQ(store_.ReadStoredUrl("memo"), "");
    // The store never brings the folder back and writes nowhere else.
    EXPECT_EQ(FolderBytes(temp_.Path()), around);
}

INSTANTIATE_TEST_SUITE_P(Store, DataFolderGone,
                         ::testing::Values(FolderLoss{"Removed",
                                                      [](const OutsideChangesTest& t) {
                                                          std::filesystem::remove_all(t.data_);
                                                      }},
                                           FolderLoss{"ReplacedByAFile",
                                                      [](const OutsideChangesTest& t) {
                                                          std::filesystem::remove_all(t.data_);
                                                          // The path exists again but is no folder, so calls
                                                          // on files below it fail with ENOTDIR rather than
                                                          // ENOENT.
                                                          test::WriteBytes(t.data_, kTheirs);
                                                      }}),
                         [](const auto& info) { return info.param.name; });

TEST_F(OutsideChangesTest, DataFolderRemovedWhileAnItemIsBeingWritten) {
    const auto removeFolder = [&] { std::filesystem::remove_all(data_); };
    // Three moments of one save: before the bytes are written, before they are flushed, and before
    // the temporary file takes its final name.
    for (const Call when : {Call::Write, Call::Fsync, Call::Rename}) {
        // The hook of the previous pass removed the folder. On the first pass it is still there
        // from SetUp, which create_directory accepts without an error.
        std::filesystem::create_directory(data_);
        Put("memo.txt", kFormer);
        fs::FaultPlan plan({}, {{when, 1, removeFolder}});
        // On Linux, write and fsync still succeed on an open file whose name is gone, so a save
        // can look fine until its rename finds no path. That late failure must still reach the
        // caller.
        EXPECT_EQ(store_.StoreItem(Sample("memo", "u")).outcome, SaveOutcome::Failed)
            << fs::CallName(when);
        // The temporary folder held nothing but the data folder, so an empty list shows that the
        // store did not create it again.
        EXPECT_EQ(test::ListNames(temp_.Path()), Names{}) << fs::CallName(when);
    }
}

}  // namespace
}  // namespace torvela
