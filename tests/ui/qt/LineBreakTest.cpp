#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <memory>
#include <ostream>
#include <string>

#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "tests/fakes/FakeDesktopServices.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/qt/ListRows.h"
#include "tests/ui/qt/WindowOverFolder.h"
#include "ui/qt/ItemListView.h"
#include "ui/qt/QtLineEditBox.h"
#include "ui/qt/main/MainWindow.h"

namespace torvela {
namespace {

using test::TempFolder;

void Paste(QLineEdit& edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

// A real line edit behind the adapter, as the window has six of them.
class LineBoxTest : public ::testing::Test {
  protected:
    QLineEdit edit;
    QtLineEditBox box{edit};
};

struct PasteCase {
    const char* name;
    QString before;
    int selectionStart;
    int selectionLength;  // 0: the cursor at selectionStart
    QString pasted;
    QString after;
    int cursor;
};

void PrintTo(const PasteCase& pasteCase, std::ostream* out) {
    *out << pasteCase.name;
}

class LineBoxPasteTest : public LineBoxTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(LineBoxPasteTest, TakesThePastedTextUpToItsFirstLineBreak) {
    const PasteCase& paste = GetParam();
    box.SetText(paste.before.toStdString());
    edit.setSelection(paste.selectionStart, paste.selectionLength);
    if (paste.selectionLength == 0) {
        edit.setCursorPosition(paste.selectionStart);
    }

    Paste(edit, paste.pasted);

    EXPECT_EQ(edit.text(), paste.after);
    EXPECT_EQ(box.Text(), paste.after.toStdString());
    EXPECT_EQ(edit.cursorPosition(), paste.cursor);
}

INSTANTIATE_TEST_SUITE_P(
    Pastes, LineBoxPasteTest,
    ::testing::Values(
        PasteCase{"TrailingLf", "", 0, 0, "pasted\n", "pasted", 6},
        PasteCase{"TrailingCrLf", "", 0, 0, "pasted\r\n", "pasted", 6},
        PasteCase{"LoneCr", "", 0, 0, "https://x.example/\r", "https://x.example/", 18},
        PasteCase{"TextAfterTheBreakIsDropped", "", 0, 0, "a\r\nb\r\nc", "a", 1},
        PasteCase{"TextAroundTheCursorStays", "abc", 2, 0, "x\ny", "abxc", 3},
        PasteCase{"ASelectionIsReplaced", "abcd", 1, 2, "X\r\nY", "aXd", 2},
        // Pasted text that repeats what stands around the cursor is still cut where it breaks.
        PasteCase{"PastedTextRepeatsItsSurroundings", "a", 1, 0, "x\na", "ax", 2},
        PasteCase{"ABreakFirstPastesNothing", "銀行", 1, 0, "\r\n口座", "銀行", 1}),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

// Every way text reaches a line edit, each delivering "x" CR LF "y" into "ab" with the cursor at
// the end.
struct Source {
    const char* name;
    void (*deliver)(QLineEdit& edit, const QString& text);
};

void PrintTo(const Source& source, std::ostream* out) {
    *out << source.name;
}

QPoint EndOfText(const QLineEdit& edit) {
    return {edit.width() - 4, edit.height() / 2};
}

void ShiftInsert(QLineEdit& edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
}

void ContextMenuPaste(QLineEdit& edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(QStringLiteral("&Paste"))) {
            action->trigger();
            return;
        }
    }
    ADD_FAILURE() << "the context menu has no paste";
}

void MiddleClick(QLineEdit& edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
    QTest::mouseClick(&edit, Qt::MiddleButton, {}, EndOfText(edit));
}

void Drop(QLineEdit& edit, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint at = EndOfText(edit);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&edit, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&edit, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&edit, &drop);
    EXPECT_TRUE(drop.isAccepted());
}

void InputMethodCommit(QLineEdit& edit, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(&edit, &commit);
}

class LineBoxSourceTest : public LineBoxTest, public ::testing::WithParamInterface<Source> {};

TEST_P(LineBoxSourceTest, TakesTheTextUpToItsFirstLineBreak) {
    if (GetParam().deliver == MiddleClick && !QGuiApplication::clipboard()->supportsSelection()) {
        GTEST_SKIP() << "this platform has no X11 selection; e2e.pasted_line pastes one";
    }
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    box.SetText("ab");
    edit.setCursorPosition(2);

    GetParam().deliver(edit, QStringLiteral("x\r\ny"));

    EXPECT_EQ(box.Text(), "abx");
    EXPECT_EQ(edit.cursorPosition(), 3);
}

INSTANTIATE_TEST_SUITE_P(Sources, LineBoxSourceTest,
                         ::testing::Values(Source{"ShiftInsert", ShiftInsert},
                                           Source{"ContextMenuPaste", ContextMenuPaste},
                                           Source{"MiddleClick", MiddleClick}, Source{"Drop", Drop},
                                           Source{"InputMethodCommit", InputMethodCommit}),
                         [](const ::testing::TestParamInfo<Source>& info) {
                             return std::string(info.param.name);
                         });

// A line feed can stand in a field of a file written elsewhere: the box shows and returns it,
// and an undo back to it brings it back, while what the user adds is still cut.
TEST_F(LineBoxTest, KeepsTheLineBreaksTheProgramSetsAndCutsTheUsers) {
    box.SetText("a\nb");
    EXPECT_EQ(box.Text(), "a\nb");

    edit.setCursorPosition(3);
    Paste(edit, QStringLiteral("c\nd"));
    EXPECT_EQ(box.Text(), "a\nbc");

    box.SetText("a\nb");
    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("z"));
    ASSERT_EQ(box.Text(), "z");
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), "a\nb");
}

