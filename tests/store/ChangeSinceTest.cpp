#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "store/FileFaults.h"
#include "store/ItemStore.h"
#include "tests/support/OtherProgram.h"
#include "tests/support/Privilege.h"
#include "tests/support/TempFolder.h"

// What a save asks of the store before it replaces a shown item: has another program changed the
// file since it was read?
namespace torvela {
namespace {

using test::TempFolder;

const std::string kShown = "\"https://shown.example/\"\r\n\"ID\"\r\n\"taro\"\r\n";
const std::string kOther = "\"https://other.example/\"\r\n\"ID\"\r\n\"taro\"\r\n";

// How long before the read the file was last written.
enum class Age {
    Old,    // an hour: the stamp alone can tell
    Fresh,  // just now: only the bytes can tell
};

class ChangeSinceFixture : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(store_.CreateDataFolder(), SystemError{}); }

    // Writes the item and reads it as the selection display does.
    ItemFingerprint Shown(Age age) {
        EXPECT_TRUE(test::WriteBytes(Path(), kShown));
        if (age == Age::Old) {
            EXPECT_TRUE(test::MakeOld(Path()));
        }
        ItemRead read = store_.ReadItem("item");
        EXPECT_EQ(read.state, ReadState::Whole);
        EXPECT_TRUE(read.fingerprint.has_value());
        return read.fingerprint.value_or(ItemFingerprint{});
    }

    std::string Path(const std::string& title = "item") const {
        return store_.ItemPath(StoredName(title));
    }

    TempFolder temp_;
    ItemStore store_{temp_.Path("data")};
};

struct Change {
    std::string name;
    std::function<bool(const std::string& path)> make;
    FileChange expected;
};

void PrintTo(const Change& c, std::ostream* os) {
    *os << c.name;
}

class ChangeSince : public ChangeSinceFixture,
                    public ::testing::WithParamInterface<std::tuple<Change, Age>> {};

TEST_P(ChangeSince, SeesWhatAnotherProgramDid) {
    const auto& [change, age] = GetParam();
    const ItemFingerprint shown = Shown(age);
    ASSERT_TRUE(change.make(Path()));
    EXPECT_EQ(store_.ChangeSince("item", shown), ChangeCheck{change.expected});
}

const Change kChanges[] = {
    {"Nothing", [](const std::string&) { return true; }, FileChange::Unchanged},
    {"Touched", test::Touch, FileChange::Unchanged},
    {"SameBytesInANewFile",
     [](const std::string& path) { return test::ReplaceWithNewFile(path, kShown); },
     FileChange::Unchanged},
    {"OtherBytesSameSizeAndTime",
     [](const std::string& path) { return test::RewriteKeepingSizeAndTime(path, kOther); },
     FileChange::Changed},
    {"OtherBytesInANewFile",
     [](const std::string& path) { return test::ReplaceWithNewFile(path, kOther); },
     FileChange::Changed},
    {"Lengthened",
     [](const std::string& path) { return test::WriteBytes(path, kShown + "\"more\"\r\n"); },
     FileChange::Changed},
    {"Emptied", [](const std::string& path) { return ::truncate(path.c_str(), 0) == 0; },
     FileChange::Changed},
    {"GrownPastAnyItem",
     [](const std::string& path) {
         return ::truncate(path.c_str(), ItemStore::kMaxItemFileBytes + 1) == 0;
     },
     FileChange::Changed},
    {"AFolderInItsPlace",
     [](const std::string& path) {
         return ::unlink(path.c_str()) == 0 && ::mkdir(path.c_str(), 0700) == 0;
     },
     FileChange::Changed},
    {"Removed", [](const std::string& path) { return ::unlink(path.c_str()) == 0; },
     FileChange::Gone},
    {"RenamedElsewhere",
     [](const std::string& path) {
         return ::rename(path.c_str(), (path + ".renamed").c_str()) == 0;
     },
     FileChange::Gone},
};

INSTANTIATE_TEST_SUITE_P(Store, ChangeSince,
                         ::testing::Combine(::testing::ValuesIn(kChanges),
                                            ::testing::Values(Age::Old, Age::Fresh)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name +
                                    (std::get<1>(info.param) == Age::Old ? "Old" : "Fresh");
                         });

// A network mount answers stat from its cache for seconds after another machine changed the
// file (sshfs, rclone): however old and untouched the file looks, the check reads it.
TEST_F(ChangeSinceFixture, EveryCheckReadsTheFileHoweverOldItsStampIs) {
    const ItemFingerprint old = Shown(Age::Old);
    const fs::FaultPlan plan;
    EXPECT_EQ(store_.ChangeSince("item", old), ChangeCheck{FileChange::Unchanged});
    const std::vector<fs::TracedCall> trace = plan.Trace();
    EXPECT_NE(std::find(trace.begin(), trace.end(), fs::TracedCall{fs::Call::Read, 1}),
              trace.end());
}

