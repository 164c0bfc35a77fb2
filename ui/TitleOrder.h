#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torvela {

// The order of the item list: ascending with letter case ignored for every letter code page 932
// holds (Latin of both widths, Greek, Cyrillic), ties broken by the exact text so that the order
// is total and never depends on the machine's locale. Titles are compared by their sort keys; a
// title that is no UTF-8 compares as the title ShownTitle (store/FileNames.h) makes of it.
bool TitleLess(std::string_view a, std::string_view b);

// The sort key of UTF-8 text in one pass that also checks it: written to key, which takes as
// many bytes as title has (the key of UTF-8 text is as long as the text), and true. False, with
// key written in part, when title is no UTF-8. Keys compare bytewise as the titles' code points
// do with every capital made small.
bool WriteSortKey(std::string_view title, char* key);

// The sort key of what the stored name shows.
std::string SortKey(std::string_view storedName);

// The order of the entries of the item list, by their stored names (store/FileNames.h): by the
// titles they show, then by the stored bytes, so that two names that show alike (one UTF-8, one
// code page 932) stay two entries in a fixed order.
bool EntryLess(std::string_view shownA, std::string_view storedA, std::string_view shownB,
               std::string_view storedB);
bool EntryLess(std::string_view storedA, std::string_view storedB);

}  // namespace torvela
