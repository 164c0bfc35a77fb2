#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torvela {

// What ShellOpen hands to the desktop for a target, or nothing when the target names nothing it
// could open. One enclosing pair of double quotes and surrounding white space are dropped. Text
// with a scheme (https:, mailto:, file:) is handed on; text without one only when it names a web
// host (a dotted name, an IPv4 address or localhost, with any port, path, query or fragment) or
// an absolute path that exists. Text that names none of these as written is tried once more with
// its full-width ASCII (U+FF01 to U+FF5E) narrowed.
std::optional<std::string> TargetToOpen(std::string_view target);

}  // namespace torvela
