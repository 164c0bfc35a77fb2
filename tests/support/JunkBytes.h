#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace torvela::test {

// The same bytes of no meaning at every run, for files that are not items.
inline std::string JunkBytes(std::size_t size, std::uint32_t seed) {
    std::string bytes(size, '\0');
    std::uint32_t state = seed;
    for (char& c : bytes) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

}  // namespace torvela::test
