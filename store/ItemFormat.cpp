#include "store/ItemFormat.h"

#include <algorithm>
#include <array>

#include "store/CodePage932.h"
#include "store/Utf8.h"

namespace torvela {

namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr char kQuote = '"';
constexpr std::string_view kLineBreak = "\r\n";
constexpr std::size_t kSingleLineFields = 5;

// Takes the physical line that starts at pos and moves pos past it and its line end.
// Call only while pos < bytes.size().
std::string_view NextLine(std::string_view bytes, std::size_t& pos) {
    const std::size_t start = pos;
    const std::size_t cr = bytes.find(kCR, start);
    if (cr == std::string_view::npos) {
        pos = bytes.size();
        return bytes.substr(start);
    }
    pos = cr + 1;
    if (pos < bytes.size() && bytes[pos] == kLF) {
        ++pos;
    }
    return bytes.substr(start, cr - start);
}

// Drops the first and the last character of valid UTF-8 text; fewer than two give "".
std::string DropFirstAndLast(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    std::size_t first = 1;
    while (first < text.size() && IsContinuationByte(text[first])) {
        ++first;
    }
    std::size_t last = text.size() - 1;
    while (last > 0 && IsContinuationByte(text[last])) {
        --last;
    }
    if (last < first) {
        return {};
    }
    return std::string(text.substr(first, last - first));
}

std::array<const std::string*, 6> StoredFields(const Item& item) {
    return {&item.URL,          &item.Custom1Title, &item.Custom1Value,
            &item.Custom2Title, &item.Custom2Value, &item.Comment};
}

std::array<std::string*, 6> StoredFields(Item& item) {
    return {&item.URL,          &item.Custom1Title, &item.Custom1Value,
            &item.Custom2Title, &item.Custom2Value, &item.Comment};
}

}  // namespace

Item NewItemTemplate() {
    return Item{
        .Title = "新規データ",
        .URL = "URL",
        .Custom1Title = "ID",
        .Custom1Value = "ID",
        .Custom2Title = "PASSWORD",
        .Custom2Value = "PASSWORD",
        .Comment = "コメント",
    };
}

// The file is laid out in UTF-8 and converted in one go: quotes and line ends are the same bytes
// in both, and a field that cannot be converted fails the whole conversion as it would alone.
std::optional<std::string> EncodeItemFile(const Item& item) {
    std::string text;
    const auto fields = StoredFields(item);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string& field = *fields[i];
        // The readers would take the rest of a single-line field for the next field.
        if (i < kSingleLineFields && field.find(kCR) != std::string::npos) {
            return std::nullopt;
        }
        text += kQuote;
        text += field;
        text += kQuote;
        text += kLineBreak;
    }
    return EncodeCp932(text);
}

std::optional<TextSpan> FindUnstorable(std::string_view text, bool singleLine) {
    std::optional<std::size_t> at = FindUnencodable(text);
    const std::size_t cr = singleLine ? text.find(kCR) : std::string_view::npos;
    if (cr != std::string_view::npos && (!at || cr < *at)) {
        at = cr;
    }
    if (!at) {
        return std::nullopt;
    }
    return TextSpan{*at, std::max<std::size_t>(1, Utf8CharLength(text.substr(*at)))};
}

std::vector<std::string_view> SplitPhysicalLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        lines.push_back(NextLine(bytes, pos));
    }
    return lines;
}

Item DecodeItemFile(std::string_view bytes, const StoredName& title) {
    Item item;
    item.Title = title;
    // One conversion of the whole file. No CP932 character holds a CR or LF, and a bad byte
    // before a line end decodes alone, so decoding it whole equals decoding it line by line.
    const std::string decoded = DecodeCp932(bytes);
    const std::string_view text = decoded;
    const auto fields = StoredFields(item);
    std::size_t pos = 0;
    for (std::size_t i = 0; i < kSingleLineFields && pos < text.size(); ++i) {
        *fields[i] = DropFirstAndLast(NextLine(text, pos));
    }
    if (pos >= text.size()) {
        return item;
    }
    // The comment keeps its line breaks as the file has them (a lone CR or LF included), so
    // that an unedited comment is saved back byte for byte; only the end of its last line is
    // the file's.
    std::string_view comment = text.substr(pos);
    if (comment.ends_with(kLineBreak)) {
        comment.remove_suffix(kLineBreak.size());
    } else if (comment.ends_with(kCR)) {
        comment.remove_suffix(1);
    }
    item.Comment = DropFirstAndLast(comment);
    return item;
}

std::string DecodeFirstLine(std::string_view bytes) {
    std::size_t pos = 0;
    if (bytes.empty()) {
        return {};
    }
    return DecodeCp932(NextLine(bytes, pos));
}

}  // namespace torvela
