#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "store/NameList.h"

namespace torvela {

// The rows of the item list in entry order (EntryLess, then the ending a name was listed with),
// sorted in two steps: at once only the first rows and the last, which are all that a list just
// filled shows and sizes its rows by; the rest when Finish is called. The two steps give the
// order one whole sort gives.
class EntryOrder {
  public:
    // The names must stay where they are until Finish.
    EntryOrder(const NameList& names, std::size_t firstRows);
    EntryOrder(const EntryOrder&) = delete;
    EntryOrder& operator=(const EntryOrder&) = delete;

    // Whether the row already holds its entry.
    bool Placed(std::size_t row) const { return row < placed_ || row + 1 == entries_.size(); }
    // Whether every row is placed already.
    bool Whole() const { return placed_ + 1 >= entries_.size(); }
    // The index among the names of the entry in a placed row.
    std::uint32_t At(std::size_t row) const { return entries_[row].index & kIndex; }

    // Every row placed: order[row] is the index of its name. The keys go first.
    std::vector<std::uint32_t> Finish();

  private:
    // Twelve bytes: the sort moves these.
    struct [[gnu::packed]] Entry {
        std::uint64_t head;   // the key's first eight bytes: most comparisons end here
        std::uint32_t index;  // of the name; with kOther where its key lies apart
    };
    static constexpr std::uint32_t kOther = 0x80000000U;
    static constexpr std::uint32_t kIndex = ~kOther;
    struct Less;

    void AddKeys();

    const NameList& names_;
    // The key of a UTF-8 name is as long as the name: it lies where the name lies in the names'
    // buffer. The names that are no UTF-8 have theirs apart, end to end: key k begins at
    // otherBegins_[k], and otherSlots_ (made at the first such name) holds each name's k.
    std::unique_ptr<char[]> keys_;
    std::string otherKeys_;
    std::vector<std::uint32_t> otherBegins_;
    std::vector<std::uint32_t> otherSlots_;
    std::vector<Entry> entries_;
    std::size_t placed_ = 0;  // rows [0, placed_) and the last
};

}  // namespace torvela
