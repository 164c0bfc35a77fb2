/*
 * Reads the item names of a folder and works out their list order without moving the names.
 * ReadItemNames fills a NameBuffer; SortNames gives each name a case-folded key in one shared
 * buffer, sorts small entries that point at the keys, and returns name indexes. Names that are not
 * UTF-8 go through ShownText first, and their text is kept in the result. A ListOrder has meaning
 * only beside the NameBuffer it was made from.
 */
#include "bench/list/FloorList.h"

#include <dirent.h>
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace torvela::bench {
namespace {

using Byte = unsigned char;

// The length of the well-formed UTF-8 character at p (no overlong forms, no surrogates, nothing
// past U+10FFFF), or 0.
std::size_t CharLength(const Byte* p, const Byte* end) {
    const Byte lead = *p;
    const auto tail = [&](std::size_t i, Byte low, Byte high) {
        return p + i < end && p[i] >= low && p[i] <= high;
    };
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return tail(1, 0x80, 0xBF) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        // E0 9F BF would spell U+07FF, which fits in two bytes, and ED A0 80 would be U+D800, the
        // first surrogate.
        const Byte low = lead == 0xE0 ? 0xA0 : 0x80;
        const Byte high = lead == 0xED ? 0x9F : 0xBF;
        return tail(1, low, high) && tail(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const Byte low = lead == 0xF0 ? 0x90 : 0x80;
        const Byte high = lead == 0xF4 ? 0x8F : 0xBF;
        return tail(1, low, high) && tail(2, 0x80, 0xBF) && tail(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// Writes text with every capital of code page 932 made small to out, which takes as many bytes
// as text has: each such capital's small letter is as long in UTF-8. False, with out written
// in part, at the first byte that is no part of a UTF-8 character.
bool FoldCase(std::string_view text, char* out) {
    const Byte* p = reinterpret_cast<const Byte*>(text.data());
    const Byte* const end = p + text.size();
    Byte* o = reinterpret_cast<Byte*>(out);
    while (p < end) {
        const Byte c = *p;
        // The subtraction wraps within a byte, so one comparison tests both ends: Z gives 25,
        // while @ gives 255 and stays as it is.
        if (c < 0x80) {
            *o++ = static_cast<Byte>(c - 'A') < 26 ? c + 0x20 : c;
            ++p;
            continue;
        }
        const std::size_t length = CharLength(p, end);
        if (length == 0) {
            return false;
        }
        std::memcpy(o, p, length);
        const Byte c1 = p[1];
        if (c == 0xCE && c1 >= 0x91 && c1 <= 0xA9 && c1 != 0xA2) {  // Α to Ω
            // Adding 20 hex to a last byte of A0 or more would leave the range 80 to BF, so the
            // lead byte steps up instead: CE 91 becomes CE B1, but CE A0 becomes CF 80.
            o[0] = c1 < 0xA0 ? 0xCE : 0xCF;
            o[1] = c1 < 0xA0 ? c1 + 0x20 : c1 - 0x20;
        } else if (c == 0xD0 && c1 >= 0x90 && c1 <= 0xAF) {  // А to Я
            o[0] = c1 < 0xA0 ? 0xD0 : 0xD1;
            o[1] = c1 < 0xA0 ? c1 + 0x20 : c1 - 0x20;
        } else if (c == 0xD0 && c1 == 0x81) {  // Ё
            o[0] = 0xD1;
            o[1] = 0x91;
        } else if (c == 0xEF && c1 == 0xBC && p[2] >= 0xA1 && p[2] <= 0xBA) {  // Ａ to Ｚ
            o[1] = 0xBD;
            o[2] = p[2] - 0x20;
        }
        o += length;
        p += length;
    }
    return true;
}

bool IsUtf8(std::string_view text) {
    const Byte* p = reinterpret_cast<const Byte*>(text.data());
    const Byte* const end = p + text.size();
    while (p < end) {
        const std::size_t length = CharLength(p, end);
        if (length == 0) {
            return false;
        }
        p += length;
    }
    return true;
}

// A key's first eight bytes, zero-padded, as one number that orders as the bytes do.
std::uint64_t Head(const char* key, std::size_t size) {
    // The first byte lands highest: "ab" gives 0x6162000000000000. Keys alike in their first eight
    // bytes, or differing only by trailing zero bytes, get equal heads.
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        head = head << 8 | (i < size ? static_cast<Byte>(key[i]) : 0U);
    }
    return head;
}

struct Entry {
    std::uint64_t head;
    std::uint32_t key;  // where its key's length, then the key, lie in the key buffer
    std::uint32_t index;
};

// Names whose keys are equal, which is rare: out of the sort's loop.
[[gnu::noinline]] bool TieLess(const NameBuffer& names, const ListOrder& list, std::uint32_t a,
                               std::uint32_t b) {
    if (const int order = list.Shown(names, a).compare(list.Shown(names, b)); order != 0) {
        return order < 0;
    }
    // Reached when two names show the same text from different bytes, such as one in UTF-8 and one
    // in code page 932.
    return names.Name(a) < names.Name(b);
}

}  // namespace

NameBuffer ReadItemNames(const std::string& folder) {
    NameBuffer names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        throw std::runtime_error("cannot list " + folder);
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!name.ends_with(".txt")) {
            continue;
        }
        // A link to a regular file is an item too.
        bool regular = entry->d_type == DT_REG;
        // Some file systems do not report a type. With flags 0 fstatat follows links, so a link to
        // a folder or to nothing is left out.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            regular = ::fstatat(::dirfd(dir), entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (regular) {
            names.Add(name.substr(0, name.size() - 4));
        }
    }
    ::closedir(dir);
    return names;
}

