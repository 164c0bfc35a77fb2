#include "ui/TitleOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace torvela {
namespace {

TEST(TitleOrderTest, IgnoresLetterCaseAndBreaksTiesByExactText) {
    std::vector<std::string> titles = {"b", "B", "a", "A", "ab", "Ab", "", "Ｂ", "ａ", "Ａ", "c"};
    std::sort(titles.begin(), titles.end(),
              [](const std::string& x, const std::string& y) { return TitleLess(x, y); });
    EXPECT_EQ(titles, (std::vector<std::string>{"", "A", "a", "Ab", "ab", "B", "b", "c", "Ａ", "ａ",
                                                "Ｂ"}));
}

TEST(TitleOrderTest, IsAStrictOrderEvenOnMalformedText) {
    const std::vector<std::string> titles = {"a", "a\xff", "a\xc3", "\xe3\x81", "あ", "ア", "1"};
    for (const auto& x : titles) {
        EXPECT_FALSE(TitleLess(x, x)) << x;
        for (const auto& y : titles) {
            if (x != y) {
                EXPECT_NE(TitleLess(x, y), TitleLess(y, x)) << x << " / " << y;
            }
        }
    }
}

}  // namespace
}  // namespace torvela
