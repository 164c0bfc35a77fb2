/*
 * Turns a file-system error into a save outcome, with fs::NoSuchFileIn telling a missing file from
 * other failures.
 */
#include "store/SaveResult.h"

#include "store/FileSystem.h"

namespace torvela {

SaveResult ResultOfCall(SystemError error, const std::string& folder) {
    if (!error) {
        return {};
    }
    if (fs::NoSuchFileIn(error, folder)) {
        return {SaveOutcome::NotFound, error};
    }
    return {SaveOutcome::Failed, error};
}

}  // namespace torvela
