/*
 * Wraps the system calls of the file layer so that a planned failure can stand in for the real
 * call. A wrapper asks the plan first: a positive answer becomes errno and a failure result,
 * otherwise the arguments go on to the system. Write and Close treat the plan in their own way.
 * The retrying functions and Fd go through these wrappers, so planned failures reach them too.
 */
#include "store/SystemCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "store/FileFaults.h"

namespace torvela::fs::sys {
namespace {

// Every call below that a test may want to fail asks the plan first.
bool Planned(Call call) {
    const int error = PlannedFailure(call);
    // Only a positive answer is an errno; after any other, errno is left alone and the real call
    // runs.
    if (error > 0) {
        errno = error;
        return true;
    }
    return false;
}

}  // namespace

int Open(const char* path, int flags, mode_t mode) {
    return Planned(Call::Open) ? -1 : ::open(path, flags, mode);
}

ssize_t Read(int fd, void* buffer, std::size_t count) {
    return Planned(Call::Read) ? -1 : ::read(fd, buffer, count);
}

ssize_t Write(int fd, const void* buffer, std::size_t count) {
    const int planned = PlannedFailure(Call::Write);
    if (planned == kShortWrite) {
        // Half the bytes are really written and the caller sees the smaller count: 7 become 3,
        // while 1 stays 1, so that a loop writing the rest still advances.
        count = std::max<std::size_t>(1, count / 2);
    } else if (planned > 0) {
        errno = planned;
        return -1;
    }
    return ::write(fd, buffer, count);
}

int Fchmod(int fd, mode_t mode) {
    return Planned(Call::Fchmod) ? -1 : ::fchmod(fd, mode);
}

int Fsync(int fd) {
    return Planned(Call::Fsync) ? -1 : ::fsync(fd);
}

int Close(int fd) {
    // The plan is asked before the close but errno set after it: the descriptor is released even
    // when a failure is planned, and close() cannot overwrite the planned errno.
    const int planned = PlannedFailure(Call::Close);
    const int rc = ::close(fd);
    if (planned > 0) {
        errno = planned;
        return -1;
    }
    return rc;
}

int Rename(const char* from, const char* to) {
    return Planned(Call::Rename) ? -1 : ::rename(from, to);
}

// An existing target makes it fail with EEXIST in one step, where a check before a plain rename
// would leave a gap for another program's file.
int RenameNoReplace(const char* from, const char* to) {
    return Planned(Call::Renameat2) ? -1
                                    : ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int Link(const char* from, const char* to) {
    return Planned(Call::Link) ? -1 : ::link(from, to);
}

int Unlink(const char* path) {
    return Planned(Call::Unlink) ? -1 : ::unlink(path);
}

int Mkdir(const char* path, mode_t mode) {
    return Planned(Call::Mkdir) ? -1 : ::mkdir(path, mode);
}

DIR* Opendir(const char* path) {
    return Planned(Call::Opendir) ? nullptr : ::opendir(path);
}

int Access(const char* path, int mode) {
    return Planned(Call::Access) ? -1 : ::faccessat(AT_FDCWD, path, mode, AT_EACCESS);
}

int Lstat(const char* path, struct stat* st) {
    return Planned(Call::Lstat) ? -1 : ::lstat(path, st);
}

int Stat(const char* path, struct stat* st) {
    return Planned(Call::Stat) ? -1 : ::stat(path, st);
}

int Fstat(int fd, struct stat* st) {
    return Planned(Call::Fstat) ? -1 : ::fstat(fd, st);
}

int Fstatat(int folder, const char* name, struct stat* st, int flags) {
    return Planned(Call::Fstatat) ? -1 : ::fstatat(folder, name, st, flags);
}

int Fstatfs(int fd, struct statfs* st) {
    return Planned(Call::Fstatfs) ? -1 : ::fstatfs(fd, st);
}

// F_SETFL replaces the status flags as a set: one left out of flags, such as O_APPEND, is switched
// off.
int SetFileFlags(int fd, int flags) {
    return Planned(Call::Fcntl) ? -1 : ::fcntl(fd, F_SETFL, flags);
}

std::string Realpath(const char* path) {
    if (Planned(Call::Realpath)) {
        return {};
    }
    // Given nullptr, realpath() allocates the result with malloc, hence free as the deleter. On
    // failure the pointer is null, free is not called and errno stays as realpath() set it.
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path, nullptr),
                                                               &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

int OpenRetrying(const char* path, int flags, mode_t mode) {
    int fd;
    do {
        fd = Open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int SyncRetrying(int fd) {
    int rc;
    do {
        rc = Fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

Fd::~Fd() {
    if (fd_ >= 0) {
        Close(fd_);
    }
}

Fd& Fd::operator=(Fd&& other) noexcept {
    // Without this check, self-assignment would close the descriptor and then keep its number, to
    // be closed again later.
    if (this != &other) {
        if (fd_ >= 0) {
            Close(fd_);
        }
        fd_ = other.Release();
    }
    return *this;
}

Dir::~Dir() {
    if (dir_ != nullptr) {
        ::closedir(dir_);
    }
}

}  // namespace torvela::fs::sys
