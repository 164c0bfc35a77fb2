#include "store/FileNames.h"

#include <optional>

#include "store/CodePage932.h"

namespace torvela {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool InRange(std::string_view bytes, std::size_t pos, unsigned char low, unsigned char high) {
    if (pos >= bytes.size()) {
        return false;
    }
    const auto byte = static_cast<unsigned char>(bytes[pos]);
    return byte >= low && byte <= high;
}

// The length of the well-formed UTF-8 sequence at pos, or 0: no overlong forms, surrogates or
// code points beyond U+10FFFF.
std::size_t SequenceLength(std::string_view bytes, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    if (lead < 0x80) {
        return 1;
    }
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (!InRange(bytes, pos + 1, low, high)) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!InRange(bytes, pos + i, 0x80, 0xBF)) {
            return 0;
        }
    }
    return length;
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t length = SequenceLength(bytes, pos);
        if (length == 0) {
            return false;
        }
        pos += length;
    }
    return true;
}

std::string ShownTitle(std::string_view storedName) {
    if (IsUtf8(storedName)) {
        return std::string(storedName);
    }
    if (std::optional<std::string> decoded = DecodeCp932Exactly(storedName)) {
        return std::move(*decoded);
    }
    std::string shown;
    for (std::size_t pos = 0; pos < storedName.size();) {
        const std::size_t length = SequenceLength(storedName, pos);
        if (length == 0) {
            shown += kReplacement;
            ++pos;
        } else {
            shown += storedName.substr(pos, length);
            pos += length;
        }
    }
    return shown;
}

}  // namespace torvela
