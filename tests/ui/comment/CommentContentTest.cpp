/*
 * Checks three helpers behind the comment window: the caption made from a title, the fixed version
 * text, and the box size fitted to a client area. The first two are compared as whole strings. The
 * sizes come from a table of client areas with the box expected for each, and one test body fits
 * them from the same starting box.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ui/comment/CommentContent.h"
#include "ui/comment/CommentLayout.h"

namespace torvela {
namespace {

TEST(CommentContentTest, CaptionIsTheTitleFollowedDirectlyBySuffix) {
    EXPECT_EQ(CommentCaption("銀行"), "銀行のコメント");
    EXPECT_EQ(CommentCaption(""), "のコメント");
    // Spaces at either end of the title stay in the caption.
    EXPECT_EQ(CommentCaption(" a "), " a のコメント");
}

TEST(CommentContentTest, VersionTextIsSixLinesWithoutFinalLineBreak) {
    EXPECT_EQ(VersionText(),
              "Torvela Ver1.0\r\n"
              "URL:https://torvela.example/\r\n"
              "Copyright (C) 2026 Torvela Project\r\n"
              "\r\n"
              "メニューアイコン提供:Torvela Project\r\n"
              "https://torvela.example/icons/");
}

struct FitCase {
    std::string name;
    int clientWidth;
    int clientHeight;
    CommentBoxSize expected;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class FitCommentBoxTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitCommentBoxTest, KeepsMarginsAndNeverGoesNegative) {
    const FitCase& c = GetParam();
    // The box passed in, 1000 by 700, shows where a dimension is left alone: a client height of
    // 255 gives 15, but 240 gives back 700. Width has no such fallback, so client widths of 240
    // and 100 both give 0.
    const CommentBoxSize fitted = FitCommentBox(c.clientWidth, c.clientHeight, {1000, 700});
    EXPECT_EQ(fitted.width, c.expected.width);
    EXPECT_EQ(fitted.height, c.expected.height);
}

// Heights at or below the two margins (240) leave the height as it was.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FitCommentBoxTest,
    ::testing::Values(FitCase{"TheWindowsOwnSize", 4695, 3135, {4455, 2895}},
                      FitCase{"ALargerWindow", 9000, 6000, {8760, 5760}},
                      FitCase{"JustTallerThanTheMargins", 4695, 255, {4455, 15}},
                      FitCase{"AsTallAsTheMargins", 4695, 240, {4455, 700}},
                      FitCase{"NoHeight", 4695, 0, {4455, 700}},
                      FitCase{"AsWideAsTheMargins", 240, 3135, {0, 2895}},
                      FitCase{"NarrowerAndLowerThanTheMargins", 100, 100, {0, 700}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace torvela
