/*
 * Packs strings into one byte buffer and keeps the end offset of each, so a name runs from its
 * predecessor's end to its own. Add() extends both members together, and they must stay in step.
 * Indexing and iteration hand out views into the buffer, not copies, so a view or a name taken
 * from one may dangle after the next Add(), Clear() or the list's destruction; ToStrings() gives
 * copies that outlive it.
 */
#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace torvela {

// Names end to end in one buffer, as a folder is listed: a folder's worth costs a few
// allocations instead of one per name, and is freed as quickly.
class NameList {
  public:
    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        Iterator() = default;
        Iterator(const NameList* list, std::size_t at) : list_(list), at_(at) {}
        std::string_view operator*() const { return (*list_)[at_]; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++at_;
            return before;
        }
        // Compares positions alone, so both iterators must belong to the same list.
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

      private:
        const NameList* list_ = nullptr;
        std::size_t at_ = 0;
    };
    using value_type = std::string_view;
    using const_iterator = Iterator;

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    // Every name's bytes together.
    std::size_t Bytes() const { return bytes_.size(); }

    // After adding "ab" and "cde", ends_ is {2, 5}: i = 1 begins at 2 and is 3 long. i must be
    // below size().
    std::string_view operator[](std::size_t i) const {
        const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(bytes_).substr(begin, ends_[i] - begin);
    }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

    // Offsets are 32-bit, so the names together must stay below 4 GiB.
    void Add(std::string_view name) {
        bytes_.append(name);
        ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
    }

    void Clear() {
        bytes_.clear();
        ends_.clear();
    }

    std::vector<std::string> ToStrings() const { return {begin(), end()}; }

  private:
    std::string bytes_;
    std::vector<std::uint32_t> ends_;
};

}  // namespace torvela
