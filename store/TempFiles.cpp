#include "store/TempFiles.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <ctime>
#include <optional>

#include "store/FileSystem.h"

namespace torvela::fs {
namespace {

constexpr std::string_view kTempPrefix = ".torvela-";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr int kTempNameAttempts = 1000;
constexpr mode_t kPrivateFile = 0600;

// The process id in a name of CreateTempFile's pattern.
std::optional<pid_t> TempFileOwner(std::string_view name) {
    if (!name.starts_with(kTempPrefix) || !name.ends_with(kTempSuffix)) {
        return std::nullopt;
    }
    name = name.substr(kTempPrefix.size(), name.size() - kTempPrefix.size() - kTempSuffix.size());
    const char* const end = name.data() + name.size();
    pid_t pid = 0;
    const auto [afterPid, pidError] = std::from_chars(name.data(), end, pid);
    if (pidError != std::errc() || pid <= 0 || afterPid == end || *afterPid != '-') {
        return std::nullopt;
    }
    unsigned long counter = 0;
    const auto [afterCounter, counterError] = std::from_chars(afterPid + 1, end, counter);
    if (counterError != std::errc() || afterCounter != end) {
        return std::nullopt;
    }
    return pid;
}

// EPERM means the process runs, as another user.
bool IsGone(pid_t pid) {
    return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
}

// A copy of the program in another PID namespace, or on another machine sharing the folder, has
// process numbers this one cannot see: only a file no save could still be writing is a
// leftover. A save takes seconds at worst; half an hour covers clocks that disagree between
// machines.
constexpr std::int64_t kLeftoverAgeSeconds = 30 * 60;

bool IsOldRegularFile(const std::string& folder, std::string_view name) {
    struct stat st {};
    if (::lstat((folder + "/").append(name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return false;
    }
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) - static_cast<std::int64_t>(st.st_mtim.tv_sec) >
           kLeftoverAgeSeconds;
}

}  // namespace

TempFile CreateTempFile(const std::string& folder) {
    static std::atomic<unsigned> counter{0};
    TempFile temp;
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        temp.path = folder + "/" + std::string(kTempPrefix) + std::to_string(::getpid()) + "-" +
                    std::to_string(counter++) + std::string(kTempSuffix);
        const int raw = sys::OpenRetrying(temp.path.c_str(),
                                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPrivateFile);
        if (raw >= 0) {
            temp.fd = sys::Fd(raw);
            return temp;
        }
        if (errno != EEXIST) {
            temp.error = LastSystemError();
            return temp;
        }
    }
    temp.error = {EEXIST};
    return temp;
}

bool IsLeftoverTempFile(const std::string& folder, std::string_view name) {
    const std::optional<pid_t> owner = TempFileOwner(name);
    return owner && IsGone(*owner) && IsOldRegularFile(folder, name);
}

void RemoveLeftoverTempFiles(const std::string& folder) {
    for (const std::string_view name : ListRegularFiles(folder).names) {
        if (IsLeftoverTempFile(folder, name)) {
            // What cannot be removed now is tried again at the next start.
            static_cast<void>(RemoveFile(folder + "/" + std::string(name)));
        }
    }
}

}  // namespace torvela::fs
