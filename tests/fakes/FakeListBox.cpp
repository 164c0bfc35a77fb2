/*
 * Holds a list sorted by EntryLess and calls onClick from inside SetListIndex, before it returns.
 */
#include "tests/fakes/FakeListBox.h"

#include <algorithm>
#include <utility>

#include "ui/TitleOrder.h"

namespace torvela {

void FakeListBox::Fill(NameList names) {
    entries_.clear();
    // Written directly, so refilling drops the selection without raising onClick.
    index_ = -1;
    for (std::size_t i = 0; i < names.size(); ++i) {
        entries_.emplace_back(names[i], names.Suffix(i));
    }
    // Names that compare equal keep the order they came in.
    std::stable_sort(
        entries_.begin(), entries_.end(),
        [](const StoredName& a, const StoredName& b) { return EntryLess(a.Bytes(), b.Bytes()); });
}

StoredName FakeListBox::List(int index) const {
    if (index < 0 || index >= ListCount()) {
        return {};
    }
    return entries_[static_cast<std::size_t>(index)];
}

std::vector<std::string> FakeListBox::Entries() const {
    std::vector<std::string> bytes;
    for (const StoredName& entry : entries_) {
        bytes.push_back(entry.Bytes());
    }
    return bytes;
}

void FakeListBox::SetListIndex(int index) {
    if (index < 0 || index >= ListCount()) {
        index = -1;
    }
    if (index == index_) {
        return;
    }
    // Stored before the click, so a handler that asks ListIndex gets the new row.
    index_ = index;
    if (index_ >= 0 && onClick) {
        onClick();
    }
}

}  // namespace torvela
