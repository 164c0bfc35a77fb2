#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "tests/support/TempFolder.h"

// What another program may do to a file the program has read, with plain system calls.
namespace torvela::test {

// New bytes in the same file, its modification time put back: a stat sees the same size and
// time, and only the change time moves.
inline bool RewriteKeepingSizeAndTime(const std::string& path, std::string_view bytes) {
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0 || before.st_size != static_cast<off_t>(bytes.size())) {
        return false;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    const bool written = fd >= 0 && ::pwrite(fd, bytes.data(), bytes.size(), 0) ==
                                        static_cast<ssize_t>(bytes.size());
    const bool closed = fd >= 0 && ::close(fd) == 0;
    const timespec times[2] = {before.st_atim, before.st_mtim};
    return written && closed && ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

// The same bytes in a new file renamed over it, as an editor or a sync tool saves.
inline bool ReplaceWithNewFile(const std::string& path, std::string_view bytes) {
    const std::string temp = path + ".other";
    return WriteBytes(temp, bytes) && ::rename(temp.c_str(), path.c_str()) == 0;
}

// Its times moved to now, its bytes left alone.
inline bool Touch(const std::string& path) {
    return ::utimensat(AT_FDCWD, path.c_str(), nullptr, 0) == 0;
}

}  // namespace torvela::test
