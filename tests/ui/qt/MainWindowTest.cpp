/*
 * Drives the main window through its real widgets over a data folder on disk and checks what is
 * shown, what is written and which desktop calls are made. A test usually puts its files in place
 * first, then calls Load, then sends keys or clicks, and finally reads the boxes, the fake
 * desktop's call list or the bytes of the files. Tests that click the window's painted buttons
 * also show it and wait until it is exposed. Several tests hold the save to a strict rule: an
 * entry that was not edited, or was shown only in part, leaves its file as it was.
 */
#include "ui/qt/main/MainWindow.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "tests/fakes/FakeDesktopServices.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/main/WindowTexts.h"
#include "tests/ui/qt/ListRows.h"
#include "tests/ui/qt/WindowOverFolder.h"
#include "ui/main/BoxBounds.h"
#include "ui/qt/ItemListView.h"

namespace torvela {
namespace {

using test::RowCount;
using test::RowRect;
using test::RowText;

using test::TempFolder;
using test::WriteBytes;

// Unlike a fixture that loads in SetUp, this one leaves Load to the test, because files have to
// exist before the window reads the folder.
class MainWindowTest : public ::testing::Test, protected test::WindowOverFolder {
  protected:
    template <typename Widget>
    Widget& Find(const char* name) {
        // Matches the type as well as the object name, so a widget of another class under that
        // name is not found.
        auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }

    // Gives the stored text even where the box shows asterisks; the multi-line txtText is no
    // QLineEdit and has to be read separately.
    QString Text(const char* name) { return Find<QLineEdit>(name).text(); }

    // The comment window has no owner: it is a top-level window of its own.
    static std::vector<QWidget*> CommentWindows() {
        std::vector<QWidget*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QStringLiteral("frmComment")) {
                found.push_back(widget);
            }
        }
        return found;
    }

    // Recognises the position panel by its slash, as in "2/3", and gives an empty string when no
    // panel has one.
    QString Position() {
        const auto panels = Find<QStatusBar>("staMain").findChildren<QLabel*>();
        for (QLabel* panel : panels) {
            if (panel->text().contains(u'/')) {
                return panel->text();
            }
        }
        return {};
    }
};

TEST_F(MainWindowTest, ShowsItemsWrittenOnAJapaneseSystem) {
    // The folder has to exist before a file can be written into it directly.
    ASSERT_EQ(store.CreateDataFolder(), SystemError{});
    // 銀行 / ログインID / パスワード / 暗証 in code page 932, a two-line comment.
    ASSERT_TRUE(
        WriteBytes(folder.Path("data/銀行.txt"),
                   "\"https://bank.example/\"\r\n\"\x83\x8D\x83\x4F\x83\x43\x83\x93ID\"\r\n"
                   "\"taro\"\r\n\"\x83\x70\x83\x58\x83\x8F\x81\x5B\x83\x68\"\r\n\"s3cret\"\r\n"
                   "\"\x88\xC3\x8F\xD8\r\n2\x8D\x73\x96\xDA\"\r\n"));
    ASSERT_EQ(store.StoreItem({.Title = "alpha", .URL = "https://a.example/"}).outcome,
              SaveOutcome::Written);
    ASSERT_EQ(
        store.StoreItem({.Title = "Beta", .Custom2Title = "ID", .Custom2Value = "visible"}).outcome,
        SaveOutcome::Written);

    window.Load();

    auto& list = Find<ItemListView>("lstMain");
    ASSERT_EQ(RowCount(list), 3);
    // Upper and lower case do not separate the entries: plain byte order would put "Beta" before
    // "alpha".
    EXPECT_EQ(RowText(list, 0), QStringLiteral("alpha"));
    EXPECT_EQ(RowText(list, 1), QStringLiteral("Beta"));
    EXPECT_EQ(RowText(list, 2), QStringLiteral("銀行"));
    EXPECT_EQ(list.CurrentRow(), 0);
    EXPECT_EQ(Text("txtTitle"), QStringLiteral("alpha"));
    EXPECT_EQ(Text("txtURL"), QStringLiteral("https://a.example/"));
    EXPECT_EQ(Position(), QStringLiteral("1/3"));

    list.setFocus();
    // End selects the last entry, and the selection alone must fill the boxes; no further key or
    // click is sent.
    QTest::keyClick(&list, Qt::Key_End);
    EXPECT_EQ(Text("txtTitle"), QStringLiteral("銀行"));
    EXPECT_EQ(Text("txtCustom0"), QStringLiteral("ログインID"));
    EXPECT_EQ(Text("txtCustom1"), QStringLiteral("taro"));
    EXPECT_EQ(Text("txtCustom2"), QStringLiteral("パスワード"));
    EXPECT_EQ(Text("txtCustom3"), QStringLiteral("s3cret"));
    // The value has six characters and shows six asterisks, while text() above still gives the
    // real value.
    EXPECT_EQ(Find<QLineEdit>("txtCustom3").displayText(), QStringLiteral("******"));
    // The CR LF inside the quoted field arrives as a single line break.
    EXPECT_EQ(Find<QPlainTextEdit>("txtText").toPlainText(), QStringLiteral("暗証\n2行目"));
    EXPECT_EQ(Position(), QStringLiteral("3/3"));

    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(Text("txtTitle"), QStringLiteral("Beta"));
    // The mask belongs to the entry, not to the box: it was on for the entry before and has to be
    // lifted for this one.
    EXPECT_EQ(Find<QLineEdit>("txtCustom3").displayText(), QStringLiteral("visible"));
    EXPECT_EQ(Position(), QStringLiteral("2/3"));

    // Row rectangles are in the viewport's coordinates, and the viewport is what receives the
    // list's mouse events.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowRect(list, 0).center());
    EXPECT_EQ(Text("txtTitle"), QStringLiteral("alpha"));
    EXPECT_EQ(Position(), QStringLiteral("1/3"));
}

