#pragma once

#include <atomic>
#include <functional>
#include <string_view>
#include <vector>

// Makes chosen system calls of the file layer fail, so that tests can see what each failure
// leaves on disk. Only tests install a plan: no setting, environment variable or stored text
// reaches one. With no plan installed a call costs one relaxed load and a branch.
namespace torvela::fs {

enum class Call {
    Open,
    Read,
    Write,
    Fchmod,
    Fsync,
    Close,
    Rename,
    Renameat2,
    Link,
    Unlink,
    Mkdir,
    Opendir,
    Readdir,
    Access,
    Lstat,
    Stat,
    Fstat,
    Fstatat,
    Fstatfs,
    Fcntl,
    Realpath,
};

std::string_view CallName(Call call);

// As the error of a Write fault: the write takes half of its bytes (at least one) and succeeds.
inline constexpr int kShortWrite = -1;

struct Fault {
    Call call;
    int nth;    // 1 is the first call of that kind after the plan was installed
    int error;  // the errno the call fails with, or kShortWrite
};

// Runs just before the nth call of its kind, which then goes ahead (or fails) as planned: another
// program acting at that very moment. It should use plain system calls, not this layer's.
struct Hook {
    Call call;
    int nth;
    std::function<void()> run;
};

struct TracedCall {
    Call call;
    int nth;

    bool operator==(const TracedCall&) const = default;
};

// Installed for its lifetime; one at a time. Close fails after closing, as Linux does.
class FaultPlan {
  public:
    explicit FaultPlan(std::vector<Fault> faults = {}, std::vector<Hook> hooks = {});
    ~FaultPlan();
    FaultPlan(const FaultPlan&) = delete;
    FaultPlan& operator=(const FaultPlan&) = delete;

    // Every call made since the plan was installed, in order.
    std::vector<TracedCall> Trace() const;
};

namespace detail {
extern std::atomic<bool> planInstalled;
int Consult(Call call);
}  // namespace detail

// 0 to make the real call; otherwise the planned errno or kShortWrite.
inline int PlannedFailure(Call call) {
    if (!detail::planInstalled.load(std::memory_order_relaxed)) [[likely]] {
        return 0;
    }
    return detail::Consult(call);
}

}  // namespace torvela::fs
