#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "tests/fakes/FakeDesktopServices.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/qt/ImageColours.h"
#include "tests/ui/qt/WindowOverFolder.h"
#include "ui/main/MainLayout.h"
#include "ui/qt/Pictures.h"
#include "ui/qt/Twips.h"
#include "ui/qt/main/MainWindow.h"

// What the main window shows on a screen of any scale factor: these tests run at 1 here and at
// 1.25, 1.5, 1.75, 2 and 3 through the ui_qt_tests.hidpi* entries. Pictures are read in device
// pixels.
namespace torvela {
namespace {

class ScaledPixelsTest : public ::testing::Test, protected test::WindowOverFolder {
  protected:
    void SetUp() override {
        window.Load();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QStatusBar& Bar() { return *window.findChild<QStatusBar*>(QStringLiteral("staMain")); }
    qreal Scale() const { return window.devicePixelRatio(); }
};

// The smallest rectangle holding every pixel of the image that is ink.
template <typename IsInk>
QRect InkBox(const QImage& image, IsInk isInk) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(x, y)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The text drawn by the panel's font and colours with room all round it.
QImage Unclipped(const QLabel& panel, const QString& text, QRgb paper, int shift, qreal scale) {
    const QFontMetrics metrics(panel.font());
    const QSize room(metrics.horizontalAdvance(text) + 20, metrics.height() * 3);
    QImage image(room * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(paper);
    QPainter painter(&image);
    painter.setFont(panel.font());
    painter.setPen(panel.palette().color(panel.foregroundRole()));
    painter.drawText(QPoint(10 + shift, metrics.height() * 2), text);
    return image;
}

// Empty when both boxes hold the same ink, row for row; otherwise what differs.
std::string InkDifference(const QImage& shown, QRect shownInk, const QImage& alone,
                          QRect aloneInk) {
    if (shownInk.size() != aloneInk.size()) {
        return "ink " + std::to_string(shownInk.width()) + "x" + std::to_string(shownInk.height()) +
               ", unclipped " + std::to_string(aloneInk.width()) + "x" +
               std::to_string(aloneInk.height());
    }
    for (int row = 0; row < shownInk.height(); ++row) {
        for (int x = 0; x < shownInk.width(); ++x) {
            if (shown.pixel(shownInk.topLeft() + QPoint(x, row)) !=
                alone.pixel(aloneInk.topLeft() + QPoint(x, row))) {
                return "row " + std::to_string(row) + " of " + std::to_string(shownInk.height());
            }
        }
    }
    return {};
}

struct PanelCase {
    int panel;  // 1: the hint panel, 2: the position panel
    std::string_view text;
};

// Every hover hint and a short and a long position: they hold the tallest strokes there are,
// the marks of デ, ド, バ and ピ, the tops of ク and フ, and digits.
std::vector<PanelCase> PanelCases() {
    std::vector<PanelCase> cases = {{1, "登録されているアイテムのリスト"},
                                    {1, "アイテムのタイトル"},
                                    {1, "アイテムのURL"},
                                    {1, "アイテムのコメント"},
                                    {2, "1/5"},
                                    {2, "32770/32770"}};
    for (const main_layout::PictureButton& button : main_layout::kButtons) {
        cases.push_back({1, button.tag});
    }
    for (const std::string_view tag : main_layout::kCustomTags) {
        cases.push_back({1, tag});
    }
    return cases;
}

TEST_F(ScaledPixelsTest, StatusPanelsShowEveryGlyphWholeAtEveryScale) {
    const QList<QLabel*> panels = Bar().findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 2);
    const QRect bar = Bar().geometry();
    for (const PanelCase& c : PanelCases()) {
        QLabel& panel = *panels[c.panel - 1];
        const QString text =
            QString::fromUtf8(c.text.data(), static_cast<qsizetype>(c.text.size()));
        panel.setText(QString());
        const QImage blank = window.grab(bar).toImage();
        panel.setText(text);
        const QImage shown = window.grab(bar).toImage();
        const QRect ink =
            InkBox(shown, [&](int x, int y) { return shown.pixel(x, y) != blank.pixel(x, y); });
        ASSERT_FALSE(ink.isEmpty()) << c.text;

        // The panel puts its text on a whole logical pixel, at 1.5x a whole or a half device
        // pixel, and glyphs are drawn at their place within a device pixel: of four origins a
        // logical pixel apart, one lies as the panel's does on any scale in quarter steps.
        const QRgb paper = blank.pixel(ink.center());
        std::string difference;
        for (const int shift : {0, 1, 2, 3}) {
            const QImage alone = Unclipped(panel, text, paper, shift, Scale());
            const QRect aloneInk =
                InkBox(alone, [&](int x, int y) { return alone.pixel(x, y) != paper; });
            const std::string found = InkDifference(shown, ink, alone, aloneInk);
            if (found.empty()) {
                difference.clear();
                break;
            }
            if (difference.find(found) == std::string::npos) {
                difference += (difference.empty() ? "" : "; ") + found;
            }
        }
        EXPECT_EQ(difference, "") << c.text << " in panel " << c.panel << " at " << Scale();
    }
}

struct Separator {
    QPoint from;  // logical pixels: the first pixel of the line's own row or column
    QPoint to;    // just past its last
};

// Across each separator, at every device pixel along it: face, one dark run, one light run next
// to it, face; both runs one logical pixel wide rounded to whole device pixels, so of one width,
// dark on the top or left.
TEST_F(ScaledPixelsTest, SeparatorsAreEtchedAtEveryScale) {
    const QImage image = window.grab().toImage();
    const qreal scale = Scale();
    const QRgb face = window.palette().color(QPalette::Button).rgb();
    const QRgb dark = window.palette().color(QPalette::Dark).rgb();
    const QRgb light = window.palette().color(QPalette::Light).rgb();
    const auto band = static_cast<std::ptrdiff_t>(std::max(1, qRound(scale)));
    const std::regex etched("f*(d+)(l+)f*");

    const Separator separators[] = {{{200, 56}, {456, 56}},
                                    {{200, 112}, {456, 112}},
                                    {{224, 328}, {224, 344}},
                                    {{280, 328}, {280, 344}},
                                    {{312, 328}, {312, 344}}};
    for (const Separator& line : separators) {
        const bool horizontal = line.from.y() == line.to.y();
        const int at = horizontal ? line.from.y() : line.from.x();
        const int begin =
            static_cast<int>(std::ceil((horizontal ? line.from.x() : line.from.y()) * scale));
        const int end =
            static_cast<int>(std::floor((horizontal ? line.to.x() : line.to.y()) * scale));
        const int near = static_cast<int>(std::floor((at - 4) * scale));
        const int far = static_cast<int>(std::ceil((at + 4) * scale));
        std::string first;
        for (int along = begin; along < end; ++along) {
            std::string section;
            for (int d = near; d < far; ++d) {
                const QRgb c = horizontal ? image.pixel(along, d) : image.pixel(d, along);
                section += c == face ? 'f' : c == dark ? 'd' : c == light ? 'l' : '?';
            }
            if (first.empty()) {
                first = section;
                std::smatch runs;
                ASSERT_TRUE(std::regex_match(first, runs, etched))
                    << at << " at " << scale << ": " << first;
                EXPECT_EQ(runs.length(1), band) << at << " at " << scale << ": " << first;
                EXPECT_EQ(runs.length(2), band) << at << " at " << scale << ": " << first;
            }
            ASSERT_EQ(section, first) << at << " at " << scale << ", " << along << " along";
        }
        EXPECT_FALSE(first.empty()) << at;
    }
}

// The picture a button shows once the window has loaded.
PictureName PictureOf(const main_layout::PictureButton& button) {
    switch (button.startup) {
        case main_layout::StartupPicture::WindowIcon:
            return PictureName::Globe;
        case main_layout::StartupPicture::CopyUrlPicture:
            return PictureName::Copy;
        case main_layout::StartupPicture::CommentWindowIcon:
            return PictureName::Notebook;
        case main_layout::StartupPicture::Layout:
            break;
    }
    return *button.picture;
}

using test::Colours;

// Where two pictures of one size differ first, as "x,y"; empty when they agree.
std::string FirstDifference(const QImage& shown, const QImage& expected) {
    if (shown.size() != expected.size()) {
        return "size";
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != expected.pixel(x, y)) {
                return std::to_string(x) + "," + std::to_string(y);
            }
        }
    }
    return {};
}

// Each button shows its whole picture in whole device pixels over the face: only the face and
// the colours of the hand-drawn forms, none of the shades smoothing makes, and pixel for
// pixel the picture drawn at the device size.
TEST_F(ScaledPixelsTest, ButtonsShowTheirPicturesCrispAtEveryScale) {
    const qreal scale = Scale();
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QColor face = window.palette().color(QPalette::Button);
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        const main_layout::PictureButton& button = main_layout::kButtons[i];
        const QRect logical =
            TwipsRect(button.left, button.top, main_layout::kButtonSize, main_layout::kButtonSize);
        const QRect device(logical.topLeft() * scale, logical.size() * scale);
        const QImage shown = image.copy(device);

        const QIcon picture = Picture(PictureOf(button));
        QImage expected(device.size(), QImage::Format_ARGB32);
        expected.fill(face);
        {
            QPainter painter(&expected);
            QImage form = picture.pixmap(QSize(16, 16), scale).toImage();
            form.setDevicePixelRatio(1.0);
            painter.drawImage(0, 0, form);
        }
        std::set<QRgb> allowed;
        for (const qreal handDrawn : {1.0, 2.0}) {
            allowed.merge(Colours(picture.pixmap(QSize(16, 16), handDrawn)
                                      .toImage()
                                      .convertToFormat(QImage::Format_ARGB32)));
        }
        allowed.erase(0);
        allowed.insert(face.rgb());

        std::set<QRgb> foreign;
        for (const QRgb colour : Colours(shown)) {
            if (allowed.count(colour) == 0) {
                foreign.insert(colour);
            }
        }
        EXPECT_EQ(foreign.size(), 0U) << "button " << i << " at " << scale;
        EXPECT_EQ(FirstDifference(shown, expected), "") << "button " << i << " at " << scale;
    }
}

}  // namespace
}  // namespace torvela
