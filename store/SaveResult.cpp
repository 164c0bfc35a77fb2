#include "store/SaveResult.h"

#include <cerrno>

#include "store/FileSystem.h"

namespace torvela {

SaveResult ResultOfCall(int error, const std::string& folder) {
    if (error == 0) {
        return {};
    }
    if (error == ENOENT && fs::IsFolder(folder)) {
        return {SaveOutcome::NotFound, error};
    }
    return {SaveOutcome::Failed, error};
}

}  // namespace torvela
