#pragma once

namespace torvela {

// Result of a store operation on one file.
enum class FileResult {
    Ok,
    NotFound,     // ENOENT, or a title that would name a file outside the folder
    Failed,       // any other failure
    Unencodable,  // the text cannot be kept in the file's format; nothing was touched
};

}  // namespace torvela
