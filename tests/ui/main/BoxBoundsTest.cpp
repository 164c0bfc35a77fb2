/*
 * Checks FitToBoxes, which shortens an item's fields to what the edit boxes can take and tells
 * whether it cut something. A case pairs an item with the item the boxes should show and the
 * expected flag, and one test compares both. Most sizes are built from the box_bounds constants,
 * so these cases move with the bounds. They run from items that pass whole, through items exactly
 * at a bound, to items beyond it.
 */
#include "ui/main/BoxBounds.h"

#include <gtest/gtest.h>

#include <string>

namespace torvela {
namespace {

using box_bounds::kLineChars;
using box_bounds::kPageChars;
using box_bounds::kPageLines;

// Joins count lines with CR LF and puts none after the last, so Lines(1, n) is one line without a
// break and Lines(3, 0) is two bare breaks. c is appended whole, so chars counts characters even
// when c takes several bytes.
std::string Lines(std::size_t count, std::size_t chars, const std::string& c = "x") {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            text += "\r\n";
        }
        for (std::size_t k = 0; k < chars; ++k) {
            text += c;
        }
    }
    return text;
}

// shown differs from item exactly in the cases where cut is true.
struct Fit {
    const char* name;
    Item item;
    Item shown;
    bool cut;
};

void PrintTo(const Fit& c, std::ostream* os) {
    *os << c.name;
}

Item WithUrl(std::string url) {
    return {.Title = "t", .URL = std::move(url)};
}

Item WithComment(std::string comment) {
    return {.Title = "t", .Comment = std::move(comment)};
}

class FitToBoxesTest : public ::testing::TestWithParam<Fit> {};

TEST_P(FitToBoxesTest, CutsOnlyWhatTheBoxesCannotTake) {
    const FittedItem fitted = FitToBoxes(GetParam().item);
    EXPECT_EQ(fitted.cut, GetParam().cut);
    // A failure here reports just a false value, not the items; the case name tells which one it
    // was.
    EXPECT_TRUE(fitted.item == GetParam().shown);
}

// 3020 characters in all, which must pass whole both as the URL field and as a single line of a
// comment.
const std::string kLongUrl = "https://example.jp/?" + std::string(3000, 'q');
// Characters, not bytes: 銀 is three bytes of UTF-8.
const std::string kKanjiLine = Lines(1, kLineChars, "銀");

INSTANTIATE_TEST_SUITE_P(
    Items, FitToBoxesTest,
    ::testing::Values(
        // Real items pass whole.
        Fit{"AUrlOfThreeThousand", WithUrl(kLongUrl), WithUrl(kLongUrl), false},
        Fit{"ALongCommentOfShortLines", WithComment(Lines(4000, 80)), WithComment(Lines(4000, 80)),
            false},
        Fit{"AUrlAmongTheCommentLines",
            WithComment(Lines(5, 40) + "\r\n" + kLongUrl + "\r\n" + Lines(5, 40)),
            WithComment(Lines(5, 40) + "\r\n" + kLongUrl + "\r\n" + Lines(5, 40)), false},
        Fit{"LinesAtTheLineBound", WithUrl(kKanjiLine), WithUrl(kKanjiLine), false},
        Fit{"APageAtThePageBound", WithComment(Lines(kPageLines, kPageChars / kPageLines)),
            WithComment(Lines(kPageLines, kPageChars / kPageLines)), false},
        // Beyond: cut at the bound, on a character.
        Fit{"OneCharacterTooMany", WithUrl(kKanjiLine + "行"), WithUrl(kKanjiLine), true},
        Fit{"EveryLineField",
            {.Title = "t",
             .URL = std::string(kLineChars + 1, 'u'),
             .Custom1Title = std::string(kLineChars + 1, 'a'),
             .Custom1Value = std::string(kLineChars + 1, 'b'),
             .Custom2Title = std::string(kLineChars + 1, 'c'),
             .Custom2Value = std::string(kLineChars + 1, '\0')},
            {.Title = "t",
             .URL = std::string(kLineChars, 'u'),
             .Custom1Title = std::string(kLineChars, 'a'),
             .Custom1Value = std::string(kLineChars, 'b'),
             .Custom2Title = std::string(kLineChars, 'c'),
             .Custom2Value = std::string(kLineChars, '\0')},
            true},
        Fit{"OneHugeCommentLine", WithComment(std::string(1 << 20, '\0')),
            WithComment(std::string(kPageChars, '\0')), true},
        // Fifteen lines of 1100 hold 16500: the fifteenth is cut where the page is full.
        Fit{"APageTooFull", WithComment(Lines(kPageLines + 5, 1100)),
            WithComment(Lines(kPageLines - 1, 1100) + "\r\n" +
                        std::string(kPageChars - (kPageLines - 1) * 1100, 'x')),
            true},
        // Lines further apart than a page never add up.
        Fit{"FullLinesAPageApart",
            WithComment(std::string(kPageChars, 'x') + "\r\n" + Lines(kPageLines - 1, 0) + "\r\n" +
                        std::string(kPageChars, 'y')),
            WithComment(std::string(kPageChars, 'x') + "\r\n" + Lines(kPageLines - 1, 0) + "\r\n" +
                        std::string(kPageChars, 'y')),
            false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvela
