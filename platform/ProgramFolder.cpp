/*
 * Works out which folder holds the user's items and creates folders on request. ThisProgramFolder
 * collects the facts about the running process, its /proc/self/exe link and its environment, and
 * hands them to ProgramFolder, which decides from its arguments alone. MakePrivateFolders works on
 * whatever path it is given and shares no state with the other two.
 */
#include "platform/ProgramFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace torvela {

std::string ProgramFolder(const std::string& executable, const std::string& dataHome,
                          const std::string& home) {
    const std::filesystem::path folder = std::filesystem::path(executable).parent_path();
    // An executable /opt/x/app yields /opt/x, while /usr/bin/app goes on to the data folder. Only
    // this exact parent counts, so /usr/local/bin keeps its items beside the program.
    if (folder != "/usr/bin") {
        return folder.string();
    }
    const std::string base =
        !dataHome.empty() && dataHome.front() == '/' ? dataHome : home + "/.local/share";
    return base + "/torvela";
}

namespace {

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    const passwd* entry = ::getpwuid(::getuid());
    return entry == nullptr || entry->pw_dir == nullptr ? std::string() : entry->pw_dir;
}

}  // namespace

std::string ThisProgramFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    return ProgramFolder(executable, dataHome == nullptr ? "" : dataHome, HomeFolder());
}

bool MakePrivateFolders(const std::string& path) {
    // Every start after the first finds the folder with one call.
    if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) {
        return true;
    }
    if (errno != ENOENT) {
        return false;
    }
    // For /a/b/c this tries /, /a, /a/b and /a/b/c in turn; folders already there answer EEXIST
    // and are passed over.
    std::filesystem::path made;
    for (const std::filesystem::path& part : std::filesystem::path(path)) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
    }
    return true;
}

}  // namespace torvela
