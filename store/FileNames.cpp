/*
 * Turns a stored name into UTF-8 for display, trying it as a whole before repairing it piece by
 * piece.
 */
#include "store/FileNames.h"

#include <optional>

#include "store/CodePage932.h"
#include "store/Utf8.h"

namespace torvela {
namespace {

constexpr std::string_view kReplacement = kReplacementCharacter;

}  // namespace

std::string ShownTitle(std::string_view storedName) {
    if (IsUtf8(storedName)) {
        return std::string(storedName);
    }
    // Tried second, because the bytes of UTF-8 text can often pass for code page 932 too.
    if (std::optional<std::string> decoded = DecodeCp932Exactly(storedName)) {
        return std::move(*decoded);
    }
    std::string shown;
    for (std::size_t pos = 0; pos < storedName.size();) {
        const std::size_t length = Utf8CharLength(storedName.substr(pos));
        if (length == 0) {
            // Skipping just one byte lets the next valid character survive.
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
