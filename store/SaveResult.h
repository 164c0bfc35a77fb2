#pragma once

#include <string>

#include "store/SystemError.h"

namespace torvela {

// What a store operation did to the files: every write, rename and delete answers in these
// terms. Every outcome but Written means the operation's change is not on disk.
enum class SaveOutcome {
    Written,            // done as asked: written, renamed and written, or removed
    TitleTaken,         // another item file bears exactly the new title; nothing was touched
    TitleRefused,       // the title, as the user sees it, holds "/" or "\"; nothing was touched
    NotFound,           // the file system found no such file
    Failed,             // any other failure of the file system
    RenamedNotWritten,  // renamed to the new title, but the write failed: the former content stays
    Unencodable,        // text the file cannot keep; nothing was touched
};

struct [[nodiscard]] SaveResult {
    SaveOutcome outcome = SaveOutcome::Written;
    SystemError error{};  // the system's reason, for NotFound, Failed and RenamedNotWritten

    bool operator==(const SaveResult&) const = default;
};

// The result of a file-system call that gave this error (or none) on a file in the folder.
SaveResult ResultOfCall(SystemError error, const std::string& folder);

}  // namespace torvela
