#include "store/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <optional>

#include "store/FileFaults.h"

namespace torvela::fs {

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;
constexpr int kTempNameAttempts = 1000;

// Every system call below that a test may want to fail goes through one of these.
bool Planned(Call call) {
    const int error = PlannedFailure(call);
    if (error > 0) {
        errno = error;
        return true;
    }
    return false;
}

int SysOpen(const char* path, int flags, mode_t mode) {
    return Planned(Call::Open) ? -1 : ::open(path, flags, mode);
}

ssize_t SysRead(int fd, void* buffer, std::size_t count) {
    return Planned(Call::Read) ? -1 : ::read(fd, buffer, count);
}

ssize_t SysWrite(int fd, const void* buffer, std::size_t count) {
    const int planned = PlannedFailure(Call::Write);
    if (planned == kShortWrite) {
        count = std::max<std::size_t>(1, count / 2);
    } else if (planned > 0) {
        errno = planned;
        return -1;
    }
    return ::write(fd, buffer, count);
}

int SysFchmod(int fd, mode_t mode) {
    return Planned(Call::Fchmod) ? -1 : ::fchmod(fd, mode);
}

int SysFsync(int fd) {
    return Planned(Call::Fsync) ? -1 : ::fsync(fd);
}

// The descriptor is gone whatever close() reports, on Linux.
int SysClose(int fd) {
    const int planned = PlannedFailure(Call::Close);
    const int rc = ::close(fd);
    if (planned > 0) {
        errno = planned;
        return -1;
    }
    return rc;
}

int SysRename(const char* from, const char* to) {
    return Planned(Call::Rename) ? -1 : ::rename(from, to);
}

int SysRenameNoReplace(const char* from, const char* to) {
    return Planned(Call::Renameat2) ? -1
                                    : ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int SysLink(const char* from, const char* to) {
    return Planned(Call::Link) ? -1 : ::link(from, to);
}

int SysUnlink(const char* path) {
    return Planned(Call::Unlink) ? -1 : ::unlink(path);
}

int SysMkdir(const char* path, mode_t mode) {
    return Planned(Call::Mkdir) ? -1 : ::mkdir(path, mode);
}

DIR* SysOpendir(const char* path) {
    return Planned(Call::Opendir) ? nullptr : ::opendir(path);
}

// nullptr with errno 0 at the end of the folder, as readdir() itself.
dirent* SysReaddir(DIR* dir) {
    if (Planned(Call::Readdir)) {
        return nullptr;
    }
    errno = 0;
    return ::readdir(dir);
}

// The effective ids decide, as they do for open().
int SysAccess(const char* path, int mode) {
    return Planned(Call::Access) ? -1 : ::faccessat(AT_FDCWD, path, mode, AT_EACCESS);
}

// Closes the descriptor on every path out; Release() hands it over for a checked close.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) {
            SysClose(fd_);
        }
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    void Reset(int fd) {
        if (fd_ >= 0) {
            SysClose(fd_);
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
        fd = SysOpen(path, flags, mode);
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

// Appends up to count bytes (at most one chunk); returns 0 at the end of the file, -1 with errno
// on failure. The bytes go through an uninitialised buffer: growing the string first would clear
// a whole chunk for every small item file.
ssize_t ReadSome(int fd, std::string& out, std::size_t count) {
    char buffer[kReadChunk];
    ssize_t n;
    do {
        n = SysRead(fd, buffer, std::min(count, sizeof buffer));
    } while (n < 0 && errno == EINTR);
    if (n > 0) {
        out.append(buffer, static_cast<std::size_t>(n));
    }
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
        const ssize_t n = SysWrite(fd, bytes.data(), bytes.size());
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
        rc = SysFsync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

void SyncFolder(const std::string& folder) {
    Fd fd(OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.IsOpen()) {
        SyncRetrying(fd.Get());
    }
}

constexpr std::string_view kTempPrefix = ".torvela-";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr mode_t kPrivateFile = 0600;

// Creates a file no other process is using, under a name that ListTitles never returns. Only
// the user can open it, whatever the umask, until its mode is widened.
int CreateTempFile(const std::string& folder, std::string& tempPath, Fd& fd) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        tempPath = folder + "/" + std::string(kTempPrefix) + std::to_string(::getpid()) + "-" +
                   std::to_string(counter++) + std::string(kTempSuffix);
        const int raw =
            OpenRetrying(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPrivateFile);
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

// The process id in a name of CreateTempFile's pattern.
std::optional<pid_t> TempFileOwner(std::string_view name) {
    if (!name.starts_with(kTempPrefix) || !name.ends_with(kTempSuffix)) {
        return std::nullopt;
    }
    name = name.substr(kTempPrefix.size(), name.size() - kTempPrefix.size() - kTempSuffix.size());
    const char* const end = name.data() + name.size();
    pid_t pid = 0;
    const auto [afterPid, pidError] = std::from_chars(name.data(), end, pid);
    if (pidError != std::errc() || pid <= 0 || afterPid == end || *afterPid != '-') {
        return std::nullopt;
    }
    unsigned long counter = 0;
    const auto [afterCounter, counterError] = std::from_chars(afterPid + 1, end, counter);
    if (counterError != std::errc() || afterCounter != end) {
        return std::nullopt;
    }
    return pid;
}

// A file of this process's id is one of another that bore the id before: ReplaceFile leaves
// none behind. EPERM means the process runs, as another user.
bool IsGone(pid_t pid) {
    return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
}

// What a rewrite of the file at path must respect: whether the user may write it, and the mode
// the new content keeps. A symbolic link is replaced, not followed: its target's mode is not
// the item's.
struct Target {
    int error = 0;
    mode_t mode = kPrivateFile;
};

Target InspectTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return {};
    }
    if (SysAccess(path.c_str(), W_OK) != 0) {
        return {.error = errno};
    }
    // Never set-user-ID, set-group-ID or sticky.
    return {.mode = static_cast<mode_t>(st.st_mode & 0777)};
}

int WriteTempFile(int fd, mode_t mode, std::string_view bytes) {
    if (const int error = WriteAll(fd, bytes)) {
        return error;
    }
    // Widened only now that it holds every byte; set even for 0600, which the umask may narrow.
    if (SysFchmod(fd, mode) != 0) {
        return errno;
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
    const Target target = InspectTarget(path);
    if (target.error != 0) {
        return target.error;
    }
    std::string tempPath;
    Fd fd(-1);
    if (const int error = CreateTempFile(folder, tempPath, fd)) {
        return error;
    }
    int error = WriteTempFile(fd.Get(), target.mode, bytes);
    if (error == 0 && SysClose(fd.Release()) != 0 && errno != EINTR) {
        // On Linux the descriptor is gone even after EINTR, and fsync has already succeeded.
        error = errno;
    }
    if (error == 0 && SysRename(tempPath.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        SysUnlink(tempPath.c_str());
        return error;
    }
    // The content is in place whatever this gives; it only makes the new name durable.
    SyncFolder(folder);
    return 0;
}

int CheckMayReplace(const std::string& path) {
    return InspectTarget(path).error;
}

int RenameNoReplace(const std::string& from, const std::string& to) {
    if (SysRenameNoReplace(from.c_str(), to.c_str()) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // A file system without RENAME_NOREPLACE: link() refuses an existing target just the same.
    if (SysLink(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    if (SysUnlink(from.c_str()) != 0) {
        const int error = errno;
        // Another program removed the old name meanwhile: the new one is the only copy left.
        if (error == ENOENT) {
            return 0;
        }
        SysUnlink(to.c_str());
        return error;
    }
    return 0;
}

int RemoveFile(const std::string& path) {
    return SysUnlink(path.c_str()) == 0 ? 0 : errno;
}

Listing ListRegularFiles(const std::string& folder) {
    Listing listing;
    Dir dir(SysOpendir(folder.c_str()));
    if (dir.Get() == nullptr) {
        listing.error = errno;
        return listing;
    }
    const int dirFd = ::dirfd(dir.Get());
    while (const dirent* entry = SysReaddir(dir.Get())) {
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
            listing.names.emplace_back(name);
        }
    }
    listing.error = errno;
    return listing;
}

bool IsLeftoverTempFile(std::string_view name) {
    const std::optional<pid_t> owner = TempFileOwner(name);
    return owner && IsGone(*owner);
}

void RemoveLeftoverTempFiles(const std::string& folder) {
    for (const std::string& name : ListRegularFiles(folder).names) {
        if (IsLeftoverTempFile(name)) {
            RemoveFile(folder + "/" + name);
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
    return SysMkdir(path.c_str(), 0700) == 0 ? 0 : errno;
}

int CheckFolderWritable(const std::string& path) {
    return SysAccess(path.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

}  // namespace torvela::fs
