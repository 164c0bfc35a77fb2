/*
 * Holds a sorted copy of the names and one selected index, -1 when nothing is selected.
 */
#include "tests/fakes/FakeListBox.h"

#include <algorithm>
#include <utility>

#include "ui/TitleOrder.h"

namespace torvela {

void FakeListBox::Clear() {
    entries_.clear();
    index_ = -1;
}

void FakeListBox::AddItems(NameList names) {
    entries_ = names.ToStrings();
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const std::string& a, const std::string& b) { return EntryLess(a, b); });
}

StoredName FakeListBox::List(int index) const {
    if (index < 0 || index >= ListCount()) {
        return {};
    }
    return StoredName(entries_[static_cast<std::size_t>(index)]);
}

void FakeListBox::SetListIndex(int index) {
    if (index < 0 || index >= ListCount()) {
        index = -1;
    }
    // Selecting the current row again raises no click. With 3 entries, index 3 becomes -1, which
    // clears the selection silently.
    if (index == index_) {
        return;
    }
    // Stored before the click, so a handler that calls ListIndex() sees the new row.
    index_ = index;
    if (index_ >= 0 && onClick) {
        onClick();
    }
}

}  // namespace torvela
