/*
 * Pins the bytes of an item file: six fields in code page 932, each in quotes and ended by CR LF,
 * the comment last because it alone may span lines. Cases go from an Item through EncodeItemFile
 * to exact bytes and back through DecodeItemFile, which takes the title from its caller. Reading
 * is lenient and gives an item for malformed bytes too; writing is strict and gives nullopt for
 * text the file cannot hold. FindUnstorable must agree with the encoder on which text that is.
 */
#include "store/ItemFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/CodePage932.h"
#include "store/Utf8.h"
#include "tests/store/PrintItem.h"

namespace torvela {
namespace {

// Takes the place of bytes that could not be decoded. The encoder refuses it, so a damaged read
// cannot be written back as if it were the real text.
const std::string kFFFD(kReplacementCharacter);
const std::string kEmoji = "\xF0\x9F\x98\x80";

// The six stored fields, all in one line each: the shape of a file written by the program.
std::string Stored(const std::vector<std::string>& fields) {
    // The fields go in as raw bytes, without any encoding, so text beyond ASCII must already be
    // code page 932. Five fields leave room for a sixth line written by hand.
    std::string out;
    for (const std::string& field : fields) {
        out += "\"" + field + "\"\r\n";
    }
    return out;
}

// The title is fixed at "t", which the parameterized tests also pass to DecodeItemFile, so that
// whole items compare equal.
Item Fields(std::string url, std::string c1t, std::string c1v, std::string c2t, std::string c2v,
            std::string comment) {
    return Item{"t", url, c1t, c1v, c2t, c2v, comment};
}

// The expected bytes are given in hex, so they depend on neither the encoder nor the encoding of
// this source. Each line is its text plus two quotes and CR LF: 7 + 6 + 6 + 12 + 12 + 12 = 55.
TEST(ItemFormat, TemplateIsTheFiftyFiveBytes) {
    const std::string expected =
        "\x22\x55\x52\x4C\x22\x0D\x0A"
        "\x22\x49\x44\x22\x0D\x0A"
        "\x22\x49\x44\x22\x0D\x0A"
        "\x22\x50\x41\x53\x53\x57\x4F\x52\x44\x22\x0D\x0A"
        "\x22\x50\x41\x53\x53\x57\x4F\x52\x44\x22\x0D\x0A"
        "\x22\x83\x52\x83\x81\x83\x93\x83\x67\x22\x0D\x0A";

    const Item expectedItem{"新規データ", "URL", "ID", "ID", "PASSWORD", "PASSWORD", "コメント"};
    EXPECT_EQ(NewItemTemplate(), expectedItem);
    EXPECT_EQ(EncodeItemFile(NewItemTemplate()), expected);
    EXPECT_EQ(EncodeItemFile(NewItemTemplate())->size(), 55u);
    EXPECT_EQ(DecodeItemFile(expected, "新規データ"), expectedItem);
}

// A case that holds in both directions: the item encodes to these bytes, and these bytes decode to
// the item.
struct FormatCase {
    const char* name;
    Item item;
    std::string bytes;
};

// GoogleTest finds this overload by the argument's type and prints a failing case by its name
// instead of dumping its bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class StoredForm : public ::testing::TestWithParam<FormatCase> {};

// Both directions are compared with literal bytes; a mere round trip would also pass if encoder
// and decoder shared the same mistake.
TEST_P(StoredForm, IsWrittenAsItIsAndReadsBack) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(EncodeItemFile(c.item), c.bytes);
    EXPECT_EQ(DecodeItemFile(c.bytes, "t"), c.item);
}

// Quotes inside a field are not escaped. Reading drops just the first and last character of a
// line, so a field of one quote is stored as three and comes back as one.
INSTANTIATE_TEST_SUITE_P(
    ItemFormat, StoredForm,
    ::testing::Values(
        FormatCase{"AllEmpty", Fields("", "", "", "", "", ""), Stored({"", "", "", "", "", ""})},
        FormatCase{"QuotesNotDoubled", Fields("http://a/\"q\"", "\"", "\"\"", "a\"b", "x", "\""),
                   "\"http://a/\"q\"\"\r\n\"\"\"\r\n\"\"\"\"\r\n\"a\"b\"\r\n\"x\"\r\n\"\"\"\r\n"},
        FormatCase{"UrlEndingInQuote", Fields("a\"", "", "", "", "", ""),
                   Stored({"a\"", "", "", "", "", ""})},
        FormatCase{"CommentOfTwoLines", Fields("", "", "", "", "", "abc\r\ndef"),
                   Stored({"", "", "", "", ""}) + "\"abc\r\ndef\"\r\n"},
        FormatCase{"CommentEndingWithLineBreak", Fields("", "", "", "", "", "abc\r\n"),
                   Stored({"", "", "", "", ""}) + "\"abc\r\n\"\r\n"},
        FormatCase{"CommentBeginningWithLineBreak", Fields("", "", "", "", "", "\r\nabc"),
                   Stored({"", "", "", "", ""}) + "\"\r\nabc\"\r\n"},
        FormatCase{"CommentOfOnlyLineBreaks", Fields("", "", "", "", "", "\r\n\r\n"),
                   Stored({"", "", "", "", ""}) + "\"\r\n\r\n\"\r\n"},
        FormatCase{"LoneLfStaysInItsLine", Fields("u\nv", "", "", "", "", "a\nb\n"),
                   Stored({"u\nv", "", "", "", ""}) + "\"a\nb\n\"\r\n"},
        // 表 and ソ end in 0x5C, 漢 is two bytes: each is one character at the line's edge.
        FormatCase{"TwoByteCharactersAtTheEdges", Fields("表", "ソ", "漢字", "ｱ", "能", "表\r\nソ"),
                   "\"\x95\x5C\"\r\n\"\x83\x5C\"\r\n\"\x8A\xBF\x8E\x9A\"\r\n\"\xB1\"\r\n"
                   "\"\x94\x5C\"\r\n\"\x95\x5C\r\n\x83\x5C\"\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A case for reading only: encoding the item need not give these bytes again.
struct ReadCase {
    const char* name;
    std::string bytes;
    Item item;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class Reading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Reading, TakesFieldsByPosition) {
    EXPECT_EQ(DecodeItemFile(GetParam().bytes, "t"), GetParam().item);
}

// A line loses its first and last character whatever they are, and characters are counted, not
// bytes: "abcd" gives "bc", and the eight bytes of 漢字かな give 字か. An undecodable byte becomes one
// U+FFFD, and a lead byte before a CR does not swallow the CR.
INSTANTIATE_TEST_SUITE_P(
    ItemFormat, Reading,
    ::testing::Values(
        // The comment's line breaks are kept as written, so that an unedited save keeps them.
        ReadCase{"LoneCrInCommentStays", Stored({"", "", "", "", ""}) + "\"a\rb\r\"\r\n",
                 Fields("", "", "", "", "", "a\rb\r")},
        ReadCase{"UnquotedLinesLoseFirstAndLast",
                 "abcd\r\nxy\r\n\x8A\xBF\x8E\x9A\x82\xA9\x82\xC8\r\n\x8A\xBF\x8E\x9A\x82\xA9\r\n"
                 "<>\r\n(comment)\r\n",
                 Fields("bc", "", "字か", "字", "", "comment")},
        ReadCase{"LinesAfterTheSixthJoinTheComment",
                 Stored({"", "", "", "", ""}) + "\"one\r\ntwo\rthree\r\n\"\r\nfour\"\r\n",
                 Fields("", "", "", "", "", "one\r\ntwo\rthree\r\n\"\r\nfour")},
        ReadCase{"NoLineEndAfterTheLastLine", Stored({"u", "", "", "", ""}) + "\"c\"",
                 Fields("u", "", "", "", "", "c")},
        ReadCase{"LoneCrAfterTheLastLine", Stored({"u", "", "", "", ""}) + "\"c\"\r",
                 Fields("u", "", "", "", "", "c")},
        ReadCase{"LfBeforeCrStaysInItsLine", "\"a\"\n\r\"b\"", Fields("a\"", "b", "", "", "", "")},
        ReadCase{"BadBytesBecomeReplacements",
                 Stored({"\x80", "a\x81", "\xFF\xFF", "", ""}) + "\"\x81\r\n\"\r\n",
                 Fields(kFFFD, "a" + kFFFD, kFFFD + kFFFD, "", "", kFFFD + "\r\n")}),
    [](const auto& info) { return std::string(info.param.name); });

// The reader expects well-formed files; anything else must still give a usable item.
INSTANTIATE_TEST_SUITE_P(
    Malformed, Reading,
    ::testing::Values(
        ReadCase{"Empty", "", Fields("", "", "", "", "", "")},
        ReadCase{"OnlyAQuote", "\"", Fields("", "", "", "", "", "")},
        ReadCase{"OnlyLineBreaks", "\r\n\r\n\r\n\r\n\r\n\r\n\r\n", Fields("", "", "", "", "", "")},
        ReadCase{"ThreeLines", "\"a\"\r\n\"b\"\r\n\"c\"\r\n", Fields("a", "b", "c", "", "", "")},
        ReadCase{"OneCharacterLines", "\"\r\nx\r\n\x8A\xBF\r\n\"\r\n\"\r\n\"\r\n",
                 Fields("", "", "", "", "", "")},
        ReadCase{"CommentOfOneCharacter", Stored({"", "", "", "", ""}) + "\x8A\xBF",
                 Fields("", "", "", "", "", "")},
        ReadCase{"LeadByteAtTheEndOfTheFile", Stored({"", "", "", "", ""}) + "\x81",
                 Fields("", "", "", "", "", "")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ItemFormat, RefusesTextTheFileCannotHold) {
    // The comment is kept apart because a CR is a legal line break there, while in the other five
    // fields it is refused.
    const std::vector<std::string Item::*> single = {&Item::URL, &Item::Custom1Title,
                                                     &Item::Custom1Value, &Item::Custom2Title,
                                                     &Item::Custom2Value};
    std::vector<std::string Item::*> all = single;
    all.push_back(&Item::Comment);

    for (std::size_t i = 0; i < all.size(); ++i) {
        for (const std::string& bad : {kEmoji, kFFFD, std::string("\xFF")}) {
            Item item = NewItemTemplate();
            item.*all[i] = "a" + bad + "b";
            EXPECT_EQ(EncodeItemFile(item), std::nullopt) << "field " << i;
        }
    }
    for (std::size_t i = 0; i < single.size(); ++i) {
        // A CR would end the field's line early, and the rest would be read as the next field. A
        // lone LF is not in this list, since it does not end a line.
        for (const std::string& cr :
             {std::string("a\rb"), std::string("a\r\nb"), std::string("\r")}) {
            Item item = NewItemTemplate();
            item.*single[i] = cr;
            EXPECT_EQ(EncodeItemFile(item), std::nullopt) << "field " << i;
        }
    }
}

// Whatever line breaks a comment has, a file written elsewhere is read and written back to the
// same bytes.
TEST(ItemFormat, CommentLineBreaksSurviveAReadAndAWrite) {
    // A comment of a lone CR is stored as a quote, CR, quote, CR LF. Read by lines, that is a
    // sixth and a seventh line, so the reader has to join them with the very break that stood
    // between them.
    for (const std::string comment :
         {"a\rb", "a\nb", "a\r\nb", "\r", "\n\r", "a\r\r\nb\n", "\r\n\r\n", "x\r\n\"\r\ny"}) {
        const std::string bytes = Stored({"", "", "", "", "", comment});
        const Item item = DecodeItemFile(bytes, "t");
        EXPECT_EQ(item.Comment, comment);
        EXPECT_EQ(EncodeItemFile(item), bytes);
    }
}

// Where a refused save must point the user: the first character the file cannot keep.
TEST(ItemFormat, FindsTheFirstCharacterTheFileCannotKeep) {
    struct Find {
        std::string text;
        bool singleLine;
        std::optional<std::string> found;  // the character, at its first place in text
    };
    // A CR is refused only where singleLine is set, and an LF in neither case. In "a\rb©" the CR
    // must be reported, although © cannot be stored either, because it comes first.
    for (const Find& c : {
             Find{"plain 銀行 ｶﾅ ①", true, std::nullopt},
             Find{"a©b™", true, "©"},
             Find{"abc" + kEmoji, false, kEmoji},
             Find{"x" + kFFFD, true, kFFFD},
             Find{"line\r\nbreaks\r\nonly", false, std::nullopt},
             Find{"a\rb©", true, "\r"},
             Find{"a\nb", true, std::nullopt},
             // glibc drops the tag characters without a word; they are refused all the same.
             Find{"tag \xF3\xA0\x80\x81 x", true, "\xF3\xA0\x80\x81"},
         }) {
        const std::optional<TextSpan> at = FindUnstorable(c.text, c.singleLine);
        ASSERT_EQ(at.has_value(), c.found.has_value()) << c.text;
        // Cross-check with the encoder itself: a span is found exactly when encoding fails or a
        // single line holds a CR. If the two disagreed, a refused save would have no place to
        // point to.
        EXPECT_EQ(EncodeCp932(c.text).has_value() &&
                      (!c.singleLine || c.text.find('\r') == std::string::npos),
                  !at.has_value())
            << c.text;
        if (at) {
            // Start and length count UTF-8 bytes: in "a©b™" the span starts at 1 and is 2 long.
            EXPECT_EQ(at->start, c.text.find(*c.found)) << c.text;
            EXPECT_EQ(c.text.substr(at->start, at->length), *c.found) << c.text;
        }
    }
}

// The title is the file's name, never part of its content.
TEST(ItemFormat, TitleIsNotStored) {
    Item item = NewItemTemplate();
    // In any stored field this emoji would make the encoding fail; in the title it changes
    // nothing.
    item.Title = StoredName(kEmoji);
    EXPECT_EQ(EncodeItemFile(item), EncodeItemFile(NewItemTemplate()));
    EXPECT_EQ(DecodeItemFile(*EncodeItemFile(item), "given").Title, "given");
}

TEST(ItemFormat, PhysicalLines) {
    using Lines = std::vector<std::string_view>;
    // A CR ends a line and takes an LF directly after it along; an LF alone is content. A line end
    // closes a line and opens none, so "a\r\n" is one line and empty input is none.
    EXPECT_EQ(SplitPhysicalLines(""), Lines{});
    EXPECT_EQ(SplitPhysicalLines("a"), Lines{"a"});
    EXPECT_EQ(SplitPhysicalLines("a\r\n"), Lines{"a"});
    EXPECT_EQ(SplitPhysicalLines("a\r"), Lines{"a"});
    EXPECT_EQ(SplitPhysicalLines("\r\n"), Lines{""});
    EXPECT_EQ(SplitPhysicalLines("\r\r\n\r\n"), (Lines{"", "", ""}));
    EXPECT_EQ(SplitPhysicalLines("a\nb\n"), Lines{"a\nb\n"});
    EXPECT_EQ(SplitPhysicalLines("a\n\rb\r\r\nc"), (Lines{"a\n", "b", "", "c"}));
    EXPECT_EQ(SplitPhysicalLines("\x95\x5C\r\n\x83\x5C"), (Lines{"\x95\x5C", "\x83\x5C"}));
}

TEST(ItemFormat, FirstLineKeepsItsQuotes) {
    // Because the quotes stay, a file with an empty URL gives two quotes and can be told from an
    // empty file, which gives nothing.
    EXPECT_EQ(DecodeFirstLine(Stored({"", "a", "b", "c", "d", "e"})), "\"\"");
    EXPECT_EQ(DecodeFirstLine(*EncodeItemFile(NewItemTemplate())), "\"URL\"");
    EXPECT_EQ(DecodeFirstLine("\"http://x/\"\r\nrest"), "\"http://x/\"");
    EXPECT_EQ(DecodeFirstLine("\"\x95\x5C\""), "\"表\"");
    EXPECT_EQ(DecodeFirstLine("\"a\nb\"\rc"), "\"a\nb\"");
    EXPECT_EQ(DecodeFirstLine(""), "");
    EXPECT_EQ(DecodeFirstLine("\r\n\"x\"\r\n"), "");
}

}  // namespace
}  // namespace torvela
