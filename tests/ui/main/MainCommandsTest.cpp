/*
 * Drives the main window's commands against fake controls and checks what they leave behind: the
 * ordered log of desktop calls, the list and boxes, and the bytes in the data folder. Selecting an
 * entry loads it into the boxes and empties the desktop log, so a test selects first, then edits,
 * queues the answers to the questions it expects, and clicks. Between selections the log keeps
 * growing, so a second click is either expected together with the first or preceded by a clear. A
 * successful save or delete refills the list and shows its first entry, which is why entry 1 has
 * to be selected again before it is used further.
 */
#include "ui/main/MainCommands.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/FileSizeLimit.h"
#include "tests/ui/main/CommandsFixture.h"

namespace torvela {
namespace {

using namespace test;

class MainCommandsTest : public CommandsFixture {
  protected:
    // With "ID" as its title the second custom field is not masked, so its value is copied as
    // ordinary text; the test of a masked value stores an item titled "PASSWORD" instead.
    void SetUp() override { StartWith("ID"); }

    // Reads the file itself rather than a decoded item, so comparisons cover quoting, encoding and
    // line breaks too. A file that does not exist gives an empty optional, which equals no
    // expected string.
    std::optional<std::string> Stored(const std::string& title) {
        return ReadBytes(store.ItemPath(StoredName(title)));
    }
    Names DataFiles() { return ListNames(store.DataFolder()); }

    // Puts the beep at the front of the expected calls, because a click beeps before its command
    // runs, even when the index belongs to no button. Taking the calls by value leaves the test
    // parameter unchanged.
    Calls Beeped(Calls calls) {
        calls.insert(calls.begin(), "Beep");
        return calls;
    }
};

// ---- Buttons that change nothing on disk ----

struct ButtonCase {
    std::string name;
    int index;            // as a click arrives from the window
    Calls desktop;        // after the beep
    Calls commentWindow;  // calls of the comment window
};

// Gives the index a click carries as a plain int, so the table can also hold values outside the
// enum, such as -1.
constexpr int At(Button button) {
    return static_cast<int>(IndexOf(button));
}

// GoogleTest finds this by argument-dependent lookup and prints the case by its name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from MainCommandsTest.
class ButtonTest : public MainCommandsTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonTest, BeepsFirstThenRunsItsCommandAndLeavesListAndBoxes) {
    // The selection must come before the edits, since it fills the boxes from the file. With title
    // and URL then differing from beta's file, the expected calls show which of the two a command
    // reads: opening and copying the URL take the box, not the stored value.
    Select(1);
    window.txtTitle.SetText("edited title");
    window.txtURL.SetText("www.edited.example");
    // Compared again after the click, so a command that adds, removes or renames an item file is
    // caught, while the last check covers a rewrite of beta itself.
    const Names filesBefore = DataFiles();

    commands.imgButton_Click(GetParam().index);

    EXPECT_EQ(desktop.calls, Beeped(GetParam().desktop));
    EXPECT_EQ(commentWindow.calls, GetParam().commentWindow);
    EXPECT_EQ(window.lstMain.ListIndex(), 1);
    EXPECT_EQ(window.lstMain.ListCount(), 3);
    EXPECT_EQ(window.txtTitle.Text(), "edited title");
    EXPECT_EQ(window.txtURL.Text(), "www.edited.example");
    EXPECT_EQ(DataFiles(), filesBefore);
    EXPECT_EQ(Stored("beta"), BytesOf(Sample("beta")));
}

// The last three cases are indexes without a button: kButtonCount is the first one past the end,
// -1 lies below the range and 32767 far above it. Each is expected to beep and do nothing else.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonTest,
    ::testing::Values(
        ButtonCase{"OpenUrl", At(Button::OpenUrl), {"ShellOpen www.edited.example"}, {}},
        ButtonCase{"CopyUrl",
                   At(Button::CopyUrl),
                   {"ClearClipboard", "SetClipboardText www.edited.example"},
                   {}},
        ButtonCase{"CopyCustom1",
                   At(Button::CopyCustom1),
                   {"ClearClipboard", "SetClipboardText user-beta"},
                   {}},
        ButtonCase{"CopyCustom2",
                   At(Button::CopyCustom2),
                   {"ClearClipboard", "SetClipboardText secret-beta"},
                   {}},
        ButtonCase{"ClearClipboard", At(Button::ClearClipboard), {"ClearClipboard"}, {}},
        ButtonCase{"ShowComment",
                   At(Button::ShowComment),
                   {},
                   {"ShowComment edited title | comment of beta\r\nsecond line"}},
        // The shortcut goes to the program folder, not among the items.
        ButtonCase{"WriteShortcut", At(Button::WriteShortcut), {}, {}},
        ButtonCase{"ShowVersion", At(Button::ShowVersion), {}, {"ShowVersionInfo"}},
        ButtonCase{"PastTheLastButton", static_cast<int>(kButtonCount), {}, {}},
        ButtonCase{"NegativeIndex", -1, {}, {}}, ButtonCase{"LargestIndex", 32767, {}, {}}),
    [](const auto& info) { return info.param.name; });

