#include "store/SaveResult.h"

#include <cerrno>

#include "store/FileSystem.h"

namespace torvela {

SaveResult ResultOfCall(SystemError error, const std::string& folder) {
    if (!error) {
        return {};
    }
    if (error.code == ENOENT) {
        const fs::Lookup stands = fs::IsFolder(folder);
        if (stands.error) {
            return {SaveOutcome::Failed, stands.error};
        }
        if (stands.found) {
            return {SaveOutcome::NotFound, error};
        }
    }
    return {SaveOutcome::Failed, error};
}

}  // namespace torvela
