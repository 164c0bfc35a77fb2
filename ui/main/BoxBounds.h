#pragma once

#include <cstddef>

#include "store/Item.h"

namespace torvela {

// What the item boxes are given at most. Laying out text costs the toolkit time for every
// character it shows, and again at every repaint (worst for characters the font lacks, such as
// NUL): 16 MiB in one box took 24 s. Real items stay far below these.
namespace box_bounds {
// Characters of a single-line box: a URL of a few thousand fits.
inline constexpr std::size_t kLineChars = 8192;
// The comment box lays out the lines of its first and of its last page; no run of this many
// lines may hold more than kPageChars characters.
inline constexpr std::size_t kPageLines = 15;
inline constexpr std::size_t kPageChars = 16384;
}  // namespace box_bounds

struct FittedItem {
    Item item;
    bool cut = false;  // a field was longer than its box takes; the item is shown in part
};

// Cuts each field of valid UTF-8 text (comment line breaks CR LF) to what its box takes.
FittedItem FitToBoxes(Item item);

}  // namespace torvela
