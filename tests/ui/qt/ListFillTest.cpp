#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "store/FileNames.h"
#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "tests/fakes/FakeDesktopServices.h"
#include "tests/fakes/FakeForm.h"
#include "tests/fakes/FakeStatusBar.h"
#include "tests/fakes/FakeTextBox.h"
#include "tests/support/RandomTitles.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/qt/ListRows.h"
#include "ui/TitleOrder.h"
#include "ui/main/MainController.h"
#include "ui/qt/ItemListModel.h"
#include "ui/qt/ItemListView.h"
#include "ui/qt/QtListBox.h"

namespace torvela {
namespace {

using test::RowCount;
using test::RowText;

using test::TempFolder;
using test::WriteBytes;

// The item list of the window on a real ItemListView, the rest of the controls as fakes, wired as
// the window wires them: row -1 is no selection.
class ListFillTest : public ::testing::Test {
  protected:
    ListFillTest() {
        EXPECT_EQ(store.CreateDataFolder(), SystemError{});
        QObject::connect(&widget, &ItemListView::currentRowChanged, [this](int row) {
            rowsReported.push_back(row);
            if (row >= 0) {
                ++displays;
                controller.ShowSelectedItem();
            }
        });
    }

    void Fill(const std::vector<std::string>& names) {
        NameList listed;
        for (const std::string& name : names) {
            listed.Add(name);
        }
        list.Fill(std::move(listed));
    }

    // The widget outlives the members the handler uses.
    ~ListFillTest() override { widget.disconnect(); }

    void WriteItem(const std::string& title) {
        ASSERT_TRUE(
            WriteBytes(folder.Path("data/" + title + ".txt"), "\"https://x.example/\"\r\n"));
    }

    void RemoveItem(const std::string& title) {
        ASSERT_EQ(store.RemoveItem(StoredName(title)).outcome, RemoveOutcome::Removed);
    }

    std::vector<std::string> Entries() const {
        std::vector<std::string> entries;
        for (int i = 0; i < list.ListCount(); ++i) {
            entries.push_back(list.List(i).Bytes());
        }
        return entries;
    }

    // What the widget itself shows, read past the adapter.
    std::vector<QString> Shown() const {
        std::vector<QString> shown;
        for (int i = 0; i < RowCount(widget); ++i) {
            shown.push_back(RowText(widget, i));
        }
        return shown;
    }

    static std::vector<QString> AsShown(const std::vector<std::string>& titles) {
        std::vector<QString> shown;
        for (const std::string& title : titles) {
            shown.push_back(QString::fromStdString(ShownTitle(title)));
        }
        return shown;
    }

    TempFolder folder;
    ItemStore store{folder.Path("data")};
    ShortcutWriter shortcuts{folder.Path()};
    ItemListView widget;
    QtListBox list{widget};
    FakeTextBox title, url, custom0, custom1, custom2, custom3, text;
    FakeStatusBar status;
    FakeForm form;
    FakeDesktopServices desktop;
    MainController controller{
        {form, list, title, url, {&custom0, &custom1, &custom2, &custom3}, text, status},
        store,
        shortcuts,
        desktop};
    std::vector<int> rowsReported;
    int displays = 0;
};

struct FillCase {
    const char* name;
    std::vector<std::string> files;     // titles, in the order they are written
    std::vector<std::string> expected;  // the list, top to bottom
};

void PrintTo(const FillCase& fillCase, std::ostream* out) {
    *out << fillCase.name;
}

class ListFillOrderTest : public ListFillTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ListFillOrderTest, ShowsEveryTitleInTitleOrderAndDisplaysOnlyTheFirst) {
    for (const std::string& file : GetParam().files) {
        WriteItem(file);
    }

    EXPECT_EQ(controller.ReloadItemList(), SystemError{});

