/*
 * Sorts an errno into a FileResult, looking at the folder on disk only when the error is ENOENT.
 */
#include "store/FileResult.h"

#include <cerrno>

#include "store/FileSystem.h"

namespace torvela {

FileResult ClassifyError(int error, const std::string& folder) {
    if (error == 0) {
        return FileResult::Ok;
    }
    if (error == ENOENT && fs::IsFolder(folder)) {
        return FileResult::NotFound;
    }
    return FileResult::Failed;
}

}  // namespace torvela
