#pragma once

#include <string>
#include <string_view>

namespace torvela {

// The order of the item list: ascending with letter case ignored for every letter code page 932
// holds (Latin of both widths, Greek, Cyrillic), ties broken by the exact text so that the order
// is total and never depends on the machine's locale. The Qt list and the test fake both sort
// with it.
bool TitleLess(std::string_view a, std::string_view b);

// Appends the title's sort key to key. TitleLess(a, b) holds exactly when the key of a is less
// than the key of b, or the keys are equal and a < b. A sort on keys decodes each title once;
// TitleLess decodes both titles at every comparison.
void AppendSortKey(std::string_view title, std::string& key);

// The sort key of UTF-8 text in one pass that also checks it: written to key, which takes as
// many bytes as title has (the key of UTF-8 text is as long as the text), and true. False, with
// key written in part, when title is no UTF-8.
bool WriteSortKey(std::string_view title, char* key);

// The order of the entries of the item list, by their stored names (store/FileNames.h): by the
// titles they show, then by the stored bytes, so that two names that show alike (one UTF-8, one
// code page 932) stay two entries in a fixed order.
bool EntryLess(std::string_view shownA, std::string_view storedA, std::string_view shownB,
               std::string_view storedB);
bool EntryLess(std::string_view storedA, std::string_view storedB);

}  // namespace torvela
