#pragma once

#include <QImage>
#include <set>

namespace torvela::test {

// Every colour the image holds: a smoothed picture holds more than its palette.
inline std::set<QRgb> Colours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours;
}

}  // namespace torvela::test
