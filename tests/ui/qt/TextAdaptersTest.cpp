#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <string>

#include "ui/qt/QtLineEditBox.h"
#include "ui/qt/QtPlainTextBox.h"

namespace torvela {
namespace {

TEST(QtLineEditBoxTest, KeepsLongTextAndMasksWithAsterisks) {
    QLineEdit edit;
    QtLineEditBox box(edit);
    const std::string longText(40000, 'x');
    box.SetText(longText);
    EXPECT_EQ(box.Text(), longText);

    // A lone LF or a tab can stand in a stored single-line field; they must come back as they were.
    box.SetText("a\nb\tc");
    EXPECT_EQ(box.Text(), "a\nb\tc");

    box.SetText("秘密pass");
    box.SetPasswordChar("*");
    EXPECT_EQ(edit.displayText(), QStringLiteral("******"));
    EXPECT_EQ(box.Text(), "秘密pass");
    box.SetPasswordChar("");
    EXPECT_EQ(edit.displayText(), QStringLiteral("秘密pass"));
}

TEST(QtPlainTextBoxTest, GivesBackCrLfLineBreaksAndKeepsNonBreakingSpaces) {
    QPlainTextEdit edit;
    QtPlainTextBox box(edit);
    const std::string comment = "first\r\n\r\nthird\xc2\xa0with nbsp\r\n";
    box.SetText(comment);
    EXPECT_EQ(edit.blockCount(), 4);
    EXPECT_EQ(box.Text(), comment);

    box.SetText("");
    EXPECT_EQ(box.Text(), "");
}

// Byte positions of the logic's UTF-8 text become the widget's own: UTF-16 units, with each
// CR LF of the comment one character of the document.
TEST(TextAdaptersTest, SelectTheByteRangeTheLogicNames) {
    QLineEdit line;
    QtLineEditBox lineBox(line);
    const std::string text = "\xF0\x9F\x98\x80 銀行 ©2024";
    lineBox.SetText(text);
    lineBox.Select(text.find("©"), std::string("©").size());
    EXPECT_EQ(line.selectedText(), QStringLiteral("©"));

    QPlainTextEdit plain;
    QtPlainTextBox plainBox(plain);
    const std::string comment = "one\r\ntwo\r\n\r\nthree \xF0\x9F\x98\x80 four";
    plainBox.SetText(comment);
    plainBox.Select(comment.find("\xF0"), 4);
    EXPECT_EQ(plain.textCursor().selectedText(), QString::fromUtf8("\xF0\x9F\x98\x80"));
}

}  // namespace
}  // namespace torvela
