#include "ui/main/BoxBounds.h"

#include "store/Utf8.h"

#include <array>
#include <string>
#include <string_view>

namespace torvela {
namespace {

// Cuts the text after its first kLineChars characters.
bool CutLine(std::string& text) {
    std::size_t chars = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (!IsContinuationByte(text[pos]) && chars++ == box_bounds::kLineChars) {
            text.resize(pos);
            return true;
        }
    }
    return false;
}

// Cuts the comment before the first character that would give kPageLines lines in a row more
// than kPageChars characters. Line breaks themselves are not counted.
bool CutComment(std::string& comment) {
    // The character counts of the lines before the current one that share a page with it.
    std::array<std::size_t, box_bounds::kPageLines - 1> previous{};
    std::size_t next = 0;
    std::size_t previousChars = 0;
    std::size_t lineChars = 0;
    for (std::size_t pos = 0; pos < comment.size(); ++pos) {
        const char c = comment[pos];
        if (c == '\n') {
            previousChars += lineChars;
            previousChars -= previous[next];
            previous[next] = lineChars;
            next = (next + 1) % previous.size();
            lineChars = 0;
            continue;
        }
        if (c == '\r' || IsContinuationByte(c)) {
            continue;
        }
        if (previousChars + ++lineChars > box_bounds::kPageChars) {
            comment.resize(pos);
            return true;
        }
    }
    return false;
}

}  // namespace

FittedItem FitToBoxes(Item item) {
    bool cut = false;
    for (std::string* line : {&item.URL, &item.Custom1Title, &item.Custom1Value, &item.Custom2Title,
                              &item.Custom2Value}) {
        cut = CutLine(*line) || cut;
    }
    cut = CutComment(item.Comment) || cut;
    return {std::move(item), cut};
}

}  // namespace torvela