    EXPECT_EQ(list.ListCount(), static_cast<int>(GetParam().files.size()));
    EXPECT_EQ(Entries(), GetParam().expected);
    EXPECT_EQ(Shown(), AsShown(GetParam().expected));
    if (GetParam().expected.empty()) {
        EXPECT_EQ(list.ListIndex(), -1);
        EXPECT_TRUE(rowsReported.empty());
        return;
    }
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_EQ(rowsReported, std::vector<int>{0});
    EXPECT_EQ(displays, 1);
    EXPECT_EQ(title.Text(), ShownTitle(GetParam().expected.front()));
    EXPECT_EQ(url.Text(), "https://x.example/");
}

INSTANTIATE_TEST_SUITE_P(
    Titles, ListFillOrderTest,
    ::testing::Values(
        FillCase{"NoItems", {}, {}}, FillCase{"One", {"only"}, {"only"}},
        // Letter case is ignored; titles equal but for case keep a fixed order by their bytes.
        FillCase{"MixedCase",
                 {"banana", "Apple", "cherry", "apple", "APPLE", "Banana"},
                 {"APPLE", "Apple", "apple", "Banana", "banana", "cherry"}},
        FillCase{"FullWidthLetters",
                 {"ｂ", "Ａ", "Ｃ", "ａ", "B", "a"},
                 {"a", "B", "Ａ", "ａ", "ｂ", "Ｃ"}},
        // Greek and Cyrillic capitals sort with their small letters, as names copied from
        // Windows do: Бета and альфа in code page 932.
        FillCase{"GreekAndCyrillicLetters",
                 {"Гамма", "\x84\x41\x84\x75\x84\x84\x84\x70", "альфа", "Ωμέγα", "βήτα", "Ёж"},
                 {"βήτα", "Ωμέγα", "альфа", "\x84\x41\x84\x75\x84\x84\x84\x70", "Гамма", "Ёж"}},
        FillCase{"JapaneseDotAndEmptyTitle",
                 {"銀行", "", "新規データ", ".hidden", "zeta", "アカウント"},
                 {"", ".hidden", "zeta", "アカウント", "新規データ", "銀行"}},
        // Bytes that are neither UTF-8 nor code page 932 show as U+FFFD, sort as it and still
        // name their own file.
        FillCase{"InvalidUtf8",
                 {"\xff", "abc\x80", "\xe9t\xe9", "abc", "\xc3\x89t\xc3\xa9"},
                 {"abc", "abc\x80", "\xc3\x89t\xc3\xa9", "\xff", "\xe9t\xe9"}},
        // Names copied from Windows show decoded and sort by what they show; the two 銀行 stay
        // two entries, in the order of their bytes.
        FillCase{"CodePage932Names",
                 {"\xe9\x8a\x80\xe8\xa1\x8c", "\x8b\xe2\x8d\x73", "\x95\x5c", "\xb6\xc0", "b"},
                 {"b", "\x95\x5c", "\x8b\xe2\x8d\x73", "\xe9\x8a\x80\xe8\xa1\x8c", "\xb6\xc0"}},
        // A label drops a byte-order mark at its start; the entry still names its own file,
        // and the one that is nothing else still shows and opens.
        FillCase{"ByteOrderMarks",
                 {"\xef\xbb\xbfx", "\xef\xbc\xa1", "\xef\xbb\xbf", "\xef\xbb\xbfX"},
                 {"\xef\xbb\xbf", "\xef\xbb\xbfX", "\xef\xbb\xbfx", "\xef\xbc\xa1"}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST_F(ListFillTest, ReloadOverASelectionReportsOnlyTheClearAndTheNewFirstEntry) {
    for (const char* name : {"a", "b", "c"}) {
        WriteItem(name);
    }
    EXPECT_EQ(controller.ReloadItemList(), SystemError{});
    list.SetListIndex(2);
    ASSERT_EQ(title.Text(), "c");
    rowsReported.clear();
    displays = 0;

    RemoveItem("a");
    WriteItem("B");
    WriteItem("0");
    EXPECT_EQ(controller.ReloadItemList(), SystemError{});

    EXPECT_EQ(Entries(), (std::vector<std::string>{"0", "B", "b", "c"}));
    EXPECT_EQ(rowsReported, (std::vector<int>{-1, 0}));
    EXPECT_EQ(displays, 1);
    EXPECT_EQ(title.Text(), "0");
    EXPECT_EQ(status.PanelText(2), "1/4");
}

// Titles made of pieces that share starts, among them cut-off and stray UTF-8 bytes, so that
// common starts end inside characters. The list must sort them exactly as EntryLess does.
TEST_F(ListFillTest, ManyTitlesSharingTheirStartsAreInTitleOrder) {
    const std::vector<std::string> pieces = {
        "a",    "A",        "b",    "ａ",           "Ａ",           " ",
        "1",    "\xe3\x81", "\x82", "\xe3\x81\x82", "\xe3\x81\x83", "\xc3",
        "\xa9", "é",        "\xff", "銀行",         "\xef\xbb\xbf"};
    std::vector<std::string> titles = test::RandomTitles({pieces}, 3000, 6, 20240501);

    Fill(titles);

    std::sort(titles.begin(), titles.end(),
              [](const std::string& a, const std::string& b) { return EntryLess(a, b); });
    EXPECT_EQ(Entries(), titles);
    EXPECT_EQ(Shown(), AsShown(titles));
    EXPECT_TRUE(rowsReported.empty());
}

// A folder filled in one go is sorted on keys made once per name; the order must still be
// EntryLess's, also among names that show alike: case ties of both widths, names copied from
// Windows beside their UTF-8 twins (one shown title, two entries), and bytes shown as U+FFFD.
TEST_F(ListFillTest, AFolderOfNamesOfEveryKindIsInEntryOrder) {
    const std::vector<std::vector<std::string>> kinds = {
        // UTF-8
        {"a", "A", "b", "B", " ", "1", "ａ", "Ａ", "ｂ", "Ｂ", "銀", "行", "あ", "é", "Я", "я",
         "Σ"},
        // code page 932: 銀, 行, あ, 表 (trail byte "\"), half-width カ, Ａ, ａ, Я, я
        {"a", "A", "b", " ", "\x8b\xe2", "\x8d\x73", "\x82\xa0", "\x95\x5c", "\xb6", "\x82\x60",
         "\x82\x81", "\x84\x60", "\x84\x91"},
        // either, and bytes that are neither
        {"a", "A", "銀", "\x8b\xe2", "\xff", "\x80", "\xc3", "\xe3\x81", "Ａ", "\x82"}};
    std::vector<std::string> titles = test::RandomTitles(kinds, 4000, 5, 20240503);
    std::set<std::string> shownTitles;
    int decoded = 0;
    for (const std::string& title : titles) {
        const std::string shown = ShownTitle(title);
        decoded += shown != title && shown.find("\xEF\xBF\xBD") == std::string::npos;
        shownTitles.insert(shown);
    }
    // Every kind is there.
    ASSERT_GT(decoded, 300);
    ASSERT_LT(shownTitles.size() + 100, titles.size());

    Fill(titles);

    std::sort(titles.begin(), titles.end(),
              [](const std::string& a, const std::string& b) { return EntryLess(a, b); });
    EXPECT_EQ(Entries(), titles);
    EXPECT_EQ(Shown(), AsShown(titles));
}

// Random names of every kind: UTF-8 of both cases and widths, code page 932 and bytes that are
// neither, all different.
std::vector<std::string> RandomNames(std::size_t count, unsigned seed) {
    const std::vector<std::string> pieces = {
        "a", "A", "b", "B",        "ａ",       "Ａ",       "銀行", "あ",   "é",
        "Я", "я", " ", "\x8b\xe2", "\x82\x60", "\x82\x81", "\xb6", "\xff", "\xe3\x81"};
    return test::RandomTitles({pieces}, count, 5, seed);
}

std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return EntryLess(a, b); });
    return names;
}

// A fill sorts the rows a view shows first and the last; the rest once another row is read.
// Around that boundary the rows read first are already the whole sort's, and so is every row
// once the rest is sorted.
TEST_F(ListFillTest, TheFirstRowsAndTheFinishedOrderAreTheWholeSortsAtEverySize) {
    widget.resize(185, 340);
    const std::size_t first = widget.RowsInView();
    ASSERT_GT(first, 10U);
    for (const std::size_t size : {std::size_t{1}, std::size_t{2}, first - 1, first, first + 1,
                                   first + 2, first + 3, 3 * first, std::size_t{2000}}) {
        SCOPED_TRACE(size);
        const std::vector<std::string> names = RandomNames(size, static_cast<unsigned>(size));
        const std::vector<std::string> expected = Sorted(names);
        Fill(names);

        for (std::size_t row = 0; row < std::min(first, size); ++row) {
            EXPECT_EQ(RowText(widget, static_cast<int>(row)),
                      QString::fromStdString(ShownTitle(expected[row])));
        }
        EXPECT_EQ(list.List(static_cast<int>(size) - 1).Bytes(), expected.back());
        EXPECT_EQ(widget.Model().Sorting(), size > first + 1);

        EXPECT_EQ(Entries(), expected);
        EXPECT_FALSE(widget.Model().Sorting());
        EXPECT_EQ(Shown(), AsShown(expected));
    }
}

// Whatever the user does before the rest is sorted sees the sorted list: a key that moves to
// the end, a page down and a click, each showing the entry it lands on.
TEST_F(ListFillTest, AKeyOrAClickBeforeTheRestIsSortedSeesTheSortedList) {
    widget.resize(185, 340);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    const std::vector<std::string> names = RandomNames(1000, 7);
    for (const std::string& name : names) {
        WriteItem(name);
    }
    const std::vector<std::string> expected = Sorted(names);
    struct Move {
        const char* what;
        std::function<void()> act;
        int row;
    };
    const int firstRows = static_cast<int>(widget.RowsInView());
    const Move moves[] = {
        {"End", [&] { QTest::keyClick(&widget, Qt::Key_End); }, 999},
        {"PageDown", [&] { QTest::keyClick(&widget, Qt::Key_PageDown); }, -1},
        {"Down", [&] { QTest::keyClick(&widget, Qt::Key_Down); }, 1},
        {"a click",
         [&] {
             QTest::mouseClick(widget.viewport(), Qt::LeftButton, {},
                               test::RowRect(widget, 3).center());
         },
         3},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.what);
        ASSERT_EQ(controller.ReloadItemList(), SystemError{});
        ASSERT_TRUE(widget.Model().Sorting());

        move.act();

        const int row = list.ListIndex();
        if (move.row >= 0) {
            EXPECT_EQ(row, move.row);
        } else {
            EXPECT_GE(row, firstRows / 2);
        }
        EXPECT_EQ(list.List(row).Bytes(), expected[static_cast<std::size_t>(row)]);
        EXPECT_EQ(title.Text(), ShownTitle(expected[static_cast<std::size_t>(row)]));
        EXPECT_EQ(Entries(), expected);
    }
}

// The first paint is made before the rest is sorted; it must be the paint of the sorted list.
TEST_F(ListFillTest, TheFirstPaintIsThePaintOfTheSortedList) {
    widget.resize(185, 340);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    for (const std::size_t size : {std::size_t{1}, std::size_t{30}, std::size_t{1000}}) {
        SCOPED_TRACE(size);
        Fill(RandomNames(size, 11));
        list.SetListIndex(0);
        const QImage first = widget.grab().toImage();
        EXPECT_EQ(widget.Model().Sorting(), size > widget.RowsInView() + 1);

        static_cast<void>(Entries());
        widget.update();
        EXPECT_EQ(widget.grab().toImage(), first);
    }
}

}  // namespace
}  // namespace torvela
