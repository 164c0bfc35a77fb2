#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace torvela {

// Conversion between UTF-8 and code page 932 (Microsoft's Shift_JIS), the encoding of every
// file the program writes or reads.

// nullopt when the text holds a character that code page 932 has no form for, or is not UTF-8.
std::optional<std::string> EncodeCp932(std::string_view utf8);

// The byte offset of the first character of UTF-8 text that code page 932 has no form for, or
// nullopt when EncodeCp932 takes it all.
std::optional<std::size_t> FindUnencodable(std::string_view utf8);

// Bytes that are not code page 932 come back as U+FFFD, one per byte skipped, so that the text
// can never be encoded back to different bytes unnoticed.
std::string DecodeCp932(std::string_view bytes);

// nullopt when any byte is no part of a code page 932 character.
std::optional<std::string> DecodeCp932Exactly(std::string_view bytes);

// DecodeCp932Exactly's text appended to out; false, with out as it was, where it gives nullopt.
bool AppendCp932Exactly(std::string_view bytes, std::string& out);

}  // namespace torvela