// Undo must not bring back what the cut took, and keeps working for the edits after it.
TEST_F(LineBoxTest, UndoNeverBringsBackACutLineBreak) {
    QTest::keyClicks(&edit, QStringLiteral("ab"));
    Paste(edit, QStringLiteral("x\ny"));
    ASSERT_EQ(box.Text(), "abx");

    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    const QString undone = edit.text();
    EXPECT_FALSE(undone.contains(u'\n')) << undone.toStdString();

    edit.end(false);
    QTest::keyClicks(&edit, QStringLiteral("q"));
    ASSERT_EQ(edit.text(), undone + u'q');
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), undone);
}

// The window's six boxes, pasted into and saved: the item's file name and every field are
// what was pasted up to its line break. A title that kept its CR LF once named the file
// "pasted\r\n.txt"; a CR in another field made the save fail.
class LineBoxWindowTest : public ::testing::Test, protected test::WindowOverFolder {};

TEST_F(LineBoxWindowTest, APastedLineSavesWithoutItsLineBreak) {
    window.Load();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const std::pair<const char*, QString> pastes[] = {
        {"txtTitle", QStringLiteral("pasted\r\n")},
        {"txtURL", QStringLiteral("https://x.example/\r")},
        {"txtCustom0", QStringLiteral("ログインID\n")},
        {"txtCustom1", QStringLiteral("taro\r\nsecond line")},
        {"txtCustom2", QStringLiteral("PASSWORD\r\n")},
        {"txtCustom3", QStringLiteral("s3cret\n")}};
    for (const auto& [name, text] : pastes) {
        auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(edit, nullptr) << name;
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        Paste(*edit, text);
    }
    // Button 4, Save.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(4320 / 15 + 8, 4920 / 15 + 8));

    EXPECT_EQ(desktop.calls, std::vector<std::string>{"Beep"});
    EXPECT_EQ(test::ListNames(folder.Path("data")), std::vector<std::string>{"pasted.txt"});
    // ログインID and コメント in code page 932.
    EXPECT_EQ(test::ReadBytes(folder.Path("data/pasted.txt")),
              "\"https://x.example/\"\r\n\"\x83\x8D\x83\x4F\x83\x43\x83\x93ID\"\r\n\"taro\"\r\n"
              "\"PASSWORD\"\r\n\"s3cret\"\r\n\"\x83\x52\x83\x81\x83\x93\x83\x67\"\r\n");
    const auto* list = window.findChild<ItemListView*>(QStringLiteral("lstMain"));
    ASSERT_EQ(test::RowCount(*list), 1);
    EXPECT_EQ(test::RowText(*list, 0), QStringLiteral("pasted"));
}

}  // namespace
}  // namespace torvela
