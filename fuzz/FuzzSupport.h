#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "store/Utf8.h"
#include "tests/support/TempFolder.h"

namespace torvela::fuzz {

// A failed property is a crash to libFuzzer, which then keeps the input that caused it.
[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, what);
    std::abort();
}

#define FUZZ_CHECK(condition)                                      \
    do {                                                           \
        if (!(condition)) {                                        \
            ::torvela::fuzz::Fail(#condition, __FILE__, __LINE__); \
        }                                                          \
    } while (false)

inline constexpr std::string_view kReplacement = kReplacementCharacter;

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

using torvela::IsUtf8;
using torvela::Utf8CharLength;

using torvela::CountCharacters;

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The tests' folder: the process ends when it cannot be made, since nothing catches the throw
// out of a target's static.
using test::TempFolder;

// Creates or empties the file and writes the bytes; aborts when it cannot, since every
// property after it would then be checked against the wrong file.
void WriteFileOrDie(const std::string& path, std::string_view bytes);

}  // namespace torvela::fuzz
