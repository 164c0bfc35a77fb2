#include "store/SaveResult.h"

#include <cerrno>

#include "store/FileSystem.h"

namespace torvela {

SaveResult ResultOfCall(SystemError error, const std::string& folder) {
    if (!error) {
        return {};
    }
    if (error.code == ENOENT && fs::IsFolder(folder)) {
        return {SaveOutcome::NotFound, error};
    }
    return {SaveOutcome::Failed, error};
}

}  // namespace torvela
