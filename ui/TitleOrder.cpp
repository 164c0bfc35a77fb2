#include "ui/TitleOrder.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "store/FileNames.h"

namespace torvela {
namespace {

// Next code point of UTF-8 text; a byte that starts no valid sequence counts as a code point of
// its own above every real one, so malformed names still sort in a fixed place.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = lead < 0x80    ? 1
                         : lead >= 0xF0 ? 4
                         : lead >= 0xE0 ? 3
                         : lead >= 0xC2 ? 2
                                        : 0;
    if (length == 0 || lead >= 0xF5 || pos + length > text.size()) {
        ++pos;
        return 0x110000 + lead;
    }
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return 0x110000 + lead;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    pos += length;
    return cp;
}

char32_t FoldCase(char32_t cp) {
    if ((cp >= U'A' && cp <= U'Z') || (cp >= U'Ａ' && cp <= U'Ｚ')) {
        return cp + 0x20;
    }
    return cp;
}

}  // namespace

bool TitleLess(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t ca = FoldCase(NextCodePoint(a, i));
        const char32_t cb = FoldCase(NextCodePoint(b, j));
        if (ca != cb) {
            return ca < cb;
        }
    }
    if (i < a.size() || j < b.size()) {
        return j < b.size();
    }
    return a < b;
}

bool EntryLess(std::string_view shownA, std::string_view storedA, std::string_view shownB,
               std::string_view storedB) {
    if (TitleLess(shownA, shownB)) {
        return true;
    }
    if (TitleLess(shownB, shownA)) {
        return false;
    }
    return storedA < storedB;
}

bool EntryLess(std::string_view storedA, std::string_view storedB) {
    return EntryLess(ShownTitle(storedA), storedA, ShownTitle(storedB), storedB);
}

}  // namespace torvela