std::string ShownText(std::string_view name) {
    if (IsUtf8(name)) {
        return std::string(name);
    }
    // Opened once and shared by later calls, so ShownText must not run on two threads at once. The
    // reset drops any state a failed conversion left.
    static const iconv_t decoder = ::iconv_open("UTF-8", "CP932");
    ::iconv(decoder, nullptr, nullptr, nullptr, nullptr);
    // One byte of code page 932 makes at most three of UTF-8, as the half-width katakana B1
    // becomes EF BD B1.
    std::string out(name.size() * 3, '\0');
    char* in = const_cast<char*>(name.data());
    std::size_t inLeft = name.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    if (::iconv(decoder, &in, &inLeft, &to, &toLeft) != static_cast<std::size_t>(-1)) {
        out.resize(out.size() - toLeft);
        return out;
    }
    out.clear();
    const Byte* p = reinterpret_cast<const Byte*>(name.data());
    const Byte* const end = p + name.size();
    while (p < end) {
        const std::size_t length = CharLength(p, end);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++p;
        } else {
            out.append(reinterpret_cast<const char*>(p), length);
            p += length;
        }
    }
    return out;
}

// The search relies on decoded rising by index, which SortNames ensures by appending in index
// order. The view points into this object or into names, so both must outlive it.
std::string_view ListOrder::Shown(const NameBuffer& names, std::uint32_t index) const {
    const auto found = std::lower_bound(decoded.begin(), decoded.end(), index,
                                        [](const auto& d, std::uint32_t i) { return d.first < i; });
    return found != decoded.end() && found->first == index ? std::string_view(found->second)
                                                           : names.Name(index);
}

ListOrder SortNames(const NameBuffer& names) {
    ListOrder list;
    const std::size_t count = names.Count();
    std::string keys;
    keys.reserve(names.bytes.size() + count * sizeof(std::uint32_t));
    std::vector<Entry> entries;
    entries.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::string_view name = names.Name(i);
        const std::size_t at = keys.size();
        // Each record is a four-byte length and then the key. After "Ab" at 0 the next record
        // starts at 6, which is why lengths are copied with memcpy rather than read in place.
        keys.resize(at + sizeof(std::uint32_t) + name.size());
        std::uint32_t size = static_cast<std::uint32_t>(name.size());
        // FoldCase fails just where IsUtf8 does, so ShownText has to decode here. The record is
        // resized to the shown text, and the second fold overwrites what the first one left.
        if (!FoldCase(name, keys.data() + at + sizeof size)) {
            const std::string& shown = list.decoded.emplace_back(i, ShownText(name)).second;
            size = static_cast<std::uint32_t>(shown.size());
            keys.resize(at + sizeof size + size);
            FoldCase(shown, keys.data() + at + sizeof size);
        }
        std::memcpy(keys.data() + at, &size, sizeof size);
        entries.push_back(
            {Head(keys.data() + at + sizeof size, size), static_cast<std::uint32_t>(at), i});
    }
    // Taken after the last resize, since a resize may move the buffer; the entries hold offsets
    // for the same reason.
    const char* const base = keys.data();
    const auto key = [base](const Entry& e) {
        std::uint32_t size;
        std::memcpy(&size, base + e.key, sizeof size);
        return std::string_view(base + e.key + sizeof size, size);
    };
    // Both comparisons order bytes as unsigned, so the head never contradicts the full key.
    // "notebook a" and "notebook B" tie on the head and are settled by the key, a first.
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (a.head != b.head) {
            return a.head < b.head;
        }
        if (const int order = key(a).compare(key(b)); order != 0) {
            return order < 0;
        }
        return TieLess(names, list, a.index, b.index);
    });
    list.order.reserve(count);
    for (const Entry& e : entries) {
        list.order.push_back(e.index);
    }
    return list;
}

}  // namespace torvela::bench
