/*
 * Replays short pointer paths against the hover handlers and checks the hint in status panel 1 and
 * the position of the highlight. Each case is a string of letters; the fixture turns every letter
 * into one handler call on the same hover object, so what one move leaves behind is the starting
 * point of the next. The fakes keep the results, and the highlight's fake also logs its writes, so
 * a case fixes the route taken as well as the final state.
 */
#include "ui/main/MainHover.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/fakes/FakeShape.h"
#include "tests/fakes/FakeStatusBar.h"
#include "ui/main/Buttons.h"

namespace torvela {
namespace {

using Writes = std::vector<std::string>;

// A pointer path: the moves reported, one letter each.
//   S the window surface (also a separator or the highlight's strip), L the list,
//   T title box, U URL box, X comment box, 0-9/A button 0-10, c/d/e/f custom box 0-3,
//   B the status bar (no handler), O outside the window (nothing reported).
struct PathCase {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    std::string name;
    std::string path;
    std::string hint;
    int left;
    int top;
    Writes writes;  // every write of the highlight along the path, after the start
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PathCase; failures then print the case's name.
void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class MainHoverTest : public ::testing::TestWithParam<PathCase> {
  protected:
    // A text no handler sets, so an untouched panel ("BO" still gives "start") differs from an
    // emptied one ("2S" gives "").
    MainHoverTest() { status.SetPanelText(1, "start"); }

    void Move(char place) {
        const std::string buttonKeys = "0123456789A";
        const std::string customKeys = "cdef";
        // The position in the string is the button's index: '3' gives 3 and 'A' gives 10.
        if (const auto b = buttonKeys.find(place); b != std::string::npos) {
            hover.imgButton_MouseMove(static_cast<int>(b));
        } else if (const auto c = customKeys.find(place); c != std::string::npos) {
            hover.txtCustom_MouseMove(static_cast<int>(c));
        } else if (place == 'S') {
            hover.Form_MouseMove();
        } else if (place == 'L') {
            hover.lstMain_MouseMove();
        } else if (place == 'T') {
            hover.txtTitle_MouseMove();
        } else if (place == 'U') {
            hover.txtURL_MouseMove();
        } else if (place == 'X') {
            hover.txtText_MouseMove();
        }
        // 'B' and 'O': nothing is reported.
    }

    // The same place to which 'S' parks the highlight, so "T" alone expects an empty log. Both
    // fakes come before the hover object because members are built in order of declaration.
    FakeShape highlight{7080, 4920};
    FakeStatusBar status;
    MainHover hover{HoverControls{highlight, status}};
};

TEST_P(MainHoverTest, HintAndHighlightFollowThePointer) {
    for (const char place : GetParam().path) {
        Move(place);
    }
    EXPECT_EQ(status.PanelText(1), GetParam().hint);
    EXPECT_EQ(highlight.Left(), GetParam().left);
    EXPECT_EQ(highlight.Top(), GetParam().top);
    // Compares the whole log, so a redundant write or Top before Left fails even when the final
    // position is right.
    EXPECT_EQ(highlight.writes, GetParam().writes);
}

// In "15", button 1 logs Left 6600 and Top 480; button 5 shares that Left, so only Top 960
// follows.
INSTANTIATE_TEST_SUITE_P(
    Paths, MainHoverTest,
    ::testing::Values(
        PathCase{"ButtonAcrossTheSurfaceToButton",
                 "2S3",
                 "アイテムの削除",
                 3840,
                 4920,
                 {"Left 3480", "Left 7080", "Left 3840"}},
        PathCase{"SurfaceAloneParksAndEmpties", "2S", "", 7080, 4920, {"Left 3480", "Left 7080"}},
        PathCase{"Button1StraightToButton5MovesOnlyTop",
                 "15",
                 "カスタムフィールド1をクリップボードにコピー",
                 6600,
                 960,
                 {"Left 6600", "Top 480", "Top 960"}},
        PathCase{"MovesWithinAButtonWriteNothing",
                 "4444",
                 "データを書き込む",
                 4320,
                 4920,
                 {"Left 4320"}},
        PathCase{"ListKeepsTheHighlightOnItsButton",
                 "0L",
                 "登録されているアイテムのリスト",
                 3000,
                 4920,
                 {"Left 3000"}},
        PathCase{"TextBoxesSetTheirHints", "ATUX", "アイテムのコメント", 6600, 4920, {"Left 6600"}},
        PathCase{"TitleBox", "T", "アイテムのタイトル", 7080, 4920, {}},
        PathCase{"UrlBox", "U", "アイテムのURL", 7080, 4920, {}},
        PathCase{"CustomBoxHintIsItsTag",
                 "6f",
                 "カスタムフィールド2",
                 6600,
                 1320,
                 {"Left 6600", "Top 1320"}},
        PathCase{"CustomTitleBox", "c", "カスタムフィールド1のタイトル", 7080, 4920, {}},
        PathCase{"StatusBarStraightFromAButtonChangesNothing",
                 "9B",
                 "ショートカットを作成",
                 5520,
                 4920,
                 {"Left 5520"}},
        PathCase{"LeavingTheWindowChangesNothing",
                 "8O",
                 "コメントを大きく表示",
                 5160,
                 4920,
                 {"Left 5160"}},
        PathCase{"NothingReportedKeepsTheStart", "BO", "start", 7080, 4920, {}}),
    [](const auto& info) { return info.param.name; });

// The first index past each array, and -1 for the buttons, must leave both the highlight and the
// panel alone.
TEST(MainHoverIndexTest, IndicesOutsideTheArraysDoNothing) {
    FakeShape highlight{7080, 4920};
    FakeStatusBar status;
    MainHover hover{HoverControls{highlight, status}};
    hover.imgButton_MouseMove(static_cast<int>(kButtonCount));
    hover.imgButton_MouseMove(-1);
    hover.txtCustom_MouseMove(4);
    EXPECT_TRUE(highlight.writes.empty());
    EXPECT_EQ(status.PanelText(1), "");
}

}  // namespace
}  // namespace torvela
