#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for a bounded time under
# ASan and UBSan, on a copy of its seeds in fuzz/corpus/<target> (the committed corpus never
# grows). Fails when any target finds a crash, a sanitizer report or a broken property; the
# input that did it is kept under build-fuzz/findings/<target>/.
# FUZZ_SECONDS sets the time per target (default 20); arguments pick targets (default all).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/install-packages.sh test

seconds=${FUZZ_SECONDS:-20}
all_targets=(item_reader cp932 list_titles)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DTORVELA_BUILD_FUZZ=ON \
    -DTORVELA_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz --target torvela_fuzz -j "$(nproc)"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/torvela-fuzz-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# The targets' own temporary folders go there too, and so go with it.
export TMPDIR=$scratch
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

count() { find "$1" -type f | wc -l; }

summary=()
failed=0
for target in "${targets[@]}"; do
    seeds=$root/fuzz/corpus/$target
    if [ ! -d "$seeds" ]; then
        echo "fuzz: no target $target (have: ${all_targets[*]})" >&2
        exit 2
    fi
    corpus=$scratch/corpus-$target
    findings=$root/build-fuzz/findings/$target
    log=$scratch/$target.log
    rm -rf "$findings"
    mkdir -p "$corpus" "$findings"
    cp "$seeds"/* "$corpus"/
    echo "fuzz: running $target for ${seconds} s"
    status=0
    "$root/build-fuzz/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    if [ "$status" -eq 0 ]; then
        summary+=("fuzz $target: ok, ${runs:-?} inputs in ${seconds} s, corpus $(count "$seeds") -> $(count "$corpus")")
    else
        failed=1
        # The report is at the end of the log; the whole log stays beside the input.
        cp "$log" "$findings/"
        tail -n 60 "$log" >&2
        found=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
        summary+=("fuzz $target: FAILED (status $status), input: ${found:-none written}, log: $findings/$target.log")
    fi
done

printf '%s\n' "${summary[@]}"
exit "$failed"
