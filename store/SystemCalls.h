#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/vfs.h>

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>

#include "store/FileFaults.h"

// The POSIX calls of the file layer, each of which a test can make fail (store/FileFaults.h),
// and the handles that close what they open. They report as the calls do: -1 (or nullptr) with
// errno set.
namespace torvela::fs::sys {

int Open(const char* path, int flags, mode_t mode = 0);
ssize_t Read(int fd, void* buffer, std::size_t count);
ssize_t Write(int fd, const void* buffer, std::size_t count);
int Fchmod(int fd, mode_t mode);
int Fsync(int fd);
// The descriptor is gone whatever close() reports, on Linux.
int Close(int fd);
int Rename(const char* from, const char* to);
int RenameNoReplace(const char* from, const char* to);
int Link(const char* from, const char* to);
int Unlink(const char* path);
int Mkdir(const char* path, mode_t mode);
DIR* Opendir(const char* path);
// nullptr with errno 0 at the end of the folder, as readdir() itself. Inline: a listing makes
// one call per name.
inline dirent* Readdir(DIR* dir) {
    if (const int error = PlannedFailure(Call::Readdir); error > 0) {
        errno = error;
        return nullptr;
    }
    errno = 0;
    return ::readdir(dir);
}
// The effective ids decide, as they do for open().
int Access(const char* path, int mode);
int Lstat(const char* path, struct stat* st);
int Stat(const char* path, struct stat* st);
int Fstat(int fd, struct stat* st);
// Relative to the folder's descriptor; follows a symbolic link unless flags say not to.
int Fstatat(int folder, const char* name, struct stat* st, int flags);
int Fstatfs(int fd, struct statfs* st);
// The flags of an open file, as fcntl(F_SETFL).
int SetFileFlags(int fd, int flags);
// The canonical path, or empty with errno set.
std::string Realpath(const char* path);

// Open and fsync again when a signal interrupted them.
int OpenRetrying(const char* path, int flags, mode_t mode = 0);
// 0 or the errno.
int SyncRetrying(int fd);

// Closes the descriptor on every path out; Release() hands it over for a checked close.
class Fd {
  public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd();
    Fd(Fd&& other) noexcept : fd_(other.Release()) {}
    Fd& operator=(Fd&& other) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

  private:
    int fd_ = -1;
};

class Dir {
  public:
    explicit Dir(DIR* dir) : dir_(dir) {}
    ~Dir();
    Dir(const Dir&) = delete;
    Dir& operator=(const Dir&) = delete;

    DIR* Get() const { return dir_; }

  private:
    DIR* dir_;
};

}  // namespace torvela::fs::sys
