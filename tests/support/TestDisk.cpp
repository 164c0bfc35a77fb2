/*
 * Mounts a disk by running a shell script and turns its exit status and output into the object's
 * state. The constructor ends mounted, with the script's output in behind_, or unavailable, or
 * failed, the last two with a reason. The destructor unmounts only after the first. Each call
 * hands the script the same folder_, which tells it the mount to act on.
 */
#include "tests/support/TestDisk.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#ifndef TORVELA_TEST_DISK_SCRIPT
#error "TORVELA_TEST_DISK_SCRIPT must name test_disk.sh"
#endif

namespace torvela::test {

namespace {

// The folder is the test's own temporary one: no quoting beyond the quotes is needed.
std::string Script(const std::string& verb, const std::string& folder) {
    return std::string("'") + TORVELA_TEST_DISK_SCRIPT + "' " + verb + " '" + folder + "'";
}

std::string Contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Takes the status pclose or system gave. -1 is no wait status, so it is ruled out before the
// macros decode the rest.
std::string Status(int status) {
    if (status == -1) {
        return "could not be started";
    }
    if (WIFSIGNALED(status)) {
        return "was killed by signal " + std::to_string(WTERMSIG(status));
    }
    return "exited with " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

const char* KindName(TestDisk::Kind kind) {
    switch (kind) {
        case TestDisk::Kind::ExFat:
            return "exfat";
        case TestDisk::Kind::Fat:
            return "fat";
        case TestDisk::Kind::Ntfs:
            return "ntfs";
        case TestDisk::Kind::Sshfs:
            return "sshfs";
        case TestDisk::Kind::RcloneOff:
            return "rclone-off";
        case TestDisk::Kind::RcloneWrites:
            return "rclone-writes";
    }
    return "";
}

TestDisk::TestDisk(Kind kind, const std::string& folder) : folder_(folder) {
    // Kept apart from stdout, which is read as a path; it is read back only to explain a failure.
    const std::string errors = folder + ".errors";
    const std::string command = Script(KindName(kind), folder) + " 2>'" + errors + "'";
    // stdout names the folder behind the mount; what the mount starts writes elsewhere, or
    // reading would wait for it to end.
    FILE* out = ::popen(command.c_str(), "r");
    if (out == nullptr) {
        reason_ = "test_disk.sh could not be started";
        return;
    }
    char buffer[4096];
    // Reads to the end before pclose, so the script neither blocks on a full pipe nor writes to a
    // closed one.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) {
        behind_.append(buffer, n);
    }
    const int status = ::pclose(out);
    // A line end would become part of the path: "/x/behind\n" is kept as "/x/behind".
    while (!behind_.empty() && behind_.back() == '\n') {
        behind_.pop_back();
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        mounted_ = true;
        return;
    }
    behind_.clear();
    // WEXITSTATUS means something only after a normal exit, so a script killed by a signal counts
    // as a failure, not as unavailable.
    unavailable_ = WIFEXITED(status) && WEXITSTATUS(status) == 77;
    reason_ = "test_disk.sh " + std::string(KindName(kind)) + " " + Status(status) + ": " +
              Contents(errors);
}

bool TestDisk::KillDaemon() const {
    const int status = std::system(Script("kill", folder_).c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TestDisk::~TestDisk() {
    // A mount that failed half-way was undone by the script itself.
    if (!mounted_) {
        return;
    }
    const std::string command = Script("unmount", folder_);
    const int status = std::system(command.c_str());
    // A destructor has no result to give, so a failed unmount is told on stderr and the test's
    // outcome stays as it is.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << "test_disk.sh unmount " << folder_ << " " << Status(status) << "\n";
    }
}

}  // namespace torvela::test
