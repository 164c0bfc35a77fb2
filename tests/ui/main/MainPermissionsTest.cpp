#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "store/FileFaults.h"
#include "tests/support/FolderBytes.h"
#include "tests/support/Privilege.h"
#include "tests/ui/main/CommandsFixture.h"

// The main window over files and folders with real modes, as an ordinary user meets them (the
// as_user run); and a read that fails part-way, which no mode can make.
namespace torvela {
namespace {

using namespace test;

class MainPermissionsTest : public CommandsFixture {
  protected:
    void SetUp() override { StartWith("PASSWORD"); }
    void TearDown() override { ::chmod(store.DataFolder().c_str(), 0700); }

    Files Data() const { return FolderBytes(store.DataFolder()); }
    void Chmod(const std::string& title, mode_t mode) {
        ASSERT_EQ(::chmod(store.ItemPath(StoredName(title)).c_str(), mode), 0);
    }
};

// The reproduction: an item the user could not read showed as empty, and a save with a typed
// URL replaced the 88-byte item by one holding the URL alone.
TEST_F(MainPermissionsTest, AnItemTheUserMayNotReadSurvivesASaveAndCanBeDeleted) {
    TORVELA_SKIP_IF_ROOT();
    Chmod("beta", 0200);
    const Files before = Data();

    Select(1);
    EXPECT_EQ(Boxes(), (Names{"beta", "", "", "", "", "", UnreadableComment(EACCES)}));
    window.txtURL.SetText("https://typed.example/");
    Click(Button::SaveItem);

    EXPECT_EQ(desktop.calls, (Calls{"Beep", UnreadableSaveRefused(EACCES)}));
    EXPECT_EQ(Data(), before);
    EXPECT_EQ(window.txtURL.Text(), "https://typed.example/");

    desktop.calls.clear();
    desktop.SetNextAnswers({Answer::Yes});
    Click(Button::DeleteItem);
    EXPECT_EQ(desktop.calls, (Calls{"Beep", kConfirmDelete}));
    EXPECT_EQ(window.lstMain.Entries(), (Names{"alpha", "gamma"}));
}

// A file that breaks off part-way is no more the item than one that cannot be opened.
TEST_F(MainPermissionsTest, AnItemWhoseReadFailsPartWayIsTreatedAsUnreadable) {
    Item big = Sample("beta", "PASSWORD");
    big.Comment = std::string(200 * 1024, 'c');
    ASSERT_TRUE(WriteBytes(store.ItemPath("beta"), BytesOf(big)));
    const Files before = Data();

    {
        fs::FaultPlan plan({{fs::Call::Read, 2, EIO}});
        Select(1);
    }
    EXPECT_EQ(Boxes(), (Names{"beta", "", "", "", "", "", UnreadableComment(EIO)}));
    window.txtURL.SetText("https://typed.example/");
    Click(Button::SaveItem);

    EXPECT_EQ(desktop.calls, (Calls{"Beep", UnreadableSaveRefused(EIO)}));
    EXPECT_EQ(Data(), before);
}

TEST_F(MainPermissionsTest, AReadOnlyItemIsNotReplacedAndTheSaveSaysSo) {
    TORVELA_SKIP_IF_ROOT();
    Chmod("beta", 0444);
    const Files before = Data();
    Select(1);
    window.txtURL.SetText("https://edited.example/");

    Click(Button::SaveItem);
    window.txtTitle.SetText("renamed");
    Click(Button::SaveItem);

    // The disk refused it: its reason, not a character to look for.
    EXPECT_EQ(desktop.calls,
              (Calls{"Beep", ItemWriteFailed(EACCES), "Beep", ItemWriteFailed(EACCES)}));
    EXPECT_EQ(Data(), before);
    // Nothing changed on disk: the edits stay for the user to copy.
    EXPECT_EQ(window.txtURL.Text(), "https://edited.example/");
}

TEST_F(MainPermissionsTest, AReadOnlyNewItemOrShortcutIsNotReplacedAndTheCommandSaysSo) {
    TORVELA_SKIP_IF_ROOT();
    Item mine = NewItemTemplate();
    mine.URL = "https://mine.example/";
    ASSERT_TRUE(WriteBytes(store.ItemPath("新規データ"), BytesOf(mine)));
    Chmod("新規データ", 0444);
    ASSERT_TRUE(WriteBytes(shortcuts.ShortcutPath("alpha"), "mine"));
    ASSERT_EQ(::chmod(shortcuts.ShortcutPath("alpha").c_str(), 0444), 0);
    const Files before = Data();
    desktop.SetNextAnswers({Answer::Yes});

    Click(Button::NewItem);
    Click(Button::WriteShortcut);

    EXPECT_EQ(desktop.calls, (Calls{"Beep", kConfirmOverwrite, NewItemFailed(EACCES), "Beep",
                                    ShortcutFailed(shortcuts.ShortcutPath("alpha"), EACCES)}));
    EXPECT_EQ(Data(), before);
    EXPECT_EQ(ReadBytes(shortcuts.ShortcutPath("alpha")), "mine");
}

}  // namespace
}  // namespace torvela
