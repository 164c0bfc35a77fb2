#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "store/FileFaults.h"
#include "store/Utf8.h"
#include "tests/support/FolderBytes.h"
#include "tests/support/JunkBytes.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/main/CommandsFixture.h"
#include "ui/main/BoxBounds.h"

// The main window when the files under it are not what the list says, or the disk fails.
namespace torvela {
namespace {

using fs::Call;
using fs::Fault;
using test::BytesOf;
using test::Calls;
using test::DeleteFailed;
using test::Files;
using test::FolderBytes;
using test::kConfirmDelete;
using test::kSaveFailed;
using test::Names;

const std::string kFFFD(kReplacementCharacter);
constexpr std::size_t kMiB = 1024 * 1024;

// The items here have a password field, masked.
Item MaskedSample(const std::string& title) {
    return test::Sample(title, "PASSWORD");
}

std::string Junk(std::size_t size) {
    return test::JunkBytes(size, 7);
}

class MainFaultsTest : public test::CommandsFixture {
  protected:
    void SetUp() override { StartWith("PASSWORD"); }

    Files Data() const { return FolderBytes(store.DataFolder()); }
    std::string Path(const std::string& title) const { return store.ItemPath(StoredName(title)); }
};

// ---- What stands under beta's name since the list was filled ----

struct Stand {
    std::string name;
    std::function<void(const std::string& path)> put;
    std::optional<std::string> url;  // the URL box, where it can be told in advance
    int unreadable = 0;              // why the file cannot be read as an item, if it cannot
    bool inPart = false;             // more than the boxes take: the comment is cut and marked
};

void PrintTo(const Stand& c, std::ostream* os) {
    *os << c.name;
}

void Replace(const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(test::WriteBytes(path, bytes));
}

// Bytes that are no code page 932 in every field.
const std::string kInvalidCp932 =
    "\"\x80https://bad.example/"
    "\xA0\"\r\n\"\xFD\"\r\n\"\x81\x20\"\r\n\"\xFF\xFE\"\r\n\"\xEF\x40\"\r\n"
    "\"\x82\"\r\n";

const Stand kRemoved{"Removed", [](const std::string& path) { ::unlink(path.c_str()); }, "",
                     ENOENT};
const Stand kEmpty{"Empty", [](const std::string& path) { Replace(path, ""); }, ""};
const Stand kJunk{"BinaryJunk", [](const std::string& path) { Replace(path, Junk(64 * 1024)); },
                  std::nullopt};
const Stand kHuge{"TwentyMiB",
                  [](const std::string& path) {
                      Item big = MaskedSample("beta");
                      big.Comment = std::string(20 * kMiB, 'x');
                      Replace(path, BytesOf(big));
                  },
                  "https://beta.example/", 0, true};
const Stand kInvalid{"InvalidCodePage932",
                     [](const std::string& path) { Replace(path, kInvalidCp932); },
                     kFFFD + "https://bad.example/" + kFFFD};
const Stand kFolder{"AFolder",
                    [](const std::string& path) {
                        ::unlink(path.c_str());
                        ::mkdir(path.c_str(), 0777);
                    },
                    "", EISDIR};
const Stand kFifo{"AFifo",
                  [](const std::string& path) {
                      ::unlink(path.c_str());
                      ::mkfifo(path.c_str(), 0666);
                  },
                  "", EINVAL};

class SelectedFile : public MainFaultsTest, public ::testing::WithParamInterface<Stand> {};

TEST_P(SelectedFile, ShowsTheFieldsAsTheStoreReadsThemAndChangesNothing) {
    GetParam().put(Path("beta"));
    const Files before = Data();

    window.lstMain.SetListIndex(1);

    if (GetParam().unreadable != 0) {
        EXPECT_EQ(Boxes(), (Names{"beta", "", "", "", "", "",
                                  test::UnreadableComment(GetParam().unreadable)}));
        EXPECT_NE(controller.ShownItemState(), ReadState::Whole);
    } else if (GetParam().inPart) {
        Names stored = Fields(store.ReadItem("beta").item);
        stored.pop_back();
        Names shown = Boxes();
        shown.pop_back();
        EXPECT_EQ(shown, stored);
        EXPECT_NE(controller.ShownItemState(), ReadState::Whole);
    } else {
        EXPECT_EQ(Boxes(), ShownFields(store.ReadItem("beta").item));
        EXPECT_EQ(controller.ShownItemState(), ReadState::Whole);
    }
    EXPECT_EQ(window.txtTitle.Text(), "beta");
    if (GetParam().url) {
        EXPECT_EQ(window.txtURL.Text(), *GetParam().url);
    }
    EXPECT_EQ(window.staMain.PanelText(2), "2/3");
    EXPECT_EQ(window.lstMain.Entries(), (Names{"alpha", "beta", "gamma"}));
    EXPECT_EQ(desktop.calls, Calls{});
    EXPECT_TRUE(Data() == before) << "showing an item changed the folder";

    // The next selection shows a sound item whole again.
    window.lstMain.SetListIndex(2);
    EXPECT_EQ(Boxes(), Fields(MaskedSample("gamma")));
}

INSTANTIATE_TEST_SUITE_P(Window, SelectedFile,
                         ::testing::Values(kRemoved, kEmpty, kJunk, kHuge, kInvalid, kFolder,
                                           kFifo),
                         [](const auto& info) { return info.param.name; });

// Only a part of it fits the bound; the mark keeps that part from being saved back as the whole.
TEST_F(MainFaultsTest, AnOversizedItemIsShownInPartAndMarkedSo) {
    kHuge.put(Path("beta"));
    window.lstMain.SetListIndex(1);
    const std::string comment = window.txtText.Text();
    ASSERT_GT(comment.size(), kFFFD.size());
    EXPECT_EQ(comment.substr(comment.size() - kFFFD.size()), kFFFD);
    // One line of "x": the box takes one page's worth of it.
    EXPECT_EQ(comment, std::string(box_bounds::kPageChars, 'x') + kFFFD);
    EXPECT_EQ(window.txtCustom[custom::Field2Value].Shown(), std::string(11, '*'));
}

class SavedAsShown : public MainFaultsTest, public ::testing::WithParamInterface<Stand> {};

// The user types a URL into what the window shows of a file that is no item, or could not be
// read, and saves: the file must stay as it is.
TEST_P(SavedAsShown, IsRefusedWithTheMessageAndTheFileKeepsItsBytes) {
    GetParam().put(Path("beta"));
    Select(1);
    const Files before = Data();
    window.txtURL.SetText("https://typed.example/");
    const Names shown = Boxes();

    Click(Button::SaveItem);

    // Each says what keeps the save from being right; only bytes the file cannot keep are the
    // user's to change.
    const std::string told = GetParam().unreadable != 0
                                 ? test::UnreadableSaveRefused(GetParam().unreadable)
                             : GetParam().inPart ? test::kShownInPartSaveRefused
                                                 : kSaveFailed;
    EXPECT_EQ(desktop.calls, (Calls{"Beep", told}));
    EXPECT_TRUE(Data() == before) << "a file that is no item changed";
    EXPECT_EQ(Boxes(), shown);
    EXPECT_EQ(window.lstMain.ListIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(Window, SavedAsShown,
                         ::testing::Values(kJunk, kHuge, kInvalid, kFolder, kFifo, kRemoved),
                         [](const auto& info) { return info.param.name; });

// ---- Double click ----

struct Unopenable {
    std::string name;
    std::function<void(const std::string& path)> put;
    std::vector<Fault> faults;
};

void PrintTo(const Unopenable& c, std::ostream* os) {
    *os << c.name;
}

class DoubleClick : public MainFaultsTest, public ::testing::WithParamInterface<Unopenable> {};

// An empty target opens nothing.
TEST_P(DoubleClick, OnAFileWithoutAStoredUrlOpensNothing) {
    Select(1);
    GetParam().put(Path("beta"));
    const Files before = Data();
    const Names shown = Boxes();

    {
        fs::FaultPlan plan(GetParam().faults);
        commands.lstMain_DblClick();
    }

    EXPECT_EQ(desktop.calls, Calls{"ShellOpen "});
    EXPECT_EQ(Boxes(), shown);
    EXPECT_EQ(window.lstMain.ListIndex(), 1);
    EXPECT_TRUE(Data() == before);
}

INSTANTIATE_TEST_SUITE_P(
    Window, DoubleClick,
    ::testing::Values(
        Unopenable{"AFolder", kFolder.put, {}}, Unopenable{"AFifo", kFifo.put, {}},
        Unopenable{"Unreadable", [](const std::string&) {}, {{Call::Open, 1, EACCES}}},
        Unopenable{"ReadFails", [](const std::string&) {}, {{Call::Read, 1, EIO}}},
        Unopenable{"FirstLineBeyondTheBound",
                   [](const std::string& path) { Replace(path, std::string(17 * kMiB, 'u')); },
                   {}}),
    [](const auto& info) { return info.param.name; });

// ---- Delete ----

struct Undeletable {
    std::string name;
    std::function<void(const std::string& path)> change;
    std::vector<Fault> faults;
};

void PrintTo(const Undeletable& c, std::ostream* os) {
    *os << c.name;
}

class FailedDelete : public MainFaultsTest, public ::testing::WithParamInterface<Undeletable> {};

// The file is still there: nothing changes but the message.
TEST_P(FailedDelete, IsReportedAndChangesNothing) {
    Select(1);
    GetParam().change(Path("beta"));
    const Files before = Data();
    const Names shown = Boxes();
    desktop.SetNextAnswers({Answer::Yes});

    {
        fs::FaultPlan plan(GetParam().faults);
        Click(Button::DeleteItem);
    }

    // A folder in the item's place is what unlink() refuses with EISDIR.
    const int reason = GetParam().faults.empty() ? EISDIR : GetParam().faults.front().error;
    EXPECT_EQ(desktop.calls, (Calls{"Beep", kConfirmDelete, DeleteFailed(reason)}));
    EXPECT_TRUE(Data() == before);
    EXPECT_EQ(window.lstMain.Entries(), (Names{"alpha", "beta", "gamma"}));
    EXPECT_EQ(window.lstMain.ListIndex(), 1);
    EXPECT_EQ(Boxes(), shown);
}

INSTANTIATE_TEST_SUITE_P(
    Window, FailedDelete,
    ::testing::Values(
        Undeletable{"AFolder", kFolder.put, {}},
        Undeletable{"UnlinkEperm", [](const std::string&) {}, {{Call::Unlink, 1, EPERM}}},
        Undeletable{"UnlinkErofs", [](const std::string&) {}, {{Call::Unlink, 1, EROFS}}},
        Undeletable{"UnlinkEbusy", [](const std::string&) {}, {{Call::Unlink, 1, EBUSY}}}),
    [](const auto& info) { return info.param.name; });

// The listing after the delete fails: taken for an empty folder, it used to bring the template
// back over whatever was still there.
TEST_F(MainFaultsTest, AListingThatFailsAfterADeleteWritesNothing) {
    Select(1);
    desktop.SetNextAnswers({Answer::Yes});

    {
        fs::FaultPlan plan({{Call::Readdir, 1, EIO}});
        Click(Button::DeleteItem);
    }

    EXPECT_EQ(Data(), (Files{{"alpha.txt", BytesOf(MaskedSample("alpha"))},
                             {"gamma.txt", BytesOf(MaskedSample("gamma"))}}));
    EXPECT_EQ(desktop.calls, (Calls{"Beep", kConfirmDelete}));
    EXPECT_EQ(window.lstMain.ListCount(), 0);

    // The next reload lists the folder whole again.
    EXPECT_EQ(controller.ReloadItemList(), SystemError{});
    EXPECT_EQ(window.lstMain.Entries(), (Names{"alpha", "gamma"}));
}

TEST_F(MainFaultsTest, ADeleteOfAFileRenamedAwayIsReportedAndTheListReloaded) {
    Select(1);
    std::filesystem::rename(Path("beta"), Path("beta") + ".bak");
    const Files before = Data();
    desktop.SetNextAnswers({Answer::Yes});

    Click(Button::DeleteItem);

    EXPECT_EQ(desktop.calls, (Calls{"Beep", kConfirmDelete, DeleteFailed(ENOENT)}));
    EXPECT_TRUE(Data() == before);
    EXPECT_EQ(window.lstMain.Entries(), (Names{"alpha", "gamma"}));
}

// The template is written by two commands; a full disk refused it without a reason, or silently
// after the last item went.
TEST_F(MainFaultsTest, ATemplateTheDiskRefusesIsReportedWithItsReason) {
    {
        fs::FaultPlan plan({{Call::Write, 1, ENOSPC}});
        Click(Button::NewItem);
    }
    EXPECT_EQ(desktop.calls, (Calls{"Beep", test::NewItemFailed(ENOSPC)}));
    EXPECT_EQ(window.lstMain.Entries(), (Names{"alpha", "beta", "gamma"}));

    for (int left = 3; left > 1; --left) {
        desktop.SetNextAnswers({Answer::Yes});
        Click(Button::DeleteItem);
    }
    desktop.calls.clear();
    desktop.SetNextAnswers({Answer::Yes});
    {
        fs::FaultPlan plan({{Call::Write, 1, EDQUOT}});
        Click(Button::DeleteItem);
    }
    EXPECT_EQ(desktop.calls, (Calls{"Beep", kConfirmDelete, test::NewItemFailed(EDQUOT)}));
    EXPECT_EQ(Data(), Files{});
}

// The shortcut button said nothing when the file could not be written.
TEST_F(MainFaultsTest, AShortcutTheDiskRefusesIsReportedWithItsPath) {
    Select(1);
    {
        fs::FaultPlan plan({{Call::Open, 1, ENOSPC}});
        Click(Button::WriteShortcut);
    }
    EXPECT_EQ(desktop.calls,
              (Calls{"Beep", test::ShortcutFailed(shortcuts.ShortcutPath("beta"), ENOSPC)}));

    // A title that names no file stays a silent refusal.
    desktop.calls.clear();
    window.txtTitle.SetText("a/b");
    Click(Button::WriteShortcut);
    EXPECT_EQ(desktop.calls, Calls{"Beep"});
    EXPECT_EQ(test::ListNames(program.Path()), (Names{"data"}));
}

// ---- A save that fails part-way ----

enum class Left { Unchanged, RenamedOnly, Written };

struct SaveFault {
    std::string name;
    std::string title;  // "beta" rewrites in place; another title renames first
    std::vector<Fault> faults;
    Left left;
};

void PrintTo(const SaveFault& c, std::ostream* os) {
    *os << c.name;
}

class FailingSave : public MainFaultsTest, public ::testing::WithParamInterface<SaveFault> {};

TEST_P(FailingSave, ShowsTheMessageAndLeavesTheItemWhole) {
    const SaveFault& c = GetParam();
    Select(1);
    window.txtTitle.SetText(c.title);
    window.txtURL.SetText("https://edited.example/");
    window.txtText.SetText(std::string(2000, 'e'));
    Item edited = MaskedSample("beta");
    edited.Title = StoredName(c.title);
    edited.URL = "https://edited.example/";
    edited.Comment = std::string(2000, 'e');

    {
        fs::FaultPlan plan(c.faults);
        Click(Button::SaveItem);
    }

    Files expected = {{"alpha.txt", BytesOf(MaskedSample("alpha"))},
                      {"gamma.txt", BytesOf(MaskedSample("gamma"))}};
    switch (c.left) {
        case Left::Unchanged:
            expected["beta.txt"] = BytesOf(MaskedSample("beta"));
            break;
        case Left::RenamedOnly:
            expected[c.title + ".txt"] = BytesOf(MaskedSample("beta"));
            break;
        case Left::Written:
            expected[c.title + ".txt"] = BytesOf(edited);
            break;
    }
    EXPECT_EQ(Data(), expected);
    // The disk refused: its reason, not a character, is what the user is told about. A rename
    // that finds nothing to rename lost its temporary file; a taken name is a refused title.
    const Fault& last = c.faults.back();
    const int error =
        last.call == Call::Rename && last.error == ENOENT ? kTempFileGone : last.error;
    const Calls told = c.left == Left::Written ? Calls{"Beep"}
                       : error == EEXIST       ? Calls{"Beep", test::kSaveFailed}
                                               : Calls{"Beep", test::ItemWriteFailed(error)};
    EXPECT_EQ(desktop.calls, told);
    if (c.left == Left::Unchanged) {
        // Nothing on disk changed: the edits stay for another try.
        EXPECT_EQ(window.lstMain.ListIndex(), 1);
        EXPECT_EQ(window.txtTitle.Text(), c.title);
        EXPECT_EQ(window.txtURL.Text(), "https://edited.example/");
    } else {
        // The list shows what is stored now; the first entry is selected.
        EXPECT_EQ(window.lstMain.ListIndex(), 0);
        EXPECT_EQ(window.txtTitle.Text(), window.lstMain.List(0).Bytes());
        EXPECT_EQ(Boxes(), Fields(store.ReadItem(window.lstMain.List(0)).item));
    }
}

std::vector<SaveFault> SaveFaults() {
    // The faults of a rewrite, by the call they fail. The first open and close are the change
    // check's read.
    const std::vector<std::pair<std::string, std::vector<Fault>>> rewrite = {
        {"OpenEacces", {{Call::Open, 2, EACCES}}},
        {"OpenErofs", {{Call::Open, 2, EROFS}}},
        {"FchmodEio", {{Call::Fchmod, 1, EIO}}},
        {"DiskFullAtWrite1", {{Call::Write, 1, ENOSPC}}},
        {"DiskFullAtWrite2", {{Call::Write, 1, fs::kShortWrite}, {Call::Write, 2, ENOSPC}}},
        {"FsyncEio", {{Call::Fsync, 1, EIO}}},
        {"CloseEio", {{Call::Close, 2, EIO}}},
        {"RenameEacces", {{Call::Rename, 1, EACCES}}},
        {"RenameEnoent", {{Call::Rename, 1, ENOENT}}},
    };
    std::vector<SaveFault> cases;
    for (const auto& [name, faults] : rewrite) {
        cases.push_back({"SameTitle" + name, "beta", faults, Left::Unchanged});
        cases.push_back({"NewTitle" + name, "0-renamed", faults, Left::RenamedOnly});
    }
    for (const auto& [name, fault] :
         {std::pair{"Eexist", EEXIST}, std::pair{"Exdev", EXDEV}, std::pair{"Eacces", EACCES}}) {
        cases.push_back({std::string("NewTitleRenameat2") + name,
                         "0-renamed",
                         {{Call::Renameat2, 1, fault}},
                         Left::Unchanged});
    }
    // Only the new name's durability is at stake: the content is in place.
    cases.push_back({"SameTitleFolderFsyncEio", "beta", {{Call::Fsync, 2, EIO}}, Left::Written});
    cases.push_back(
        {"NewTitleFolderFsyncEio", "0-renamed", {{Call::Fsync, 2, EIO}}, Left::Written});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Window, FailingSave, ::testing::ValuesIn(SaveFaults()),
                         [](const auto& info) { return info.param.name; });

// ---- A check that cannot tell ----

// A dead mount answers ENOTCONN; a full table of files, EMFILE: the save cannot know whether
// another program changed the item, so it writes nothing and says why, not that it changed.
TEST_F(MainFaultsTest, ASaveWhoseChangeCheckCannotTellWritesNothingAndSaysWhy) {
    for (const int error : {ENOTCONN, EMFILE, EIO}) {
        SCOPED_TRACE(error);
        Select(1);
        window.txtURL.SetText("https://edited.example/");
        const Files before = Data();
        desktop.calls.clear();
        {
            fs::FaultPlan plan({{Call::Open, 1, error}});
            Click(Button::SaveItem);
        }
        EXPECT_EQ(desktop.calls, (Calls{"Beep", test::CannotCheckSaveRefused(error)}));
        EXPECT_EQ(Data(), before);
        EXPECT_EQ(window.lstMain.ListIndex(), 1);
        EXPECT_EQ(window.txtURL.Text(), "https://edited.example/");
    }
}

TEST_F(MainFaultsTest, ANewItemWhoseLookUpCannotTellWritesNothing) {
    ASSERT_EQ(store.CreateNewItem(), SaveResult{});
    const Files before = Data();
    {
        fs::FaultPlan plan({{Call::Stat, 1, ENOTCONN}});
        Click(Button::NewItem);
    }
    EXPECT_EQ(desktop.calls, (Calls{"Beep", test::NewItemFailed(ENOTCONN)}));
    EXPECT_EQ(Data(), before);
}

// exfat-fuse answers ENOENT for a name with "?" while the item's own file stands, the kernel's
// FAT EINVAL when the name is claimed: the title is refused as one with an unusable character,
// not as a file removed. The change check's open comes first.
TEST_F(MainFaultsTest, ANameTheDiskRefusesIsARefusedTitle) {
    const std::vector<Fault> noRename = {{Call::Renameat2, 1, EINVAL}, {Call::Link, 1, EPERM}};
    for (const std::vector<Fault>& faults :
         {std::vector<Fault>{{Call::Renameat2, 1, ENOENT}},
          std::vector<Fault>{noRename[0], noRename[1], {Call::Open, 2, ENOENT}},
          std::vector<Fault>{noRename[0], noRename[1], {Call::Open, 2, EINVAL}}}) {
        SCOPED_TRACE(faults.back().error);
        Select(1);
        window.txtTitle.SetText("be?ta");
        window.txtTitle.focused = false;
        const Files before = Data();
        desktop.calls.clear();
        {
            fs::FaultPlan plan(faults);
            Click(Button::SaveItem);
        }
        EXPECT_EQ(desktop.calls, (Calls{"Beep", kSaveFailed}));
        EXPECT_TRUE(window.txtTitle.focused);
        EXPECT_EQ(Data(), before);
        EXPECT_EQ(window.txtTitle.Text(), "be?ta");
    }
}

// A shortcut is a file for Windows too: a title or URL code page 932 cannot hold is refused as a
// save is, and the first such character is shown.
TEST_F(MainFaultsTest, AShortcutWithACharacterCodePage932CannotHoldIsRefusedAndShown) {
    struct Case {
        std::string title, url;
        FakeTextBox* box;
    };
    for (const Case& c : {Case{"caf\u00e9", "https://example.jp/", &window.txtTitle},
                          Case{"beta", "https://example.jp/\u00a9", &window.txtURL}}) {
        SCOPED_TRACE(c.title + " " + c.url);
        Select(1);
        window.txtTitle.SetText(c.title);
        window.txtURL.SetText(c.url);
        c.box->focused = false;
        desktop.calls.clear();
        Click(Button::WriteShortcut);
        EXPECT_EQ(desktop.calls, (Calls{"Beep", kSaveFailed}));
        EXPECT_TRUE(c.box->focused);
        EXPECT_EQ(c.box->selected, c.box == &window.txtTitle ? "\u00e9" : "\u00a9");
        EXPECT_EQ(test::ListNames(program.Path()), (Names{"data"}));
    }
}

// ---- The data folder goes while the window is open ----

TEST_F(MainFaultsTest, ADataFolderRemovedWhileRunningBreaksNothing) {
    Select(1);
    std::filesystem::remove_all(store.DataFolder());

    window.lstMain.SetListIndex(2);
    EXPECT_EQ(Boxes(), (Names{"gamma", "", "", "", "", "", test::UnreadableComment(ENOENT)}));

    desktop.calls.clear();
    Click(Button::SaveItem);
    window.txtTitle.SetText("renamed");
    Click(Button::SaveItem);
    commands.lstMain_DblClick();
    desktop.SetNextAnswers({Answer::Yes});
    Click(Button::DeleteItem);
    EXPECT_EQ(desktop.calls, (Calls{"Beep", test::UnreadableSaveRefused(ENOENT), "Beep",
                                    test::UnreadableSaveRefused(ENOENT), "ShellOpen ", "Beep",
                                    kConfirmDelete, DeleteFailed(ENOENT)}));
    EXPECT_EQ(window.lstMain.Entries(), (Names{"alpha", "beta", "gamma"}));
    EXPECT_EQ(window.lstMain.ListIndex(), 2);

    // The new-item command cannot write the template: it says so and changes nothing. The title
    // edit is given up first, as the user answers.
    desktop.calls.clear();
    Click(Button::NewItem);
    EXPECT_EQ(desktop.calls,
              (Calls{"Beep", test::kConfirmSaveChanges, test::NewItemFailed(ENOENT)}));
    EXPECT_EQ(window.lstMain.Entries(), (Names{"alpha", "beta", "gamma"}));
    EXPECT_EQ(window.txtTitle.Text(), "renamed");
    for (std::size_t button = 0; button < kButtonCount; ++button) {
        Click(static_cast<Button>(button));
    }
    commands.lstMain_DblClick();
    // Only start-up creates the data folder.
    EXPECT_FALSE(std::filesystem::exists(store.DataFolder()));
}

}  // namespace
}  // namespace torvela
