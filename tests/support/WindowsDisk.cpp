/*
 * Has the script mount a disk of the given kind and takes exit status 0 as the sign that it is
 * there. Any other outcome leaves mounted_ false and keeps the script's error output as the
 * reason, so the test can skip itself.
 */
#include "tests/support/WindowsDisk.h"

#include <sys/mount.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#ifndef TORVELA_WINDOWS_DISK_SCRIPT
#error "TORVELA_WINDOWS_DISK_SCRIPT must name windows_disk.sh"
#endif

namespace torvela::test {

// The result is both the script's argument and, in the disk tests, part of a gtest name, so it
// must stay alphanumeric.
const char* KindName(WindowsDisk::Kind kind) {
    switch (kind) {
        case WindowsDisk::Kind::ExFat:
            return "exfat";
        case WindowsDisk::Kind::Fat:
            return "fat";
        case WindowsDisk::Kind::Ntfs:
            return "ntfs";
    }
    return "";
}

WindowsDisk::WindowsDisk(Kind kind, const std::string& folder) : folder_(folder) {
    const std::string errors = folder + ".errors";
    // The folder is the test's own temporary one: no quoting beyond the quotes is needed.
    const std::string command = std::string("'") + TORVELA_WINDOWS_DISK_SCRIPT + "' " +
                                KindName(kind) + " '" + folder + "' 2>'" + errors + "'";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, whose exit code counts only if the shell exited normally.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        mounted_ = true;
        return;
    }
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    skipReason_ = text.str().empty() ? "windows_disk.sh failed" : text.str();
}

WindowsDisk::~WindowsDisk() {
    // A plain unmount fails while something on the disk is still open; MNT_DETACH takes it out of
    // the tree now and finishes once it is no longer in use.
    if (mounted_ && ::umount2(folder_.c_str(), 0) != 0) {
        ::umount2(folder_.c_str(), MNT_DETACH);
    }
}

}  // namespace torvela::test
