#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "store/StoredName.h"

namespace torvela {

// Item file names as they are stored and as the user sees them. A stored name is the file
// name's bytes without ".txt": UTF-8 for files this program names, often code page 932 for
// folders copied from Windows. The stored name always addresses the file; the shown title is
// only ever displayed and compared with what the user typed.

// What a title must not hold to name a file of its own in the folder, as the user sees it.
inline bool HasSeparator(std::string_view title) {
    return title.find_first_of("/\\") != std::string_view::npos;
}

// A NUL would cut the path short and name another file.
inline bool HasNul(std::string_view title) {
    return title.find('\0') != std::string_view::npos;
}

// No listed file bears such a name: it would leave the folder or cut the path short. A "\" is
// an ordinary byte of a Linux name, and the trail byte of many code page 932 characters.
inline bool NamesNoFile(const StoredName& name) {
    return name.Bytes().find('/') != std::string::npos || HasNul(name.Bytes());
}

// Every file system that ignores letter case ignores it at least for A to Z.
inline bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return fold(x) == fold(y); });
}

// The stored name itself when it is UTF-8; decoded when it is code page 932 throughout;
// otherwise UTF-8 with U+FFFD for each byte that starts no character.
std::string ShownTitle(std::string_view storedName);

}  // namespace torvela
