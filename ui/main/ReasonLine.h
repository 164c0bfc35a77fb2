#pragma once

#include <string>
#include <system_error>

namespace torvela {

// The line of a message that gives the system's own words for an errno (strerror), in the
// user's language where the system has them.
inline std::string ReasonLine(int error) {
    return "理由: " + std::generic_category().message(error);
}

}  // namespace torvela
