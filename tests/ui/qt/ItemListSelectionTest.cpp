#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "tests/fakes/FakeDesktopServices.h"
#include "tests/support/TempFolder.h"
#include "ui/qt/ItemListView.h"
#include "ui/qt/main/MainWindow.h"

namespace torvela {
namespace {

using test::TempFolder;

// What a person does to the list that must leave the selected entry selected.
struct Gesture {
    const char* name;
    void (*apply)(ItemListView& list);
};

void PrintTo(const Gesture& gesture, std::ostream* out) {
    *out << gesture.name;
}

QPoint BelowTheLastEntry(const ItemListView& list) {
    return {list.viewport()->width() / 2, list.viewport()->height() - 4};
}

QPoint OnTheSelectedEntry(const ItemListView& list) {
    return list.RowRect(list.CurrentRow()).center();
}

class ItemListSelectionTest : public ::testing::TestWithParam<Gesture> {
  protected:
    void SetUp() override {
        ASSERT_EQ(store.CreateDataFolder(), 0);
        for (const char* title : {"a", "b", "c"}) {
            ASSERT_EQ(store.StoreItem({.Title = title, .URL = "https://x.example/"}).outcome,
                      SaveOutcome::Written);
        }
        window.Load();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_NE(list, nullptr);
        ASSERT_NE(url, nullptr);
        ASSERT_LT(list->RowRect(2).bottom(), BelowTheLastEntry(*list).y());
        list->setFocus();
    }

    void Click(int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->RowRect(row).center());
    }

    QString Position() const {
        for (const QLabel* panel : window.findChild<QStatusBar*>()->findChildren<QLabel*>()) {
            if (panel->text().contains(u'/')) {
                return panel->text();
            }
        }
        return {};
    }

    std::vector<int> Selected() const {
        std::vector<int> rows;
        for (const QModelIndex& index : list->selectionModel()->selectedIndexes()) {
            rows.push_back(index.row());
        }
        return rows;
    }

    TempFolder folder;
    ItemStore store{folder.Path("data")};
    ShortcutWriter shortcuts{folder.Path()};
    FakeDesktopServices desktop;
    MainWindow window{store, shortcuts, desktop};
    ItemListView* list = window.findChild<ItemListView*>(QStringLiteral("lstMain"));
    QLineEdit* url = window.findChild<QLineEdit*>(QStringLiteral("txtURL"));
};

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
    EXPECT_EQ(Position(), QStringLiteral("2/3"));

    // Another entry is still selected and shown by a click.
    Click(2);
    EXPECT_EQ(list->CurrentRow(), 2);
    EXPECT_EQ(Selected(), std::vector<int>{2});
    EXPECT_EQ(url->text(), QStringLiteral("https://x.example/"));
    EXPECT_EQ(Position(), QStringLiteral("3/3"));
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
                                  QTest::mouseClick(list.viewport(), Qt::LeftButton,
                                                    Qt::ControlModifier, OnTheSelectedEntry(list));
                              }},
                      Gesture{"CtrlSpace",
                              [](ItemListView& list) {
                                  QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);
                              }},
                      // From the selected entry down past the last one, the button held.
                      Gesture{"DragBelowTheLastEntry",
                              [](ItemListView& list) {
                                  QTest::mousePress(list.viewport(), Qt::LeftButton, {},
                                                    OnTheSelectedEntry(list));
                                  QTest::mouseMove(list.viewport(), BelowTheLastEntry(list));
                                  QTest::mouseRelease(list.viewport(), Qt::LeftButton, {},
                                                      BelowTheLastEntry(list));
                              }}),
    [](const ::testing::TestParamInfo<Gesture>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvela
