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

}  // namespace torvela
