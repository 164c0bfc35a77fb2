#include "store/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>

#include "store/SystemCalls.h"
#include "store/TempFiles.h"

namespace torvela::fs {
namespace {

constexpr std::size_t kReadChunk = 64 * 1024;
constexpr mode_t kPrivateFile = 0600;

// The coarsest file times in use: FAT keeps modification times to 2 s. A file modified less
// than this before a read may be written again without its modification time moving.
constexpr std::int64_t kSettleNs = 2'000'000'000;

std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileStamp StampOfStat(const struct stat& st) {
    return {.device = static_cast<std::uint64_t>(st.st_dev),
            .inode = static_cast<std::uint64_t>(st.st_ino),
            .size = static_cast<std::int64_t>(st.st_size),
            .modifiedNs = Nanoseconds(st.st_mtim),
            .changedNs = Nanoseconds(st.st_ctim)};
}

// The clock the kernel stamps files with, which lags the fine one by up to a tick.
std::int64_t CoarseNowNs() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return Nanoseconds(now);
}

struct Opened {
    SystemError error;
    sys::Fd fd;
    struct stat st {};  // of the file opened, before a byte was read
};

// O_NONBLOCK keeps a FIFO that bears an item's name from blocking the open; the regular-file
// check then refuses it, and a device, before a byte is read.
Opened OpenForReading(const std::string& path) {
    sys::Fd fd(sys::OpenRetrying(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.IsOpen()) {
        return {LastSystemError(), sys::Fd()};
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) {
        return {LastSystemError(), sys::Fd()};
    }
    if (S_ISDIR(st.st_mode)) {
        return {{EISDIR}, sys::Fd()};
    }
    if (!S_ISREG(st.st_mode)) {
        return {{EINVAL}, sys::Fd()};
    }
    return {{}, std::move(fd), st};
}

// Appends up to count bytes (at most one chunk) to out; returns 0 at the end of the file, -1
// with errno on failure. The bytes go through an uninitialised buffer: growing the string first
// would clear a whole chunk for every small item file.
ssize_t AppendSome(int fd, std::string& out, std::size_t count) {
    char buffer[kReadChunk];
    ssize_t n;
    do {
        n = sys::Read(fd, buffer, std::min(count, sizeof buffer));
    } while (n < 0 && errno == EINTR);
    if (n > 0) {
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return n;
}

struct More {
    SystemError error;
    bool more = false;  // at least one more byte can be read
};

More HasMore(int fd) {
    std::string probe;
    const ssize_t n = AppendSome(fd, probe, 1);
    return n < 0 ? More{LastSystemError(), false} : More{{}, n > 0};
}

// A regular file, or a symbolic link that leads to one.
bool IsRegularAt(int folder, const char* name) {
    struct stat st {};
    return ::fstatat(folder, name, &st, 0) == 0 && S_ISREG(st.st_mode);
}

SystemError WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = sys::Write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A full disk may give 0 without setting errno.
            return {n < 0 && errno != 0 ? errno : ENOSPC};
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

void SyncFolder(const std::string& folder) {
    const sys::Fd fd(sys::OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.IsOpen()) {
        // The content is in place whatever this gives; it only makes the new name durable.
        static_cast<void>(sys::SyncRetrying(fd.Get()));
    }
}

// What a rewrite of the file at path must respect: the file it replaces, which for a symbolic
// link to a regular file is the link's target (in its own folder, perhaps a synced one); whether
// the user may write it; and the mode the new content keeps. A link to anything else is
// replaced by the file, as any other entry that is not an item file.
struct Target {
    SystemError error;
    std::string path;    // what the new content is renamed over
    std::string folder;  // where its temporary file goes: beside it, on its file system
    mode_t mode = kPrivateFile;
};

Target InspectTarget(const std::string& folder, const std::string& path) {
    Target target{.error = {}, .path = path, .folder = folder, .mode = kPrivateFile};
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        return target;
    }
    if (S_ISLNK(st.st_mode)) {
        std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                             &std::free);
        if (!resolved || ::stat(resolved.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
            return target;
        }
        target.path = resolved.get();
        target.folder = target.path.substr(0, target.path.rfind('/'));
        if (target.folder.empty()) {
            // Not = "/": g++ 12 optimising sees an overlap there that is not (-Wrestrict).
            target.folder.assign(1, '/');
        }
    } else if (!S_ISREG(st.st_mode)) {
        return target;
    }
    if (sys::Access(target.path.c_str(), W_OK) != 0) {
        target.error = LastSystemError();
        return target;
    }
    // Never set-user-ID, set-group-ID or sticky.
    target.mode = static_cast<mode_t>(st.st_mode & 0777);
    return target;
}

SystemError WriteTempFile(int fd, mode_t mode, std::string_view bytes) {
    if (const SystemError error = WriteAll(fd, bytes)) {
        return error;
    }
    // Widened only now that it holds every byte; set even for 0600, which the umask may narrow.
    // FAT and exFAT keep no modes: the file then has the one the mount gives all files, as an
    // editor's save would.
    if (sys::Fchmod(fd, mode) != 0 && errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP) {
        return LastSystemError();
    }
    return {sys::SyncRetrying(fd)};
}

// Reads from the start up to and including the first stop byte, or to the end, at most maxBytes.
ReadResult ReadSome(int fd, std::optional<char> stop, std::size_t maxBytes) {
    ReadResult result;
    while (result.bytes.size() < maxBytes) {
        const std::size_t from = result.bytes.size();
        const ssize_t n =
            AppendSome(fd, result.bytes, std::min(kReadChunk, maxBytes - result.bytes.size()));
        if (n < 0) {
            result.error = LastSystemError();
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
    const More more = HasMore(fd);
    result.truncated = more.more;
    if ((result.error = more.error)) {
        result.bytes.clear();
    }
    return result;
}

ReadResult ReadBounded(const std::string& path, std::optional<char> stop, std::size_t maxBytes) {
    const std::int64_t startNs = CoarseNowNs();
    const Opened opened = OpenForReading(path);
    if (opened.error) {
        ReadResult failed;
        failed.error = opened.error;
        return failed;
    }
    ReadResult result = ReadSome(opened.fd.Get(), stop, maxBytes);
    if (!result.error) {
        // The stat the open took, before the bytes: a write after it moves the stamp, and one
        // between it and the read only leaves a later check comparing bytes that are the same.
        // That saves a system call at every read.
        result.stamp = StampOfStat(opened.st);
        // A later write stamps the file with a time after the read began, which an old
        // modification time cannot equal; the change time moves even when a writer puts the
        // old modification time back, unless it writes within the clock tick of the last change.
        result.settled = result.stamp.modifiedNs + kSettleNs < startNs;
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

SystemError ReplaceFile(const std::string& folder, const std::string& path,
                        std::string_view bytes) {
    const Target target = InspectTarget(folder, path);
    if (target.error) {
        return target.error;
    }
    TempFile temp = CreateTempFile(target.folder);
    if (temp.error) {
        return temp.error;
    }
    SystemError error = WriteTempFile(temp.fd.Get(), target.mode, bytes);
    if (!error && sys::Close(temp.fd.Release()) != 0 && errno != EINTR) {
        // On Linux the descriptor is gone even after EINTR, and fsync has already succeeded.
        error = LastSystemError();
    }
    if (!error && sys::Rename(temp.path.c_str(), target.path.c_str()) != 0) {
        error = LastSystemError();
    }
    if (error) {
        // A leftover is removed at the next start.
        static_cast<void>(sys::Unlink(temp.path.c_str()));
        return error;
    }
    SyncFolder(target.folder);
    return {};
}

SystemError CheckMayReplace(const std::string& path) {
    const std::string folder = path.substr(0, path.rfind('/'));
    return InspectTarget(folder, path).error;
}

SystemError RemoveFile(const std::string& path) {
    return sys::Unlink(path.c_str()) == 0 ? SystemError{} : LastSystemError();
}

Listing ListRegularFiles(const std::string& folder, std::string_view suffix) {
    Listing listing;
    const sys::Dir dir(sys::Opendir(folder.c_str()));
    if (dir.Get() == nullptr) {
        listing.error = LastSystemError();
        return listing;
    }
    while (const dirent* entry = sys::Readdir(dir.Get())) {
        // "." and ".." are folders, by their type or when asked.
        if (entry->d_type == DT_REG || ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) &&
                                        IsRegularAt(::dirfd(dir.Get()), entry->d_name))) {
            const std::string_view name = entry->d_name;
            if (name.ends_with(suffix)) {
                listing.names.Add(name.substr(0, name.size() - suffix.size()));
            } else {
                listing.others.emplace_back(name);
            }
        }
    }
    listing.error = LastSystemError();
    return listing;
}

Stamped StampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return {LastSystemError(), {}};
    }
    return {{}, StampOfStat(st)};
}

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool HasEntry(const std::string& folder, std::string_view name) {
    const sys::Dir dir(sys::Opendir(folder.c_str()));
    if (dir.Get() == nullptr) {
        return false;
    }
    while (const dirent* entry = sys::Readdir(dir.Get())) {
        if (name == entry->d_name) {
            return true;
        }
    }
    return false;
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool NoSuchFileIn(SystemError error, const std::string& folder) {
    return error.code == ENOENT && IsFolder(folder);
}

SystemError MakeFolder(const std::string& path) {
    return sys::Mkdir(path.c_str(), 0700) == 0 ? SystemError{} : LastSystemError();
}

SystemError CheckFolderWritable(const std::string& path) {
    return sys::Access(path.c_str(), W_OK | X_OK) == 0 ? SystemError{} : LastSystemError();
}

}  // namespace torvela::fs
