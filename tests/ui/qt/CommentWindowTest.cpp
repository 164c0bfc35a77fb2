/*
 * Drives a real QtCommentWindow and checks the form it makes: when it comes into being, what it
 * shows, and how its text box follows a resize. The form is made on demand by Icon(),
 * ShowComment() or ShowVersionInfo(), reused while it is open, and gone once it is closed and its
 * deletion has run. The fixture holds one window per test and looks the form up anew at each call,
 * since the pointer does not outlive a close.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "ui/comment/CommentContent.h"
#include "ui/qt/QtPlainTextBox.h"
#include "ui/qt/comment/QtCommentWindow.h"

namespace torvela {
namespace {

class CommentWindowTest : public ::testing::Test {
  protected:
    // Call this only while a form exists, as the result is dereferenced. EXPECT is used because
    // ASSERT cannot return from a function that yields a value.
    CommentForm& Form() {
        EXPECT_NE(window.Form(), nullptr);
        return *window.Form();
    }
    std::string Text() { return QtPlainTextBox(Form().TextBox()).Text(); }
    QRect Box() { return Form().TextBox().geometry(); }

    // The user closes the window; it goes once pending deletions run.
    void CloseByUser() {
        Form().close();
        // Deferred deletions are sent by hand, since no event loop is running in the test to carry
        // them out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QtCommentWindow window;
};

TEST_F(CommentWindowTest, IsCreatedHiddenWhenItsIconIsRead) {
    EXPECT_EQ(window.Form(), nullptr);
    EXPECT_FALSE(window.Icon().isNull());
    // Checked on the window itself, before the helper dereferences the pointer.
    ASSERT_NE(window.Form(), nullptr);
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("のコメント"));
    EXPECT_EQ(Text(), "");
}

TEST_F(CommentWindowTest, ShowsTitleAndCommentModelessWithoutOwner) {
    window.ShowComment("銀行", "一行目\r\n\r\n三行目");

    EXPECT_TRUE(Form().isVisible());
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("銀行のコメント"));
    EXPECT_EQ(Text(), "一行目\r\n\r\n三行目");
    // Each CR LF must count as one break and the empty middle line must survive, giving three
    // blocks.
    EXPECT_EQ(Form().TextBox().blockCount(), 3);
    EXPECT_EQ(Form().parentWidget(), nullptr);
    EXPECT_EQ(Form().windowModality(), Qt::NonModal);
    EXPECT_FALSE(Form().windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(Form().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(Form().windowFlags() & Qt::WindowMinimizeButtonHint);

    window.ShowComment("", "");
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("のコメント"));
    EXPECT_EQ(Text(), "");
}

TEST_F(CommentWindowTest, VersionInfoReplacesTheComment) {
    window.ShowComment("a", "comment");
    window.ShowVersionInfo();
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("バージョン情報"));
    EXPECT_EQ(Text(), VersionText());
    EXPECT_EQ(Form().TextBox().blockCount(), 6);
}

TEST_F(CommentWindowTest, LongLinesAreNotWrapped) {
    const std::string longLine(400, 'w');
    window.ShowComment("t", longLine + "\r\nshort");
    QCoreApplication::processEvents();
    EXPECT_EQ(Form().TextBox().lineWrapMode(), QPlainTextEdit::NoWrap);
    // Counts lines as laid out: with wrapping, the 400 characters would take more than one and the
    // sum would pass 2.
    EXPECT_EQ(Form().TextBox().document()->lineCount(), 2);
    EXPECT_GT(Form().TextBox().horizontalScrollBar()->maximum(), 0);
}

TEST_F(CommentWindowTest, TypingChangesNothingButTextCanBeSelected) {
    window.ShowComment("t", "fixed");
    QTest::keyClicks(&Form().TextBox(), QStringLiteral("typed"));
    QTest::keyClick(&Form().TextBox(), Qt::Key_Backspace);
    EXPECT_EQ(Text(), "fixed");
    Form().TextBox().selectAll();
    EXPECT_EQ(Form().TextBox().textCursor().selectedText(), QStringLiteral("fixed"));
    EXPECT_TRUE(Form().TextBox().textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

TEST_F(CommentWindowTest, AnOpenWindowKeepsItsSizeWhenFilledAgain) {
    window.ShowComment("a", "first");
    CommentForm* first = window.Form();
    Form().resize(500, 400);

    window.ShowComment("b", "second");

    // The same pointer shows that the form was refilled, not replaced.
    EXPECT_EQ(window.Form(), first);
    EXPECT_EQ(Form().size(), QSize(500, 400));
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("bのコメント"));
}

TEST_F(CommentWindowTest, AClosedWindowIsCreatedAfreshAtItsFirstSize) {
    window.ShowComment("a", "first");
    const QSize created = Form().size();
    EXPECT_EQ(created, QSize(313, 209));
    Form().resize(600, 500);
    CloseByUser();
    EXPECT_EQ(window.Form(), nullptr);

    window.ShowVersionInfo();

    EXPECT_EQ(Form().size(), created);
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("バージョン情報"));
}

TEST_F(CommentWindowTest, BoxStaysFittedWithItsMargins) {
    window.ShowComment("a", "text");
    // The first size is 313 by 209; less 8 on each side that leaves 297 by 193.
    EXPECT_EQ(Box(), QRect(8, 8, 297, 193));

    Form().resize(700, 500);
    EXPECT_EQ(Box(), QRect(8, 8, 684, 484));

    // At or below the height of the two margins only the width follows.
    Form().resize(300, 16);
    // The width follows, 300 - 16 = 284, but 484 is still the height from the resize before.
    EXPECT_EQ(Box(), QRect(8, 8, 284, 484));
    Form().resize(10, 17);
    // A width of 10 - 16 would be negative and stops at 0; a height of 17 - 16 = 1 is just enough
    // to be applied.
    EXPECT_EQ(Box(), QRect(8, 8, 0, 1));

    // A window system may maximize the window only once the compositor answers.
    const QSize before = Form().size();
    Form().showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form().size() != before; }));
    EXPECT_EQ(Box().size(), Form().size() - QSize(16, 16));
}

}  // namespace
}  // namespace torvela
