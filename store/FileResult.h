#pragma once

#include <string>

namespace torvela {

// Result of a store operation on one file.
enum class FileResult {
    Ok,
    NotFound,     // ENOENT, or a title that would name a file outside the folder
    Failed,       // any other failure
    Unencodable,  // the text cannot be kept in the file's format; nothing was touched
};

// A FileResult with the system's reason behind it, for the user's message.
struct WriteResult {
    FileResult result = FileResult::Ok;
    int error = 0;  // the errno of NotFound and Failed from the file system
};

// The result of a file-system call that gave this errno (0 for success) on a file in the
// folder. Without the folder nothing in it can be "not found": that is another failure.
FileResult ClassifyError(int error, const std::string& folder);

}  // namespace torvela
