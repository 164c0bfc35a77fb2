#include "ui/EntryOrder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#include "store/CodePage932.h"
#include "store/FileNames.h"
#include "ui/TitleOrder.h"

namespace torvela {
namespace {

// The key's first eight bytes as one number that orders as they do; the bytes past a shorter
// key are masked off, so that it sorts before every key it starts. Eight bytes are always there
// to read.
std::uint64_t Head(const char* key, std::size_t size) {
    std::uint64_t head;
    std::memcpy(&head, key, sizeof head);
    if constexpr (std::endian::native == std::endian::little) {
        head = __builtin_bswap64(head);
    }
    return size >= 8 ? head : size == 0 ? 0 : head & ~0ULL << (8 * (8 - size));
}

// The order of two keys whose heads are equal, so that their first eight bytes are: from there on,
// eight bytes at a time. Eight bytes can always be read past a key's start.
int CompareAfterHead(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t at = 8; at < common; at += 8) {
        const std::size_t left = common - at;
        const std::uint64_t mask = left >= 8 ? ~0ULL : ~0ULL << (8 * (8 - left));
        const std::uint64_t x = Head(a.data() + at, 8) & mask;
        const std::uint64_t y = Head(b.data() + at, 8) & mask;
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

}  // namespace

// A type of its own rather than a function, so that the sort inlines every comparison.
struct EntryOrder::Less {
    const EntryOrder& order;
    const char* keys;

    std::string_view Key(std::uint32_t index) const {
        if ((index & kOther) != 0) [[unlikely]] {
            const std::uint32_t slot = order.otherSlots_[index & kIndex];
            const std::uint32_t begin = order.otherBegins_[slot];
            return {order.otherKeys_.data() + begin, order.otherBegins_[slot + 1] - begin};
        }
        const std::uint32_t begin = order.names_.Begin(index);
        return {keys + begin, order.names_.End(index) - begin};
    }

    bool operator()(const Entry& a, const Entry& b) const {
        if (a.head != b.head) {
            return a.head < b.head;
        }
        if (const int keys = CompareAfterHead(Key(a.index), Key(b.index)); keys != 0) {
            return keys < 0;
        }
        return SameKeyLess(a.index & kIndex, b.index & kIndex);
    }

    // Titles that differ in case alone, or names that show alike: rare, and kept out of the
    // comparison above so that the sort still inlines it.
    [[gnu::noinline]] bool SameKeyLess(std::uint32_t a, std::uint32_t b) const {
        const NameList& list = order.names_;
        if (const int shown = ShownTitle(list[a]).compare(ShownTitle(list[b])); shown != 0) {
            return shown < 0;
        }
        if (const int stored = list[a].compare(list[b]); stored != 0) {
            return stored < 0;
        }
        // One name listed under two endings ("B.txt" and "B.TXT" where case counts).
        return list.Suffix(a) != list.Suffix(b) ? list.Suffix(a) < list.Suffix(b) : a < b;
    }
};

EntryOrder::EntryOrder(const NameList& names, std::size_t firstRows) : names_(names) {
    AddKeys();
    const Less less{*this, keys_.get()};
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

// Written into a buffer that is never filled with zeros first.
void EntryOrder::AddKeys() {
    const std::size_t count = names_.size();
    entries_.reserve(count);
    keys_ = std::make_unique_for_overwrite<char[]>(names_.Bytes() + 8);
    std::string shown;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::string_view name = names_[i];
        char* const key = keys_.get() + names_.Begin(i);
        if (WriteSortKey(name, key)) {
            entries_.push_back({Head(key, name.size()), i});
            continue;
        }
        // No UTF-8: the key of what it shows, which may be longer.
        if (otherSlots_.empty()) {
            otherSlots_.resize(count);
        }
        otherSlots_[i] = static_cast<std::uint32_t>(otherBegins_.size());
        const std::size_t at = otherKeys_.size();
        otherBegins_.push_back(static_cast<std::uint32_t>(at));
        // Code page 932, as names copied from Windows are, decoded by the table and folded;
        // anything else as ShownTitle shows it.
        shown.clear();
        if (AppendCp932Exactly(name, shown)) {
            otherKeys_.resize(at + shown.size());
            WriteSortKey(shown, otherKeys_.data() + at);
        } else {
            otherKeys_ += SortKey(name);
        }
        const std::size_t size = otherKeys_.size() - at;
        char head[8] = {};
        std::memcpy(head, otherKeys_.data() + at, std::min(size, sizeof head));
        entries_.push_back({Head(head, size), i | kOther});
    }
    otherBegins_.push_back(static_cast<std::uint32_t>(otherKeys_.size()));
    // Room for the last eight bytes read.
    otherKeys_.append(8, '\0');
}

std::vector<std::uint32_t> EntryOrder::Finish() {
    if (placed_ + 1 < entries_.size()) {
        const auto first = entries_.begin() + static_cast<std::ptrdiff_t>(placed_);
        std::sort(first, entries_.end() - 1, Less{*this, keys_.get()});
    }
    placed_ = entries_.size();
    keys_.reset();
    otherKeys_ = {};
    otherBegins_ = {};
    otherSlots_ = {};
    std::vector<std::uint32_t> order;
    order.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        order.push_back(entry.index & kIndex);
    }
    entries_ = {};
    return order;
}

}  // namespace torvela
