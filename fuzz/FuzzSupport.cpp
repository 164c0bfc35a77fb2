/*
 * Writes a whole byte string to a file for the fuzz targets, going on after short or interrupted
 * writes until no bytes remain.
 */
#include "fuzz/FuzzSupport.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace torvela::fuzz {

void WriteFileOrDie(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        std::perror(path.c_str());
        std::abort();
    }
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as failure too: retrying without progress could keep the loop running
        // forever.
        if (n <= 0) {
            std::perror(path.c_str());
            std::abort();
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    ::close(fd);
}

}  // namespace torvela::fuzz
