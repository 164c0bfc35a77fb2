#!/usr/bin/env bash
# Builds the benchmarks under bench/ and prints each figure as a ratio to its floor, measured in
# the same run on generated folders of items.
#
#   scripts/bench.sh           1, 1000 and 32767 items, repeated; a few minutes
#   scripts/bench.sh --smoke   1 and 10 items, every benchmark once: proves they all run
#
# The timings are for reading, not for passing: a figure over its target is marked, but only a
# benchmark that fails to build or run makes this script fail.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=full
case "${1:-}" in
    "") ;;
    --smoke) mode=smoke ;;
    *) echo "usage: $0 [--smoke]" >&2; exit 2 ;;
esac

if [ "$mode" = smoke ]; then
    sizes=(1 10)
    bench_flags=(--once)
    startup_runs=1
else
    sizes=(1 1000 32767)
    bench_flags=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
    startup_runs=7
fi

scripts/install-packages.sh test
build=build-bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTORVELA_BUILD_BENCH=ON -DTORVELA_WERROR=ON \
    >/dev/null
cmake --build "$build" --target torvela_bench torvela_startup -j "$(nproc)"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/torvela-bench-run-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# The median of the numbers in one column of a file.
median() {
    local column=$1 file=$2
    cut -d' ' -f"$column" "$file" | sort -n | sed -n "$((($(wc -l <"$file") + 1) / 2))p"
}
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

size_list=$(IFS=,; echo "${sizes[*]}")
echo "Running the benchmarks on ${size_list} items ($mode)..."
if ! "$build/bench/torvela_bench" --sizes="$size_list" "${bench_flags[@]}" \
    --benchmark_format=csv >"$scratch/bench.csv" 2>"$scratch/bench.log"; then
    cat "$scratch/bench.log" >&2
    echo "torvela_bench failed" >&2
    exit 1
fi

# Start-up: the program and the bare window in turns, so that both see the same machine.
: >"$scratch/startup.txt"
for size in "${sizes[@]}"; do
    data="$scratch/items-$size/data"
    "$build/bench/torvela_startup" make "$data" "$size"
    for ((run = 0; run < startup_runs; run++)); do
        for kind in program bare; do
            if ! line=$("$build/bench/torvela_startup" "$kind" "$data" 2>>"$scratch/startup.log");
            then
                cat "$scratch/startup.log" >&2
                echo "torvela_startup $kind failed on $size items" >&2
                exit 1
            fi
            echo "$kind $size $line" >>"$scratch/startup.txt"
        done
    done
done

