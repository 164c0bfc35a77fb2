#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "store/FileNames.h"
#include "store/Utf8.h"
#include "tests/support/FolderBytes.h"
#include "tests/ui/main/CommandsFixture.h"

// The main window over a folder copied from Windows: names in code page 932 are shown decoded and
// every command reaches the file of the selected entry by its stored bytes.
namespace torvela {
namespace {

using namespace test;

const std::string kGinkou = "\x8B\xE2\x8D\x73";    // 銀行
const std::string kHyou = "\x95\x5C";              // 表, trail byte "\"
const std::string kKatakana = "\xB6\xC0\xB6\xC5";  // ｶﾀｶﾅ
const std::string kNeither = "\xFF\xFE";           // shows as two U+FFFD
const std::string kFFFD(kReplacementCharacter);

struct Entry {
    std::string stored;
    std::string shown;
    std::string item;  // the title its fields are made from
};

// In list order: by what they show, the two 銀行 by their bytes.
// clang-format off
const std::vector<Entry> kEntries = {
    {"a\\b", "a\\b", "a\\b"},
    {kHyou, "表", "表"},
    {kGinkou, "銀行", "銀行 932"},
    {"銀行", "銀行", "銀行 UTF-8"},
    {kKatakana, "ｶﾀｶﾅ", "ｶﾀｶﾅ"},
    {kNeither, kFFFD + kFFFD, "neither"},
};
// clang-format on

// The boxes that show an entry: its title as shown, its fields as stored.
std::vector<std::string> Shown(const Entry& entry) {
    Item item = Sample(entry.item);
    item.Title = StoredName(entry.shown);
    return Fields(item);
}

Files WindowsFolder() {
    Files files;
    for (const Entry& entry : kEntries) {
        files[entry.stored + ".txt"] = BytesOf(Sample(entry.item));
    }
    return files;
}

class StoredNamesTest : public CommandsFixture {
  protected:
    void SetUp() override { StartWithFiles(WindowsFolder()); }

    Files Data() const { return FolderBytes(store.DataFolder()); }

    int Row(const std::string& stored) const {
        const std::vector<std::string>& entries = window.lstMain.Entries();
        return static_cast<int>(std::find(entries.begin(), entries.end(), stored) -
                                entries.begin());
    }
};

TEST_F(StoredNamesTest, EachEntryShowsItsTitleDecodedAndItsOwnItem) {
    std::vector<std::string> stored;
    for (const Entry& entry : kEntries) {
        stored.push_back(entry.stored);
    }
    EXPECT_EQ(window.lstMain.Entries(), stored);
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        window.lstMain.SetListIndex(static_cast<int>(i));
        EXPECT_EQ(Boxes(), Shown(kEntries[i])) << kEntries[i].shown;
        EXPECT_EQ(controller.ShownItemState(), ReadState::Whole);

        desktop.calls.clear();
        commands.lstMain_DblClick();
        EXPECT_EQ(desktop.calls, Calls{"ShellOpen \"https://" + kEntries[i].item + ".example/\""});
    }
}

// The reproduction: saved without an edit, a Windows name was renamed to U+FFFD for good.
TEST_F(StoredNamesTest, SavedUnchangedOrEditedEachKeepsItsNameByteForByte) {
    for (const Entry& entry : kEntries) {
        if (entry.stored == "a\\b") {
            continue;  // a title that shows "\" is never saved under; see below
        }
        SCOPED_TRACE(entry.shown);
        Select(Row(entry.stored));
        window.txtURL.SetText("https://edited.example/");
        Files expected = Data();
        Item edited = Sample(entry.item);
        edited.URL = "https://edited.example/";
        expected[entry.stored + ".txt"] = BytesOf(edited);

        Click(Button::SaveItem);

        EXPECT_EQ(desktop.calls, Calls{"Beep"});
        EXPECT_EQ(Data(), expected);
    }
}

TEST_F(StoredNamesTest, ATitleShowingABackslashIsNotSavedUnderButIsDeleted) {
    Select(Row("a\\b"));
    window.txtURL.SetText("https://edited.example/");

    Click(Button::SaveItem);

    EXPECT_EQ(desktop.calls, (Calls{"Beep", kSaveFailed}));
    EXPECT_EQ(Data(), WindowsFolder());

    desktop.calls.clear();
    desktop.SetNextAnswers({Answer::Yes});
    Click(Button::DeleteItem);
    EXPECT_EQ(desktop.calls, (Calls{"Beep", kConfirmDelete}));
    Files expected = WindowsFolder();
    expected.erase("a\\b.txt");
    EXPECT_EQ(Data(), expected);
}

TEST_F(StoredNamesTest, DeleteRemovesTheSelectedFileAndNotTheOneThatShowsAlike) {
    for (const std::string& stored : {kGinkou, std::string("銀行")}) {
        Files expected = Data();
        Select(Row(stored));
        desktop.SetNextAnswers({Answer::Yes});

        Click(Button::DeleteItem);

        expected.erase(stored + ".txt");
        EXPECT_EQ(Data(), expected);
    }
}

// A title the user changed is a new name like any other: in UTF-8.
TEST_F(StoredNamesTest, ASaveUnderAChangedTitleRenamesToIt) {
    Select(Row(kHyou));
    window.txtTitle.SetText("表 2");

    Click(Button::SaveItem);

    Files expected = WindowsFolder();
    expected.erase(kHyou + ".txt");
    const Item renamed = Sample("表");
    expected["表 2.txt"] = BytesOf(renamed);
    EXPECT_EQ(Data(), expected);
    EXPECT_EQ(desktop.calls, Calls{"Beep"});
}

// The title box shows "銀行" for both: a save of the code page 932 one stays with its own file
// rather than taking the other's name.
TEST_F(StoredNamesTest, TwoNamesThatShowAlikeAreSavedEachToItsOwnFile) {
    for (const Entry& entry : {kEntries[2], kEntries[3]}) {
        const std::string stored = entry.stored;
        Select(Row(stored));
        ASSERT_EQ(window.txtTitle.Text(), "銀行");
        window.txtCustom[custom::Field1Value].SetText("saved as " + entry.item);
        const Files before = Data();

        Click(Button::SaveItem);

        Item edited = Sample(entry.item);
        edited.Custom1Value = "saved as " + entry.item;
        Files expected = before;
        expected[stored + ".txt"] = BytesOf(edited);
        EXPECT_EQ(Data(), expected);
    }
}

// Another program rewrites the code page 932 銀行 once it is shown: its save asks; the UTF-8 one's,
// which shows alike, does not.
TEST_F(StoredNamesTest, AChangeElsewhereIsSeenUnderTheNameThatHasIt) {
    Select(Row(kGinkou));
    ASSERT_TRUE(WriteBytes(store.ItemPath(StoredName(kGinkou)), BytesOf(Sample("other"))));
    window.txtCustom[custom::Field1Value].SetText("edited");
    desktop.SetNextAnswers({Answer::No});
    Click(Button::SaveItem);
    EXPECT_EQ(desktop.calls, (Calls{"Beep", kConfirmChangedElsewhere}));
    EXPECT_EQ(ReadBytes(store.ItemPath(StoredName(kGinkou))), BytesOf(Sample("other")));

    Select(Row("銀行"));
    window.txtCustom[custom::Field1Value].SetText("edited");
    Click(Button::SaveItem);
    EXPECT_EQ(desktop.calls, Calls{"Beep"});
}

}  // namespace
}  // namespace torvela
