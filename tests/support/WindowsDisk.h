#pragma once

#include <string>

namespace torvela::test {

// A new disk of a Windows file system, mounted as a Linux desktop mounts a stick or a drive (see
// windows_disk.sh), unmounted at the end. Mounting needs root and FUSE: where it cannot be done,
// SkipReason() says why.
class WindowsDisk {
  public:
    enum class Kind { ExFat, Fat, Ntfs };

    // Mounted at folder, which must not exist yet; the image goes beside it.
    WindowsDisk(Kind kind, const std::string& folder);
    ~WindowsDisk();
    WindowsDisk(const WindowsDisk&) = delete;
    WindowsDisk& operator=(const WindowsDisk&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& SkipReason() const { return skipReason_; }

  private:
    std::string folder_;
    bool mounted_ = false;
    std::string skipReason_;
};

const char* KindName(WindowsDisk::Kind kind);

}  // namespace torvela::test