// An empty box must not even clear the clipboard, or a click on it would throw away what was
// copied before.
TEST_F(MainCommandsTest, CopyButtonsLeaveTheClipboardAloneForAnEmptyBox) {
    window.txtURL.SetText("");
    window.txtCustom[custom::Field1Value].SetText("");
    window.txtCustom[custom::Field2Value].SetText("");
    for (const Button button : {Button::CopyUrl, Button::CopyCustom1, Button::CopyCustom2}) {
        Click(button);
    }
    EXPECT_EQ(desktop.calls, (Calls{"Beep", "Beep", "Beep"}));

    // A single space counts as content. The expected entry therefore ends in two spaces, one from
    // the log's separator and one from the copied text.
    window.txtURL.SetText(" ");
    Click(Button::CopyUrl);
    EXPECT_EQ(desktop.calls.back(), "SetClipboardText  ");
}

TEST_F(MainCommandsTest, AMaskedValueIsCopiedAsASecretInPlainText) {
    // The leading "0" sorts the item before alpha, so the reload shows it first and no selection
    // is needed. The title "PASSWORD" is what turns the mask on.
    ASSERT_EQ(store.StoreItem(Sample("0-bank", "PASSWORD")).outcome, SaveOutcome::Written);
    EXPECT_EQ(controller.ReloadItemList(), SystemError{});
    ASSERT_EQ(window.txtCustom[custom::Field2Value].PasswordChar(), "*");
    desktop.calls.clear();

    // The secret call depends on the field being masked, not on which button is clicked: custom
    // field 1 of the same item still goes out as ordinary text.
    Click(Button::CopyCustom2);
    Click(Button::CopyCustom1);

    EXPECT_EQ(desktop.calls, (Calls{"Beep", "ClearClipboard", "SetClipboardSecret secret-0-bank",
                                    "Beep", "ClearClipboard", "SetClipboardText user-0-bank"}));
}

TEST_F(MainCommandsTest, ShortcutTakesTheEditedBoxes) {
    window.txtTitle.SetText("ショートカット");
    window.txtURL.SetText("https://例え.example/パス");
    Click(Button::WriteShortcut);
    // The file name stays UTF-8 while the content is written in Shift_JIS: 例え becomes 97 E1 82 A6
    // and パス becomes 83 70 83 58. The shortcut lands in the program folder, and alpha's own file
    // keeps its bytes although its title and URL were edited in the boxes.
    EXPECT_EQ(ReadBytes(program.Path("ショートカット.url")),
              "[InternetShortcut]\r\nURL=https://\x97\xe1\x82\xa6.example/\x83\x70\x83\x58\r\n");
    EXPECT_EQ(Stored("alpha"), BytesOf(Sample("alpha")));
}

TEST_F(MainCommandsTest, DoubleClickOpensTheStoredUrlNotTheBox) {
    Select(2);
    window.txtURL.SetText("https://edited.example/");
    commands.lstMain_DblClick();
    // The stored URL arrives in double quotes here, unlike the URL button, which passes the box's
    // text bare. The edit in the box survives, so the double click reads the file without
    // reloading the boxes.
    EXPECT_EQ(desktop.calls, Calls{"ShellOpen \"https://gamma.example/\""});
    EXPECT_EQ(window.txtURL.Text(), "https://edited.example/");
}

