#pragma once

#include <string>

#include "store/SystemError.h"

namespace torvela {

// The line of a message that says why the system refused: in the window's own Japanese, never
// the C library's English.
std::string ReasonLine(SystemError error);

}  // namespace torvela
