#pragma once

#include <string>
#include <string_view>

#include "store/SystemCalls.h"

// The temporary files a rewrite goes through (.torvela-PID-N.tmp), and the ones a killed
// process left behind.
namespace torvela::fs {

struct TempFile {
    int error = 0;  // 0 when fd and path hold the new file
    std::string path;
    sys::Fd fd;
};

// A new file in the folder that no other process is using, under a name that ListTitles never
// returns. Only the user can open it, whatever the umask, until its mode is widened.
TempFile CreateTempFile(const std::string& folder);

// Whether the file of that name in the folder is a temporary file that a killed process left: of
// the pattern above, its process no longer runs here or is this one (a rewrite leaves none behind
// once it returns), and it is older than any save takes.
bool IsLeftoverTempFile(const std::string& folder, std::string_view name);

// Removes the leftover temporary files of the folder, and nothing else.
void RemoveLeftoverTempFiles(const std::string& folder);

}  // namespace torvela::fs
