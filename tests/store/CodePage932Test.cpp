#include "store/CodePage932.h"

#include "store/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace torvela {
namespace {

const std::string kFFFD(kReplacementCharacter);

struct Pair {
    const char* name;
    std::string utf8;
    std::string cp932;
};

void PrintTo(const Pair& c, std::ostream* os) {
    *os << c.name;
}

class RoundTrip : public ::testing::TestWithParam<Pair> {};

TEST_P(RoundTrip, EncodesToWindowsBytesAndDecodesBack) {
    const Pair& c = GetParam();
    EXPECT_EQ(EncodeCp932(c.utf8), c.cp932);
    EXPECT_EQ(DecodeCp932(c.cp932), c.utf8);
}

// Trail bytes 0x5C ("\") and 0x7C ("|") inside two-byte characters are where byte-wise code
// goes wrong.
INSTANTIATE_TEST_SUITE_P(
    CodePage932, RoundTrip,
    ::testing::Values(
        Pair{"Empty", "", ""},
        Pair{"Ascii", "http://a.example/?q=1&r=\"x\" ~\\", "http://a.example/?q=1&r=\"x\" ~\\"},
        Pair{"ControlBytes", std::string("\0\t\n\r\x7F", 5), std::string("\0\t\n\r\x7F", 5)},
        Pair{"Hiragana", "あいう", "\x82\xA0\x82\xA2\x82\xA4"},
        Pair{"Katakana", "コメント", "\x83\x52\x83\x81\x83\x93\x83\x67"},
        Pair{"HalfWidthKana", "ｱｲｳﾟ", "\xB1\xB2\xB3\xDF"},
        Pair{"Kanji", "新規漢字", "\x90\x56\x8B\x4B\x8A\xBF\x8E\x9A"},
        Pair{"TrailByte5C", "表ソ能", "\x95\x5C\x83\x5C\x94\x5C"},
        Pair{"TrailByte7C", "－", "\x81\x7C"},
        Pair{"FullWidth", "ＡＢ１！＼", "\x82\x60\x82\x61\x82\x50\x81\x49\x81\x5F"},
        Pair{"NecSpecial", "①㈱", "\x87\x40\x87\x8A"}, Pair{"IbmExtension", "ⅰ", "\xFA\x40"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CodePage932, RefusesWhatHasNoForm) {
    const std::string refused[] = {
        "\xF0\x9F\x98\x80",  // emoji
        kFFFD,               // what a bad byte decoded to must not be written back
        "é",
        "한",
        "\xEF\xBB\xBF",      // byte-order mark
        "\xF3\xA0\x81\x82",  // U+E0042, a tag character the converter drops without a word
        "\xF3\xA0\x80\x81",  // U+E0001
        "\xF3\xA0\x81\xBF",  // U+E007F
    };
    for (const std::string& text : refused) {
        EXPECT_EQ(EncodeCp932("ok" + text + "ok"), std::nullopt) << text;
    }
}

TEST(CodePage932, RefusesInvalidUtf8) {
    const std::string invalid[] = {
        "\xC3",      // cut short at the end
        "\xE3\x81",  // cut short at the end
        "a\xFF"
        "b",             // never a UTF-8 byte
        "\xC0\xAF",      // overlong "/"
        "\xED\xA0\x80",  // surrogate
        "\x83\x52",      // code page 932 bytes handed in by mistake
    };
    for (const std::string& text : invalid) {
        EXPECT_EQ(EncodeCp932(text), std::nullopt);
    }
}

struct Bad {
    const char* name;
    std::string bytes;
    std::string utf8;
};

void PrintTo(const Bad& c, std::ostream* os) {
    *os << c.name;
}

class BadBytes : public ::testing::TestWithParam<Bad> {};

TEST_P(BadBytes, BecomeOneReplacementEachAndDecodingGoesOn) {
    EXPECT_EQ(DecodeCp932(GetParam().bytes), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    CodePage932, BadBytes,
    ::testing::Values(Bad{"LoneLeadByteAtEnd", "a\x82", "a" + kFFFD}, Bad{"Byte80", "\x80", kFFFD},
                      Bad{"ByteA0", "\xA0", kFFFD},
                      Bad{"BytesFDtoFF", "\xFD\xFE\xFF", kFFFD + kFFFD + kFFFD},
                      Bad{"LeadByteBeforeCR", "a\x81\rb", "a" + kFFFD + "\rb"},
                      Bad{"LeadByteBeforeQuote", "\x81\"", kFFFD + "\""},
                      Bad{"LeadByteBeforeSpace", "\x81 ", kFFFD + " "},
                      Bad{"UnassignedPair", "\x85\x40", kFFFD + "@"},
                      Bad{"BetweenGoodCharacters", "\x82\xA0\x80\x82\xA0", "あ" + kFFFD + "あ"}),
    [](const auto& info) { return std::string(info.param.name); });

// glibc's CP932 keeps the ASCII meaning of 0x5C and 0x7E (Windows fonts draw the first as a
// yen sign, but it is the path separator there too).
TEST(CodePage932, Bytes5CAnd7EAreBackslashAndTilde) {
    EXPECT_EQ(DecodeCp932("\x5C\x7E"), "\\~");
}

// Characters typed on Linux that Windows only knows under another code point are taken, and
// come back as the Windows one: WAVE DASH reads back as FULLWIDTH TILDE, yen as backslash.
TEST(CodePage932, OneWayForms) {
    EXPECT_EQ(EncodeCp932("〜"), "\x81\x60");
    EXPECT_EQ(DecodeCp932("\x81\x60"), "～");
    EXPECT_EQ(EncodeCp932("¥"), "\x5C");
    EXPECT_EQ(EncodeCp932("—"), "\x81\x5C");
    EXPECT_EQ(DecodeCp932("\x81\x5C"), "―");
}

TEST(CodePage932, LongTextKeepsEveryCharacter) {
    std::string utf8;
    std::string cp932;
    for (int i = 0; i < 100000; ++i) {
        utf8 += "aｱ漢";
        cp932 += "a\xB1\x8A\xBF";
    }
    EXPECT_EQ(EncodeCp932(utf8), cp932);
    EXPECT_EQ(DecodeCp932(cp932), utf8);
    EXPECT_EQ(DecodeCp932(std::string(300000, '\x80')).size(), 3 * 300000u);
}

}  // namespace
}  // namespace torvela