struct Failure {
    std::string name;
    std::vector<fs::Fault> faults;
    SystemError reason;
};

void PrintTo(const Failure& f, std::ostream* os) {
    *os << f.name;
}

class ChangeSinceFailure : public ChangeSinceFixture,
                           public ::testing::WithParamInterface<Failure> {};

// A check that could not read the file tells nothing: neither unchanged, nor changed by another
// program, nor gone. A dead mount answers ENOTCONN.
TEST_P(ChangeSinceFailure, CannotTellAndSaysWhy) {
    const ItemFingerprint shown = Shown(Age::Old);
    const fs::FaultPlan plan(GetParam().faults);
    EXPECT_EQ(store_.ChangeSince("item", shown),
              (ChangeCheck{FileChange::Unknown, GetParam().reason}));
}

INSTANTIATE_TEST_SUITE_P(
    Store, ChangeSinceFailure,
    ::testing::Values(
        Failure{"OpenEmfile", {{fs::Call::Open, 1, EMFILE}}, {EMFILE}},
        Failure{"OpenEnomem", {{fs::Call::Open, 1, ENOMEM}}, {ENOMEM}},
        Failure{"OpenEacces", {{fs::Call::Open, 1, EACCES}}, {EACCES}},
        Failure{"OpenEnotconn", {{fs::Call::Open, 1, ENOTCONN}}, {ENOTCONN}},
        Failure{"FstatEio", {{fs::Call::Fstat, 1, EIO}}, {EIO}},
        Failure{"FstatfsEnotconn", {{fs::Call::Fstatfs, 1, ENOTCONN}}, {ENOTCONN}},
        Failure{"ReadEio", {{fs::Call::Read, 1, EIO}}, {EIO}},
        // Not found, but the folder could not be looked at: nothing is known of the file.
        Failure{"NotFoundInAFolderThatCannotBeLookedAt",
                {{fs::Call::Open, 1, ENOENT}, {fs::Call::Stat, 1, ENOTCONN}},
                {ENOTCONN}}),
    [](const auto& info) { return info.param.name; });

// A stick pulled out, a mount ended: the folder is gone, and with it any way to tell.
TEST_F(ChangeSinceFixture, AFileOfAFolderThatIsGoneIsNotTakenForRemoved) {
    const ItemFingerprint shown = Shown(Age::Old);
    ASSERT_EQ(::rename(temp_.Path("data").c_str(), temp_.Path("elsewhere").c_str()), 0);
    EXPECT_EQ(store_.ChangeSince("item", shown), (ChangeCheck{FileChange::Unknown, {ENOENT}}));
}

TEST_F(ChangeSinceFixture, OnlyAWholeReadHasAFingerprint) {
    ASSERT_TRUE(test::WriteBytes(Path("huge"), ""));
    ASSERT_EQ(::truncate(Path("huge").c_str(), ItemStore::kMaxItemFileBytes + 1), 0);
    EXPECT_EQ(store_.ReadItem("huge").state, ReadState::Cut);
    EXPECT_FALSE(store_.ReadItem("huge").fingerprint.has_value());
    EXPECT_FALSE(store_.ReadItem("missing").fingerprint.has_value());
    EXPECT_EQ(store_.ChangeSince("a/b", ItemFingerprint{}).change, FileChange::Gone);
}

// A name copied from Windows is checked under its own bytes: 銀行 in code page 932.
TEST_F(ChangeSinceFixture, ANameInCodePage932IsCheckedUnderItsOwnBytes) {
    const std::string title = "\x8B\xE2\x8D\x73";
    ASSERT_TRUE(test::WriteBytes(Path(title), kShown));
    ASSERT_TRUE(test::MakeOld(Path(title)));
    const ItemFingerprint shown = store_.ReadItem(StoredName(title)).fingerprint.value();
    EXPECT_EQ(store_.ChangeSince(StoredName(title), shown).change, FileChange::Unchanged);

    ASSERT_TRUE(test::RewriteKeepingSizeAndTime(Path(title), kOther));
    EXPECT_EQ(store_.ChangeSince(StoredName(title), shown).change, FileChange::Changed);
    ASSERT_EQ(::unlink(Path(title).c_str()), 0);
    EXPECT_EQ(store_.ChangeSince(StoredName(title), shown).change, FileChange::Gone);
}

// A file the user can no longer read may hold anything: it is neither unchanged nor changed.
TEST_F(ChangeSinceFixture, AFileNoLongerReadableCannotBeTold) {
    TORVELA_SKIP_IF_ROOT();
    const ItemFingerprint shown = Shown(Age::Fresh);
    ASSERT_EQ(::chmod(Path().c_str(), 0200), 0);
    EXPECT_EQ(store_.ChangeSince("item", shown), (ChangeCheck{FileChange::Unknown, {EACCES}}));
}

}  // namespace
}  // namespace torvela
