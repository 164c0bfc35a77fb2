#pragma once

#include <string>

namespace torvela::test {

// A new disk mounted as a Linux desktop mounts the places a user keeps files on (see
// test_disk.sh): a stick or drive of a Windows file system, a folder of another machine through
// sshfs, a cloud drive through rclone. Unmounted at the end, with whatever the mount started.
class TestDisk {
  public:
    enum class Kind { ExFat, Fat, Ntfs, Sshfs, RcloneOff, RcloneWrites };

    // Mounted at folder, which must not exist yet; what the mount needs goes beside it.
    TestDisk(Kind kind, const std::string& folder);
    ~TestDisk();
    TestDisk(const TestDisk&) = delete;
    TestDisk& operator=(const TestDisk&) = delete;

    bool Mounted() const { return mounted_; }
    // Not mounted because this machine cannot (test_disk.sh exited 77): a test is skipped then,
    // and fails for any other reason.
    bool Unavailable() const { return unavailable_; }
    // Why it is not mounted.
    const std::string& Reason() const { return reason_; }
    // The folder behind an sshfs or rclone mount, where a file changes without the mount's caches
    // knowing, as another machine changes it; empty for the disks of a Windows file system.
    const std::string& BehindPath() const { return behind_; }
    // Kills the program that serves an sshfs or rclone mount, as a crash would: the mount then
    // answers ENOTCONN. False when there was none to kill.
    bool KillDaemon() const;

  private:
    std::string folder_;
    bool mounted_ = false;
    bool unavailable_ = false;
    std::string reason_;
    std::string behind_;
};

// The kind as test_disk.sh names it.
const char* KindName(TestDisk::Kind kind);

}  // namespace torvela::test
