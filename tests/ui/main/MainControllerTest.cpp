/*
 * Drives the controller through fake window controls and a real store in a temporary folder, and
 * checks start-up, selection, masking, reload and closing. A test usually creates the data folder,
 * stores items, and only then calls Form_Load, which fills the list and selects the first entry.
 * From there a list selection runs the click handler that the fixture connects, so moving the
 * index is enough to have the controller refill the boxes. Expectations compare the seven boxes,
 * the position panel and the bytes on disk.
 */
#include "ui/main/MainController.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>
#include <vector>

#include "store/ItemFormat.h"
#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "tests/fakes/FakeDesktopServices.h"
#include "tests/fakes/FakeMainControls.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/main/WindowTexts.h"

namespace torvela {
namespace {

using test::ReadBytes;
using test::TempFolder;

// Six quoted lines, each ended by CRLF: the URL, two title and value pairs, then the comment. The
// item's title is not among them, because it is the file's name.
const std::string kTemplateBytes =
    "\"URL\"\r\n\"ID\"\r\n\"ID\"\r\n\"PASSWORD\"\r\n\"PASSWORD\"\r\n"
    "\"\x83\x52\x83\x81\x83\x93\x83\x67\"\r\n";

// Every value contains the title, so a box filled from the wrong item shows up in a comparison.
// The default second title, "ID", leaves the value unmasked; the comment has a CRLF to cover text
// of several lines.
Item MakeItem(const std::string& title, const std::string& custom2Title = "ID") {
    return {.Title = StoredName(title),
            .URL = "https://example.com/" + title,
            .Custom1Title = "ユーザー",
            .Custom1Value = "user-" + title,
            .Custom2Title = custom2Title,
            .Custom2Value = "secret-" + title,
            .Comment = "line 1 of " + title + "\r\nline 2"};
}

class MainControllerTest : public ::testing::Test {
  protected:
    // The body runs after all members are built, so the handler can refer to the controller. It
    // captures this and is valid only as long as the fixture.
    MainControllerTest() {
        window.lstMain.onClick = [this] { controller.ShowSelectedItem(); };
    }

    // A failed ASSERT here returns from this helper only: the calling test is marked as failed but
    // runs on.
    void Store(const Item& item) { ASSERT_EQ(store.StoreItem(item).outcome, SaveOutcome::Written); }

    std::vector<std::string> Boxes() const { return window.Boxes(); }

    // Members are built in the order declared, so the folder must come before the two objects that
    // take paths from it, and the controller must come last, after everything passed to it.
    TempFolder folder;
    ItemStore store{folder.Path("data")};
    ShortcutWriter shortcuts{folder.Path()};
    FakeMainControls window;
    FakeDesktopServices desktop;
    MainController controller{window.Controls(), store, shortcuts, desktop};
};

TEST_F(MainControllerTest, FirstStartCreatesTheFolderAndShowsTheTemplate) {
    controller.Form_Load();

    EXPECT_EQ(ReadBytes(folder.Path("data/新規データ.txt")), kTemplateBytes);
    EXPECT_EQ(window.lstMain.Entries(), std::vector<std::string>{"新規データ"});
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"新規データ", "URL", "ID", "ID", "PASSWORD",
                                                 "PASSWORD", "コメント"}));
    // The mask has one asterisk per character: "PASSWORD" has 8, so 8 are shown.
    EXPECT_EQ(window.txtCustom[custom::Field2Value].Shown(), "********");
    EXPECT_EQ(window.staMain.PanelText(2), "1/1");
    EXPECT_EQ(window.lstMain.ListCount(), 1);
}

TEST_F(MainControllerTest, StartShowsTheAlphabeticallyFirstOfSeventeenItems) {
    ASSERT_EQ(store.CreateDataFolder(), SystemError{});
    // Mixed case makes the order tell: ignoring case gives Apple, apple2, Banana and ends with
    // Zebra, while plain byte order would put Banana second and Zebra ahead of apple2.
    const std::vector<std::string> titles = {"mango", "Banana", "cherry", "apple2", "Zebra", "kiwi",
                                             "Lemon", "date",   "Fig",    "grape",  "Hazel", "iris",
                                             "Jade",  "lime",   "Nectar", "olive",  "Apple"};
    for (const std::string& title : titles) {
        Store(MakeItem(title));
    }

    controller.Form_Load();

    EXPECT_EQ(window.lstMain.ListCount(), 17);
    EXPECT_EQ(window.lstMain.ListIndex(), 0);
    EXPECT_EQ(Boxes(), Fields(MakeItem("Apple")));
    EXPECT_EQ(window.lstMain.List(1), "apple2");
    EXPECT_EQ(window.lstMain.List(16), "Zebra");
    EXPECT_EQ(window.staMain.PanelText(2), "1/17");
    // The template is written only when there is no item; here nothing may have been added to the
    // 17.
    EXPECT_FALSE(ReadBytes(folder.Path("data/新規データ.txt")));

    // The index counts from 0 and the panel from 1, so index 2 reads "3/17".
    window.lstMain.SetListIndex(2);
    EXPECT_EQ(Boxes(), Fields(MakeItem("Banana")));
    EXPECT_EQ(window.staMain.PanelText(2), "3/17");
}

