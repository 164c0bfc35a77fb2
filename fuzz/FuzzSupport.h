#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "store/Utf8.h"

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

inline constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

using torvela::IsUtf8;
using torvela::Utf8CharLength;

// Characters in valid UTF-8 text.
inline std::size_t CountChars(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return count;
}

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A fresh folder under $TMPDIR (or /tmp) for the life of the process.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// Creates or empties the file and writes the bytes; aborts when it cannot, since every
// property after it would then be checked against the wrong file.
void WriteFileOrDie(const std::string& path, std::string_view bytes);

}  // namespace torvela::fuzz
