#pragma once

#include <cerrno>

namespace torvela {

// Why the system refused a call: its errno, or none. A result that says so is read: one left
// unread says why, with a cast.
struct [[nodiscard]] SystemError {
    int code = 0;  // 0: no error; otherwise an errno, or kTempFileGone

    explicit operator bool() const { return code != 0; }
    bool operator==(const SystemError&) const = default;
};

// No errno of its own: the temporary file a rewrite went through was gone before its rename,
// removed by another program. The file it was to replace is as it was.
inline constexpr int kTempFileGone = -1;

// What errno says now, just after a call that failed.
inline SystemError LastSystemError() {
    return {errno};
}

}  // namespace torvela
