#include "ui/EntryOrder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>

#include "store/FileNames.h"
#include "ui/TitleOrder.h"

namespace torvela {
namespace {

// The key's first eight bytes as one number that orders as they do; the bytes past a shorter
// key are masked off, so that it sorts before every key it starts.
std::uint64_t Head(const char* key, std::uint32_t size) {
    std::uint64_t head;
    std::memcpy(&head, key, sizeof head);
    if constexpr (std::endian::native == std::endian::little) {
        head = __builtin_bswap64(head);
    }
    return size >= 8 ? head : size == 0 ? 0 : head & ~0ULL << (8 * (8 - size));
}

std::string_view KeyAt(const char* keys, std::uint32_t at) {
    std::uint32_t size;
    std::memcpy(&size, keys + at, sizeof size);
    return {keys + at + sizeof size, size};
}

}  // namespace

// A type of its own rather than a function, so that the sort inlines every comparison.
struct EntryOrder::Less {
    const NameList& names;
    const char* keys;

    bool operator()(const Entry& a, const Entry& b) const {
        if (a.head != b.head) {
            return a.head < b.head;
        }
        if (const int order = KeyAt(keys, a.key).compare(KeyAt(keys, b.key)); order != 0) {
            return order < 0;
        }
        return SameKeyLess(a.index, b.index);
    }

    // Titles that differ in case alone, or names that show alike: rare, and kept out of the
    // comparison above so that the sort still inlines it.
    [[gnu::noinline]] bool SameKeyLess(std::uint32_t a, std::uint32_t b) const {
        if (const int order = ShownTitle(names[a]).compare(ShownTitle(names[b])); order != 0) {
            return order < 0;
        }
        if (const int order = names[a].compare(names[b]); order != 0) {
            return order < 0;
        }
        // One name listed under two endings ("B.txt" and "B.TXT" where case counts).
        return names.Suffix(a) != names.Suffix(b) ? names.Suffix(a) < names.Suffix(b) : a < b;
    }
};

EntryOrder::EntryOrder(const NameList& names, std::size_t firstRows) : names_(names) {
    AddKeys();
    const Less less{names_, keys_.get()};
    const std::size_t count = entries_.size();
    if (firstRows + 1 >= count) {
        std::sort(entries_.begin(), entries_.end(), less);
        placed_ = count;
        return;
    }
    std::iter_swap(std::max_element(entries_.begin(), entries_.end(), less), entries_.end() - 1);
    const auto first = entries_.begin() + static_cast<std::ptrdiff_t>(firstRows);
    std::partial_sort(entries_.begin(), first, entries_.end() - 1, less);
    placed_ = firstRows;
}

// Each key after its length, in one buffer that is never filled with zeros first; eight bytes
// to spare at its end, so that a head is always read whole.
void EntryOrder::AddKeys() {
    const std::size_t count = names_.size();
    entries_.reserve(count);
    keysCapacity_ = names_.Bytes() + count * sizeof(std::uint32_t) + 8;
    keys_ = std::make_unique_for_overwrite<char[]>(keysCapacity_);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::string_view name = names_[i];
        const auto at = static_cast<std::uint32_t>(keysSize_);
        auto size = static_cast<std::uint32_t>(name.size());
        if (!WriteSortKey(name, keys_.get() + at + sizeof size)) {
            // No UTF-8: the key of what it shows, which may be longer.
            const std::string key = SortKey(name);
            size = static_cast<std::uint32_t>(key.size());
            const std::size_t needed =
                keysSize_ + sizeof size + size + 8 + (names_.Bytes() + (count - i) * sizeof size);
            if (needed > keysCapacity_) {
                auto grown = std::make_unique_for_overwrite<char[]>(needed * 2);
                std::memcpy(grown.get(), keys_.get(), keysSize_);
                keys_ = std::move(grown);
                keysCapacity_ = needed * 2;
            }
            std::memcpy(keys_.get() + at + sizeof size, key.data(), size);
        }
        std::memcpy(keys_.get() + at, &size, sizeof size);
        keysSize_ += sizeof size + size;
        entries_.push_back({Head(keys_.get() + at + sizeof size, size), at, i});
    }
}

std::vector<std::uint32_t> EntryOrder::Finish() {
    if (placed_ + 1 < entries_.size()) {
        const auto first = entries_.begin() + static_cast<std::ptrdiff_t>(placed_);
        std::sort(first, entries_.end() - 1, Less{names_, keys_.get()});
    }
    placed_ = entries_.size();
    std::vector<std::uint32_t> order;
    order.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        order.push_back(entry.index);
    }
    entries_ = {};
    keys_.reset();
    return order;
}

}  // namespace torvela
