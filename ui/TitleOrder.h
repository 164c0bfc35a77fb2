#pragma once

#include <string_view>

namespace torvela {

// The order of the item list: ascending with letter case ignored (ASCII and full-width Latin
// letters), ties broken by the exact text so that the order is total and never depends on the
// machine's locale. The Qt list and the test fake both sort with it.
bool TitleLess(std::string_view a, std::string_view b);

}  // namespace torvela
