#include "store/MoveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "store/FileNames.h"
#include "store/FileSystem.h"
#include "store/LetterCase.h"
#include "store/Rewrite.h"
#include "store/SystemCalls.h"
#include "store/TempFiles.h"

namespace torvela::fs {
namespace {

struct Move {
    const std::string& folder;
    const std::string& from;
    const std::string& to;
    std::string fromPath;
    std::string toPath;
    std::string_view bytes;
};

// Whether the folder takes names that differ in letter case alone for one: a new file looked up
// under its name in capitals. Asked afresh, by a name never asked before: a network mount
// keeps listings and stats for seconds, but has no answer cached for that.
Lookup IgnoresLetterCase(const std::string& folder) {
    TempFile probe = CreateTempFile(folder);
    if (probe.error) {
        return {probe.error, false};
    }
    probe.fd = sys::Fd();
    std::string capitals = probe.name;
    std::transform(capitals.begin(), capitals.end(), capitals.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    struct stat st {};
    Lookup answer;
    if (sys::Lstat((folder + "/" + capitals).c_str(), &st) == 0) {
        answer.found = true;
    } else if (errno != ENOENT) {
        answer.error = LastSystemError();
    }
    static_cast<void>(sys::Unlink(probe.path.c_str()));
    return answer;
}

// A failure of the first step, which leaves from as it was: a name the disk will not hold while
// from stands (exfat-fuse answers ENOENT for ? and :, the kernel's FAT EINVAL), or else as the
// call says.
SaveResult Refused(const Move& m, SystemError error) {
    if (error.code == EINVAL || error.code == EILSEQ) {
        return {SaveOutcome::TitleRefused, error};
    }
    if (error.code == ENOENT) {
        struct stat st {};
        if (sys::Lstat(m.fromPath.c_str(), &st) == 0) {
            return {SaveOutcome::TitleRefused, error};
        }
        if (errno != ENOENT) {
            return {SaveOutcome::Failed, LastSystemError()};
        }
    }
    return ResultOfCall(error, m.folder);
}

SaveResult Rewritten(const Move& m) {
    if (const SystemError error = ReplaceFile(m.folder, m.toPath, m.bytes)) {
        return {SaveOutcome::RenamedNotWritten, error};
    }
    return {};
}

// The new name is there. It is from's own entry only where the two names differ in letter case
// alone, the folder ignores letter case and lists no entry of exactly the new name; a look-up
// that cannot tell changes nothing.
SaveResult OntoTakenName(const Move& m) {
    if (!EqualIgnoringCase(ShownTitle(m.from), ShownTitle(m.to))) {
        return {SaveOutcome::TitleTaken};
    }
    const Lookup ignores = IgnoresLetterCase(m.folder);
    if (ignores.error) {
        return {SaveOutcome::Failed, ignores.error};
    }
    if (!ignores.found) {
        return {SaveOutcome::TitleTaken};
    }
    const Lookup listed = HasEntry(m.folder, m.to);
    if (listed.error) {
        return {SaveOutcome::Failed, listed.error};
    }
    if (listed.found) {
        return {SaveOutcome::TitleTaken};
    }
    // One entry under both names: the disk takes the name it already holds in another case.
    if (sys::Rename(m.fromPath.c_str(), m.toPath.c_str()) != 0) {
        return Refused(m, LastSystemError());
    }
    return Rewritten(m);
}

// No rename that refuses to replace: the new name is claimed, filled whole through a temporary
// file renamed over the claim, and only then does the old name go.
SaveResult ByClaim(const Move& m, const Target& own) {
    if (own.link) {
        // A copy would leave the link's target behind with the old content.
        return {SaveOutcome::Failed, {EOPNOTSUPP}};
    }
    sys::Fd claim(
        sys::OpenRetrying(m.toPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!claim.IsOpen()) {
        const SystemError error = LastSystemError();
        return error.code == EEXIST ? OntoTakenName(m) : Refused(m, error);
    }
    SystemError error;
    if (sys::Close(claim.Release()) != 0 && errno != EINTR) {
        error = LastSystemError();
    }
    Target filled{.error = {},
                  .exists = true,
                  .link = false,
                  .path = m.toPath,
                  .folder = m.folder,
                  .mode = own.mode};
    if (!error) {
        error = ReplaceTarget(filled, m.bytes);
    }
    // The old file stays the item's only file when anything is left undone.
    if (!error && sys::Unlink(m.fromPath.c_str()) != 0 && errno != ENOENT) {
        error = LastSystemError();
    }
    if (error) {
        static_cast<void>(sys::Unlink(m.toPath.c_str()));
        return ResultOfCall(error, m.folder);
    }
    SyncFolder(m.folder);
    return {};
}

// link() refuses an existing name just as RENAME_NOREPLACE does.
SaveResult ByLink(const Move& m, const Target& own) {
    if (sys::Link(m.fromPath.c_str(), m.toPath.c_str()) != 0) {
        const SystemError error = LastSystemError();
        if (error.code == EEXIST) {
            return OntoTakenName(m);
        }
        // The old name gone, or the new one refused: an answer, not a lack of links.
        if (error.code == ENOENT) {
            return Refused(m, error);
        }
        // No hard links here: exFAT and FAT refuse them, rclone fails them with EIO.
        return ByClaim(m, own);
    }
    // Gone already, another program removed the old name: the new one holds the item.
    if (sys::Unlink(m.fromPath.c_str()) != 0 && errno != ENOENT) {
        const SystemError error = LastSystemError();
        // Back to the one name it had; should that fail too, both names hold the item.
        static_cast<void>(sys::Unlink(m.toPath.c_str()));
        return ResultOfCall(error, m.folder);
    }
    return Rewritten(m);
}

}  // namespace

SaveResult MoveFile(const std::string& folder, const std::string& from, const std::string& to,
                    std::string_view bytes) {
    const Move m{folder, from, to, folder + "/" + from, folder + "/" + to, bytes};
    // The rename needs only the folder's permission; the write after it, the file's.
    const Target own = InspectTarget(folder, m.fromPath);
    if (own.error) {
        return ResultOfCall(own.error, folder);
    }
    if (!own.exists) {
        return ResultOfCall({ENOENT}, folder);
    }
    if (sys::RenameNoReplace(m.fromPath.c_str(), m.toPath.c_str()) == 0) {
        return Rewritten(m);
    }
    const SystemError error = LastSystemError();
    if (error.code == EEXIST) {
        return OntoTakenName(m);
    }
    if (error.code == EINVAL || error.code == ENOSYS) {
        return ByLink(m, own);
    }
    return Refused(m, error);
}

}  // namespace torvela::fs