// Type-ahead in the list: the typed text, as one key event, and the item it must show.
struct TypeAheadCase {
    const char* name;
    QString typed;
    QString title;
    QString position;
};

// GoogleTest finds this function through the parameter's namespace and uses it in messages;
// without it, a failing case would be printed as raw bytes.
void PrintTo(const TypeAheadCase& typeAhead, std::ostream* out) {
    *out << typeAhead.name;
}

// The base fixture already derives from testing::Test, so only the parameter interface is added.
class MainWindowTypeAheadTest : public MainWindowTest,
                                public ::testing::WithParamInterface<TypeAheadCase> {};

TEST_P(MainWindowTypeAheadTest, TypingInTheListShowsTheFirstEntryThatStartsSo) {
    ASSERT_EQ(store.CreateDataFolder(), SystemError{});
    for (const char* title : {"alpha", "Beta", "bravo"}) {
        ASSERT_EQ(store.StoreItem({.Title = title}).outcome, SaveOutcome::Written);
    }
    // 銀行 in code page 932: its entry is found by what it shows.
    ASSERT_TRUE(
        WriteBytes(folder.Path("data/\x8B\xE2\x8D\x73.txt"), "\"https://bank.example/\"\r\n"));
    window.Load();
    auto& list = Find<ItemListView>("lstMain");
    // The cases count on starting at "alpha": the one without a match expects the selection to
    // stay there.
    ASSERT_EQ(list.CurrentRow(), 0);
    list.setFocus();

    // The key code says nothing, so only the text can be matched. "b" stops at "Beta", the second
    // of four entries, while "BR", arriving whole in one event, passes it and finds "bravo" at
    // 3/4.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, GetParam().typed);
    QApplication::sendEvent(&list, &key);

    EXPECT_EQ(Text("txtTitle"), GetParam().title);
    EXPECT_EQ(Position(), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, MainWindowTypeAheadTest,
    ::testing::Values(TypeAheadCase{"CaseIgnored", QStringLiteral("b"), QStringLiteral("Beta"),
                                    QStringLiteral("2/4")},
                      TypeAheadCase{"Longer", QStringLiteral("BR"), QStringLiteral("bravo"),
                                    QStringLiteral("3/4")},
                      TypeAheadCase{"DecodedName", QStringLiteral("銀"), QStringLiteral("銀行"),
                                    QStringLiteral("4/4")},
                      TypeAheadCase{"NoneStartsSo", QStringLiteral("x"), QStringLiteral("alpha"),
                                    QStringLiteral("1/4")}),
    [](const ::testing::TestParamInfo<TypeAheadCase>& info) {
        // The result becomes the last part of the test's name, so the names must be unique and
        // made of letters, digits or underscores.
        return std::string(info.param.name);
    });

TEST_F(MainWindowTest, ButtonsAnswerAClickAndADoubleClickOnAnEntryOpensItsStoredUrl) {
    window.Load();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto& list = Find<ItemListView>("lstMain");
    // As the window system delivers it: press, release, then the second press as a double click.
    const QPoint entry = RowRect(list, 0).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, entry);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, entry);
    // The folder was empty, so the entry is the template, whose URL field holds the text "URL". A
    // single call also shows that the first click alone opened nothing.
    EXPECT_EQ(desktop.calls, std::vector<std::string>{"ShellOpen \"URL\""});

    // Emptied so that the next comparison sees only what the button does.
    desktop.calls.clear();
    // Button 7 at 4800/4920 twips; a press outside a button and a release on it is no click.
    const QPoint onButton7(4800 / 15 + 8, 4920 / 15 + 8);
    QTest::mouseClick(&window, Qt::LeftButton, {}, onButton7);
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, onButton7);
    QTest::mouseClick(&window, Qt::RightButton, {}, onButton7);
    // Three gestures follow the reset, but only the full left click may act; the release after a
    // press elsewhere and the right click add nothing.
    EXPECT_EQ(desktop.calls, (std::vector<std::string>{"Beep", "ClearClipboard"}));
}

