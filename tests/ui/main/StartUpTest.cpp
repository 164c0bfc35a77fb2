#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "store/FileFaults.h"
#include "store/ItemFormat.h"
#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "store/TempFiles.h"
#include "tests/fakes/FakeDesktopServices.h"
#include "tests/fakes/FakeMainControls.h"
#include "tests/support/EndedProcess.h"
#include "tests/support/FolderBytes.h"
#include "tests/support/Privilege.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/main/WindowTexts.h"
#include "ui/main/MainController.h"

// Start-up when the data folder cannot be used as it should: one message that names the folder
// and the reason, then whatever could be read. Nothing is written over what is there.
namespace torvela {
namespace {

using fs::Call;
using test::Files;
using test::FolderBytes;
using Calls = std::vector<std::string>;
using Names = std::vector<std::string>;

const std::string kCreate = "データフォルダを作成できません。";
const std::string kList = "データフォルダのファイルを一覧できません。";
const std::string kWrite = "データフォルダに書き込めません。";

// A "新規データ" the user filled in: the template must never be written over it.
const std::string kEditedNewItem =
    EncodeItemFile({.Title = "新規データ", .URL = "https://mine.example/", .Comment = "mine"})
        .value();

class StartUpTest : public ::testing::Test {
  protected:
    StartUpTest() {
        window.lstMain.onClick = [this] { controller.ShowSelectedItem(); };
    }

    void StartUnder(std::vector<fs::Fault> faults) {
        fs::FaultPlan plan(std::move(faults));
        controller.Form_Load();
    }

    std::string Data() const { return store.DataFolder(); }