TEST_F(MainCommandsTest, DoubleClickOnAVanishedOrEmptyFileOpensNothingUsable) {
    // The store is used directly, so the list does not learn of the removal and still offers entry
    // 1.
    ASSERT_EQ(store.RemoveItem("beta").outcome, RemoveOutcome::Removed);
    ASSERT_TRUE(test::WriteBytes(store.ItemPath("gamma"), ""));
    for (const int index : {1, 2}) {
        Select(index);
        commands.lstMain_DblClick();
        // A missing file and an empty one end alike: an empty argument without the quotes a stored
        // URL gets. The list is not refilled either, so the vanished entry stays.
        EXPECT_EQ(desktop.calls, Calls{"ShellOpen "}) << index;
        EXPECT_EQ(window.lstMain.ListCount(), 3);
    }
}

// ---- Delete ----

TEST_F(MainCommandsTest, DeleteAnsweredNoChangesNothing) {
    Select(1);
    desktop.SetNextAnswers({Answer::No});
    Click(Button::DeleteItem);
    EXPECT_EQ(desktop.calls, (Calls{"Beep", kConfirmDelete}));
    EXPECT_EQ(DataFiles(), (Names{"alpha.txt", "beta.txt", "gamma.txt"}));
    EXPECT_EQ(window.lstMain.ListIndex(), 1);
}

TEST_F(MainCommandsTest, DeleteRemovesTheSelectedEntryWhateverTheTitleBoxSays) {
    Select(1);
    // The typed title names another existing item, so a delete that went by the box would remove
    // gamma.txt instead of beta.txt.
    window.txtTitle.SetText("gamma");
    desktop.SetNextAnswers({Answer::Yes});
    Click(Button::DeleteItem);
    EXPECT_EQ(desktop.calls, (Calls{"Beep", kConfirmDelete}));
    EXPECT_EQ(DataFiles(), (Names{"alpha.txt", "gamma.txt"}));
    EXPECT_EQ(window.lstMain.Entries(), (Names{"alpha", "gamma"}));
    // The refill selects the first entry, which replaces the typed title. The panel then reads
    // position and count, 1 of 2.
    EXPECT_EQ(window.txtTitle.Text(), "alpha");
    EXPECT_EQ(window.staMain.PanelText(2), "1/2");
}

TEST_F(MainCommandsTest, DeletingTheLastItemBringsBackTheTemplate) {
    desktop.SetNextAnswers({Answer::Yes, Answer::Yes, Answer::Yes});
    // No selection is needed between the clicks, because each delete leaves the first remaining
    // entry selected. The folder goes from three items to two to one, and the third delete would
    // leave it empty, so the template is written in its place.
    for (int i = 0; i < 3; ++i) {
        Click(Button::DeleteItem);
    }
    EXPECT_EQ(DataFiles(), Names{"新規データ.txt"});
    EXPECT_EQ(Stored("新規データ"), BytesOf(NewItemTemplate()));
    EXPECT_EQ(window.lstMain.Entries(), Names{"新規データ"});
    // Shown gives what the user sees, so this checks that the mask is applied to the recreated
    // item as well, one star for each character.
    EXPECT_EQ(window.txtCustom[custom::Field2Value].Shown(), "********");
    EXPECT_EQ(window.staMain.PanelText(2), "1/1");
}

// The entry of a file another program removed would stay, and every delete repeat the message.
TEST_F(MainCommandsTest, DeletingAVanishedFileIsReportedAndTheListSaysItIsGone) {
    Select(1);
    ASSERT_EQ(store.RemoveItem("beta").outcome, RemoveOutcome::Removed);
    desktop.SetNextAnswers({Answer::Yes});
    Click(Button::DeleteItem);
    // The question still comes first, since the missing file is noticed when the removal is tried;
    // the system's ENOENT is then part of the message. The list is refilled despite the failure.
    EXPECT_EQ(desktop.calls, (Calls{"Beep", kConfirmDelete, test::DeleteFailed(ENOENT)}));
    EXPECT_EQ(window.lstMain.Entries(), (Names{"alpha", "gamma"}));
    EXPECT_EQ(window.lstMain.ListIndex(), 0);
    EXPECT_EQ(window.txtTitle.Text(), "alpha");
    EXPECT_EQ(DataFiles(), (Names{"alpha.txt", "gamma.txt"}));

    // The last one gone too: the list keeps an item, as after any delete.
    ASSERT_EQ(store.RemoveItem("alpha").outcome, RemoveOutcome::Removed);
    ASSERT_EQ(store.RemoveItem("gamma").outcome, RemoveOutcome::Removed);
    // Alpha is selected but its file is gone, as is gamma's. The failed delete still refills the
    // list, finds no item and brings the template back.
    desktop.SetNextAnswers({Answer::Yes});
    Click(Button::DeleteItem);
    EXPECT_EQ(window.lstMain.Entries(), Names{"新規データ"});
}

