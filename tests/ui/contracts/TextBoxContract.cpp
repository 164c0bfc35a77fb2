#include "tests/ui/contracts/TextBoxContract.h"

#include <string>

namespace torvela::contract {
namespace {

TEST_P(TextBoxContract, StartsEmptyUnmaskedAndUnfocused) {
    EXPECT_EQ(box.Text(), "");
    EXPECT_EQ(box.PasswordChar(), "");
    EXPECT_FALSE(subject->Focused());
}

TEST_P(TextBoxContract, GivesALineBackAsItWasSet) {
    const std::string lines[] = {
        "https://銀行.example/ログイン",
        "\xF0\x9F\x98\x80 emoji",
        "non\xC2\xA0"
        "breaking",
        "tab\tinside",
        std::string(40000, 'x'),  // beyond the toolkit's default limit of 32767
        "",
    };
    for (const std::string& line : lines) {
        box.SetText(line);
        EXPECT_EQ(box.Text(), line) << line.substr(0, 40);
        EXPECT_EQ(subject->Shown(), line) << line.substr(0, 40);
    }
}

// Byte positions of the text, whatever the toolkit counts in.
TEST_P(TextBoxContract, SelectsTheBytesItIsGiven) {
    const std::string text = "\xF0\x9F\x98\x80 銀行 ©2024";
    box.SetText(text);
    box.Select(text.find("©"), std::string("©").size());
    EXPECT_EQ(subject->Selected(), "©");
    box.Select(0, 4);
    EXPECT_EQ(subject->Selected(), "\xF0\x9F\x98\x80");
    box.Select(text.find("銀"), std::string("銀行").size());
    EXPECT_EQ(subject->Selected(), "銀行");
}

TEST_P(TextBoxContract, TakesTheFocus) {
    box.SetFocus();
    EXPECT_TRUE(subject->Focused());
}

// What a field read from a file written elsewhere may hold comes back byte for byte, or an
// unedited save would change the file.
TEST_P(LineBoxContract, GivesBackALineFeedAndANulAsTheyWere) {
    const std::string fields[] = {"a\nb", std::string("x\0y", 3), "\n"};
    for (const std::string& field : fields) {
        box.SetText(field);
        EXPECT_EQ(box.Text(), field);
    }
}

TEST_P(LineBoxContract, MasksEachCharacterButKeepsTheText) {
    box.SetText("秘密pass");
    box.SetPasswordChar("*");
    EXPECT_EQ(box.PasswordChar(), "*");
    EXPECT_EQ(box.Text(), "秘密pass");
    EXPECT_EQ(subject->Shown(), "******");

    // The mask stays on for the next text. A character beyond U+FFFF is two of the toolkit's.
    box.SetText("a\xF0\x9F\x98\x80");
    EXPECT_EQ(subject->Shown(), "***");

    box.SetPasswordChar("");
    EXPECT_EQ(box.PasswordChar(), "");
    EXPECT_EQ(subject->Shown(), "a\xF0\x9F\x98\x80");
}

TEST_P(MultiLineBoxContract, GivesEveryLineBreakBackAsCrLf) {
    box.SetText("cr\rlf\ncrlf\r\n\r\nlast\r\n");
    EXPECT_EQ(box.Text(), "cr\r\nlf\r\ncrlf\r\n\r\nlast\r\n");
    EXPECT_EQ(subject->Shown(), "cr\r\nlf\r\ncrlf\r\n\r\nlast\r\n");
}

TEST_P(MultiLineBoxContract, SelectsAcrossALineBreak) {
    const std::string text = "one\r\ntwo\r\n\r\nthree";
    box.SetText(text);
    box.Select(text.find("e\r\nt"), 4);
    EXPECT_EQ(subject->Selected(), "e\r\nt");
    box.Select(text.find("three"), 5);
    EXPECT_EQ(subject->Selected(), "three");
}

TEST_P(MultiLineBoxContract, TakesNoMask) {
    box.SetText("secret");
    box.SetPasswordChar("*");
    EXPECT_EQ(box.PasswordChar(), "");
    EXPECT_EQ(subject->Shown(), "secret");
}

}  // namespace
}  // namespace torvela::contract
