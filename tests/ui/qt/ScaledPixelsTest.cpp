#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <cmath>
#include <cstddef>
#include <regex>
#include <string>

#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "tests/fakes/FakeDesktopServices.h"
#include "tests/support/TempFolder.h"
#include "ui/main/MainWindow.h"

// What the main window shows on a screen of any scale factor: these tests run at 1 here and at
// 1.5, 2 and 3 through the qt_tests.hidpi* entries. Pictures are read in device pixels.
namespace torvela {
namespace {

class ScaledPixelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window.Load();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    qreal Scale() const { return window.devicePixelRatio(); }

    test::TempFolder folder;
    ItemStore store{folder.Path("data")};
    ShortcutWriter shortcuts{folder.Path()};
    FakeDesktopServices desktop;
    MainWindow window{store, shortcuts, desktop};
};

struct Separator {
    QPoint from;  // logical pixels: the first pixel of the line's own row or column
    QPoint to;    // just past its last
};

// Across each separator, at every device pixel along it: face, one dark run, one light run next
// to it, face; each run one logical pixel wide in whole device pixels, dark on the top or left.
TEST_F(ScaledPixelsTest, SeparatorsAreEtchedAtEveryScale) {
    const QImage image = window.grab().toImage();
    const qreal scale = Scale();
    const QRgb face = window.palette().color(QPalette::Button).rgb();
    const QRgb dark = window.palette().color(QPalette::Dark).rgb();
    const QRgb light = window.palette().color(QPalette::Light).rgb();
    const auto least = static_cast<std::ptrdiff_t>(std::floor(scale));
    const auto most = static_cast<std::ptrdiff_t>(std::ceil(scale));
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
                EXPECT_GE(runs.length(1), least) << at << ": " << first;
                EXPECT_LE(runs.length(1), most) << at << ": " << first;
                EXPECT_GE(runs.length(2), least) << at << ": " << first;
                EXPECT_LE(runs.length(2), most) << at << ": " << first;
            }
            ASSERT_EQ(section, first) << at << " at " << scale << ", " << along << " along";
        }
        EXPECT_FALSE(first.empty()) << at;
    }
}

}  // namespace
}  // namespace torvela