    test::TempFolder program;
    ItemStore store{program.Path("data")};
    ShortcutWriter shortcuts{program.Path()};
    FakeMainControls window;
    FakeDesktopServices desktop;
    MainController controller{window.Controls(), store, shortcuts, desktop};
};

struct ListingFault {
    std::string name;
    fs::Fault fault;
};

void PrintTo(const ListingFault& c, std::ostream* os) {
    *os << c.name;
}

class FailedListing : public StartUpTest, public ::testing::WithParamInterface<ListingFault> {};

// The reproduction: a listing that failed was taken for an empty folder, and the template went
// over the user's "新規データ".
TEST_P(FailedListing, WritesNothingAndSaysSo) {
    ASSERT_EQ(store.CreateDataFolder(), SystemError{});
    ASSERT_TRUE(test::WriteBytes(Data() + "/新規データ.txt", kEditedNewItem));

    StartUnder({GetParam().fault});

    EXPECT_EQ(FolderBytes(Data()), (Files{{"新規データ.txt", kEditedNewItem}}));
    EXPECT_EQ(desktop.calls, Calls{test::FolderProblemBox(kList, Data(), GetParam().fault.error)});
    EXPECT_EQ(window.lstMain.ListCount(), 0);
    EXPECT_EQ(window.Boxes(), (Names{"", "", "", "", "", "", ""}));
}

INSTANTIATE_TEST_SUITE_P(
    Folder, FailedListing,
    ::testing::Values(ListingFault{"OpendirEacces", {Call::Opendir, 1, EACCES}},
                      ListingFault{"OpendirEmfile", {Call::Opendir, 1, EMFILE}},
                      ListingFault{"ReaddirEio", {Call::Readdir, 1, EIO}}),
    [](const auto& info) { return info.param.name; });

// What was listed before the failure is shown; the message says the list may be short.
TEST_F(StartUpTest, AListingThatFailsPartWayShowsWhatWasRead) {
    ASSERT_EQ(store.CreateDataFolder(), SystemError{});
    for (const char* title : {"a", "b", "c", "d"}) {
        ASSERT_EQ(store.StoreItem({.Title = title}).outcome, SaveOutcome::Written);
    }
    const Files before = FolderBytes(Data());

    // ".", ".." and two more entries come before the failure.
    StartUnder({{Call::Readdir, 5, EIO}});

    EXPECT_EQ(FolderBytes(Data()), before);
    EXPECT_EQ(desktop.calls, Calls{test::FolderProblemBox(kList, Data(), EIO)});
    EXPECT_GE(window.lstMain.ListCount(), 1);
    EXPECT_LT(window.lstMain.ListCount(), 4);
    EXPECT_EQ(window.lstMain.ListIndex(), 0);
    EXPECT_EQ(window.txtTitle.Text(), window.lstMain.List(0).Bytes());
}

TEST_F(StartUpTest, ADataFolderThatCannotBeCreatedIsNamedAndNothingIsWritten) {
    StartUnder({{Call::Mkdir, 1, EACCES}});

    EXPECT_EQ(test::ListNames(program.Path()), Names{});
    EXPECT_EQ(desktop.calls, Calls{test::FolderProblemBox(kCreate, Data(), EACCES)});
    EXPECT_EQ(window.lstMain.ListCount(), 0);
}

// A folder the program may read but not write: browsing works, and the user knows before
// typing into the boxes that no save will.
TEST_F(StartUpTest, AReadOnlyDataFolderIsShownAndSaidToBeReadOnly) {
    ASSERT_EQ(store.CreateDataFolder(), SystemError{});
    ASSERT_EQ(store.StoreItem({.Title = "memo", .URL = "https://memo.example/"}).outcome,
              SaveOutcome::Written);
    const Files before = FolderBytes(Data());

    StartUnder({{Call::Access, 1, EROFS}});

    EXPECT_EQ(FolderBytes(Data()), before);
    EXPECT_EQ(desktop.calls, Calls{test::FolderProblemBox(kWrite, Data(), EROFS)});
    EXPECT_EQ(window.txtURL.Text(), "https://memo.example/");
    EXPECT_EQ(window.staMain.PanelText(2), "1/1");
}

TEST_F(StartUpTest, ATemplateThatCannotBeWrittenIsReported) {
    ASSERT_EQ(store.CreateDataFolder(), SystemError{});

    // The disk is full as the template's temporary file is created: the reason is the write's.
    StartUnder({{Call::Open, 1, ENOSPC}});

    EXPECT_EQ(FolderBytes(Data()), Files{});
    EXPECT_EQ(desktop.calls, Calls{test::FolderProblemBox(kWrite, Data(), ENOSPC)});
}

TEST_F(StartUpTest, AFolderThatWorksGivesNoMessage) {
    controller.Form_Load();
    EXPECT_EQ(desktop.calls, Calls{});
    EXPECT_EQ(window.lstMain.Entries(), Names{"新規データ"});
}

// ---- The same with real modes, as an ordinary user meets them ----

class StartUpWithModes : public StartUpTest {
  protected:
    void TearDown() override {
        ::chmod(Data().c_str(), 0700);
        ::chmod(program.Path().c_str(), 0700);
    }
};

// Installed where the user cannot write: the window used to open empty and dead, without a word.
TEST_F(StartUpWithModes, AProgramFolderTheUserCannotWriteIsNamed) {
    TORVELA_SKIP_IF_ROOT();
    ASSERT_EQ(::chmod(program.Path().c_str(), 0555), 0);

    controller.Form_Load();

    EXPECT_EQ(test::ListNames(program.Path()), Names{});
    EXPECT_EQ(desktop.calls, Calls{test::FolderProblemBox(kCreate, Data(), EACCES)});
}

TEST_F(StartUpWithModes, ADataFolderThatCannotBeListedGetsNoTemplate) {
    TORVELA_SKIP_IF_ROOT();
    ASSERT_EQ(store.CreateDataFolder(), SystemError{});
    ASSERT_TRUE(test::WriteBytes(Data() + "/新規データ.txt", kEditedNewItem));
    ASSERT_EQ(::chmod(Data().c_str(), 0300), 0);

    controller.Form_Load();

    ASSERT_EQ(::chmod(Data().c_str(), 0700), 0);
    EXPECT_EQ(FolderBytes(Data()), (Files{{"新規データ.txt", kEditedNewItem}}));
    EXPECT_EQ(desktop.calls, Calls{test::FolderProblemBox(kList, Data(), EACCES)});
}

TEST_F(StartUpWithModes, AReadOnlyDataFolderIsBrowsedAndSaidToBeReadOnly) {
    TORVELA_SKIP_IF_ROOT();
    ASSERT_EQ(store.CreateDataFolder(), SystemError{});
    ASSERT_EQ(store.StoreItem({.Title = "memo", .URL = "https://memo.example/"}).outcome,
              SaveOutcome::Written);
    ASSERT_EQ(::chmod(Data().c_str(), 0500), 0);

    controller.Form_Load();

    EXPECT_EQ(desktop.calls, Calls{test::FolderProblemBox(kWrite, Data(), EACCES)});
    EXPECT_EQ(window.txtURL.Text(), "https://memo.example/");
}

// ---- Leftovers of saves that were killed part-way ----

// A temporary file names its machine: one of this machine whose process has gone is a leftover
// at once, one of another machine (a synced or network folder) only when a day old, whatever the
// clocks of the two say; a process in another namespace counts as another machine.
TEST_F(StartUpTest, RemovesOnlyLeftoverTemporaryFilesOfProcessesThatAreGone) {
    ASSERT_EQ(store.CreateDataFolder(), SystemError{});
    const std::string here = ".torvela-" + fs::MachineTag() + "-";
    const std::string there = ".torvela-another-host-";
    const std::string ended = std::to_string(test::EndedProcess());
    const std::string self = std::to_string(::getpid());
    const std::string running = std::to_string(::getppid());
    const Files kept = {
        {"memo.txt", "\"\"\r\n"},
        {here + running + "-0.tmp", "a save still running"},
        {here + ended + ".tmp", "not our pattern"},
        {here + ended + "-1.tmp.bak", "not our pattern"},
        {here + "x" + ended + "-1.tmp", "not our pattern"},
        {".torvela--1.tmp", "not our pattern"},
        {".torvela--" + ended + "-1.tmp", "not our pattern"},
        {here + ended + "--1.tmp", "not our pattern"},
        {here + "0-1.tmp", "not our pattern"},
        {here + "99999999999999999999-1.tmp", "not our pattern"},
        {"torvela-" + fs::MachineTag() + "-" + ended + "-1.tmp", "not our pattern"},
        {here + ended + "-1.txt", "not our pattern"},
    };
    const Files young = {
        {there + ended + "-2.tmp", "a save on another machine"},
        {there + self + "-3.tmp", "a save on another machine"},
        {".torvela-" + ended + "-4.tmp", "an earlier version's, machine unknown"},
    };
    // An hour old by this clock: another machine's clock may be an hour ahead.
    const Files hourOld = {
        {there + ended + "-5.tmp", "a save on a machine whose clock is ahead"},
    };
    const Files leftovers = {
        {here + ended + "-0.tmp", "the password of a killed save"},
        {here + ended + "-17.tmp", "another"},
        // This process leaves none behind: that id belonged to another before.
        {here + self + "-3.tmp", "from before a reboot"},
    };
    const Files dayOld = {
        {there + ended + "-6.tmp", "another machine's, long ended"},
        {".torvela-" + ended + "-7.tmp", "an earlier version's, long ended"},
    };
    for (const std::string& folder : {Data(), program.Path()}) {
        for (const Files* files : {&kept, &young, &hourOld, &leftovers, &dayOld}) {
            ASSERT_TRUE(test::PutFiles(folder, *files));
        }
        for (const auto& [name, bytes] : kept) {
            ASSERT_TRUE(test::MakeOld(folder + "/" + name, 2 * 86400));
        }
        for (const auto& [name, bytes] : hourOld) {
            ASSERT_TRUE(test::MakeOld(folder + "/" + name));
        }
        for (const auto& [name, bytes] : dayOld) {
            ASSERT_TRUE(test::MakeOld(folder + "/" + name, 86400 + 600));
        }
    }
    ASSERT_EQ(::mkdir((Data() + "/" + here + ended + "-5.tmp").c_str(), 0700), 0);
    ASSERT_EQ(::symlink("memo.txt", (Data() + "/" + here + ended + "-6.tmp").c_str()), 0);

    controller.Form_Load();

    Files dataKept = kept;
    dataKept.insert(young.begin(), young.end());
    dataKept.insert(hourOld.begin(), hourOld.end());
    dataKept[here + ended + "-5.tmp"] = "<folder>";
    dataKept[here + ended + "-6.tmp"] = "<other>";
    EXPECT_EQ(FolderBytes(Data()), dataKept);
    Files programKept = kept;
    programKept.insert(young.begin(), young.end());
    programKept.insert(hourOld.begin(), hourOld.end());
    programKept["data"] = "<folder>";
    EXPECT_EQ(FolderBytes(program.Path()), programKept);
}

}  // namespace
}  // namespace torvela
