#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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
    std::uint32_t At(std::size_t row) const { return entries_[row].index; }

    // Every row placed: order[row] is the index of its name. The keys go with the rest.
    std::vector<std::uint32_t> Finish();

  private:
    struct Entry {
        std::uint64_t head;   // the key's first eight bytes: most comparisons end here
        std::uint32_t key;    // where the key's length, then the key, lie in keys_
        std::uint32_t index;  // of the name
    };
    struct Less;

    void AddKeys();

    const NameList& names_;
    std::unique_ptr<char[]> keys_;
    std::size_t keysSize_ = 0;
    std::size_t keysCapacity_ = 0;
    std::vector<Entry> entries_;
    std::size_t placed_ = 0;  // rows [0, placed_) and the last
};

}  // namespace torvela
