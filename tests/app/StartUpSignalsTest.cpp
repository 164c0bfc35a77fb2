#include "app/StartUpSignals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "tests/support/TempFolder.h"

namespace torvela {
namespace {

// In a child that starts as the program does, under a limit smaller than what it writes: the
// write fails with EFBIG and the child lives on to say so, where the limit's signal would have
// ended it.
TEST(StartUpSignalsTest, AWritePastTheFileSizeLimitFailsInsteadOfEndingTheProgram) {
    test::TempFolder temp;
    const std::string path = temp.Path("item.txt");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // As a shell may hand it on: the disposition the program must not rely on.
        std::signal(SIGXFSZ, SIG_DFL);
        SetStartUpSignals();
        const rlimit limit{64, 64};
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            ::_exit(2);
        }
        const std::string bytes(128, 'x');
        const ssize_t first = ::write(fd, bytes.data(), bytes.size());
        const ssize_t second = ::write(fd, bytes.data(), bytes.size());
        ::_exit(first == 64 && second == -1 && errno == EFBIG ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace torvela
