#pragma once

#include <string>

namespace torvela {

// What a title must not hold to name a file of its own in the folder.

inline bool HasSeparator(const std::string& title) {
    return title.find_first_of("/\\") != std::string::npos;
}

// A NUL would cut the path short and name another file.
inline bool HasNul(const std::string& title) {
    return title.find('\0') != std::string::npos;
}

}  // namespace torvela
