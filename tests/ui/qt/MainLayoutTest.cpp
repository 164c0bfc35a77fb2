/*
 * Checks the main window's geometry, focus order, fonts, hover hints and painted pixels against
 * fixed numbers. The shared fixture loads the window over a test folder, shows it and waits until
 * it is exposed, so a test body starts from a visible window that holds the first-start template.
 * Hover tests send move events straight to a widget, then read the hint label and the highlight's
 * position, which is in twips, 15 to a logical pixel. Pixel tests build on the same fixture and
 * compare snapshots of the window with palette colours.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "tests/fakes/FakeDesktopServices.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/qt/WindowOverFolder.h"
#include "ui/main/Buttons.h"
#include "ui/qt/main/MainWindow.h"

namespace torvela {
namespace {

class MainLayoutTest : public ::testing::Test, protected test::WindowOverFolder {
  protected:
    // Loading comes before showing, so the window already holds its entry when it first appears. A
    // fatal failure here makes GoogleTest skip the test body, which needs an exposed window.
    void SetUp() override {
        window.Load();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget& Find(const char* name) {
        auto* widget = window.findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }

    // Relies on the hint being the first label inside the status bar; the position label is the
    // second.
    QString HintPanel() { return Find("staMain").findChildren<QLabel*>().value(0)->text(); }

    // A move of the pointer over a widget of the window, as the window system reports it.
    void MoveOver(QWidget& widget, QPoint at) {
        // No button is pressed or held, so this is a hover and not a drag. The event carries the
        // local and the global position of the same point.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), widget.mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // The event goes directly to the given widget, whatever lies over that point, and is
        // handled before the call returns, so a test can check the result at once. Qt offers a
        // mouse event that a widget ignores to its parent, which is how a move over a child could
        // still reach the window.
        QApplication::sendEvent(&widget, &move);
    }
};

struct GeometryCase {
    const char* name;
    QRect rect;  // logical pixels: twips / 15
};

TEST_F(MainLayoutTest, EveryControlSitsAtItsPlace) {
    EXPECT_EQ(window.size(), QSize(465, 370));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Torvela 1.0"));
    EXPECT_FALSE(window.windowIcon().isNull());
    const GeometryCase cases[] = {
        {"txtTitle", {200, 8, 257, 18}},   {"txtURL", {200, 32, 233, 18}},
        {"txtCustom0", {200, 64, 65, 18}}, {"txtCustom1", {272, 64, 161, 18}},
        {"txtCustom2", {200, 88, 65, 18}}, {"txtCustom3", {272, 88, 161, 18}},
        {"txtText", {200, 120, 257, 201}}, {"lstMain", {8, 8, 185, 340}},
        {"staMain", {0, 353, 465, 17}},
    };
    for (const GeometryCase& c : cases) {
        EXPECT_EQ(Find(c.name).geometry(), c.rect) << c.name;
    }
    // The panels, in the bar: hint and position.
    const QList<QLabel*> panels = Find("staMain").findChildren<QLabel*>();
    // Must be fatal, because both panels are indexed below.
    ASSERT_EQ(panels.size(), 2);
    // The hint ends before x = 367 and the position starts at 369, a gap of two pixels; 369 + 96 =
    // 465 takes the second panel to the window's right edge.
    EXPECT_EQ(panels[0]->geometry(), QRect(1, 1, 366, 16));
    EXPECT_EQ(panels[1]->geometry(), QRect(369, 1, 96, 16));
}

// A maximize asked of the window itself, as the title bar Qt draws on Wayland asks for it: the
// compositor may hold the window to the size it offers, so the window takes that size with every
// control where it was, and its fixed size again once it is back. Any answer that broke the
// compositor's terms would have ended the connection before the next window shows.
TEST_F(MainLayoutTest, AMaximizeTakesTheOfferedSizeAndTheFixedSizeComesBackAfter) {
    window.windowHandle()->setWindowStates(Qt::WindowMaximized);
    // The window system answers a state change later, through the event loop, so the state has to
    // be waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMaximized(); }));
    // The offered size depends on the screen, so only growth beyond the fixed size can be checked.
    EXPECT_GT(window.width(), 465);
    EXPECT_GT(window.height(), 370);
    EXPECT_EQ(Find("lstMain").geometry(), QRect(8, 8, 185, 340));
    EXPECT_EQ(Find("staMain").geometry(), QRect(0, 353, 465, 17));

    window.windowHandle()->setWindowStates(Qt::WindowNoState);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isMaximized(); }));
    EXPECT_EQ(window.size(), QSize(465, 370));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());

    QWidget next;
    next.resize(50, 50);
    next.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&next));
}

TEST_F(MainLayoutTest, ButtonsAreHitWhereTheyArePainted) {
    // The place in this list is the button number that ButtonAt must answer, so the order matters
    // although it does not follow the layout: number 1 sits at the upper right, number 2 in the
    // bottom row.
    const PerButton<QPoint> corners = {{{200, 328},
                                        {440, 32},
                                        {232, 328},
                                        {256, 328},
                                        {288, 328},
                                        {440, 64},
                                        {440, 88},
                                        {320, 328},
                                        {344, 328},
                                        {368, 328},
                                        {440, 328}}};
    for (int i = 0; i < static_cast<int>(kButtonCount); ++i) {
        EXPECT_EQ(window.ButtonAt(corners[i]), i);
        EXPECT_EQ(window.ButtonAt(corners[i] + QPoint(15, 15)), i);
        // A button covers 16 pixels from its corner, the far edge excluded. Button 7 at x = 320 is
        // hit from 320 to 335; 336 already belongs to the gap before button 8 at 344.
        EXPECT_EQ(window.ButtonAt(corners[i] + QPoint(16, 0)), -1) << i;
    }
}

TEST_F(MainLayoutTest, FocusStartsInTheTitleAndTabRunsThroughTheBoxesAndTheList) {
    // Focus is only reported for an active window, and a window manager need not activate this one
    // by itself.
    QApplication::setActiveWindow(&window);
    ASSERT_EQ(QApplication::focusWidget(), &Find("txtTitle"));
    const char* chain[] = {"txtURL",     "txtCustom0", "txtCustom1", "txtCustom2",
                           "txtCustom3", "txtText",    "lstMain",    "txtTitle"};
    for (const char* next : chain) {
        // The key goes to whichever widget has the focus now, so one wrong step also derails the
        // steps after it. The chain ends at txtTitle to prove that the order closes into a ring.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &Find(next)) << next;
    }
    // Tab had to leave the multi-line box without typing a tab character into it.
    EXPECT_EQ(static_cast<QPlainTextEdit&>(Find("txtText")).toPlainText(),
              QStringLiteral("コメント"));
}

TEST_F(MainLayoutTest, FontsResolveToAJapaneseGothic) {
    for (const char* name : {"txtTitle", "txtText", "lstMain", "txtCustom3"}) {
        // QFontInfo tells which font was really found, whereas font() only repeats what was asked
        // for. Either family will do, since systems differ in which one they have.
        const QFontInfo info(Find(name).font());
        EXPECT_TRUE(info.family() == QStringLiteral("IPAGothic") ||
                    info.family() == QStringLiteral("ＭＳ ゴシック"))
            << name << ": " << info.family().toStdString();
        EXPECT_EQ(Find(name).font().pointSizeF(), 9.0) << name;
    }
}

TEST_F(MainLayoutTest, HoverReachesTheHintPanel) {
    // The point lies in button 2, whose corner is at (232, 328); 232 * 15 = 3480 twips is the
    // highlight's expected left edge.
    MoveOver(window, {235, 330});
    EXPECT_EQ(HintPanel(), QStringLiteral("アイテムの新規作成"));
    EXPECT_EQ(window.Highlight().Left(), 3480);

    MoveOver(static_cast<QListView&>(Find("lstMain")), {10, 10});
    EXPECT_EQ(HintPanel(), QStringLiteral("登録されているアイテムのリスト"));
    // The hint follows the pointer onto the list, but the highlight stays at the last button,
    // because the window surface did not see this move.
    EXPECT_EQ(window.Highlight().Left(), 3480);

    // A scrolling text box receives its mouse events on the viewport inside it, not on the box
    // itself.
    MoveOver(*static_cast<QPlainTextEdit&>(Find("txtText")).viewport(), {10, 10});
    EXPECT_EQ(HintPanel(), QStringLiteral("アイテムのコメント"));
    MoveOver(Find("txtCustom2"), {5, 5});
    EXPECT_EQ(HintPanel(), QStringLiteral("カスタムフィールド2のタイトル"));

    // A move over the status bar changes nothing, and never reaches the window surface.
    MoveOver(Find("staMain"), {10, 5});
    EXPECT_EQ(HintPanel(), QStringLiteral("カスタムフィールド2のタイトル"));
    EXPECT_EQ(window.Highlight().Left(), 3480);

    // Over a separator line the surface answers.
    MoveOver(window, {300, 56});
    EXPECT_EQ(HintPanel(), QString());
    // 7080 / 15 = 472, which is to the right of the 465-pixel window: the highlight is parked out
    // of sight.
    EXPECT_EQ(window.Highlight().Left(), 7080);
}

// ---- What the surface shows ----

class MainPixelTest : public MainLayoutTest {
  protected:
    // Renders the window together with its child widgets, so whatever covers the surface covers it
    // here too.
    QImage Shot() { return window.grab().toImage(); }
    QColor Role(QPalette::ColorRole role) { return window.palette().color(role); }
    static QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }
};

TEST_F(MainPixelTest, TheHighlightShowsAsARimBelowAndRightOfTheHoveredIcon) {
    const QColor highlight = Role(QPalette::Highlight);
    // The reference picture has to be taken before the pointer reaches the button.
    const QImage parked = Shot();
    MoveOver(window, {290, 330});  // SaveItem at (288, 328)
    const QImage hovered = Shot();

    for (int i = 0; i < 16; ++i) {
        // The icon fills x 288 to 303 and y 328 to 343, so x = 304 and y = 344 are the first lines
        // outside it. The offset 2 + i % 12 stays within 2 to 13 and so keeps clear of the rim's
        // ends.
        EXPECT_EQ(At(hovered, 288 + 16, 328 + 2 + i % 12).rgb(), highlight.rgb()) << "right " << i;
        EXPECT_EQ(At(hovered, 288 + 2 + i % 12, 328 + 16).rgb(), highlight.rgb()) << "bottom " << i;
    }
    // The icon is painted over the highlight: its opaque pixels are unchanged.
    int iconPixels = 0;
    for (int y = 328; y < 344; ++y) {
        for (int x = 288; x < 304; ++x) {
            // A pixel that differs from the button colour counts as part of the icon.
            if (At(parked, x, y).rgb() != Role(QPalette::Button).rgb()) {
                EXPECT_EQ(At(hovered, x, y).rgb(), At(parked, x, y).rgb()) << x << "," << y;
                ++iconPixels;
            }
        }
    }
    // Without this the comparison above would pass on an icon that was not painted at all.
    EXPECT_GT(iconPixels, 50);
}

TEST_F(MainPixelTest, AParkedHighlightIsInvisible) {
    MoveOver(window, {290, 330});
    MoveOver(window, {100, 360});
    const QImage image = Shot();
    const QColor highlight = Role(QPalette::Highlight);
    // Everything right of the item list, where the buttons are.
    for (int y = 0; y < 353; ++y) {
        // The list ends at x = 192 and is left out, since its selected row may be painted in the
        // highlight colour as well.
        for (int x = 196; x < 465; ++x) {
            ASSERT_NE(At(image, x, y).rgb(), highlight.rgb()) << x << "," << y;
        }
    }
}

TEST_F(MainPixelTest, TheCreditLabelLiesWhollyUnderTheStatusBar) {
    const QImage image = Shot();
    QWidget& bar = Find("staMain");
    // Drawn on its own, the bar shows what it paints itself; if the window looks the same there,
    // nothing of the label comes through.
    const QImage barImage = bar.grab().toImage();
    const QRect label(8, 360, 97, 9);
    ASSERT_TRUE(bar.geometry().contains(label));
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x) {
            // Window coordinates are shifted into the bar's own: the label's top row 360 is row
            // 360 - 353 = 7 of the bar.
            ASSERT_EQ(At(image, x, y).rgb(), At(barImage, x - bar.x(), y - bar.y()).rgb())
                << x << "," << y;
        }
    }
}

// The label is still painted where nothing covers it.
TEST_F(MainPixelTest, TheCreditLabelShowsWhenTheStatusBarIsGone) {
    Find("staMain").hide();
    const QImage image = Shot();
    const QRect label(8, 360, 97, 9);
    int textPixels = 0;
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x) {
            textPixels += At(image, x, y).rgb() != Role(QPalette::Button).rgb() ? 1 : 0;
        }
    }
    EXPECT_GT(textPixels, 30);
}

// Run with QT_SCALE_FACTOR=2.
TEST_F(MainLayoutTest, HiDpiDoublesEveryPixelWithoutClipping) {
    // The scale factor is read when the application starts, so a test cannot switch it on for
    // itself.
    if (window.devicePixelRatio() != 2) {
        GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    }
    const QImage image = window.grab().toImage();
    EXPECT_EQ(image.size(), QSize(930, 740));
    const QList<QWidget*> controls = {&Find("txtTitle"),   &Find("txtURL"),     &Find("txtCustom0"),
                                      &Find("txtCustom1"), &Find("txtCustom2"), &Find("txtCustom3"),
                                      &Find("txtText"),    &Find("lstMain"),    &Find("staMain")};
    for (QWidget* a : controls) {
        // Geometry stays in logical pixels at any scale, so these checks use the same numbers as
        // at scale 1; only the grabbed image doubles, 465 x 370 to 930 x 740.
        EXPECT_TRUE(window.rect().contains(a->geometry())) << a->objectName().toStdString();
        for (QWidget* b : controls) {
            if (a != b) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " / " << b->objectName().toStdString();
            }
        }
    }
    // Pictures come in double resolution: a 16-pixel button is drawn from 32 pixels.
    EXPECT_EQ(window.windowIcon().pixmap(QSize(16, 16), 2.0).size(), QSize(32, 32));
}

}  // namespace
}  // namespace torvela
