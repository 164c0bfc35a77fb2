#include "store/Rewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "store/FileSystem.h"
#include "store/SystemCalls.h"
#include "store/TempFiles.h"

namespace torvela::fs {
namespace {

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

// The folder of a canonical path, as realpath() gives one.
std::string FolderOf(const std::string& canonical) {
    const std::size_t slash = canonical.rfind('/');
    return slash == 0 || slash == std::string::npos ? std::string(1, '/')
                                                    : canonical.substr(0, slash);
}

}  // namespace

Target InspectTarget(const std::string& folder, const std::string& path) {
    Target target{.error = {}, .exists = false, .link = false, .path = path, .folder = folder};
    struct stat st {};
    if (sys::Lstat(path.c_str(), &st) != 0) {
        // Nothing there yet: a new file. Any other failure tells nothing of what is there.
        if (errno != ENOENT) {
            target.error = LastSystemError();
        }
        return target;
    }
    if (S_ISLNK(st.st_mode)) {
        const std::string resolved = sys::Realpath(path.c_str());
        if (resolved.empty()) {
            // A link to nothing or to itself is no item: the file takes its place.
            if (errno != ENOENT && errno != ELOOP) {
                target.error = LastSystemError();
            }
            return target;
        }
        if (sys::Stat(resolved.c_str(), &st) != 0) {
            target.error = LastSystemError();
            return target;
        }
        if (!S_ISREG(st.st_mode)) {
            return target;
        }
        target.link = true;
        target.path = resolved;
        target.folder = FolderOf(resolved);
    } else if (!S_ISREG(st.st_mode)) {
        return target;
    }
    target.exists = true;
    if (sys::Access(target.path.c_str(), W_OK) != 0) {
        target.error = LastSystemError();
        return target;
    }
    // Never set-user-ID, set-group-ID or sticky.
    target.mode = static_cast<mode_t>(st.st_mode & 0777);
    return target;
}

SystemError ReplaceTarget(const Target& target, std::string_view bytes) {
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
        // rename() needs nothing but the temporary file and the folder: with the folder still
        // there, another program took the temporary file away.
        if (error.code == ENOENT && IsFolder(target.folder).found) {
            error = {kTempFileGone};
        }
    }
    if (error) {
        // A leftover is removed at the next start.
        static_cast<void>(sys::Unlink(temp.path.c_str()));
        return error;
    }
    SyncFolder(target.folder);
    return {};
}

SystemError ReplaceFile(const std::string& folder, const std::string& path,
                        std::string_view bytes) {
    const Target target = InspectTarget(folder, path);
    return target.error ? target.error : ReplaceTarget(target, bytes);
}

void SyncFolder(const std::string& folder) {
    const sys::Fd fd(sys::OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.IsOpen()) {
        static_cast<void>(sys::SyncRetrying(fd.Get()));
    }
}

}  // namespace torvela::fs
