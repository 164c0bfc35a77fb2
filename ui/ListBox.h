#pragma once

#include <string>
#include <string_view>

#include "store/NameList.h"
#include "store/StoredName.h"

namespace torvela {

// A sorted single-selection list, as the window logic sees it. Indices and counts are int: the
// list holds as many entries as the data folder has item files.
class ListBox {
  public:
    virtual ~ListBox() = default;

    // Replaces every entry by one for each stored name (store/StoredName.h), with the ending
    // it was listed with, shown as ShownTitle(name), in entry order (EntryLess); afterwards no
    // entry is selected, and the end of a selection raises no click. Taken by value: a whole
    // folder's names move in, in one go.
    virtual void Fill(NameList storedNames) = 0;

    virtual int ListCount() const = 0;

    // The stored name of the entry, byte for byte.
    virtual StoredName List(int index) const = 0;

    // The selected index, -1 when none.
    virtual int ListIndex() const = 0;

    // Selecting another entry raises the list's click before this returns, so the selection
    // display has run; selecting the entry already selected raises nothing. An index that names
    // no entry, -1 among them, leaves none selected and raises nothing.
    virtual void SetListIndex(int index) = 0;
};

}  // namespace torvela
