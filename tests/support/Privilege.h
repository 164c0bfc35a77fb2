#pragma once

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <iostream>
#include <string>

// Root passes every permission check, so a permission fault only shows for an ordinary user.
// The suites run both ways: as whoever starts ctest, and as a throwaway uid (the *.as_user
// entries, see as_user.sh).
namespace torvela::test {

inline bool IsRoot() {
    return ::geteuid() == 0;
}

// For a test whose point is a permission check that root would pass.
#define TORVELA_SKIP_IF_ROOT()                                                 \
    do {                                                                       \
        if (::torvela::test::IsRoot()) {                                       \
            GTEST_SKIP() << "root passes every permission check; the as_user " \
                            "run of this suite covers this test";              \
        }                                                                      \
    } while (false)

// For a test that switches users with RunAs.
#define TORVELA_SKIP_UNLESS_ROOT()                                                   \
    do {                                                                             \
        if (!::torvela::test::IsRoot()) {                                            \
            GTEST_SKIP() << "only root can switch to another user; the run as root " \
                            "covers this test";                                      \
        }                                                                            \
    } while (false)

struct ChildExit {
    int code = -1;        // what the function returned, when failure is empty
    std::string failure;  // why the function did not run as that user or did not return
};

namespace detail {

// Reports through the pipe, which the parent reads to its end.
[[noreturn]] inline void FailChild(int report, const std::string& what) {
    const ssize_t ignored = ::write(report, what.data(), what.size());
    static_cast<void>(ignored);
    ::_exit(127);
}

inline void DropTo(int report, uid_t uid, gid_t gid) {
    const auto check = [report](int rc, const char* call) {
        if (rc != 0) {
            FailChild(report, std::string(call) + ": " + std::strerror(errno));
        }
    };
    // Groups first: once the uid is gone, so is the right to change them.
    check(::setgroups(0, nullptr), "setgroups");
    check(::setresgid(gid, gid, gid), "setresgid");
    check(::setresuid(uid, uid, uid), "setresuid");
    if (::getuid() != uid || ::geteuid() != uid || ::getgid() != gid || ::getegid() != gid) {
        FailChild(report, "the ids did not change");
    }
    if (uid != 0 && ::setuid(0) == 0) {
        FailChild(report, "could become root again");
    }
}

}  // namespace detail

// Runs the function in a child process as that uid and gid, with no supplementary groups, and
// gives its result (0 to 255) as the child's exit code. Only root can switch users. The child
// shares this process's memory as it was at the fork: what it changes stays there, and a gtest
// assertion it makes is lost, so it reports through its result.
inline ChildExit RunAs(uid_t uid, gid_t gid, const std::function<int()>& run) {
    if (!IsRoot()) {
        return {-1, "only root can switch users"};
    }
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        return {-1, std::string("pipe2: ") + std::strerror(errno)};
    }
    // Unflushed output would otherwise be written twice.
    std::fflush(nullptr);
    std::cout.flush();
    const pid_t pid = ::fork();
    if (pid < 0) {
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        return {-1, std::string("fork: ") + std::strerror(error)};
    }
    if (pid == 0) {
        ::close(report[0]);
        detail::DropTo(report[1], uid, gid);
        int result = 127;
        try {
            result = run();
        } catch (const std::exception& e) {
            detail::FailChild(report[1], std::string("the function threw: ") + e.what());
        } catch (...) {
            detail::FailChild(report[1], "the function threw");
        }
        ::_exit(result & 0xff);
    }
    ::close(report[1]);
    std::string failure;
    char buffer[256];
    ssize_t n;
    while ((n = ::read(report[0], buffer, sizeof buffer)) != 0) {
        if (n > 0) {
            failure.append(buffer, static_cast<std::size_t>(n));
        } else if (errno != EINTR) {
            break;
        }
    }
    ::close(report[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return {-1, std::string("waitpid: ") + std::strerror(errno)};
        }
    }
    const std::string as = "as uid " + std::to_string(uid) + ": ";
    if (!failure.empty()) {
        return {-1, as + failure};
    }
    if (WIFSIGNALED(status)) {
        return {-1, as + "killed by signal " + ::strsignal(WTERMSIG(status))};
    }
    return {WEXITSTATUS(status), ""};
}

}  // namespace torvela::test