// ---- New item ----

TEST_F(MainCommandsTest, NewItemWritesTheTemplateWithoutAQuestionWhenThereIsNone) {
    Click(Button::NewItem);
    EXPECT_EQ(desktop.calls, Calls{"Beep"});
    EXPECT_EQ(Stored("新規データ"), BytesOf(NewItemTemplate()));
    EXPECT_EQ(window.lstMain.ListCount(), 4);
    // The new entry sorts after gamma, so the refilled list still shows alpha, its first entry.
    EXPECT_EQ(window.txtTitle.Text(), "alpha");

    // The file now exists but holds exactly the template, so replacing it loses nothing and no
    // question is asked. The log holds both clicks, and the count stays at 4 because the same file
    // is used again.
    Click(Button::NewItem);
    EXPECT_EQ(desktop.calls, (Calls{"Beep", "Beep"}));
    EXPECT_EQ(window.lstMain.ListCount(), 4);
}

TEST_F(MainCommandsTest, NewItemAsksBeforeReplacingAChangedNewItem) {
    Item changed = NewItemTemplate();
    changed.Custom1Value = "my login";
    // Stored behind the list's back, so the list still has three entries: the question has to come
    // from what is on disk.
    ASSERT_EQ(store.StoreItem(changed).outcome, SaveOutcome::Written);
    Select(0);

    desktop.SetNextAnswers({Answer::No});
    Click(Button::NewItem);
    EXPECT_EQ(desktop.calls, (Calls{"Beep", kConfirmOverwrite}));
    EXPECT_EQ(Stored("新規データ"), BytesOf(changed));

    desktop.calls.clear();
    desktop.SetNextAnswers({Answer::Yes});
    Click(Button::NewItem);
    EXPECT_EQ(desktop.calls, (Calls{"Beep", kConfirmOverwrite}));
    EXPECT_EQ(Stored("新規データ"), BytesOf(NewItemTemplate()));
}

// ---- Save ----

class SaveTest : public MainCommandsTest {
  protected:
    void SetUp() override {
        MainCommandsTest::SetUp();
        // Selecting loads beta into the boxes and would overwrite edits made earlier, so it comes
        // first. Each edited value can be stored, which leaves the title or a later change as the
        // cause of a refusal.
        Select(1);
        window.txtURL.SetText("https://edited.example/");
        window.txtCustom[custom::Field2Value].SetText("new secret");
        window.txtText.SetText("edited\r\ncomment");
    }

    Item Edited(const std::string& title) {
        // Starts from beta's sample whatever the new title is, because a rename carries over the
        // fields that were not edited, such as the value "user-beta".
        Item item = Sample("beta");
        item.Title = StoredName(title);
        item.URL = "https://edited.example/";
        item.Custom2Value = "new secret";
        item.Comment = "edited\r\ncomment";
        return item;
    }

    void Save(const std::string& title) {
        window.txtTitle.SetText(title);
        Click(Button::SaveItem);
    }

    // The edits survive and the same entry stays selected.
    void ExpectEditsKept(const std::string& title) {
        EXPECT_EQ(window.lstMain.ListIndex(), 1);
        EXPECT_EQ(window.txtTitle.Text(), title);
        EXPECT_EQ(window.txtURL.Text(), "https://edited.example/");
        EXPECT_EQ(window.txtText.Text(), "edited\r\ncomment");
    }