struct MaskCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits; that
    // is why spaces in a title are spelled out in words.
    std::string name;
    std::string custom2Title;
    bool masked;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const MaskCase& c, std::ostream* os) {
    *os << c.name;
}

class MaskTest : public MainControllerTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskTest, OnlyTheThreeExactWordsMaskTheValue) {
    ASSERT_EQ(store.CreateDataFolder(), SystemError{});
    Store(MakeItem("item", GetParam().custom2Title));

    controller.Form_Load();

    EXPECT_EQ(window.txtCustom[custom::Field2Value].PasswordChar(), GetParam().masked ? "*" : "");
    // Masking changes only what is displayed; the box still holds the real text, which a save
    // would need.
    EXPECT_EQ(window.txtCustom[custom::Field2Value].Text(), "secret-item");
    EXPECT_TRUE(window.txtCustom[custom::Field1Value].PasswordChar().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Titles, MaskTest,
    ::testing::Values(MaskCase{"KatakanaPassword", "パスワード", true},
                      MaskCase{"Pass", "PASS", true}, MaskCase{"Password", "PASSWORD", true},
                      MaskCase{"LowerCasePassword", "password", false},
                      MaskCase{"MixedCasePass", "Pass", false},
                      MaskCase{"PasswordWithTrailingSpace", "PASSWORD ", false},
                      MaskCase{"PassWithLeadingSpace", " PASS", false},
                      MaskCase{"KatakanaPasswordWithTrailingSpace", "パスワード ", false},
                      MaskCase{"FullWidthPass", "ＰＡＳＳ", false},
                      MaskCase{"EmptyTitle", "", false}, MaskCase{"Id", "ID", false}),
    [](const auto& info) { return info.param.name; });

TEST_F(MainControllerTest, MaskFollowsTheStoredTitleAtEachSelection) {
    ASSERT_EQ(store.CreateDataFolder(), SystemError{});
    Store(MakeItem("a-password", "PASSWORD"));
    Store(MakeItem("b-id", "ID"));
    controller.Form_Load();
    ASSERT_EQ(window.txtCustom[custom::Field2Value].PasswordChar(), "*");

    // Both directions are checked, since a mask left over from the previous item would hide an
    // ordinary value, and a missing one would reveal a password.
    window.lstMain.SetListIndex(1);
    EXPECT_EQ(window.txtCustom[custom::Field2Value].PasswordChar(), "");
    EXPECT_EQ(window.txtCustom[custom::Field2Value].Shown(), "secret-b-id");

    // Typing a password title changes nothing until the item is shown again.
    window.txtCustom[custom::Field2Title].SetText("PASS");
    EXPECT_EQ(window.txtCustom[custom::Field2Value].PasswordChar(), "");

    window.lstMain.SetListIndex(0);
    EXPECT_EQ(window.txtCustom[custom::Field2Value].PasswordChar(), "*");
}

TEST_F(MainControllerTest, SelectingAnotherEntryDiscardsEdits) {
    ASSERT_EQ(store.CreateDataFolder(), SystemError{});
    Store(MakeItem("first"));
    Store(MakeItem("second"));
    controller.Form_Load();

    window.txtTitle.SetText("edited title");
    window.txtURL.SetText("https://edited.example/");
    window.txtText.SetText("edited comment");
    // Going away and back forces the first item to be shown afresh from the store.
    window.lstMain.SetListIndex(1);
    window.lstMain.SetListIndex(0);

    EXPECT_EQ(Boxes(), Fields(MakeItem("first")));
    EXPECT_EQ(store.ReadItem("first").item, MakeItem("first"));
}

TEST_F(MainControllerTest, ReloadSeesFilesChangedByOtherProgramsAndSelectsTheFirst) {
    ASSERT_EQ(store.CreateDataFolder(), SystemError{});
    Store(MakeItem("b"));
    Store(MakeItem("c"));
    controller.Form_Load();
    window.lstMain.SetListIndex(1);

    // The entry "c" was selected and survives, yet the reload goes to index 0, now "A", rather
    // than keeping the old selection.
    ASSERT_EQ(store.RemoveItem("b").outcome, RemoveOutcome::Removed);
    Store(MakeItem("A"));
    EXPECT_EQ(controller.ReloadItemList(), SystemError{});

    EXPECT_EQ(window.lstMain.Entries(), (std::vector<std::string>{"A", "c"}));
    EXPECT_EQ(window.lstMain.ListCount(), 2);
    EXPECT_EQ(Boxes(), Fields(MakeItem("A")));
    EXPECT_EQ(window.staMain.PanelText(2), "1/2");
}

// With no entry left to select, the title, URL and comment are emptied; the custom boxes keep
// what they show.
TEST_F(MainControllerTest, ReloadOfAFolderEmptiedBehindTheProgramEmptiesTheItemBoxes) {
    ASSERT_EQ(store.CreateDataFolder(), SystemError{});
    Store(MakeItem("a"));
    controller.Form_Load();
    // Indexes 2 to 5 are the custom titles and values, the boxes expected to stay as they were.
    const std::vector<std::string> shown = Boxes();
    ASSERT_EQ(shown, Fields(MakeItem("a")));
    ASSERT_EQ(store.RemoveItem("a").outcome, RemoveOutcome::Removed);

    EXPECT_EQ(controller.ReloadItemList(), SystemError{});

    EXPECT_TRUE(window.lstMain.Entries().empty());
    EXPECT_EQ(window.lstMain.ListCount(), 0);
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{"", "", shown[2], shown[3], shown[4], shown[5], ""}));
}