// Through the real widgets, where a name that is no UTF-8 once came back from the title box as
// U+FFFD and the save renamed the file to that for good.
TEST_F(MainWindowTest, ANameCopiedFromWindowsIsShownDecodedAndSavedUnderItsOwnBytes) {
    ASSERT_EQ(store.CreateDataFolder(), SystemError{});
    // These bytes are not valid UTF-8, so the name cannot survive a trip through a QString unless
    // the original bytes are kept beside it.
    const std::string ginkou = "\x8B\xE2\x8D\x73";  // 銀行 in code page 932
    const std::string bytes =
        "\"https://bank.example/\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n";
    ASSERT_TRUE(WriteBytes(folder.Path("data/" + ginkou + ".txt"), bytes));
    window.Load();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(RowText(Find<ItemListView>("lstMain"), 0), QStringLiteral("銀行"));
    EXPECT_EQ(Text("txtTitle"), QStringLiteral("銀行"));

    // A real edit makes the save write new content; the title is left alone, so the name has to
    // stay.
    Find<QLineEdit>("txtURL").setText(QStringLiteral("https://edited.example/"));
    // The middle of the save button, whose corner is at (4320 / 15, 4920 / 15) = (288, 328).
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(4320 / 15 + 8, 4920 / 15 + 8));

    EXPECT_EQ(desktop.calls, std::vector<std::string>{"Beep"});
    // Comparing the whole folder catches a renamed file as well as a second one left beside the
    // first.
    EXPECT_EQ(test::ListNames(folder.Path("data")), std::vector<std::string>{ginkou + ".txt"});
    EXPECT_EQ(test::ReadBytes(folder.Path("data/" + ginkou + ".txt")),
              "\"https://edited.example/\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
}

// A 2 GiB sparse file once handed 16 MiB of NUL to a line box: 24 s of CPU at every selection.
TEST_F(MainWindowTest, AHugeSparseFileIsShownInPartWithinTheBoxBoundsAndNeverSaved) {
    ASSERT_EQ(store.CreateDataFolder(), SystemError{});
    // The name sorts before "b", so Load selects this file first without any key or click.
    const std::string huge = folder.Path("data/a huge file.txt");
    ASSERT_TRUE(WriteBytes(huge, ""));
    // 2 << 30 is 2147483648, one more than a 32-bit int can hold, so the shift is done in off_t.
    constexpr off_t kSize = off_t{2} << 30;
    // Growing the empty file this way sets its length without writing data; the added range reads
    // as zero bytes.
    ASSERT_EQ(::truncate(huge.c_str(), kSize), 0);
    ASSERT_EQ(store.StoreItem({.Title = "b", .URL = "https://b.example/"}).outcome,
              SaveOutcome::Written);

    window.Load();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(Text("txtTitle"), QStringLiteral("a huge file"));
    // The box is filled exactly to its bound, which shows that the text was cut there.
    EXPECT_EQ(Text("txtURL").size(), static_cast<qsizetype>(box_bounds::kLineChars));
    const QString comment = Find<QPlainTextEdit>("txtText").toPlainText();
    EXPECT_TRUE(comment.endsWith(QChar(0xFFFD)));
    // The one character beyond the bound leaves room for the closing U+FFFD checked above.
    EXPECT_LE(comment.size(), static_cast<qsizetype>(box_bounds::kPageChars + 1));

    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(4320 / 15 + 8, 4920 / 15 + 8));
    // The click still beeps, but it has to end in the refusal message and not in a write.
    EXPECT_EQ(desktop.calls, (std::vector<std::string>{"Beep", test::kShownInPartSaveRefused}));
    struct stat st {};
    ASSERT_EQ(::stat(huge.c_str(), &st), 0);
    // Writing back the shortened text would have shrunk the file, so the unchanged length shows
    // that it was left alone.
    EXPECT_EQ(st.st_size, kSize);
}

