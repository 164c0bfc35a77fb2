#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The item list as the floors make it, written from the task alone: a folder's item names in one
// buffer, and their order with letter case ignored. Plain C++ and POSIX, so that a test can hold
// the floors' order against the program's.
namespace torvela::bench {

// Names end to end in one buffer; name i ends at ends[i].
struct NameBuffer {
    std::string bytes;
    std::vector<std::uint32_t> ends;

    std::size_t Count() const { return ends.size(); }
    std::string_view Name(std::size_t i) const {
        const std::uint32_t begin = i == 0 ? 0 : ends[i - 1];
        return std::string_view(bytes).substr(begin, ends[i] - begin);
    }
    void Add(std::string_view name) {
        bytes.append(name);
        ends.push_back(static_cast<std::uint32_t>(bytes.size()));
    }
};

// The regular files of the folder, and links to one, whose names end in ".txt", without it.
NameBuffer ReadItemNames(const std::string& folder);

// What a name shows: itself when it is UTF-8, else its code page 932 reading, else itself with
// U+FFFD for every byte that starts no UTF-8 character.
std::string ShownText(std::string_view name);

// The names in list order, and what the names that are no UTF-8 show, by name index in rising
// order (the others show themselves).
struct ListOrder {
    std::vector<std::uint32_t> order;
    std::vector<std::pair<std::uint32_t, std::string>> decoded;

    std::string_view Shown(const NameBuffer& names, std::uint32_t index) const;
};

// Ascending by what each name shows with the case of every letter code page 932 holds ignored
// (Latin of both widths, Greek, Cyrillic), then by what it shows exactly, then by its bytes.
ListOrder SortNames(const NameBuffer& names);

}  // namespace torvela::bench