# One table from both sources: figure, size, time in microseconds (the median of the runs).
awk -F, -v mode="$mode" '
    FNR == 1 && FILENAME ~ /csv$/ { next }
    FILENAME ~ /csv$/ {
        gsub(/"/, "", $1)
        if (mode == "full" && $1 !~ /_median$/) next
        if ($9 == "true") { print "ERROR " $1 ": " $10; next }
        split($1, part, "/")
        print part[1], part[2], $3
    }' "$scratch/bench.csv" >"$scratch/figures.txt"
if grep -q '^ERROR' "$scratch/figures.txt"; then
    grep '^ERROR' "$scratch/figures.txt" >&2
    exit 1
fi
for size in "${sizes[@]}"; do
    for kind in program bare; do
        name=Startup
        [ "$kind" = bare ] && name=Startup_floor
        awk -v kind="$kind" -v size="$size" '$1 == kind && $2 == size {
                for (i = 3; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
                if (v["entries"] != size) { print "ERROR " kind " showed " v["entries"]; exit }
                print v["elapsed_us"], v["peak_rss_kib"]
            }' "$scratch/startup.txt" >"$scratch/one.txt"
        if grep -q '^ERROR' "$scratch/one.txt"; then
            cat "$scratch/one.txt" >&2
            exit 1
        fi
        time=$(median 1 "$scratch/one.txt")
        rss=$(median 2 "$scratch/one.txt")
        echo "$name $size $time" >>"$scratch/figures.txt"
        echo "${name/Startup/Memory} $size $rss" >>"$scratch/figures.txt"
    done
done

expected=$(( ${#sizes[@]} * 18 ))
if [ "$(wc -l <"$scratch/figures.txt")" -ne "$expected" ]; then
    echo "expected $expected figures, got:" >&2
    cat "$scratch/figures.txt" >&2
    exit 1
fi

echo
if [ "$mode" = smoke ]; then
    echo "SMOKE RUN: one iteration on tiny folders. The ratios below prove that every figure runs;"
    echo "they measure nothing."
fi
echo "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg). Ratios are medians of the runs;"
echo "expect some 10-20 % of noise between runs on a shared machine."
awk -v small="${sizes[${#sizes[@]}-2]}" -v large="${sizes[${#sizes[@]}-1]}" '
    { t[$1, $2] = $3; if (!($2 in seen)) { seen[$2]; sizes[++ns] = $2 } }
    function mark(ok) { return ok ? "PASS" : "OVER TARGET" }
    function us(x) { return x >= 1000 ? sprintf("%.2f ms", x / 1000) : sprintf("%.1f us", x) }
    END {
        n = split("ListTitles ReloadItemList ListFill Startup SelectionDisplay ReadItem SaveInPlace SaveWithRename", fig, " ")
        target["ListTitles"] = 1.5; target["ReloadItemList"] = 2; target["ListFill"] = 2
        target["Startup"] = 1.5; target["SelectionDisplay"] = 3; target["ReadItem"] = 3
        target["SaveInPlace"] = 1.3; target["SaveWithRename"] = 1.3
        floor["ListTitles"] = "bare readdir keeping *.txt"
        floor["ReloadItemList"] = "TitleLess sort + one-call fill"
        floor["ListFill"] = "the same (list part of ReloadItemList)"
        floor["Startup"] = "bare window, list filled in one call"
        floor["SelectionDisplay"] = "reading the file bytes"
        floor["ReadItem"] = "the same (store part of the display)"
        floor["SaveInPlace"] = "write + fsync + rename"
        floor["SaveWithRename"] = "write + fsync + rename, unlink old"
        perItem["ListTitles"] = perItem["ReloadItemList"] = perItem["ListFill"] = perItem["Startup"] = 1
        printf "\n%-17s %6s %10s %10s %7s %7s  %s\n", "Figure", "Items", "Figure", "Floor", "Ratio", "Target", "Floor is"
        for (i = 1; i <= n; i++) {
            f = fig[i]
            for (s = 1; s <= ns; s++) {
                z = sizes[s]; r = t[f, z] / t[f "_floor", z]
                printf "%-17s %6d %10s %10s %6.2fx %6.1fx  %-38s %s\n", f, z, us(t[f, z]),
                       us(t[f "_floor", z]), r, target[f], floor[f], mark(r <= target[f])
            }
        }
        printf "\nGrowth from %d to %d items: time per item (per call for the one-item figures), target 1.5x;\n", small, large
        printf "the floor'"'"'s own growth beside it, for what the machine adds\n"
        for (i = 1; i <= n; i++) {
            f = fig[i]
            g = t[f, large] / t[f, small]
            gf = t[f "_floor", large] / t[f "_floor", small]
            if (f in perItem) { g = g * small / large; gf = gf * small / large }
            printf "%-17s %6.2fx  %-12s (floor %.2fx)\n", f, g, mark(g <= 1.5), gf
        }
        m = (t["Memory", large] - t["Memory_floor", large]) / 1024
        printf "\nPeak memory at %d items: program %.1f MiB, bare window %.1f MiB: %+.1f MiB (target +16 MiB)  %s\n",
               large, t["Memory", large] / 1024, t["Memory_floor", large] / 1024, m, mark(m <= 16)
    }' "$scratch/figures.txt"
