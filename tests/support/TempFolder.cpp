/*
 * Creates a uniquely named folder for a test, removes it when the object goes, and reads, writes
 * and inspects files by path. The constructor either sets path_ to a folder that exists or throws,
 * so Path(name) joins onto it unchecked. The free functions keep no state and take paths outside
 * that folder too.
 */
#include "tests/support/TempFolder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace torvela::test {

TempFolder::TempFolder() {
    const char* base = std::getenv("TMPDIR");
    const std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/torvela-test-XXXXXX";
    // mkdtemp writes the chosen letters over the X's in place, so it gets a copy and the pattern
    // stays whole for the message.
    std::string path = pattern;
    // Without a folder, Path("data") would name "/data", and a test running as root would write
    // there.
    if (::mkdtemp(path.data()) == nullptr) {
        const int error = errno;
        throw std::runtime_error("cannot create a temporary folder " + pattern + ": " +
                                 std::strerror(error));
    }
    path_ = std::move(path);
}

TempFolder::~TempFolder() {
    // With an error_code a failed removal is dropped instead of thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Path(std::string_view name) const {
    return path_ + "/" + std::string(name);
}

bool WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a late write error reaches the stream state
    // before it is returned.
    out.close();
    return static_cast<bool>(out);
}

std::optional<std::string> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    // The mask drops the file type and keeps the set-id and sticky bits: 0100644 gives 0644.
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

bool MakeOld(const std::string& path, long seconds) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return false;
    }
    // utimensat sets both times, so the access time goes back as it was read.
    const timespec times[2] = {st.st_atim, {st.st_mtim.tv_sec - seconds, st.st_mtim.tv_nsec}};
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

std::vector<std::string> ListNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace torvela::test
