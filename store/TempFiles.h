#pragma once

#include <string>
#include <string_view>

#include "store/SystemCalls.h"
#include "store/SystemError.h"

// The temporary files a rewrite goes through (.torvela-HOST-PID-N.tmp), and the ones a killed
// process left behind. HOST names the machine, so that copies of the program on machines that
// share a folder (a synced or network folder) can tell their own files from the others'.
namespace torvela::fs {

struct TempFile {
    SystemError error{};  // none when fd, name and path hold the new file
    std::string name;
    std::string path;
    sys::Fd fd;
};

// A new file in the folder that no other process is using, under a name that ListTitles never
// returns. Only the user can open it, whatever the umask, until its mode is widened.
TempFile CreateTempFile(const std::string& folder);

// This machine as temporary file names carry it: its host name in characters every disk takes,
// and the process-id namespace when it is not the first one, since process ids in another are
// not this one's to test.
const std::string& MachineTag();

// Whether the file of that name in the folder is a temporary file that a killed process left:
// of the pattern above and a regular file; of this machine, its process no longer runs (or is
// this one: a rewrite leaves none behind once it returns); of another machine, or of no machine
// named, a day old, far older than any save takes, whatever the two clocks say. A file that
// cannot be looked at is kept.
bool IsLeftoverTempFile(const std::string& folder, std::string_view name);

// Removes the leftover temporary files of the folder, and nothing else.
void RemoveLeftoverTempFiles(const std::string& folder);

}  // namespace torvela::fs
