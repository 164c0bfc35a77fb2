#pragma once

#include <string>

namespace torvela {

// One bookmark. Text is UTF-8; the comment's line breaks are CR LF, as in the item file.
// Title is the item file's name without ".txt" and is not stored inside the file.
struct Item {
    std::string Title{};
    std::string URL{};
    std::string Custom1Title{};
    std::string Custom1Value{};
    std::string Custom2Title{};
    std::string Custom2Value{};
    std::string Comment{};

    bool operator==(const Item&) const = default;
};

}  // namespace torvela