// The comment box shows a lone LF or CR as a line break and gives it back as CR LF; a save with
// nothing edited must still write the file's own bytes.
TEST_F(MainWindowTest, AnUneditedCommentIsSavedByteForByte) {
    ASSERT_EQ(store.CreateDataFolder(), SystemError{});
    const std::string bytes =
        "\"u\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"one\ntwo\rthree\r\nfour\"\r\n";
    ASSERT_TRUE(WriteBytes(folder.Path("data/memo.txt"), bytes));
    window.Load();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // LF, CR and CR LF count as one break each, so "one", "two", "three" and "four" make four
    // blocks.
    EXPECT_EQ(Find<QPlainTextEdit>("txtText").blockCount(), 4);

    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(4320 / 15 + 8, 4920 / 15 + 8));

    EXPECT_EQ(desktop.calls, std::vector<std::string>{"Beep"});
    // A comment rebuilt from the box would have CR LF at all three breaks, and the comparison
    // would fail.
    EXPECT_EQ(test::ReadBytes(folder.Path("data/memo.txt")), bytes);
}

// The line boxes must give back what they were given, or an unedited save would write the
// fields: a line feed, a tab and a NUL inside single-line fields, a lone CR that splits a line.
TEST_F(MainWindowTest, AnUneditedItemTheFieldsCannotCarryIsSavedByteForByte) {
    ASSERT_EQ(store.CreateDataFolder(), SystemError{});
    constexpr char kFile[] =
        "\"http://a\nb\tc\"\r\n\"x\0y\"\r\n\"v\rw\"\r\n\"PASS\"\r\n\"\x87\x90\"\r\n";
    // The length is given because the data has a NUL inside: built from the pointer alone, the
    // string would end after the x. Subtracting 1 drops only the terminator of the literal.
    const std::string bytes(kFile, sizeof kFile - 1);
    ASSERT_TRUE(WriteBytes(folder.Path("data/memo.txt"), bytes));
    window.Load();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Checked before the save, so that a box that altered the line feed or the tab is caught at
    // its source.
    ASSERT_EQ(Text("txtURL"), QStringLiteral("http://a\nb\tc"));

    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(4320 / 15 + 8, 4920 / 15 + 8));

    EXPECT_EQ(desktop.calls, std::vector<std::string>{"Beep"});
    EXPECT_EQ(test::ReadBytes(folder.Path("data/memo.txt")), bytes);
}

TEST_F(MainWindowTest, FirstStartShowsTheTemplateInAFixedWindow) {
    // Makes sure that the comment window found after Load was made by Load.
    ASSERT_TRUE(CommentWindows().empty());
    window.Load();

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Torvela 1.0"));
    EXPECT_EQ(window.size(), QSize(465, 370));
    // The window is never shown in this test, so its fixed size must already be set without the
    // window system.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(Text("txtTitle"), QStringLiteral("新規データ"));
    EXPECT_EQ(Text("txtURL"), QStringLiteral("URL"));
    EXPECT_EQ(Find<QLineEdit>("txtCustom3").displayText(), QStringLiteral("********"));
    EXPECT_EQ(Find<QPlainTextEdit>("txtText").toPlainText(), QStringLiteral("コメント"));
    EXPECT_EQ(Position(), QStringLiteral("1/1"));
    const std::vector<QWidget*> comments = CommentWindows();
    ASSERT_EQ(comments.size(), 1U);
    // Load prepares the comment window but must not put it on the screen.
    EXPECT_FALSE(comments.front()->isVisible());
}

}  // namespace
}  // namespace torvela