// Empty boxes alone would look like an empty item the user could fill in and save.
TEST_F(MainControllerTest, AnItemFileRemovedBehindTheProgramShowsEmptyFieldsAndWhy) {
    ASSERT_EQ(store.CreateDataFolder(), SystemError{});
    Store(MakeItem("a"));
    Store(MakeItem("b"));
    controller.Form_Load();
    ASSERT_EQ(store.RemoveItem("b").outcome, RemoveOutcome::Removed);

    // The list has not been reloaded, so "b" is still its second entry and gives the title box its
    // text, although the file is gone.
    window.lstMain.SetListIndex(1);

    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{"b", "", "", "", "", "", test::UnreadableComment(ENOENT)}));
    EXPECT_NE(controller.ShownItemState(), ReadState::Whole);
    EXPECT_EQ(window.txtCustom[custom::Field2Value].PasswordChar(), "");
    EXPECT_EQ(window.staMain.PanelText(2), "2/2");
}

TEST_F(MainControllerTest, MoreThan32767ItemsAreAllListedWithTheirTruePositions) {
    ASSERT_EQ(store.CreateDataFolder(), SystemError{});
    // One encoding serves all files: the title comes from the file name, so the "x" used here
    // never appears as one.
    const std::string bytes = *EncodeItemFile(MakeItem("x"));
    // Three more than a signed 16-bit integer can hold, so a count or index kept in one would
    // overflow.
    constexpr int kCount = 32770;
    for (int i = 0; i < kCount; ++i) {
        // Starting at 100000 keeps all numbers at six digits, so alphabetical order equals numeric
        // order and the last entry is 100000 + 32769 = 132769.
        ASSERT_TRUE(test::WriteBytes(folder.Path("data/item" + std::to_string(100000 + i) + ".txt"),
                                     bytes));
    }

    controller.Form_Load();

    EXPECT_EQ(window.lstMain.ListCount(), kCount);
    EXPECT_EQ(window.staMain.PanelText(2), "1/32770");
    window.lstMain.SetListIndex(kCount - 1);
    EXPECT_EQ(window.txtTitle.Text(), "item132769");
    EXPECT_EQ(window.staMain.PanelText(2), "32770/32770");
}

TEST_F(MainControllerTest, ClosingTheWindowEndsTheProgramWithoutSaving) {
    controller.Form_Load();
    window.txtURL.SetText("unsaved");

    controller.Form_Unload();

    // The single recorded call also shows that no question about the unsaved URL was asked.
    EXPECT_EQ(desktop.calls, std::vector<std::string>{"EndProgram"});
    EXPECT_EQ(ReadBytes(folder.Path("data/新規データ.txt")), kTemplateBytes);
}

}  // namespace
}  // namespace torvela
