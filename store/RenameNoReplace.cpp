#include <sys/stat.h>

#include <cerrno>
#include <string_view>

#include "store/FileNames.h"
#include "store/FileSystem.h"
#include "store/SystemCalls.h"

namespace torvela::fs {
namespace {

std::string_view FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view(".") : path.substr(0, slash);
}

std::string_view NameOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Whether the existing target is the file at from under another letter case. Where case counts,
// the target's own name is listed; where it is ignored, the target opens the one entry that the
// file system takes for it, which is from's when the two names differ in A to Z alone, or when
// the kernel gives both one inode. FUSE file systems give each name an inode of its own.
bool IsOwnNameInAnotherCase(const std::string& from, const std::string& to,
                            const struct stat& target) {
    struct stat own {};
    if (::lstat(from.c_str(), &own) != 0) {
        return false;
    }
    const bool sameFile = own.st_dev == target.st_dev && own.st_ino == target.st_ino;
    if (!sameFile && !EqualIgnoringAsciiCase(NameOf(from), NameOf(to))) {
        return false;
    }
    return !HasEntry(std::string(FolderOf(to)), NameOf(to));
}

// The outcome when the target exists: a change of letter case alone goes through as a plain
// rename, anything else is a taken name.
int RenameOntoExisting(const std::string& from, const std::string& to) {
    struct stat target {};
    if (::lstat(to.c_str(), &target) != 0) {
        return errno == ENOENT ? EEXIST : errno;
    }
    if (!IsOwnNameInAnotherCase(from, to, target)) {
        return EEXIST;
    }
    return sys::Rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Where the file system offers neither RENAME_NOREPLACE nor hard links (exFAT, FAT through
// FUSE), a look-up must stand in for the atomic refusal. A file of the new name that another
// program creates between the look-up and rename() is replaced: no call can close that gap
// there, and it takes another program naming a file with the item's new title within
// microseconds. Everywhere else the kernel refuses atomically and this path is never taken.
int RenameAfterLookUp(const std::string& from, const std::string& to) {
    struct stat target {};
    if (::lstat(to.c_str(), &target) == 0) {
        return RenameOntoExisting(from, to);
    }
    if (errno != ENOENT) {
        return errno;
    }
    return sys::Rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// link() refuses an existing target just as RENAME_NOREPLACE does.
int RenameByLink(const std::string& from, const std::string& to) {
    if (sys::Link(from.c_str(), to.c_str()) != 0) {
        const int error = errno;
        if (error == EPERM || error == EOPNOTSUPP || error == ENOSYS) {
            return RenameAfterLookUp(from, to);
        }
        return error == EEXIST ? RenameOntoExisting(from, to) : error;
    }
    if (sys::Unlink(from.c_str()) != 0) {
        const int error = errno;
        // Another program removed the old name meanwhile: the new one is the only copy left.
        if (error == ENOENT) {
            return 0;
        }
        // Back to the one name it had; should that fail too, both names hold the item.
        static_cast<void>(sys::Unlink(to.c_str()));
        return error;
    }
    return 0;
}

}  // namespace

int RenameNoReplace(const std::string& from, const std::string& to) {
    if (sys::RenameNoReplace(from.c_str(), to.c_str()) == 0) {
        return 0;
    }
    const int error = errno;
    if (error == EINVAL || error == ENOSYS) {
        return RenameByLink(from, to);
    }
    return error == EEXIST ? RenameOntoExisting(from, to) : error;
}

}  // namespace torvela::fs
