#pragma once

namespace torvela {

// What SaveItem did. Every outcome but Written means the six fields were not written.
enum class SaveOutcome {
    Written,
    TitleTaken,  // another item file bears exactly the new title
    NotFound,    // the file system found no such file, or the new title holds a path separator
    Failed,      // any other failure of the rename or of the write
    RenamedNotWritten,  // renamed to the new title, but the write failed: the former content stays
    Unencodable,        // the item holds text the item file cannot keep; nothing was touched
};

}  // namespace torvela
