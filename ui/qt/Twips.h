#pragma once

#include <QRect>

namespace torvela {

// Window geometry is kept in twips, as laid out; Qt works in logical pixels and scales those on
// HiDPI screens itself.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

// Any box of a layout table: left, top, width and height in twips.
template <typename Box>
requires requires(const Box& box) {
    box.left + box.top + box.width + box.height;
}
constexpr QRect TwipsRect(const Box& box) {
    return TwipsRect(box.left, box.top, box.width, box.height);
}

}  // namespace torvela
