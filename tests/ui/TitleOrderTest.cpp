#include "ui/TitleOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "store/Utf8.h"

namespace torvela {
namespace {

TEST(TitleOrderTest, IgnoresLetterCaseAndBreaksTiesByExactText) {
    std::vector<std::string> titles = {"b", "B", "a", "A", "ab", "Ab", "", "Ｂ", "ａ", "Ａ", "c"};
    std::sort(titles.begin(), titles.end(),
              [](const std::string& x, const std::string& y) { return TitleLess(x, y); });
    EXPECT_EQ(titles, (std::vector<std::string>{"", "A", "a", "Ab", "ab", "B", "b", "c", "Ａ", "ａ",
                                                "Ｂ"}));
}

// Every capital code page 932 holds sorts with its small letter, though in the code Cyrillic
// capitals lie below every small letter and Ё far from ё.
TEST(TitleOrderTest, IgnoresTheCaseOfGreekAndCyrillicLetters) {
    const std::vector<std::vector<std::string>> orders = {
        {"альфа", "Бета", "Гамма"},
        {"ж", "Я", "я", "Ё", "ё"},
        {"Α", "α", "β", "Ρ", "ρ", "ς", "Σ", "σ", "Ω", "ω"},
        // Ѐ is no letter of code page 932: it keeps its own place, not that of ѐ after я
        {"Ѐ", "Я", "я"},
    };
    for (const std::vector<std::string>& expected : orders) {
        std::vector<std::string> titles(expected.rbegin(), expected.rend());
        std::sort(titles.begin(), titles.end(),
                  [](const std::string& x, const std::string& y) { return TitleLess(x, y); });
        EXPECT_EQ(titles, expected);
    }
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

std::string SortKey(std::string_view title) {
    std::string key;
    AppendSortKey(title, key);
    return key;
}

// Keys stand in for TitleLess in the list's sort, so they must give its order on any bytes:
// letters of both widths at the edges of the folded ranges, and bytes TitleLess reads as code
// points of their own or decodes although they are no UTF-8 (overlong, surrogate, past U+10FFFF,
// code page 932). Titles equal but for case tie on their keys and fall back to their bytes.
TEST(TitleOrderTest, SortKeysOrderTitlesAsTitleLessDoes) {
    const std::vector<std::string> pieces = {
        "a", "A", "z", "Z", "@", "[", "`", "{", "ａ", "Ａ", "ｚ", "Ｚ", "＠", "［", "é", "É", "銀",
        // Greek and Cyrillic at the edges of their capitals, and the gap U+03A2 between them
        "Α", "α", "Ρ", "ρ", "Σ", "σ", "Ω", "ω", "\xce\xa2", "ς", "А", "а", "П", "п", "Р", "р", "Я",
        "я", "Ё", "ё", "Ѐ", "ѐ", "\xff", "\x80", "\xc3", "\xe3\x81", std::string(1, '\0'), "\x7f",
        "\xc2\x80", "\xe0\x80\x80", "\xed\xa0\x80", "\xf4\x90\x82\x80", "\xf4\x8f\xbf\xbf",
        "\xf5\x80", "😀",
        // code page 932: 銀, Ａ, ａ, half-width カ, Α, α, Я, я
        "\x8b\xe2", "\x82\x60", "\x82\x81", "\xb6", "\x83\x9f", "\x83\xbf", "\x84\x60", "\x84\x91"};
    std::mt19937 random(20240502);
    std::vector<std::string> titles = {""};
    while (titles.size() < 700) {
        std::string title;
        const auto count = 1 + random() % 4;
        for (unsigned i = 0; i < count; ++i) {
            title += pieces[random() % pieces.size()];
        }
        titles.push_back(title);
    }
    std::vector<std::string> keys;
    for (const std::string& title : titles) {
        keys.push_back(SortKey(title));
        // The list's one pass gives the same key, and tells UTF-8 from what is not.
        std::string written(title.size(), '\0');
        const bool utf8 = WriteSortKey(title, written.data());
        EXPECT_EQ(utf8, IsUtf8(title)) << ::testing::PrintToString(title);
        if (utf8) {
            EXPECT_EQ(written, keys.back()) << ::testing::PrintToString(title);
        }
    }

    int differences = 0;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        for (std::size_t j = 0; j < titles.size(); ++j) {
            const bool byKeys = keys[i] < keys[j] || (keys[i] == keys[j] && titles[i] < titles[j]);
            if (byKeys != TitleLess(titles[i], titles[j]) && ++differences <= 5) {
                ADD_FAILURE() << ::testing::PrintToString(titles[i]) << " / "
                              << ::testing::PrintToString(titles[j]);
            }
        }
    }
    EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace torvela
