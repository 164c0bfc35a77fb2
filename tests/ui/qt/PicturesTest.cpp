#include "ui/qt/Pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <vector>

namespace torvela {
namespace {

constexpr PictureName kNames[] = {PictureName::Globe, PictureName::Notebook, PictureName::Copy,
                                  PictureName::New,   PictureName::Delete,   PictureName::Save,
                                  PictureName::Clear, PictureName::Shortcut, PictureName::Version};

// Every picture has both forms, and each name gets a picture of its own.
TEST(PicturesTest, EachNameHasItsOwnPictureInBothSizes) {
    std::vector<QImage> seen;
    for (const PictureName name : kNames) {
        const QIcon icon = Picture(name);
        ASSERT_FALSE(icon.isNull()) << static_cast<int>(name);
        const QImage single = icon.pixmap(QSize(16, 16), 1.0).toImage();
        const QImage twice = icon.pixmap(QSize(16, 16), 2.0).toImage();
        EXPECT_EQ(single.size(), QSize(16, 16)) << static_cast<int>(name);
        EXPECT_EQ(twice.size(), QSize(32, 32)) << static_cast<int>(name);
        for (const QImage& other : seen) {
            EXPECT_NE(single, other) << static_cast<int>(name);
        }
        seen.push_back(single);
    }
}

}  // namespace
}  // namespace torvela
