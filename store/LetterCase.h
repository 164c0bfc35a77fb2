#pragma once

#include <cstddef>
#include <string_view>

// Letter case as the item list ignores it, for every letter code page 932 holds: Latin of both
// widths, Greek and Cyrillic. One fold for the list's order and for telling a change of letter
// case alone.
namespace torvela {

// Next code point of UTF-8 text; a byte that starts no valid sequence counts as a code point of
// its own above every real one, so malformed names still compare in a fixed way.
inline char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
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

// Each capital to its small letter. U+03A2 has no letter, so it stays itself.
inline char32_t FoldCase(char32_t cp) {
    if ((cp >= U'A' && cp <= U'Z') || (cp >= U'Ａ' && cp <= U'Ｚ') ||
        (cp >= U'Α' && cp <= U'Ω' && cp != 0x03A2) || (cp >= U'А' && cp <= U'Я')) {
        return cp + 0x20;
    }
    if (cp == U'Ё') {
        return U'ё';
    }
    return cp;
}

// Whether two UTF-8 texts differ in letter case alone, or not at all.
inline bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (FoldCase(NextCodePoint(a, i)) != FoldCase(NextCodePoint(b, j))) {
            return false;
        }
    }
    return i == a.size() && j == b.size();
}

}  // namespace torvela
