/*
 * Creates the temporary files of rewrites under names that tell their owner, and finds and removes
 * those whose owner is gone. CreateTempFile writes machine tag, process id and a counter into the
 * name; TempFileOwner reads the first two back, so the two must change together.
 * IsLeftoverTempFile then tests the process id for a file of this machine and the file's age for
 * the rest.
 */
#include "store/TempFiles.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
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
constexpr std::size_t kMaxHostLength = 63;

// A save takes seconds at worst; a day covers clocks that disagree between machines.
constexpr std::int64_t kOtherMachineAgeSeconds = 24 * 60 * 60;

// The first process-id namespace's inode number, which the kernel fixes.
constexpr ino_t kFirstPidNamespace = 0xEFFFFFFCU;

// Letters, digits, "-", "_" and "." are names on FAT, exFAT, NTFS and every Linux disk.
std::string SafeForEveryDisk(std::string_view text) {
    // Works byte by byte, so a character of several bytes becomes as many underscores. An empty
    // host name gives "_", since TempFileOwner refuses a name whose machine part is there but
    // empty.
    std::string safe;
    for (const char c : text.substr(0, kMaxHostLength)) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        safe += kept ? c : '_';
    }
    return safe.empty() ? std::string("_") : safe;
}

std::string MakeMachineTag() {
    // Zeroed, and one byte larger than gethostname() is told, so that a name cut short still ends
    // in a zero.
    char host[HOST_NAME_MAX + 1] = {};
    if (::gethostname(host, sizeof host - 1) != 0) {
        host[0] = '\0';
    }
    std::string tag = SafeForEveryDisk(host);
    // Asked once, of the process and not of the user's files: no fault plan is to count it.
    struct stat ns {};
    // In another namespace, host "box" and inode 4026532201 give "box_4026532201". If the
    // namespace cannot be read, the host name stands alone.
    if (::stat("/proc/self/ns/pid", &ns) == 0 && ns.st_ino != kFirstPidNamespace) {
        tag.append(1, '_').append(std::to_string(ns.st_ino));
    }
    return tag;
}

struct Owner {
    std::string_view machine;  // empty: the form without one, of earlier versions
    pid_t pid;
};

std::optional<std::uint64_t> Number(std::string_view digits) {
    std::uint64_t value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [after, error] = std::from_chars(digits.data(), end, value);
    // The whole text must be digits: "12x" stops before the end, and a value past 64 bits sets
    // error.
    if (digits.empty() || error != std::errc() || after != end) {
        return std::nullopt;
    }
    return value;
}

// Read from the end: the host name may hold "-" itself.
std::optional<Owner> TempFileOwner(std::string_view name) {
    if (!name.starts_with(kTempPrefix) || !name.ends_with(kTempSuffix)) {
        return std::nullopt;
    }
    // The prefix ends in "-", which the suffix does not hold, so the two cannot overlap and the
    // length cannot wrap below zero.
    name = name.substr(kTempPrefix.size(), name.size() - kTempPrefix.size() - kTempSuffix.size());
    const std::size_t lastDash = name.rfind('-');
    if (lastDash == std::string_view::npos || !Number(name.substr(lastDash + 1))) {
        return std::nullopt;
    }
    // For ".torvela-my-box-412-7.tmp", "my-box-412" is left here, which splits into machine
    // "my-box" and process 412. With ".torvela-412-7.tmp" no dash is left, so the machine stays
    // empty.
    name = name.substr(0, lastDash);
    const std::size_t pidDash = name.rfind('-');
    const std::string_view machine =
        pidDash == std::string_view::npos ? std::string_view() : name.substr(0, pidDash);
    const std::optional<std::uint64_t> pid =
        Number(pidDash == std::string_view::npos ? name : name.substr(pidDash + 1));
    // Process id 0 would make kill() ask about the caller's own process group, and one above
    // INT_MAX would not survive the cast to pid_t.
    if (!pid || *pid == 0 || *pid > INT_MAX ||
        (pidDash != std::string_view::npos && machine.empty())) {
        return std::nullopt;
    }
    return Owner{machine, static_cast<pid_t>(*pid)};
}

// EPERM means the process runs, as another user.
bool IsGone(pid_t pid) {
    // Signal 0 sends nothing and only checks that the process exists. An id since given to another
    // program counts as running, so the file is kept.
    return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
}

std::int64_t AgeSeconds(const struct stat& st) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Negative when the file's time lies ahead of this clock; such a file counts as young and is
    // kept.
    return static_cast<std::int64_t>(now.tv_sec) - static_cast<std::int64_t>(st.st_mtim.tv_sec);
}

}  // namespace

const std::string& MachineTag() {
    static const std::string tag = MakeMachineTag();
    return tag;
}

TempFile CreateTempFile(const std::string& folder) {
    // Shared by all calls in the process, so that threads creating files at the same time try
    // different numbers.
    static std::atomic<unsigned> counter{0};
    const std::string owner =
        std::string(kTempPrefix) + MachineTag() + "-" + std::to_string(::getpid()) + "-";
    TempFile temp;
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        temp.name = owner + std::to_string(counter++) + std::string(kTempSuffix);
        temp.path = folder + "/" + temp.name;
        // O_EXCL makes the open fail on a name already taken, even by a symbolic link, so an
        // existing file is never opened or cut.
        const int raw = sys::OpenRetrying(temp.path.c_str(),
                                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPrivateFile);
        if (raw >= 0) {
            temp.fd = sys::Fd(raw);
            return temp;
        }
        // Only a taken name is worth the next number; another error, such as a missing folder,
        // would most likely come back each time.
        if (errno != EEXIST) {
            temp.error = LastSystemError();
            return temp;
        }
    }
    temp.error = {EEXIST};
    return temp;
}

bool IsLeftoverTempFile(const std::string& folder, std::string_view name) {
    const std::optional<Owner> owner = TempFileOwner(name);
    if (!owner) {
        return false;
    }
    struct stat st {};
    // Lstat looks at the name itself, so a symbolic link is not a regular file here and is kept.
    if (sys::Lstat((folder + "/").append(name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return false;
    }
    // A name without a machine never matches, since the tag is never empty, and falls to the age
    // rule.
    if (owner->machine == MachineTag()) {
        return IsGone(owner->pid);
    }
    return AgeSeconds(st) > kOtherMachineAgeSeconds;
}

// Call it only while this process has no rewrite under way: its own process id counts as gone, so
// a temporary file still in use would be removed.
void RemoveLeftoverTempFiles(const std::string& folder) {
    const Listing listing = ListRegularFiles(folder);
    for (const std::string_view name : listing.names) {
        if (IsLeftoverTempFile(folder, name)) {
            // What cannot be removed now is tried again at the next start.
            static_cast<void>(RemoveFile(folder + "/" + std::string(name)));
        }
    }
}

}  // namespace torvela::fs
