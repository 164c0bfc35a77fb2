#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/list/FloorList.h"
#include "store/FileNames.h"
#include "tests/support/RandomTitles.h"
#include "ui/TitleOrder.h"

namespace torvela {
namespace {

// The floors sort apart from the program; a floor that sorted otherwise would measure other
// work. Titles of pieces that share starts, of every kind a folder holds: UTF-8 of every script
// whose case is ignored, names copied from Windows, and bytes that are neither.
TEST(FloorOrderTest, TheFloorsSortAndShowNamesAsTheProgramDoes) {
    const std::vector<std::vector<std::string>> kinds = {
        {"a", "A", "z", "Z", "[", "_", " ", "1",  "ａ", "Ａ", "Ｚ",          "ｚ", "Α",
         "α", "Ρ", "ρ", "Σ", "ς", "Ω", "ω", "А",  "а",  "П",  "п",           "Р",  "р",
         "Я", "я", "Ё", "ё", "Ѐ", "é", "É", "あ", "銀", "行", "\xef\xbb\xbf"},
        // code page 932: 銀, 表 (trail byte "\"), half-width カ, Ａ, ａ, Α, α, Я, я, Ё
        {"a", "A", " ", "\x8b\xe2", "\x95\x5c", "\xb6", "\x82\x60", "\x82\x81", "\x83\x9f",
         "\x83\xbf", "\x84\x60", "\x84\x91", "\x84\x46"},
        // either, and bytes that are neither
        {"a", "Я", "\x84\x60", "\xff", "\x80", "\xc3", "\xe3\x81", "\xed\xa0\x80", "\xf4\x90"}};
    const std::vector<std::string> titles = test::RandomTitles(kinds, 5000, 5, 20241220);
    bench::NameBuffer names;
    for (const std::string& title : titles) {
        names.Add(title);
    }

    const bench::ListOrder floor = bench::SortNames(names);

    std::vector<std::string> floorOrder;
    for (const std::uint32_t index : floor.order) {
        floorOrder.emplace_back(names.Name(index));
    }
    std::vector<std::string> programOrder = titles;
    std::sort(programOrder.begin(), programOrder.end(),
              [](const std::string& a, const std::string& b) { return EntryLess(a, b); });
    EXPECT_EQ(floorOrder, programOrder);
    int decoded = 0;
    for (std::uint32_t i = 0; i < names.Count(); ++i) {
        const std::string shown = ShownTitle(names.Name(i));
        EXPECT_EQ(floor.Shown(names, i), shown) << ::testing::PrintToString(titles[i]);
        decoded += shown != titles[i] && shown.find("\xEF\xBF\xBD") == std::string::npos;
    }
    // Every kind is there.
    EXPECT_GT(decoded, 500);
    EXPECT_GT(floor.decoded.size(), 1000u);
}

}  // namespace
}  // namespace torvela
