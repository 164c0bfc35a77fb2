/*
 * Rewrites line breaks in one pass over the bytes; text already converted comes out unchanged.
 */
#include "ui/LineBreaks.h"

namespace torvela {

std::string WithCrLfLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                // Steps over the pair's LF, which would otherwise add a second break.
                ++i;
            }
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace torvela
