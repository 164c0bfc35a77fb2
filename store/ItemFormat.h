#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/Item.h"

namespace torvela {

// The content of an item file: the six fields URL, Custom1Title, Custom1Value, Custom2Title,
// Custom2Value and Comment, each as a double quote, the text in code page 932, a double quote
// and CR LF. Nothing is escaped.

// The item the new-item command and an empty data folder start from.
Item NewItemTemplate();

// The file's bytes, or nullopt when the item holds text the format cannot keep: a character
// without a code page 932 form, or a CR in one of the five single-line fields.
std::optional<std::string> EncodeItemFile(const Item& item);

// A piece of a text, in bytes.
struct TextSpan {
    std::size_t start;
    std::size_t length;
};

// The first character of a field's text that the item file cannot keep: one that code page 932
// has no form for, or a CR in a single-line field. nullopt when EncodeItemFile takes it.
std::optional<TextSpan> FindUnstorable(std::string_view text, bool singleLine);

// Physical lines: a CR ends a line and takes a directly following LF with it; a lone LF is an
// ordinary character; a file that ends in CR LF has no empty line after it. The decoder's own
// rule, given a name so that the tests and the fuzzer can hold it apart from the fields.
std::vector<std::string_view> SplitPhysicalLines(std::string_view bytes);

// Never fails: missing lines and lines too short to carry their quotes give empty fields. The
// comment keeps its line breaks byte for byte (CR LF, or a lone CR or LF written elsewhere).
Item DecodeItemFile(std::string_view bytes, const StoredName& title);

// The first physical line, decoded, its quotes still on.
std::string DecodeFirstLine(std::string_view bytes);

}  // namespace torvela
