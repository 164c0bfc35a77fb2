#pragma once

#include <string>
#include <string_view>

namespace torvela {

// The text as a multi-line box gives it back (TextBox): every line break, CR LF, a lone CR or
// a lone LF, as CR LF.
std::string WithCrLfLineBreaks(std::string_view text);

}  // namespace torvela
