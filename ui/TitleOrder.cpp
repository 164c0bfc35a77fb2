#include "ui/TitleOrder.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "store/FileNames.h"
#include "store/LetterCase.h"
#include "store/Utf8.h"

namespace torvela {
namespace {

// The code point in UTF-8's form, taken on past U+10FFFF for the values NextCodePoint gives bytes
// that start no character. Such forms order as their code points do, and none is the start of
// another, so keys compare as the code point sequences they stand for.
// Returns the number of bytes written to out, at most four.
std::size_t PutCodePoint(char32_t cp, char* out) {
    std::size_t length = 0;
    const auto put = [&](char32_t bits) { out[length++] = static_cast<char>(bits); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | cp >> 6);
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | cp >> 12);
        put(0x80 | (cp >> 6 & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | cp >> 18);
        put(0x80 | (cp >> 12 & 0x3F));
        put(0x80 | (cp >> 6 & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
    return length;
}

void AppendCodePoint(char32_t cp, std::string& out) {
    char form[4];
    out.append(form, PutCodePoint(cp, form));
}

// Every capital that folds begins with one of these bytes in UTF-8.
bool MayFold(unsigned char lead) {
    return lead == 0xCE || lead == 0xD0 || lead == 0xEF;
}

}  // namespace

void AppendSortKey(std::string_view title, std::string& key) {
    // Most of a title is its own key: it goes in by runs, and only what folds or decodes
    // otherwise is written piece by piece.
    std::size_t run = 0;
    std::size_t pos = 0;
    const auto endRun = [&] { key.append(title.substr(run, pos - run)); };
    while (pos < title.size()) {
        const auto lead = static_cast<unsigned char>(title[pos]);
        if (lead < 0x80) {
            if (lead >= 'A' && lead <= 'Z') {
                endRun();
                key += static_cast<char>(lead + ('a' - 'A'));
                run = pos + 1;
            }
            ++pos;
            continue;
        }
        // A well-formed character is already in its form, unless it is a capital.
        const std::size_t length = Utf8CharLength(title.substr(pos));
        if (length > 0 && !MayFold(lead)) {
            pos += length;
            continue;
        }
        endRun();
        AppendCodePoint(FoldCase(NextCodePoint(title, pos)), key);
        run = pos;
    }
    endRun();
}

bool WriteSortKey(std::string_view title, char* key) {
    for (std::size_t pos = 0; pos < title.size();) {
        const auto lead = static_cast<unsigned char>(title[pos]);
        if (lead < 0x80) {
            key[pos] = static_cast<char>(lead >= 'A' && lead <= 'Z' ? lead + ('a' - 'A') : lead);
            ++pos;
            continue;
        }
        const std::size_t length = Utf8CharLength(title.substr(pos));
        if (length == 0) {
            return false;
        }
        std::memcpy(key + pos, title.data() + pos, length);
        if (MayFold(lead)) {
            // Well-formed and two or three bytes long; each capital's small letter is as long.
            const auto next = [&](std::size_t i) {
                return static_cast<char32_t>(static_cast<unsigned char>(title[pos + i]) & 0x3F);
            };
            const char32_t cp = length == 2 ? (lead & 0x1FU) << 6 | next(1)
                                            : (lead & 0x0FU) << 12 | next(1) << 6 | next(2);
            if (const char32_t folded = FoldCase(cp); folded != cp) {
                PutCodePoint(folded, key + pos);
            }
        }
        pos += length;
    }
    return true;
}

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
