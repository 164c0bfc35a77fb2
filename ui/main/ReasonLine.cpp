#include "ui/main/ReasonLine.h"

#include <cerrno>

#include "ui/Texts.h"

namespace torvela {
namespace {

// The reasons a user meets in practice; any other is named by its number.
std::string ReasonText(int error) {
    switch (error) {
        case ENOSPC:
        case EFBIG:  // a limit on file size: to the user, the disk is as good as full
            return texts::kReasonNoSpace;
        case EDQUOT:
            return texts::kReasonQuota;
        case EACCES:
            return texts::kReasonAccess;
        case EPERM:
            return texts::kReasonNotPermitted;
        case EROFS:
            return texts::kReasonReadOnly;
        case ENAMETOOLONG:
            return texts::kReasonNameTooLong;
        case ENOENT:
            return texts::kReasonNotFound;
        case EEXIST:
            return texts::kReasonExists;
        case EISDIR:
            return texts::kReasonIsFolder;
        case ENOTDIR:
            return texts::kReasonNotFolder;
        case EIO:
            return texts::kReasonInputOutput;
        case EMFILE:
        case ENFILE:
            return texts::kReasonTooManyOpen;
        case EBUSY:
        case ETXTBSY:
            return texts::kReasonBusy;
        case EMLINK:
            return texts::kReasonTooManyLinks;
        case ELOOP:
            return texts::kReasonLinkLoop;
        case EINVAL:
            return texts::kReasonInvalid;
        case ENOTCONN:  // a FUSE mount whose daemon has ended: sshfs, rclone
            return texts::kReasonNotConnected;
        case ENOMEM:
            return texts::kReasonNoMemory;
        case kTempFileGone:
            return texts::kReasonTempFileGone;
        default:
            return texts::kReasonOtherStart + std::to_string(error) + texts::kReasonOtherEnd;
    }
}

}  // namespace

std::string ReasonLine(SystemError error) {
    return texts::kReasonStart + ReasonText(error.code);
}

}  // namespace torvela
