/*
 * Drives a real item list in the window with synthetic mouse and keyboard events and checks which
 * of them may change the selection or open an entry. The fixture stores three items sharing one
 * URL, loads and shows the window, then finds the list and the URL field by object name. Each
 * parameterized run selects the middle entry, marks the URL field with an unsaved edit, applies
 * one gesture and checks that list, field and status bar are as before. A final left click on
 * another entry must still select and display it. A separate test counts the recorded shell calls
 * after double clicks.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "tests/fakes/FakeDesktopServices.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/qt/ListRows.h"
#include "tests/ui/qt/WindowOverFolder.h"
#include "ui/qt/ItemListView.h"
#include "ui/qt/main/MainWindow.h"

namespace torvela {
namespace {

using test::RowCount;
using test::RowRect;

using test::TempFolder;

// What a person does to the list that must leave the selected entry selected.
struct Gesture {
    // Also the last part of the test's name, so within one suite it must be unique and made of
    // letters, digits or underscores.
    const char* name;
    // A plain function pointer, so a lambda given here can't capture; it finds its target points
    // through the list it is passed.
    void (*apply)(ItemListView& list);
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing parameter
// instead of the struct's bytes.
void PrintTo(const Gesture& gesture, std::ostream* out) {
    *out << gesture.name;
}

// Four pixels above the viewport's lower edge. That is below the last entry only while the rows
// leave space there, which SetUp asserts.
QPoint BelowTheLastEntry(const ItemListView& list) {
    return {list.viewport()->width() / 2, list.viewport()->height() - 4};
}

QPoint OnTheSelectedEntry(const ItemListView& list) {
    return RowRect(list, list.CurrentRow()).center();
}

// The next row, wrapping at the end: of three rows, 1 gives 2 and 2 gives 0. The list must not be
// empty, as the row count is the divisor.
QPoint OnAnotherEntry(const ItemListView& list) {
    return RowRect(list, (list.CurrentRow() + 1) % RowCount(list)).center();
}

// The window on three items, the list focused.
class ItemListTest : public ::testing::Test, protected test::WindowOverFolder {
  protected:
    // The items are stored before Load, and the window is exposed before any row geometry is read,
    // since the click points depend on the final layout.
    void SetUp() override {
        ASSERT_EQ(store.CreateDataFolder(), SystemError{});
        for (const char* title : {"a", "b", "c"}) {
            ASSERT_EQ(store.StoreItem({.Title = title, .URL = "https://x.example/"}).outcome,
                      SaveOutcome::Written);
        }
        window.Load();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_NE(list, nullptr);
        ASSERT_NE(url, nullptr);
        // Row 2 is the last of the three. Were it to reach the point used for empty space, the
        // gestures below the last entry would hit an entry instead.
        ASSERT_LT(RowRect(*list, 2).bottom(), BelowTheLastEntry(*list).y());
        list->setFocus();
    }

    // Mouse events go to the viewport, the child widget that receives them in a Qt scroll area.
    void Click(int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowRect(*list, row).center());
    }

    // The text of the first status bar label holding a slash, such as "2/3", or an empty string if
    // there is none.
    QString Position() const {
        for (const QLabel* panel : window.findChild<QStatusBar*>()->findChildren<QLabel*>()) {
            if (panel->text().contains(u'/')) {
                return panel->text();
            }
        }
        return {};
    }

    // How often the stored URL was opened.
    long Opened() const {
        // Only the exact call text counts. As all three items share the URL, the number doesn't
        // tell which entry was opened.
        return std::count(desktop.calls.begin(), desktop.calls.end(),
                          std::string("ShellOpen \"https://x.example/\""));
    }

    // Read from the selection model because Qt keeps the current row and the selected rows apart:
    // a row can stay current after it is deselected.
    std::vector<int> Selected() const {
        std::vector<int> rows;
        for (const QModelIndex& index : list->selectionModel()->selectedIndexes()) {
            rows.push_back(index.row());
        }
        return rows;
    }

    // The base class has already built the window when these initializers run. The window owns
    // both widgets; a name not found gives null, which SetUp rejects.
    ItemListView* list = window.findChild<ItemListView*>(QStringLiteral("lstMain"));
    QLineEdit* url = window.findChild<QLineEdit*>(QStringLiteral("txtURL"));
};

// Keeps the parameter out of ItemListTest, so that plain TEST_F tests can use that fixture too.
class ItemListSelectionTest : public ItemListTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(ItemListSelectionTest, TheCurrentEntryStaysSelectedAndIsNotShownAgain) {
    Click(1);
    ASSERT_EQ(list->CurrentRow(), 1);
    ASSERT_EQ(Selected(), std::vector<int>{1});
    // An edit that another selection display would overwrite with the stored URL.
    url->setText(QStringLiteral("edited"));

    GetParam().apply(*list);

    EXPECT_EQ(list->CurrentRow(), 1);
    EXPECT_EQ(Selected(), std::vector<int>{1});
    EXPECT_EQ(url->text(), QStringLiteral("edited"));
    // The position counts from one: row 1 of three entries reads "2/3".
    EXPECT_EQ(Position(), QStringLiteral("2/3"));

    // Another entry is still selected and shown by a click.
    Click(2);
    EXPECT_EQ(list->CurrentRow(), 2);
    EXPECT_EQ(Selected(), std::vector<int>{2});
    // The stored URL replacing "edited" also shows that the check after the gesture would notice a
    // repeated display.
    EXPECT_EQ(url->text(), QStringLiteral("https://x.example/"));
    EXPECT_EQ(Position(), QStringLiteral("3/3"));
}

// A double click opens the stored URL with the left button alone.
TEST_F(ItemListTest, OnlyTheLeftButtonOpensAnEntryByDoubleClick) {
    Click(1);
    // Taken once, so every double click below lands on the same point.
    const QPoint selected = OnTheSelectedEntry(*list);
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseDClick(list->viewport(), button, {}, selected);
    }
    // The recorded calls add up over the test, so the other buttons are checked before the left
    // one adds its call.
    EXPECT_EQ(Opened(), 0);

    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, selected);
    EXPECT_EQ(Opened(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, ItemListSelectionTest,
    ::testing::Values(Gesture{"ClickBelowTheLastEntry",
                              [](ItemListView& list) {
                                  QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                                                    BelowTheLastEntry(list));
                              }},
                      Gesture{"RightClickBelowTheLastEntry",
                              [](ItemListView& list) {
                                  QTest::mouseClick(list.viewport(), Qt::RightButton, {},
                                                    BelowTheLastEntry(list));
                              }},
                      Gesture{"CtrlClickBelowTheLastEntry",
                              [](ItemListView& list) {
                                  QTest::mouseClick(list.viewport(), Qt::LeftButton,
                                                    Qt::ControlModifier, BelowTheLastEntry(list));
                              }},
                      Gesture{"CtrlClickTheSelectedEntry",
                              [](ItemListView& list) {
                                  // In a Qt view with single selection, Ctrl and a click on the
                                  // selected entry deselects it by default.
                                  QTest::mouseClick(list.viewport(), Qt::LeftButton,
                                                    Qt::ControlModifier, OnTheSelectedEntry(list));
                              }},
                      Gesture{"CtrlSpace",
                              [](ItemListView& list) {
                                  // The key goes to the list itself, not to the viewport that
                                  // takes the mouse events.
                                  QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);
                              }},
                      // From the selected entry down past the last one, the button held.
                      Gesture{"DragBelowTheLastEntry",
                              [](ItemListView& list) {
                                  // The press lands on the entry that is already selected, so only
                                  // the move past the end could change anything.
                                  QTest::mousePress(list.viewport(), Qt::LeftButton, {},
                                                    OnTheSelectedEntry(list));
                                  QTest::mouseMove(list.viewport(), BelowTheLastEntry(list));
                                  // Ends the drag, so that the test's next click doesn't start
                                  // with the button still held.
                                  QTest::mouseRelease(list.viewport(), Qt::LeftButton, {},
                                                      BelowTheLastEntry(list));
                              }}),
    [](const ::testing::TestParamInfo<Gesture>& info) { return std::string(info.param.name); });

// Only the left button selects, as in the platform's list box.
INSTANTIATE_TEST_SUITE_P(
    OtherButtons, ItemListSelectionTest,
    ::testing::Values(
        Gesture{"RightClickAnotherEntry",
                [](ItemListView& list) {
                    // With row 1 current this hits row 2, the very entry the test then selects
                    // with the left button.
                    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, OnAnotherEntry(list));
                }},
        Gesture{"MiddleClickAnotherEntry",
                [](ItemListView& list) {
                    QTest::mouseClick(list.viewport(), Qt::MiddleButton, {}, OnAnotherEntry(list));
                }},
        Gesture{"RightDoubleClickAnotherEntry",
                [](ItemListView& list) {
                    QTest::mouseDClick(list.viewport(), Qt::RightButton, {}, OnAnotherEntry(list));
                }},
        Gesture{
            "MiddleDragOntoAnotherEntry",
            [](ItemListView& list) {
                QTest::mousePress(list.viewport(), Qt::MiddleButton, {}, OnTheSelectedEntry(list));
                // The target is worked out anew from the current row at each call; while row 1
                // stays current, move and release both land on row 2.
                QTest::mouseMove(list.viewport(), OnAnotherEntry(list));
                QTest::mouseRelease(list.viewport(), Qt::MiddleButton, {}, OnAnotherEntry(list));
            }}),
    [](const ::testing::TestParamInfo<Gesture>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvela
