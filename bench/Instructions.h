#pragma once

#include <valgrind/callgrind.h>

#include <string>

// Instruction counts, which a busy machine cannot disturb. Under callgrind started with
// --instr-atstart=no, what runs between StartCounting and StopCounting is counted and dumped
// under the label; elsewhere both do nothing.
namespace torvela::bench {

inline void StartCounting() {
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
}

inline void StopCounting(const std::string& label) {
    CALLGRIND_DUMP_STATS_AT(label.c_str());
    CALLGRIND_STOP_INSTRUMENTATION;
}

// Under callgrind started with instrumentation on: everything so far is counted and dumped.
inline void DumpCount(const std::string& label) {
    CALLGRIND_DUMP_STATS_AT(label.c_str());
}

}  // namespace torvela::bench
