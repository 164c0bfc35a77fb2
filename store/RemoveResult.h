#pragma once

namespace torvela {

// What a delete did to the item's file.
enum class RemoveOutcome {
    Removed,
    NotFound,  // no file bore the name: another program removed or renamed it
    Failed,    // any other failure of the file system; the file is still there
};

struct [[nodiscard]] RemoveResult {
    RemoveOutcome outcome = RemoveOutcome::Removed;
    int error = 0;  // the system's reason, for NotFound and Failed

    bool operator==(const RemoveResult&) const = default;
};

}  // namespace torvela
