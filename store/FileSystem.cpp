#include "store/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <optional>

namespace torvela::fs {

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;
constexpr int kTempNameAttempts = 1000;

// Closes the descriptor on every path out; Release() hands it over for a checked close.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    void Reset(int fd) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

  private:
    int fd_;
};

class Dir {
  public:
    explicit Dir(DIR* dir) : dir_(dir) {}
    ~Dir() {
        if (dir_ != nullptr) {
            ::closedir(dir_);
        }
    }
    Dir(const Dir&) = delete;
    Dir& operator=(const Dir&) = delete;

    DIR* Get() const { return dir_; }

  private:
    DIR* dir_;
};

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// O_NONBLOCK keeps a FIFO that bears an item's name from blocking the open; the regular-file
// check then refuses it, and a device, before a byte is read.
int OpenForReading(const std::string& path, Fd& fd) {
    const int raw = OpenRetrying(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (raw < 0) {
        return errno;
    }
    Fd opened(raw);
    struct stat st {};
    if (::fstat(raw, &st) != 0) {
        return errno;
    }
    if (S_ISDIR(st.st_mode)) {
        return EISDIR;
    }
    if (!S_ISREG(st.st_mode)) {
        return EINVAL;
    }
    fd.Reset(opened.Release());
    return 0;
}

// Appends up to count bytes; returns 0 at the end of the file, -1 with errno on failure.
ssize_t ReadSome(int fd, std::string& out, std::size_t count) {
    const std::size_t used = out.size();
    out.resize(used + count);
    ssize_t n;
    do {
        n = ::read(fd, out.data() + used, count);
    } while (n < 0 && errno == EINTR);
    out.resize(used + (n > 0 ? static_cast<std::size_t>(n) : 0));
    return n;
}

// True when at least one more byte can be read.
int HasMore(int fd, bool& more) {
    std::string probe;
    const ssize_t n = ReadSome(fd, probe, 1);
    if (n < 0) {
        return errno;
    }
    more = n > 0;
    return 0;
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A full disk may give 0 without setting errno.
            return n < 0 && errno != 0 ? errno : ENOSPC;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int SyncRetrying(int fd) {
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

void SyncFolder(const std::string& folder) {
    Fd fd(OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.IsOpen()) {
        SyncRetrying(fd.Get());
    }
}

// Creates a file no other process is using, under a name that ListTitles never returns.
int CreateTempFile(const std::string& folder, std::string& tempPath, Fd& fd) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        tempPath = folder + "/.torvela-" + std::to_string(::getpid()) + "-" +
                   std::to_string(counter++) + ".tmp";
        // 0666 so that the umask decides a new item file's mode, as for any other file.
        const int raw =
            OpenRetrying(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (raw >= 0) {
            fd.Reset(raw);
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

int WriteTempFile(int fd, const std::string& path, std::string_view bytes) {
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode)) {
        if (::fchmod(fd, target.st_mode & 07777) != 0) {
            return errno;
        }
    }
    if (const int error = WriteAll(fd, bytes)) {
        return error;
    }
    return SyncRetrying(fd);
}

}  // namespace

namespace {

// Reads from the start up to and including the first stop byte, or to the end, at most maxBytes.
ReadResult ReadBounded(const std::string& path, std::optional<char> stop, std::size_t maxBytes) {
    ReadResult result;
    Fd fd(-1);
    if ((result.error = OpenForReading(path, fd)) != 0) {
        return result;
    }
    while (result.bytes.size() < maxBytes) {
        const std::size_t from = result.bytes.size();
        const ssize_t n =
            ReadSome(fd.Get(), result.bytes, std::min(kReadChunk, maxBytes - result.bytes.size()));
        if (n < 0) {
            result.error = errno;
            result.bytes.clear();
            return result;
        }
        if (n == 0) {
            return result;
        }
        if (stop) {
            const std::size_t found = result.bytes.find(*stop, from);
            if (found != std::string::npos) {
                result.bytes.resize(found + 1);
                return result;
            }
        }
    }
    if ((result.error = HasMore(fd.Get(), result.truncated)) != 0) {
        result.bytes.clear();
    }
    return result;
}

}  // namespace

ReadResult ReadFile(const std::string& path, std::size_t maxBytes) {
    return ReadBounded(path, std::nullopt, maxBytes);
}

ReadResult ReadUntil(const std::string& path, char stop, std::size_t maxBytes) {
    return ReadBounded(path, stop, maxBytes);
}

int ReplaceFile(const std::string& folder, const std::string& path, std::string_view bytes) {
    std::string tempPath;
    Fd fd(-1);
    if (const int error = CreateTempFile(folder, tempPath, fd)) {
        return error;
    }
    int error = WriteTempFile(fd.Get(), path, bytes);
    if (error == 0 && ::close(fd.Release()) != 0 && errno != EINTR) {
        // On Linux the descriptor is gone even after EINTR, and fsync has already succeeded.
        error = errno;
    }
    if (error == 0 && ::rename(tempPath.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(tempPath.c_str());
        return error;
    }
    // The content is in place whatever this gives; it only makes the new name durable.
    SyncFolder(folder);
    return 0;
}

int RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // A file system without RENAME_NOREPLACE: link() refuses an existing target just the same.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    if (::unlink(from.c_str()) != 0) {
        const int error = errno;
        ::unlink(to.c_str());
        return error;
    }
    return 0;
}

int RemoveFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

int ListRegularFiles(const std::string& folder, std::vector<std::string>& names) {
    names.clear();
    Dir dir(::opendir(folder.c_str()));
    if (dir.Get() == nullptr) {
        return errno;
    }
    const int dirFd = ::dirfd(dir.Get());
    while (true) {
        errno = 0;
        const dirent* entry = ::readdir(dir.Get());
        if (entry == nullptr) {
            if (errno != 0) {
                const int error = errno;
                names.clear();
                return error;
            }
            return 0;
        }
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            regular = ::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                      S_ISREG(st.st_mode);
        }
        if (regular) {
            names.emplace_back(name);
        }
    }
}

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int MakeFolder(const std::string& path) {
    return ::mkdir(path.c_str(), 0777) == 0 ? 0 : errno;
}

}  // namespace torvela::fs
