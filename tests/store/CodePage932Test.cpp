#include "store/CodePage932.h"

#include "store/Utf8.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <optional>
#include <random>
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

// What glibc's own converter makes of the bytes, or nullopt where it stops short.
std::optional<std::string> Iconv(const std::string& bytes) {
    static const iconv_t cd = iconv_open("UTF-8", "CP932");
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string out(bytes.size() * 3 + 4, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    if (iconv(cd, &in, &inLeft, &to, &toLeft) == static_cast<std::size_t>(-1)) {
        return std::nullopt;
    }
    out.resize(out.size() - toLeft);
    return out;
}

// The decoder is a table made at build time: it must read every one- and two-byte code exactly
// as glibc's iconv("CP932") does, those it refuses included.
TEST(CodePage932, DecodesEveryOneAndTwoByteCodeAsIconvDoes) {
    int differences = 0;
    int decoded = 0;
    for (int lead = 0; lead < 256; ++lead) {
        const std::string alone(1, static_cast<char>(lead));
        if (DecodeCp932Exactly(alone) != Iconv(alone) && ++differences <= 5) {
            ADD_FAILURE() << std::hex << lead;
        }
        for (int trail = 0; trail < 256; ++trail) {
            const std::string pair = {static_cast<char>(lead), static_cast<char>(trail)};
            const std::optional<std::string> expected = Iconv(pair);
            decoded += expected ? 1 : 0;
            if (DecodeCp932Exactly(pair) != expected && ++differences <= 5) {
                ADD_FAILURE() << std::hex << lead << " " << trail;
            }
        }
    }
    EXPECT_EQ(differences, 0);
    // Every pair of ASCII bytes, and the two-byte codes.
    EXPECT_GT(decoded, 128 * 128 + 7000);
}

// Bad bytes in random text: each is one U+FFFD and the rest decodes as iconv decodes it.
TEST(CodePage932, DecodesRandomBytesAsIconvDoesAroundEachBadByte) {
    std::mt19937 random(932);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes;
        const auto length = random() % 12;
        for (unsigned i = 0; i < length; ++i) {
            // Lead bytes and trail bytes often, so that pairs and broken pairs are common.
            const unsigned pick = random() % 4;
            bytes += static_cast<char>(pick == 0   ? 0x81 + random() % 31
                                       : pick == 1 ? 0x40 + random() % 0xBD
                                                   : random() % 256);
        }
        std::string expected;
        for (std::size_t pos = 0; pos < bytes.size();) {
            if (const auto two = Iconv(bytes.substr(pos, 2));
                two && pos + 1 < bytes.size() && CountCharacters(*two) == 1) {
                expected += *two;
                pos += 2;
            } else if (const auto one = Iconv(bytes.substr(pos, 1))) {
                expected += *one;
                pos += 1;
            } else {
                expected += kFFFD;
                pos += 1;
            }
        }
        EXPECT_EQ(DecodeCp932(bytes), expected) << ::testing::PrintToString(bytes);
        EXPECT_EQ(DecodeCp932Exactly(bytes), Iconv(bytes)) << ::testing::PrintToString(bytes);
    }
}

}  // namespace
}  // namespace torvela
