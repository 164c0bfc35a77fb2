#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "store/FileFaults.h"
#include "store/ItemStore.h"

namespace torvela::test {

// Saves the item in a child process that is killed just before it renames its temporary file
// into place, as a crash or a kill -9 ends a save; the child's id, or -1 when it did not end so.
inline pid_t SaveKilledBeforeItsRename(const ItemStore& store, const StoredName& title,
                                       const Item& item) {
    const pid_t child = ::fork();
    if (child == 0) {
        const fs::FaultPlan plan({}, {{fs::Call::Rename, 1, [] { ::raise(SIGKILL); }}});
        static_cast<void>(store.SaveItem(title, item));
        ::_exit(0);
    }
    int status = 0;
    const bool killed = child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
                        WTERMSIG(status) == SIGKILL;
    return killed ? child : -1;
}

}  // namespace torvela::test
