/*
 * Holds the one installed fault plan and decides, call by call, which file operations fail.
 * PlannedFailure comes here only while planInstalled is set; Consult then numbers the call,
 * records it, runs its hooks and looks for a fault. FaultPlan fills this shared state when built
 * and empties it when destroyed. Nothing here takes a lock, so file calls must stay on one thread
 * while a plan is installed.
 */
#include "store/FileFaults.h"

#include <map>
#include <utility>

namespace torvela::fs {

namespace {

struct Plan {
    std::vector<Fault> faults;
    std::vector<Hook> hooks;
    std::map<Call, int> counts;
    std::vector<TracedCall> trace;
};

Plan& Installed() {
    static Plan plan;
    return plan;
}

}  // namespace

namespace detail {

std::atomic<bool> planInstalled{false};

int Consult(Call call) {
    Plan& plan = Installed();
    // A kind not seen before starts at 0, so its first call gets number 1, as Fault and Hook
    // count.
    const int nth = ++plan.counts[call];
    // Recorded before hooks and faults, so the trace also lists calls that are made to fail.
    plan.trace.push_back({call, nth});
    for (const Hook& hook : plan.hooks) {
        if (hook.call == call && hook.nth == nth) {
            hook.run();
        }
    }
    // The first match wins. With a single fault {Write, 2, ENOSPC}, the second write gets ENOSPC
    // and the first and third get 0.
    for (const Fault& fault : plan.faults) {
        if (fault.call == call && fault.nth == nth) {
            return fault.error;
        }
    }
    return 0;
}

}  // namespace detail

std::string_view CallName(Call call) {
    switch (call) {
        case Call::Open:
            return "open";
        case Call::Read:
            return "read";
        case Call::Write:
            return "write";
        case Call::Fchmod:
            return "fchmod";
        case Call::Fsync:
            return "fsync";
        case Call::Close:
            return "close";
        case Call::Rename:
            return "rename";
        case Call::Renameat2:
            return "renameat2";
        case Call::Link:
            return "link";
        case Call::Unlink:
            return "unlink";
        case Call::Mkdir:
            return "mkdir";
        case Call::Opendir:
            return "opendir";
        case Call::Readdir:
            return "readdir";
        case Call::Access:
            return "faccessat";
        case Call::Lstat:
            return "lstat";
        case Call::Stat:
            return "stat";
        case Call::Fstat:
            return "fstat";
        case Call::Fstatat:
            return "fstatat";
        case Call::Fstatfs:
            return "fstatfs";
        case Call::Fcntl:
            return "fcntl";
        case Call::Realpath:
            return "realpath";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

FaultPlan::FaultPlan(std::vector<Fault> faults, std::vector<Hook> hooks) {
    // Counts and trace start empty, so numbering begins afresh with each plan.
    Installed() = Plan{std::move(faults), std::move(hooks), {}, {}};
    detail::planInstalled.store(true, std::memory_order_relaxed);
}

FaultPlan::~FaultPlan() {
    detail::planInstalled.store(false, std::memory_order_relaxed);
    Installed() = Plan{};
}

std::vector<TracedCall> FaultPlan::Trace() const {
    return Installed().trace;
}

}  // namespace torvela::fs
