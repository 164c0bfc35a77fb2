#pragma once

#include <cstdint>

namespace torvela {

// What stat() says of a file that any change of its content also changes: a write moves its
// change time, a file put in its place has another inode. Times in nanoseconds since the epoch.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

}  // namespace torvela
