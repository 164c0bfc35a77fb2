#include "store/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "store/SystemCalls.h"

namespace torvela::fs {
namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

// What statfs() calls every FUSE file system.
constexpr long kFuseMagic = 0x65735546;

struct Opened {
    SystemError error;
    sys::Fd fd;
};

// A FUSE daemon that caches (sshfs, rclone) answers stat with an old size for seconds, and the
// kernel's page cache then reads only that far, in old pages: direct reads go to the daemon, which
// reads the file afresh.
SystemError ReadPastTheCache(int fd) {
    struct statfs disk {};
    if (sys::Fstatfs(fd, &disk) != 0) {
        return LastSystemError();
    }
    if (static_cast<long>(disk.f_type) != kFuseMagic) {
        return {};
    }
    return sys::SetFileFlags(fd, O_NONBLOCK | O_DIRECT) == 0 ? SystemError{} : LastSystemError();
}

// O_NONBLOCK keeps a FIFO that bears an item's name from blocking the open; the regular-file
// check then refuses it, and a device, before a byte is read.
Opened OpenForReading(const std::string& path) {
    sys::Fd fd(sys::OpenRetrying(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.IsOpen()) {
        return {LastSystemError(), sys::Fd()};
    }
    struct stat st {};
    if (sys::Fstat(fd.Get(), &st) != 0) {
        return {LastSystemError(), sys::Fd()};
    }
    if (S_ISDIR(st.st_mode)) {
        return {{EISDIR}, sys::Fd()};
    }
    if (!S_ISREG(st.st_mode)) {
        return {{EINVAL}, sys::Fd()};
    }
    if (const SystemError error = ReadPastTheCache(fd.Get())) {
        return {error, sys::Fd()};
    }
    return {{}, std::move(fd)};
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
    const Opened opened = OpenForReading(path);
    if (opened.error) {
        ReadResult failed;
        failed.error = opened.error;
        return failed;
    }
    return ReadSome(opened.fd.Get(), stop, maxBytes);
}

// An answer of a stat that follows links: a link to nothing or one that loops leads to no file,
// which is an answer too.
Lookup LookupOf(int rc, const struct stat& st, bool (*holds)(const struct stat&)) {
    if (rc == 0) {
        return {{}, holds(st)};
    }
    if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP) {
        return {};
    }
    return {LastSystemError(), false};
}

bool HoldsRegularFile(const struct stat& st) {
    return S_ISREG(st.st_mode);
}

bool HoldsFolder(const struct stat& st) {
    return S_ISDIR(st.st_mode);
}

// An entry whose type the folder did not give ("." and ".." among them, by their type or when
// asked) is looked at first without following it, so that a link is known as one.
struct Entry {
    Lookup regular;
    bool link = false;
};

Entry LookAt(int folder, const dirent& entry) {
    if (entry.d_type == DT_REG) {
        return {{{}, true}, false};
    }
    struct stat st {};
    if (entry.d_type == DT_UNKNOWN) {
        const Lookup self = LookupOf(sys::Fstatat(folder, entry.d_name, &st, AT_SYMLINK_NOFOLLOW),
                                     st, [](const struct stat& s) { return S_ISLNK(s.st_mode); });
        if (self.error || !self.found) {
            return {{self.error, !self.error && S_ISREG(st.st_mode)}, false};
        }
    } else if (entry.d_type != DT_LNK) {
        return {};
    }
    return {LookupOf(sys::Fstatat(folder, entry.d_name, &st, 0), st, HoldsRegularFile), true};
}

}  // namespace

ReadResult ReadFile(const std::string& path, std::size_t maxBytes) {
    return ReadBounded(path, std::nullopt, maxBytes);
}

ReadResult ReadUntil(const std::string& path, char stop, std::size_t maxBytes) {
    return ReadBounded(path, stop, maxBytes);
}

Listing ListRegularFiles(const std::string& folder, std::string_view suffix) {
    Listing listing;
    const sys::Dir dir(sys::Opendir(folder.c_str()));
    if (dir.Get() == nullptr) {
        listing.error = LastSystemError();
        return listing;
    }
    while (const dirent* entry = sys::Readdir(dir.Get())) {
        const Entry looked = LookAt(::dirfd(dir.Get()), *entry);
        if (looked.regular.error && !listing.error) {
            listing.error = looked.regular.error;
        }
        if (!looked.regular.found) {
            continue;
        }
        const std::string_view name = entry->d_name;
        if (looked.link) {
            listing.links.emplace_back(name);
        }
        if (name.ends_with(suffix)) {
            listing.names.Add(name.substr(0, name.size() - suffix.size()));
        } else {
            listing.others.emplace_back(name);
        }
    }
    if (const SystemError error = LastSystemError()) {
        listing.error = error;
    }
    return listing;
}

Lookup IsRegularFile(const std::string& path) {
    struct stat st {};
    return LookupOf(sys::Stat(path.c_str(), &st), st, HoldsRegularFile);
}

Lookup IsFolder(const std::string& path) {
    struct stat st {};
    return LookupOf(sys::Stat(path.c_str(), &st), st, HoldsFolder);
}

Lookup HasEntry(const std::string& folder, std::string_view name) {
    const sys::Dir dir(sys::Opendir(folder.c_str()));
    if (dir.Get() == nullptr) {
        return {LastSystemError(), false};
    }
    while (const dirent* entry = sys::Readdir(dir.Get())) {
        if (name == entry->d_name) {
            return {{}, true};
        }
    }
    return {LastSystemError(), false};
}

SystemError RemoveFile(const std::string& path) {
    return sys::Unlink(path.c_str()) == 0 ? SystemError{} : LastSystemError();
}

SystemError MakeFolder(const std::string& path) {
    return sys::Mkdir(path.c_str(), 0700) == 0 ? SystemError{} : LastSystemError();
}

SystemError CheckFolderWritable(const std::string& path) {
    return sys::Access(path.c_str(), W_OK | X_OK) == 0 ? SystemError{} : LastSystemError();
}

}  // namespace torvela::fs
