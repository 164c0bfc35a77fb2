#pragma once

#include <string>

namespace torvela {

// The line of a message that says why the system refused, for an errno: in the window's own
// Japanese, never the C library's English.
std::string ReasonLine(int error);

}  // namespace torvela
