#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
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

    std::string_view operator[](std::size_t i) const {
        const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(bytes_).substr(begin, ends_[i] - begin);
    }
    // Where name i begins and ends among every name's bytes, unchecked: for loops that look up
    // names by the million.
    std::uint32_t Begin(std::size_t i) const { return i == 0 ? 0 : ends_[i - 1]; }
    std::uint32_t End(std::size_t i) const { return ends_[i]; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

    // Offsets are 32-bit, so the names together must stay below 4 GiB.
    void Add(std::string_view name) {
        bytes_.append(name);
        ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
    }

    // A name whose file ends in a suffix other than the one a listing cuts off ("B.TXT" where
    // ".txt" is asked for): the few there are keep it beside the names.
    void Add(std::string_view name, std::string_view suffix) {
        suffixes_.emplace_back(static_cast<std::uint32_t>(size()), suffix);
        Add(name);
    }

    // The suffix the name at i was added with; empty for the usual one.
    std::string_view Suffix(std::size_t i) const {
        const auto found = std::lower_bound(suffixes_.begin(), suffixes_.end(), i,
                                            [](const std::pair<std::uint32_t, std::string>& s,
                                               std::size_t at) { return s.first < at; });
        return found != suffixes_.end() && found->first == i ? std::string_view(found->second)
                                                             : std::string_view();
    }

    void Clear() {
        bytes_.clear();
        ends_.clear();
        suffixes_.clear();
    }

    std::vector<std::string> ToStrings() const { return {begin(), end()}; }

  private:
    std::string bytes_;
    std::vector<std::uint32_t> ends_;
    std::vector<std::pair<std::uint32_t, std::string>> suffixes_;  // by index, rising
};

}  // namespace torvela
