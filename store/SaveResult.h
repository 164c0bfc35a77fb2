#pragma once

#include <string>

#include "store/SystemError.h"

namespace torvela {

// What a write of an item or shortcut file did: every save, new item and shortcut answers in
// these terms. Every outcome but Written means the change asked for is not on disk.
enum class SaveOutcome {
    Written,            // done as asked: written, or renamed and written
    TitleTaken,         // another file bears the new title, in this or another letter case;
                        // nothing was touched
    TitleRefused,       // the title, as the user sees it, holds "/" or "\", or the disk takes no
                        // such name; nothing was touched
    NotFound,           // the file system found no such file
    Failed,             // any other failure of the file system, or a look-up that could not tell
    RenamedNotWritten,  // renamed to the new title, but the write failed: the former content stays
    Unencodable,        // text the file cannot keep; nothing was touched
};

struct [[nodiscard]] SaveResult {
    SaveOutcome outcome = SaveOutcome::Written;
    SystemError error{};  // the system's reason: for NotFound, Failed, RenamedNotWritten, and a
                          // name the disk refused

    bool operator==(const SaveResult&) const = default;
};

// The result of a file-system call that gave this error (or none) on a file in the folder. The
// file is not found only while the folder stands; where the folder cannot be looked at, that is
// the failure, with its own reason.
SaveResult ResultOfCall(SystemError error, const std::string& folder);

}  // namespace torvela
