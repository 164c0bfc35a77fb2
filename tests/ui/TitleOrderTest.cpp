#include "ui/TitleOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "store/FileNames.h"
#include "store/LetterCase.h"
#include "store/Utf8.h"
#include "tests/support/RandomTitles.h"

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

// The code points of UTF-8 text with every capital made small: what the keys stand for.
std::u32string Folded(std::string_view text) {
    std::u32string folded;
    for (std::size_t pos = 0; pos < text.size();) {
        folded += FoldCase(NextCodePoint(text, pos));
    }
    return folded;
}

// Keys stand in for the folded titles in the list's sort, so they must give their order on any
// bytes: letters of both widths at the edges of the folded ranges, and names that are no UTF-8,
// which sort as the titles they show (code page 932 decoded, stray bytes as U+FFFD).
TEST(TitleOrderTest, SortKeysOrderTitlesAsTheirFoldedShownTitles) {
    const std::vector<std::string> pieces = {
        "a", "A", "z", "Z", "@", "[", "`", "{", "ａ", "Ａ", "ｚ", "Ｚ", "＠", "［", "é", "É", "銀",
        // Greek and Cyrillic at the edges of their capitals, and the gap U+03A2 between them
        "Α", "α", "Ρ", "ρ", "Σ", "σ", "Ω", "ω", "\xce\xa2", "ς", "А", "а", "П", "п", "Р", "р", "Я",
        "я", "Ё", "ё", "Ѐ", "ѐ", "\xff", "\x80", "\xc3", "\xe3\x81", std::string(1, '\0'), "\x7f",
        "\xc2\x80", "\xe0\x80\x80", "\xed\xa0\x80", "\xf4\x90\x82\x80", "\xf4\x8f\xbf\xbf",
        "\xf5\x80", "😀", "ABCDEFGH", "abcdefgh", "XYZ[@`xyz",
        // code page 932: 銀, Ａ, ａ, half-width カ, Α, α, Я, я
        "\x8b\xe2", "\x82\x60", "\x82\x81", "\xb6", "\x83\x9f", "\x83\xbf", "\x84\x60", "\x84\x91"};
    std::vector<std::string> titles = test::RandomTitles({pieces}, 700, 5, 20240502);
    titles.push_back("");
    std::vector<std::string> keys;
    std::vector<std::u32string> folded;
    for (const std::string& title : titles) {
        keys.push_back(SortKey(title));
        folded.push_back(Folded(ShownTitle(title)));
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
            if ((keys[i] < keys[j]) != (folded[i] < folded[j]) && ++differences <= 5) {
                ADD_FAILURE() << ::testing::PrintToString(titles[i]) << " / "
                              << ::testing::PrintToString(titles[j]);
            }
        }
    }
    EXPECT_EQ(differences, 0);
}

// The key is written eight ASCII bytes at a time where it can: a capital or a character of
// another script at every place of titles around those lengths folds as it does alone.
TEST(TitleOrderTest, EveryPlaceOfALongTitleFoldsAlike) {
    for (std::size_t length = 1; length <= 26; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            for (const std::string_view odd : {"Q", "Я", "Ｚ", "@", "~"}) {
                std::string title(length, 'k');
                title.back() = 'M';
                title.replace(at, 1, odd);
                std::string key(title.size(), '\0');
                ASSERT_TRUE(WriteSortKey(title, key.data()));
                std::string expected = title;
                for (char& c : expected) {
                    c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
                }
                if (odd == "Я" || odd == "Ｚ") {
                    expected.replace(at, odd.size(), odd == "Я" ? "я" : "ｚ");
                }
                EXPECT_EQ(key, expected) << title;
            }
        }
    }
}

}  // namespace
}  // namespace torvela
