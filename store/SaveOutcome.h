#pragma once

namespace torvela {

// What SaveItem did. Every outcome but Written means the six fields were not written.
enum class SaveOutcome {
    Written,
    TitleTaken,         // another item file bears exactly the new title
    TitleRefused,       // the title, as the user sees it, holds "/" or "\"; nothing was touched
    NotFound,           // the file system found no such file
    Failed,             // any other failure of the rename or of the write
    RenamedNotWritten,  // renamed to the new title, but the write failed: the former content stays
    Unencodable,        // the item holds text the item file cannot keep; nothing was touched
};

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Written;
    int error = 0;  // the system's reason, for NotFound, Failed and RenamedNotWritten
};

}  // namespace torvela
