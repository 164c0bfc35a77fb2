/*
 * Writes Internet shortcut files into a temporary program folder and checks their exact bytes,
 * names and modes. A table of URLs covers the encoding; the single tests cover replacing a file,
 * odd or refused titles and a missing folder. Listing the folder after a write also shows that no
 * temporary file stays behind.
 */
#include "store/ShortcutWriter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace torvela {
namespace {

using test::ListNames;
using test::ReadBytes;
using Names = std::vector<std::string>;

// The writer takes its path from the folder, so program has to be declared first.
class ShortcutWriterTest : public ::testing::Test {
  protected:
    test::TempFolder program;
    ShortcutWriter writer{program.Path()};
};

struct UrlCase {
    std::string name;
    std::string url;
    // The URL in code page 932, as the file must hold it. ASCII stays the same; the Japanese
    // characters used here go from three bytes in UTF-8 to two.
    std::string encoded;
};

void PrintTo(const UrlCase& c, std::ostream* os) {
    *os << c.name;
}

class ShortcutBytesTest : public ShortcutWriterTest,
                          public ::testing::WithParamInterface<UrlCase> {};

// The fixed 26 bytes are 18 for the section name, 4 for URL= and two line ends of 2 each. An empty
// URL thus gives a file of exactly 26 bytes. The title stays in UTF-8 in the file name; only the
// content is converted.
TEST_P(ShortcutBytesTest, IsTwoCrLfLinesInCodePage932TwentySixBytesLongerThanTheUrl) {
    ASSERT_EQ(writer.WriteShortcut("銀行", GetParam().url).outcome, SaveOutcome::Written);
    const std::string expected = "[InternetShortcut]\r\nURL=" + GetParam().encoded + "\r\n";
    EXPECT_EQ(ReadBytes(program.Path("銀行.url")), expected);
    EXPECT_EQ(ListNames(program.Path()), Names{"銀行.url"});
}

INSTANTIATE_TEST_SUITE_P(Urls, ShortcutBytesTest,
                         ::testing::Values(UrlCase{"QueryAndQuotes",
                                                   "https://example.com/a?b=c&d=\"e\"",
                                                   "https://example.com/a?b=c&d=\"e\""},
                                           UrlCase{"Empty", "", ""},
                                           UrlCase{"JapaneseHostAndPath", "https://例え.jp/パス",
                                                   "https://\x97\xe1\x82\xa6.jp/\x83\x70\x83\x58"}),
                         [](const auto& info) { return info.param.name; });

// A new shortcut is the user's alone, as an item is; one the user opened up stays so.
TEST_F(ShortcutWriterTest, ReplacesAnExistingShortcutWithoutAQuestion) {
    // The first URL is the longer one, so that leftovers of it would show after the second write.
    ASSERT_EQ(writer.WriteShortcut("a", "https://first.example/long/path").outcome,
              SaveOutcome::Written);
    EXPECT_EQ(test::ModeOf(program.Path("a.url")), 0600u);
    ASSERT_EQ(::chmod(program.Path("a.url").c_str(), 0644), 0);
    ASSERT_EQ(writer.WriteShortcut("a", "x").outcome, SaveOutcome::Written);
    EXPECT_EQ(ReadBytes(program.Path("a.url")), "[InternetShortcut]\r\nURL=x\r\n");
    EXPECT_EQ(test::ModeOf(program.Path("a.url")), 0644u);
    EXPECT_EQ(ListNames(program.Path()), Names{"a.url"});
}

// An empty title is accepted, not refused, and leaves only the extension as the name.
TEST_F(ShortcutWriterTest, AnEmptyTitleGivesDotUrl) {
    ASSERT_EQ(writer.WriteShortcut("", "u").outcome, SaveOutcome::Written);
    EXPECT_EQ(ListNames(program.Path()), Names{".url"});
}

TEST_F(ShortcutWriterTest, RefusedTitlesAndUrlsWriteNothingAndKeepAnExistingFile) {
    ASSERT_TRUE(test::WriteBytes(program.Path("keep.url"), "former"));
    // With a plain file named a, opening a/b could only fail. The expected TitleRefused shows that
    // the title is judged before the file system is asked.
    ASSERT_TRUE(test::WriteBytes(program.Path("a"), "not a folder"));
    EXPECT_EQ(writer.WriteShortcut("a/b", "u").outcome, SaveOutcome::TitleRefused);
    EXPECT_EQ(writer.WriteShortcut("..\\keep", "u").outcome, SaveOutcome::TitleRefused);
    EXPECT_EQ(writer.WriteShortcut("/keep", "u").outcome, SaveOutcome::TitleRefused);
    // The length is given because a plain C string would end at the NUL and become the title keep,
    // which is accepted and would overwrite keep.url.
    EXPECT_EQ(writer.WriteShortcut(std::string("keep\0x", 6), "u").outcome,
              SaveOutcome::Unencodable);
    // The title is fine here, but the emoji has no form in code page 932. The file must survive,
    // so encoding has to succeed before anything is replaced.
    EXPECT_EQ(writer.WriteShortcut("keep", "smile \xF0\x9F\x98\x80").outcome,
              SaveOutcome::Unencodable);
    EXPECT_EQ(ReadBytes(program.Path("keep.url")), "former");
    EXPECT_EQ(ListNames(program.Path()), (Names{"a", "keep.url"}));
}

// Creating the writer does not need the folder; the write reports the loss as Failed.
TEST_F(ShortcutWriterTest, AMissingProgramFolderFailsWithoutNotFound) {
    const ShortcutWriter gone(program.Path("missing"));
    EXPECT_EQ(gone.WriteShortcut("a", "u").outcome, SaveOutcome::Failed);
}

}  // namespace
}  // namespace torvela