    // The list was refilled: its first entry is shown with what is stored.
    void ExpectReloaded() {
        // Comparing the boxes with the store's own reading of entry 0 makes this work whichever
        // title sorts first, and shows that the boxes hold the stored data rather than leftover
        // edits.
        EXPECT_EQ(window.lstMain.ListIndex(), 0);
        EXPECT_EQ(window.txtTitle.Text(), window.lstMain.List(0).Bytes());
        EXPECT_EQ(window.txtURL.Text(), store.ReadItem(window.lstMain.List(0)).item.URL);
    }
};

TEST_F(SaveTest, UnchangedTitleRewritesInPlaceAndReloads) {
    Save("beta");
    EXPECT_EQ(desktop.calls, Calls{"Beep"});
    EXPECT_EQ(Stored("beta"), BytesOf(Edited("beta")));
    EXPECT_EQ(DataFiles(), (Names{"alpha.txt", "beta.txt", "gamma.txt"}));
    ExpectReloaded();
    EXPECT_EQ(window.txtTitle.Text(), "alpha");
}

TEST_F(SaveTest, NewTitleRenamesTheFile) {
    // The "0" puts the renamed item ahead of alpha, so the reload shows the saved item itself. The
    // file list has no beta.txt, which tells a rename from a copy.
    Save("0-first");
    EXPECT_EQ(desktop.calls, Calls{"Beep"});
    EXPECT_EQ(DataFiles(), (Names{"0-first.txt", "alpha.txt", "gamma.txt"}));
    EXPECT_EQ(Stored("0-first"), BytesOf(Edited("0-first")));
    ExpectReloaded();
    EXPECT_EQ(window.txtTitle.Text(), "0-first");
}

TEST_F(SaveTest, ACaseOnlyChangeTakesTheRenamePath) {
    Save("Beta");
    EXPECT_EQ(desktop.calls, Calls{"Beep"});
    // Names sort by byte, so "Beta.txt" comes before "alpha.txt" (0x42 against 0x61). The old
    // spelling must not remain beside the new one.
    EXPECT_EQ(DataFiles(), (Names{"Beta.txt", "alpha.txt", "gamma.txt"}));
    EXPECT_EQ(Stored("Beta"), BytesOf(Edited("Beta")));
}

