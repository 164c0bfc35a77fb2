#include "ui/TitleOrder.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "store/FileNames.h"
#include "store/LetterCase.h"
#include "store/Utf8.h"

namespace torvela {
namespace {

constexpr std::uint64_t EachByte(std::uint8_t byte) {
    return 0x0101010101010101ULL * byte;
}

constexpr std::uint64_t kHighBits = EachByte(0x80);

// Eight ASCII bytes with each capital made small. No byte carries into the next: each is below
// 0x80 and so is what is added to it.
std::uint64_t FoldAscii(std::uint64_t bytes) {
    const std::uint64_t fromA = bytes + EachByte(0x80 - 'A');
    const std::uint64_t pastZ = bytes + EachByte(0x80 - 'Z' - 1);
    return bytes | (fromA & ~pastZ & kHighBits) >> 2;
}

// How many of the eight bytes, in the order they lie in memory, come before the first whose high
// bit is set in `high`.
std::size_t AsciiBefore(std::uint64_t high) {
    if constexpr (std::endian::native == std::endian::little) {
        return static_cast<std::size_t>(std::countr_zero(high)) / 8;
    } else {
        return static_cast<std::size_t>(std::countl_zero(high)) / 8;
    }
}

// Every capital that folds begins with one of these bytes in UTF-8.
bool MayFold(unsigned char lead) {
    return lead == 0xCE || lead == 0xD0 || lead == 0xEF;
}

// A well-formed two- or three-byte character at p folded in place; each capital's small letter
// is as long as it.
void FoldCharacter(const unsigned char* p, std::size_t length, char* out) {
    const auto next = [&](std::size_t i) { return static_cast<char32_t>(p[i] & 0x3F); };
    const char32_t cp =
        length == 2 ? (p[0] & 0x1FU) << 6 | next(1) : (p[0] & 0x0FU) << 12 | next(1) << 6 | next(2);
    const char32_t folded = FoldCase(cp);
    if (folded == cp) {
        return;
    }
    if (length == 2) {
        out[0] = static_cast<char>(0xC0 | folded >> 6);
        out[1] = static_cast<char>(0x80 | (folded & 0x3F));
    } else {
        out[1] = static_cast<char>(0x80 | (folded >> 6 & 0x3F));
        out[2] = static_cast<char>(0x80 | (folded & 0x3F));
    }
}

}  // namespace

bool WriteSortKey(std::string_view title, char* key) {
    const auto* in = reinterpret_cast<const unsigned char*>(title.data());
    const std::size_t size = title.size();
    std::size_t pos = 0;
    while (pos < size) {
        const unsigned char lead = in[pos];
        if (lead < 0x80) {
            if (size - pos < 8) {
                key[pos++] = static_cast<char>(lead >= 'A' && lead <= 'Z' ? lead + 0x20 : lead);
                continue;
            }
            // Eight bytes at a time, of which those before the first that is no ASCII count;
            // the rest are written again as the characters they belong to.
            std::uint64_t bytes;
            std::memcpy(&bytes, in + pos, sizeof bytes);
            const std::uint64_t high = bytes & kHighBits;
            const std::uint64_t folded = FoldAscii(bytes & ~kHighBits);
            std::memcpy(key + pos, &folded, sizeof folded);
            pos += high == 0 ? 8 : AsciiBefore(high);
            continue;
        }
        // Most characters of a Japanese title: three bytes with no special range and no capital.
        if (((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE) && size - pos >= 3 &&
            (in[pos + 1] & 0xC0) == 0x80 && (in[pos + 2] & 0xC0) == 0x80) {
            key[pos] = static_cast<char>(lead);
            key[pos + 1] = static_cast<char>(in[pos + 1]);
            key[pos + 2] = static_cast<char>(in[pos + 2]);
            pos += 3;
            continue;
        }
        const std::size_t length = Utf8CharLength(std::string_view(title.data() + pos, size - pos));
        if (length == 0) {
            return false;
        }
        for (std::size_t i = 0; i < length; ++i) {
            key[pos + i] = static_cast<char>(in[pos + i]);
        }
        if (MayFold(lead)) {
            FoldCharacter(in + pos, length, key + pos);
        }
        pos += length;
    }
    return true;
}

std::string SortKey(std::string_view storedName) {
    std::string key(storedName.size(), '\0');
    if (WriteSortKey(storedName, key.data())) {
        return key;
    }
    const std::string shown = ShownTitle(storedName);
    key.resize(shown.size());
    WriteSortKey(shown, key.data());
    return key;
}

bool TitleLess(std::string_view a, std::string_view b) {
    if (const int order = SortKey(a).compare(SortKey(b)); order != 0) {
        return order < 0;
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
