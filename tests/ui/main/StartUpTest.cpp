#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "store/FileFaults.h"
#include "store/ItemFormat.h"
#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "tests/fakes/FakeDesktopServices.h"
#include "tests/fakes/FakeMainControls.h"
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
        window.lstMain.onClick = [this] { controller.lstMain_Click(); };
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

// The id of a process that has ended (and was reaped), so none runs under it now.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

// A fresh one may belong to a copy of the program whose processes this one cannot see: in a
// sandbox, a container or on another machine sharing the folder.
TEST_F(StartUpTest, RemovesOnlyItsOwnOldTemporaryFilesOfProcessesThatAreGone) {
    ASSERT_EQ(store.CreateDataFolder(), SystemError{});
    const std::string ended = std::to_string(EndedProcess());
    const std::string self = std::to_string(::getpid());
    const std::string running = std::to_string(::getppid());
    const Files kept = {
        {"memo.txt", "\"\"\r\n"},
        {".torvela-" + running + "-0.tmp", "a save still running"},
        {".torvela-" + ended + ".tmp", "not our pattern"},
        {".torvela-" + ended + "-1.tmp.bak", "not our pattern"},
        {".torvela-x" + ended + "-1.tmp", "not our pattern"},
        {".torvela--1.tmp", "not our pattern"},
        {".torvela-+" + ended + "-1.tmp", "not our pattern"},
        {".torvela-" + ended + "--1.tmp", "not our pattern"},
        {".torvela-0-1.tmp", "not our pattern"},
        {".torvela-99999999999999999999-1.tmp", "not our pattern"},
        {"torvela-" + ended + "-1.tmp", "not our pattern"},
        {".torvela-" + ended + "-1.txt", "not our pattern"},
    };
    const Files fresh = {
        {".torvela-" + ended + "-2.tmp", "a save in another namespace"},
        {".torvela-" + self + "-4.tmp", "a save in another namespace"},
    };
    const Files leftovers = {
        {".torvela-" + ended + "-0.tmp", "the password of a killed save"},
        {".torvela-" + ended + "-17.tmp", "another"},
        // This process leaves none behind: that id belonged to another before.
        {".torvela-" + self + "-3.tmp", "from before a reboot"},
    };
    for (const std::string& folder : {Data(), program.Path()}) {
        ASSERT_TRUE(test::PutFiles(folder, kept));
        ASSERT_TRUE(test::PutFiles(folder, fresh));
        ASSERT_TRUE(test::PutFiles(folder, leftovers));
        for (const auto& [name, bytes] : kept) {
            ASSERT_TRUE(test::MakeOld(folder + "/" + name));
        }
        for (const auto& [name, bytes] : leftovers) {
            ASSERT_TRUE(test::MakeOld(folder + "/" + name));
        }
    }
    ASSERT_EQ(::mkdir((Data() + "/.torvela-" + ended + "-5.tmp").c_str(), 0700), 0);
    ASSERT_TRUE(test::MakeOld(Data() + "/.torvela-" + ended + "-5.tmp"));
    ASSERT_EQ(::symlink("memo.txt", (Data() + "/.torvela-" + ended + "-6.tmp").c_str()), 0);

    controller.Form_Load();

    Files dataKept = kept;
    dataKept.insert(fresh.begin(), fresh.end());
    dataKept[".torvela-" + ended + "-5.tmp"] = "<folder>";
    dataKept[".torvela-" + ended + "-6.tmp"] = "<other>";
    EXPECT_EQ(FolderBytes(Data()), dataKept);
    Files programKept = kept;
    programKept.insert(fresh.begin(), fresh.end());
    programKept["data"] = "<folder>";
    EXPECT_EQ(FolderBytes(program.Path()), programKept);
}

}  // namespace
}  // namespace torvela
