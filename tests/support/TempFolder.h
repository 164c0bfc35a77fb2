#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvela::test {

// A fresh folder under $TMPDIR (or /tmp), removed with everything in it at the end. Throws
// std::runtime_error when it cannot be created.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string Path(std::string_view name) const;

  private:
    std::string path_;
};

// Raw bytes, no conversion. Writing creates or empties the file; reading gives nullopt for a
// file that cannot be opened.
bool WriteBytes(const std::string& path, std::string_view bytes);
std::optional<std::string> ReadBytes(const std::string& path);

// The permission bits of the file or folder (the target of a link), 0 when there is none.
mode_t ModeOf(const std::string& path);

// Moves the file's modification time an hour back (or as many seconds as given), as the files
// of a collection in use are; false when it cannot.
bool MakeOld(const std::string& path, long seconds = 3600);

// Every entry of the folder but "." and "..", folders and hidden names included, sorted.
std::vector<std::string> ListNames(const std::string& folder);

}  // namespace torvela::test