struct RefusedCase {
    std::string name;
    std::string title;
    std::string comment;  // empty: keep the edit
    bool removeOldFile;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedSaveTest : public SaveTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedSaveTest, ReportsTheFailureAndKeepsTheEdits) {
    const RefusedCase& c = GetParam();
    if (!c.comment.empty()) {
        window.txtText.SetText(c.comment);
    }
    // Done after the selection in SetUp, so the boxes still show beta and the save meets a file
    // that vanished in the meantime.
    if (c.removeOldFile) {
        ASSERT_EQ(store.RemoveItem("beta").outcome, RemoveOutcome::Removed);
    }
    // Taken after the removal, so the later comparison also proves that a refused save does not
    // bring beta.txt back. For "delta" with an emoji in the comment it proves that the text is
    // checked before the rename: otherwise delta.txt would exist.
    const Names filesBefore = DataFiles();

    Save(c.title);

    // A file removed since it was shown is a cause of its own; the rest are the user's to mend.
    EXPECT_EQ(desktop.calls, (Calls{"Beep", c.removeOldFile ? kGoneSaveRefused : kSaveFailed}));
    EXPECT_EQ(DataFiles(), filesBefore);
    // In the case of the taken title, gamma is the file a careless rename would have replaced.
    EXPECT_EQ(Stored("gamma"), BytesOf(Sample("gamma")));
    EXPECT_EQ(window.lstMain.ListIndex(), 1);
    EXPECT_EQ(window.txtTitle.Text(), c.title);
    EXPECT_EQ(window.txtURL.Text(), "https://edited.example/");
    if (!c.removeOldFile) {
        EXPECT_EQ(Stored("beta"), BytesOf(Sample("beta")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RefusedSaveTest,
    ::testing::Values(RefusedCase{"TakenTitle", "gamma", "", false},
                      RefusedCase{"Slash", "a/b", "", false},
                      RefusedCase{"Backslash", "a\\b", "", false},
                      RefusedCase{"VanishedOldFile", "delta", "", true},
                      RefusedCase{"EmojiSameTitle", "beta", "smile \xF0\x9F\x98\x80", false},
                      RefusedCase{"EmojiNewTitle", "delta", "smile \xF0\x9F\x98\x80", false}),
    [](const auto& info) { return info.param.name; });

// ---- A refused save points at its cause ----

// The boxes by their place in the tab order, the title first.
enum Box { kTitle, kUrl, kCustom0, kCustom1, kCustom2, kCustom3, kComment, kNoBox };

struct Cause {
    std::string name;
    std::vector<std::pair<Box, std::string>> texts;  // set after the selection display
    Box focused;
    std::string selected;
};

void PrintTo(const Cause& c, std::ostream* os) {
    *os << c.name;
}

class RefusalCause : public SaveTest, public ::testing::WithParamInterface<Cause> {
  protected:
    // The four custom boxes share the default branch: kCustom2 is 4 and kCustom0 is 2, so it gives
    // txtCustom[2]. Do not pass kNoBox, which would give index 5 in an array of four.
    FakeTextBox& BoxAt(Box box) {
        switch (box) {
            case kTitle:
                return window.txtTitle;
            case kUrl:
                return window.txtURL;
            case kComment:
                return window.txtText;
            default:
                return window.txtCustom[static_cast<std::size_t>(box - kCustom0)];
        }
    }
};

// The message keeps its text; afterwards the user is taken to what blocks the save.
TEST_P(RefusalCause, GetsTheFocusWithTheCharacterSelected) {
    for (const auto& [box, text] : GetParam().texts) {
        BoxAt(box).SetText(text);
    }
    // Taken after the texts are set, to prove that pointing at the cause moves focus and selection
    // without altering what the user typed.
    const Names shown = Boxes();

    Click(Button::SaveItem);

    EXPECT_EQ(desktop.calls, (Calls{"Beep", kSaveFailed}));
    // Checks each box, not just the expected one, so a focus given to a second box fails too. The
    // streamed number is the box's place in the enum.
    for (int box = kTitle; box < kNoBox; ++box) {
        EXPECT_EQ(BoxAt(static_cast<Box>(box)).focused, box == GetParam().focused) << box;
    }
    if (GetParam().focused != kNoBox) {
        EXPECT_EQ(BoxAt(GetParam().focused).selected, GetParam().selected);
    }
    EXPECT_EQ(Boxes(), shown);
    EXPECT_EQ(window.lstMain.ListIndex(), 1);
}

// A title that is refused gets the focus with nothing selected, while in the other boxes the first
// character that cannot be stored is selected. Where several boxes are at fault, tab order
// decides, not the order of the edits: the comment is set first, yet custom box 1 gets the focus.
// In the comment case the emoji starts at byte 16, after 5 + 5 + 6 bytes, so the two CR LF pairs
// have to be counted. The NUL title needs its explicit length 3, or the string would end after
// "a".
INSTANTIATE_TEST_SUITE_P(
    Saves, RefusalCause,
    ::testing::Values(
        Cause{"TakenTitle", {{kTitle, "gamma"}}, kTitle, ""},
        Cause{"SlashInTitle", {{kTitle, "a/b"}}, kTitle, ""},
        Cause{"BackslashInTitle", {{kTitle, "a\\b"}}, kTitle, ""},
        Cause{"CopyrightInUrl", {{kUrl, "https://x.example/©2024"}}, kUrl, "©"},
        Cause{"TheFirstInTabOrder",
              {{kComment, "smile \xF0\x9F\x98\x80"}, {kCustom1, "a™"}, {kCustom3, "é"}},
              kCustom1,
              "™"},
        Cause{"TheFirstInItsBox", {{kCustom0, "ab•c©"}}, kCustom0, "•"},
        Cause{"AfterLineBreaksInTheComment",
              {{kComment, "one\r\ntwo\r\nthree \xF0\x9F\x98\x80 four"}},
              kComment,
              "\xF0\x9F\x98\x80"},
        Cause{"AReplacementCharacter", {{kCustom2, "\xEF\xBF\xBD"}}, kCustom2, "\xEF\xBF\xBD"},
        // An unencodable title is a file name in UTF-8: only its NUL is refused.
        Cause{"EmojiTitleIsNoCause", {{kTitle, "\xF0\x9F\x98\x80"}, {kUrl, "é"}}, kUrl, "é"},
        Cause{"NulInTitle", {{kTitle, std::string("a\0b", 3)}}, kTitle, ""}),
    [](const auto& info) { return info.param.name; });

// The file is gone: there is nothing in the boxes to change.
TEST_F(SaveTest, AStaleTitleTakesTheFocusNowhere) {
    ASSERT_EQ(store.RemoveItem("beta").outcome, RemoveOutcome::Removed);
    Save("delta");
    EXPECT_EQ(desktop.calls, (Calls{"Beep", kGoneSaveRefused}));
    for (const FakeTextBox* box : {&window.txtTitle, &window.txtURL, &window.txtText}) {
        EXPECT_FALSE(box->focused);
    }
}

TEST_F(SaveTest, AWriteThatFailsAfterTheRenameIsReportedAndReloaded) {
    // Long enough to take the encoded item past the 64-byte limit, while the rename, which writes
    // no file content, still succeeds.
    window.txtText.SetText(std::string(4096, 'x'));
    {
        // The inner block keeps the limit object alive for the save alone. Without the check that
        // it is active, the write could succeed and the test would examine the wrong path.
        FileSizeLimit limit(64);
        ASSERT_TRUE(limit.Active());
        Save("0-renamed");
    }
    EXPECT_EQ(desktop.calls, (Calls{"Beep", ItemWriteFailed(EFBIG)}));
    EXPECT_EQ(DataFiles(), (Names{"0-renamed.txt", "alpha.txt", "gamma.txt"}));
    // The new name holds beta's old bytes, so the failed write has not truncated the file. They
    // match the sample unchanged because the title is kept in the file name and not in the
    // content.
    EXPECT_EQ(Stored("0-renamed"), BytesOf(Sample("beta")));
    ExpectReloaded();
    EXPECT_EQ(window.txtTitle.Text(), "0-renamed");
}

// ---- An unedited comment is saved byte for byte ----

// A comment written elsewhere, with line breaks of every form; the box shows each as a break and
// gives it back as CR LF.
const std::string kMixedBreaks = "lone LF\nlone CR\rCR LF\r\nend";
// Must stay below kMixedBreaks: both are initialized at run time in the order of their
// definitions, and this one copies the other. The URL comes first, directly after the opening
// quote.
const std::string kMixedFile =
    "\"https://mixed.example/\"\r\n\"ID\"\r\n\"taro\"\r\n\"ID\"\r\n\"x\"\r\n\"" + kMixedBreaks +
    "\"\r\n";

class UneditedComment : public MainCommandsTest {
  protected:
    void SetUp() override {
        MainCommandsTest::SetUp();
        // The file is replaced after the list was loaded, and the selection that follows reads it
        // anew. The check on the box confirms that its text already differs from the stored bytes,
        // so saving the box as it stands would change the file.
        ASSERT_TRUE(WriteBytes(store.ItemPath("beta"), kMixedFile));
        Select(1);
        ASSERT_EQ(window.txtText.Text(), "lone LF\r\nlone CR\r\nCR LF\r\nend");
    }
};

TEST_F(UneditedComment, IsSavedWithItsOwnLineBreaks) {
    Click(Button::SaveItem);
    EXPECT_EQ(Stored("beta"), kMixedFile);

    // Another box edited: the comment still keeps its bytes.
    Select(1);
    window.txtURL.SetText("https://edited.example/");
    Click(Button::SaveItem);
    std::string expected = kMixedFile;
    // Position 1 skips the opening quote. The 22 bytes of the old URL give way to 23, and
    // everything after them, the mixed line breaks included, must be the same as before.
    expected.replace(1, std::string("https://mixed.example/").size(), "https://edited.example/");
    EXPECT_EQ(Stored("beta"), expected);
}

// What the user typed into the comment box has CR LF breaks, as always.
TEST_F(UneditedComment, AnEditedCommentIsSavedAsTheBoxHoldsIt) {
    // Once the text differs from what was loaded, the box's version replaces the whole comment, so
    // the untouched lines lose their lone LF and CR as well.
    window.txtText.SetText(window.txtText.Text() + "\r\nmore");
    Click(Button::SaveItem);
    EXPECT_EQ(store.ReadItem("beta").item.Comment, "lone LF\r\nlone CR\r\nCR LF\r\nend\r\nmore");
}

}  // namespace
}  // namespace torvela
