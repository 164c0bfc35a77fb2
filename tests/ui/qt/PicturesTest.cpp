#include "ui/qt/Pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QString>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "generated/IconSizes.h"
#include "tests/ui/qt/ImageColours.h"
#include "ui/qt/pictures/Drawings.h"
#include "ui/qt/pictures/PictureForms.h"

namespace torvela {
namespace {

struct Named {
    PictureName name;
    const char* file;  // in ui/pictures
};

constexpr Named kPictures[] = {
    {PictureName::Globe, "globe"},     {PictureName::Notebook, "notebook"},
    {PictureName::Copy, "copy"},       {PictureName::New, "new"},
    {PictureName::Delete, "delete"},   {PictureName::Save, "save"},
    {PictureName::Clear, "clear"},     {PictureName::Shortcut, "shortcut"},
    {PictureName::Version, "version"},
};

// The scales between and above the hand-drawn forms' that screens and desktops offer.
constexpr qreal kOtherScales[] = {1.25, 1.5, 1.75, 2.5, 3};

QImage Argb(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage HandDrawn(const Named& picture, bool twice) {
    const QString file =
        QStringLiteral(TORVELA_PICTURES "/%1%2.xpm")
            .arg(QString::fromLatin1(picture.file), twice ? QStringLiteral("@2x") : QString());
    return Argb(QImage(file, "XPM"));
}

QImage Shown(PictureName name, qreal scale) {
    return Argb(Picture(name).pixmap(QSize(16, 16), scale).toImage());
}

using test::Colours;

std::string Describe(const Named& picture, qreal scale) {
    return std::string(picture.file) + " at " + std::to_string(scale);
}

TEST(PicturesTest, EachNameHasItsOwnPicture) {
    std::vector<QImage> seen;
    for (const Named& picture : kPictures) {
        const QImage single = Shown(picture.name, 1.0);
        ASSERT_FALSE(single.isNull()) << picture.file;
        for (const QImage& other : seen) {
            EXPECT_NE(single, other) << picture.file;
        }
        seen.push_back(single);
    }
}

// The vector forms follow the 32-pixel hand-drawn forms: at 32 pixels they differ in at most so
// many of the 1024 pixels, so that a change of a drawing that takes it further from its form fails.
TEST(PicturesTest, TheVectorFormsStayCloseToTheHandDrawnOnes) {
    struct Budget {
        PictureName name;
        int pixels;
    };
    constexpr Budget kBudgets[] = {
        {PictureName::Globe, 70}, {PictureName::Notebook, 119}, {PictureName::Copy, 38},
        {PictureName::New, 39},   {PictureName::Delete, 72},    {PictureName::Save, 121},
        {PictureName::Clear, 19}, {PictureName::Shortcut, 40},  {PictureName::Version, 98},
    };
    for (const Budget& budget : kBudgets) {
        const Named& picture = *std::find_if(std::begin(kPictures), std::end(kPictures),
                                             [&](const Named& p) { return p.name == budget.name; });
        const QImage hand = HandDrawn(picture, true);
        const QImage drawn = Argb(DrawnForm(picture.name, 32));
        ASSERT_EQ(drawn.size(), hand.size()) << picture.file;
        int differing = 0;
        for (int y = 0; y < hand.height(); ++y) {
            for (int x = 0; x < hand.width(); ++x) {
                differing += hand.pixel(x, y) != drawn.pixel(x, y);
            }
        }
        EXPECT_LE(differing, budget.pixels) << picture.file;
    }
}

// Where a device pixel is one or half a logical pixel, the hand-drawn forms as they are.
TEST(PicturesTest, AtOneAndTwoTheHandDrawnFormsPixelForPixel) {
    for (const Named& picture : kPictures) {
        ASSERT_FALSE(HandDrawn(picture, false).isNull()) << picture.file;
        EXPECT_EQ(Shown(picture.name, 1.0), HandDrawn(picture, false)) << picture.file;
        EXPECT_EQ(Shown(picture.name, 2.0), HandDrawn(picture, true)) << picture.file;
    }
}

// Drawn at the device size: one device pixel each, none smoothed into a colour of its own, and
// every colour of the picture there.
TEST(PicturesTest, AtOtherScalesDrawnInThePicturesOwnColours) {
    for (const Named& picture : kPictures) {
        const std::set<QRgb> own = Colours(HandDrawn(picture, true));
        for (const qreal scale : kOtherScales) {
            const QImage shown = Shown(picture.name, scale);
            const int side = qRound(16 * scale);
            EXPECT_EQ(shown.size(), QSize(side, side)) << Describe(picture, scale);
            EXPECT_EQ(Colours(shown), own) << Describe(picture, scale);
        }
    }
}

// A stretch of rows or columns that hold one of the colours: where it begins, how long it is.
struct Stretch {
    int begin;
    int length;
};

std::vector<Stretch> Runs(const QImage& image, const std::set<QRgb>& colours, bool rows) {
    const int lines = rows ? image.height() : image.width();
    const int along = rows ? image.width() : image.height();
    std::vector<Stretch> runs;
    bool inside = false;
    for (int line = 0; line < lines; ++line) {
        bool holds = false;
        for (int i = 0; i < along && !holds; ++i) {
            holds = colours.count(rows ? image.pixel(i, line) : image.pixel(line, i)) != 0;
        }
        if (holds && !inside) {
            runs.push_back({line, 0});
        }
        if (holds) {
            ++runs.back().length;
        }
        inside = holds;
    }
    return runs;
}

struct Repeated {
    PictureName name;
    const char* what;
    std::set<QRgb> colours;
    bool rows;  // repeated down the picture; otherwise across
    std::size_t count;
};

// Repeated features come out alike and evenly apart, however the scale divides them.
TEST(PicturesTest, RepeatedFeaturesAlikeAtOtherScales) {
    const Repeated repeated[] = {
        {PictureName::Notebook, "rings", {0xFFE8E8E8, 0xFF9A9A9A}, true, 5},
        {PictureName::Delete, "stripes", {0xFF2FA83A}, false, 3},
        {PictureName::Copy, "rows of dashes", {0xFFF08A14}, true, 3},
        {PictureName::Save, "rows of text", {0xFF8A8A8A}, true, 6},
    };
    for (const Repeated& r : repeated) {
        for (const qreal scale : kOtherScales) {
            const std::vector<Stretch> runs = Runs(Shown(r.name, scale), r.colours, r.rows);
            ASSERT_EQ(runs.size(), r.count) << r.what << " at " << scale;
            for (std::size_t i = 1; i < runs.size(); ++i) {
                EXPECT_EQ(runs[i].length, runs[0].length) << r.what << " " << i << " at " << scale;
                EXPECT_EQ(runs[i].begin - runs[i - 1].begin, runs[1].begin - runs[0].begin)
                    << r.what << " " << i << " at " << scale;
            }
        }
    }
}

struct Mirrored {
    PictureName name;
    const char* what;
    std::set<QRgb> colours;
    bool leftRight;  // mirrored about the upright middle; otherwise about the level one
};

// Features drawn mirrored stay mirrored pixel for pixel: two bars or lines of one width.
TEST(PicturesTest, MirroredFeaturesStayMirroredAtOtherScales) {
    const Mirrored mirrored[] = {
        {PictureName::Clear, "the cross", {0xFFE41B17, 0xFF5A0000}, true},
        {PictureName::Version, "the lines of sound", {0xFF101010}, false},
    };
    for (const Mirrored& m : mirrored) {
        for (const qreal scale : kOtherScales) {
            const QImage shown = Shown(m.name, scale);
            const int side = shown.width();
            std::string differs;
            for (int y = 0; y < side && differs.empty(); ++y) {
                for (int x = 0; x < side && differs.empty(); ++x) {
                    const QRgb other =
                        m.leftRight ? shown.pixel(side - 1 - x, y) : shown.pixel(x, side - 1 - y);
                    if ((m.colours.count(shown.pixel(x, y)) != 0) !=
                        (m.colours.count(other) != 0)) {
                        differs = std::to_string(x) + "," + std::to_string(y);
                    }
                }
            }
            EXPECT_EQ(differs, "") << m.what << " at " << scale;
        }
    }
}

// What a window made from a picture hands the desktop: each installed icon size, at that size.
TEST(PicturesTest, OfferedAtEveryInstalledIconSize) {
    for (const Named& picture : kPictures) {
        const QIcon icon = Picture(picture.name);
        QList<QSize> installed;
        for (const int side : kIconSizes) {
            installed.append(QSize(side, side));
            EXPECT_EQ(icon.pixmap(QSize(side, side), 1.0).size(), QSize(side, side))
                << picture.file << " " << side;
        }
        EXPECT_EQ(icon.availableSizes(), installed) << picture.file;
    }
}

// The forms made at build time stand in for drawing at start-up: each must be, byte for byte,
// what the program drew or read from the hand-drawn form before, and every size a start asks for
// must be there: the window icons' installed sizes, the buttons' at the usual scales.
TEST(PicturesTest, EveryPremadeFormIsTheOneDrawnAtRunTime) {
    const std::vector<std::pair<PictureName, int>> made = PremadeForms();
    for (const Named& picture : kPictures) {
        std::vector<int> sides = {16, 20, 24, 28, 32, 40, 48};
        if (picture.name == PictureName::Globe || picture.name == PictureName::Notebook) {
            sides.insert(sides.end(), std::begin(kIconSizes), std::end(kIconSizes));
        }
        for (const int side : sides) {
            SCOPED_TRACE(std::string(picture.file) + " at " + std::to_string(side));
            EXPECT_NE(std::find(made.begin(), made.end(), std::make_pair(picture.name, side)),
                      made.end());
        }
    }
    for (const auto& form : made) {
        // Plain names: a lambda cannot take a structured binding under clang 14.
        const PictureName name = form.first;
        const int side = form.second;
        const Named& picture = *std::find_if(std::begin(kPictures), std::end(kPictures),
                                             [&](const Named& p) { return p.name == name; });
        SCOPED_TRACE(std::string(picture.file) + " at " + std::to_string(side));
        const QImage expected = side == 16 || side == 32
                                    ? HandDrawn(picture, side == 32)
                                          .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                    : DrawnForm(name, side);
        const QImage premade = PremadeForm(name, side);
        ASSERT_EQ(premade.format(), expected.format());
        ASSERT_EQ(premade.size(), expected.size());
        EXPECT_EQ(0, std::memcmp(premade.constBits(), expected.constBits(),
                                 static_cast<std::size_t>(expected.sizeInBytes())));
        EXPECT_EQ(Picture(name).pixmap(QSize(side, side), 1.0).toImage(), expected);
    }
}

}  // namespace
}  // namespace torvela
