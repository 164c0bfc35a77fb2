/*
 * Checks RunAs from both sides: run as root, the child must take on the whole identity and hand
 * back its result or the reason it has none; run as an ordinary user, the call must be refused.
 * The skip macros split the tests between those two runs, so a single run exercises just one side.
 */
#include "tests/support/Privilege.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace torvela::test {
namespace {

constexpr uid_t kUser = 65533;
constexpr gid_t kGroup = 65532;

// A privacy test that went on as root would see every file open, so the switch must be whole.
TEST(RunAs, RunsTheFunctionAsThatUserAndGroupAlone) {
    TORVELA_SKIP_UNLESS_ROOT();
    const ChildExit result = RunAs(kUser, kGroup, [] {
        // Given a size of 0, getgroups only counts the supplementary groups, so 0 means that
        // root's were dropped too.
        const bool switched = ::getuid() == kUser && ::geteuid() == kUser && ::getgid() == kGroup &&
                              ::getegid() == kGroup && ::getgroups(0, nullptr) == 0;
        return switched ? 42 : 1;
    });
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.code, 42);
    EXPECT_TRUE(IsRoot()) << "the parent stays root";
}

TEST(RunAs, SaysWhyTheFunctionGaveNoResult) {
    TORVELA_SKIP_UNLESS_ROOT();
    const ChildExit thrown = RunAs(kUser, kGroup, []() -> int { throw std::runtime_error("x"); });
    EXPECT_EQ(thrown.failure, "as uid 65533: the function threw: x");
    // SIGKILL cannot be caught, so the child writes nothing to the pipe and the reason has to come
    // from its wait status.
    const ChildExit killed = RunAs(kUser, kGroup, [] { return ::raise(SIGKILL); });
    EXPECT_NE(killed.failure.find("killed by signal"), std::string::npos) << killed.failure;
}

TEST(RunAs, RefusesWithoutRoot) {
    TORVELA_SKIP_IF_ROOT();
    const ChildExit result = RunAs(kUser, kGroup, [] { return 0; });
    EXPECT_EQ(result.failure, "only root can switch users");
    // No child can exit with -1, since exit codes run from 0 to 255.
    EXPECT_EQ(result.code, -1);
}

}  // namespace
}  // namespace torvela::test
