#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace torvela::test {

// The id of a process that has ended and was reaped, so that none runs under it now.
inline pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

}  // namespace torvela::test
