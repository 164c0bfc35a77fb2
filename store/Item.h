#pragma once

#include <string>

#include "store/StoredName.h"

namespace torvela {

// One bookmark. Text is UTF-8; the comment's line breaks are CR LF, as in the item file.
// Title is the name of the item's file and is not stored inside the file.
struct Item {
    StoredName Title{};
    std::string URL{};
    std::string Custom1Title{};
    std::string Custom1Value{};
    std::string Custom2Title{};
    std::string Custom2Value{};
    std::string Comment{};

    bool operator==(const Item&) const = default;
};

}  // namespace torvela
