#!/usr/bin/env bash
# Builds the benchmarks under bench/ and prints each figure beside its like-for-like floor,
# measured on the same generated folders: in wall time, as the median and the minimum of runs
# taken in pairs (the figure, then its floors), and in instructions counted by callgrind, which
# a busy machine cannot disturb.
#
#   scripts/bench.sh           1, 1000 and 32767 items, 100000 for start-up, listing and save,
#                              300000 for start-up; start-up also on 32767 names in code page 932
#                              and, under a private Xvfb, on X11 at 1 and 32767; several minutes
#   scripts/bench.sh --smoke   1 and 10 items, every benchmark once, counted once: proves they
#                              all run and measures nothing
#
# The figures are for reading, not for passing: one over its target is marked, but only a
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
    listing_sizes=()
    startup_only_sizes=()
    cp932_size=10
    xcb_sizes=(1)
    wall_flags=(--once)
    startup_runs=1
else
    sizes=(1 1000 32767)
    listing_sizes=(100000)
    startup_only_sizes=(300000)
    cp932_size=32767
    xcb_sizes=(1 32767)
    wall_flags=(--runs=7)
    startup_runs=7
fi
bench_sizes=("${sizes[@]}" "${listing_sizes[@]}")
all_sizes=("${bench_sizes[@]}" "${startup_only_sizes[@]}")

scripts/install-packages.sh test
build=build-bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTORVELA_BUILD_BENCH=ON -DTORVELA_WERROR=ON \
    >/dev/null
cmake --build "$build" --target torvela_bench torvela_startup -j "$(nproc)"
bench="$build/bench/torvela_bench"
startup="$build/bench/torvela_startup"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/torvela-bench-run-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

join() { local IFS=,; echo "$*"; }
size_list=$(join "${sizes[@]}")
listing_list=$(join "${listing_sizes[@]}")

# One folder per size, shared by every program below, and one of names as Windows writes them.
for size in "${all_sizes[@]}"; do
    "$startup" make "$scratch/items-$size/data" "$size"
done
"$startup" make "$scratch/items-cp932-$cp932_size/data" "$cp932_size" cp932

# X11, where a window hands the desktop its icon: a private Xvfb, where there is one.
xcb_display=""
if command -v Xvfb >/dev/null; then
    mkfifo "$scratch/displayfd"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/displayfd" \
        >"$scratch/xvfb.log" 2>&1 &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$scratch"' EXIT
    read -r -t 30 xcb_display <"$scratch/displayfd" || xcb_display=""
fi
[ -n "$xcb_display" ] || { echo "no Xvfb: the X11 start-up is not measured" >&2; xcb_sizes=(); }

# Every measurement goes into one file, a line each:
#   wall NAME SIZE MICROSECONDS     one run; the k-th run of a figure pairs with its floors' k-th
#   rss NAME SIZE KIB               peak memory of one start-up run
#   instr NAME SIZE INSTRUCTIONS    per step, counted once
figures="$scratch/figures.txt"
: >"$figures"

echo "Timing the benchmarks on $(join "${bench_sizes[@]}") items ($mode)..."
if ! "$bench" --sizes="$size_list" --listing-sizes="$listing_list" --folders="$scratch" \
    "${wall_flags[@]}" --benchmark_format=csv >"$scratch/bench.csv" 2>"$scratch/bench.log"; then
    cat "$scratch/bench.log" >&2
    echo "torvela_bench failed" >&2
    exit 1
fi
awk -F, '
    /^name,/ { started = 1; next }
    !started { next }
    {
        gsub(/"/, "", $1)
        if ($9 == "true") { print "ERROR " $1 ": " $10; next }
        split($1, part, "/")
        print "wall", part[1], part[2], $3
    }' "$scratch/bench.csv" >>"$figures"

# Start-up: the program and its floor in turns, so that each pair sees the same machine.
kinds=(program floor)
# What a kind adds to a figure's name: the floor's is NAME_floor.
kind_suffix() {
    if [ "$1" = floor ]; then echo _floor; fi
}
# The environment of a start-up on the platform named: offscreen, or xcb on the private Xvfb.
on_platform() {
    if [ "$1" = xcb ]; then
        shift
        DISPLAY=":$xcb_display" QT_QPA_PLATFORM=xcb "$@"
    else
        shift
        "$@"
    fi
}
# "ELAPSED_US PEAK_RSS_KIB" of one start-up, on the folder items-$3 (items-$2 unless given), on
# the platform $4 (offscreen unless given).
startup_line() {
    local kind=$1 size=$2 folder=${3:-$2} platform=${4:-offscreen} out
    if ! out=$(on_platform "$platform" "$startup" "$kind" "$scratch/items-$folder/data" \
        2>>"$scratch/startup.log"); then
        cat "$scratch/startup.log" >&2
        echo "torvela_startup $kind failed on $size items" >&2
        return 1
    fi
    echo "$out" >>"$scratch/startup.log"
    awk -v size="$size" -v kind="$kind" '/^elapsed_us=/ {
            for (i = 1; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
            if (v["entries"] != size) {
                print kind " showed " v["entries"] " entries of " size > "/dev/stderr"
                exit 1
            }
            print v["elapsed_us"], v["peak_rss_kib"]
            found = 1
        }
        END { if (!found) exit 1 }' <<<"$out"
}
# Each start-up figure: its name's stem, the folder, the platform, at a size.
startup_runs_of() {
    local stem=$1 size=$2 folder=$3 platform=$4 run kind line elapsed rss
    for ((run = 0; run < startup_runs; run++)); do
        for kind in "${kinds[@]}"; do
            line=$(startup_line "$kind" "$size" "$folder" "$platform")
            read -r elapsed rss <<<"$line"
            echo "wall $stem$(kind_suffix "$kind") $size $elapsed" >>"$figures"
            echo "rss $stem$(kind_suffix "$kind") $size $rss" >>"$figures"
        done
    done
}
for size in "${all_sizes[@]}"; do
    startup_runs_of Startup "$size" "$size" offscreen
done
startup_runs_of Startup_cp932 "$cp932_size" "cp932-$cp932_size" offscreen
for size in "${xcb_sizes[@]}"; do
    startup_runs_of Startup_xcb "$size" "$size" xcb
done

# Instructions: all counts at once, since callgrind's pace does not depend on the others'.
echo "Counting instructions under callgrind..."
counts="$scratch/counts"
mkdir "$counts"
count_sizes=("${sizes[@]}")
count_listing=("${listing_sizes[@]}")
if [ "$mode" = smoke ]; then
    count_sizes=(1)
fi
callgrind=(valgrind --tool=callgrind --dump-instr=no --compress-strings=no)
pids=()
"${callgrind[@]}" --instr-atstart=no --callgrind-out-file="$counts/bench.%p" \
    "$bench" --instructions --sizes="$(join "${count_sizes[@]}")" \
    --listing-sizes="$(join "${count_listing[@]}")" --folders="$scratch" \
    >"$scratch/count-bench.log" 2>&1 &
pids+=($!)
# count_startup STEM SIZE FOLDER PLATFORM
count_startup() {
    local stem=$1 size=$2 folder=$3 platform=$4 kind name
    for kind in "${kinds[@]}"; do
        name=$stem$(kind_suffix "$kind")
        on_platform "$platform" "${callgrind[@]}" \
            --callgrind-out-file="$counts/startup-$name-$size.%p" \
            "$startup" "$kind" "$scratch/items-$folder/data" \
            >"$scratch/count-startup-$name-$size.log" 2>&1 &
        pids+=($!)
    done
}
for size in "${count_sizes[@]}" "${count_listing[@]}" "${startup_only_sizes[@]}"; do
    count_startup Startup "$size" "$size" offscreen
done
count_startup Startup_cp932 "$cp932_size" "cp932-$cp932_size" offscreen
for size in "${xcb_sizes[@]}"; do
    count_startup Startup_xcb "$size" "$size" xcb
done
for pid in "${pids[@]}"; do
    if ! wait "$pid"; then
        cat "$scratch"/count-*.log >&2
        echo "a count under callgrind failed" >&2
        exit 1
    fi
done
# Each dump names what it counted: "NAME/SIZE/STEPS" from the bench, "shown" from start-up and
# "sorted" for what the rest of the sort took after it.
for dump in "$counts"/*.*.*; do
    awk -v file="$(basename "$dump")" '
        /^desc: Trigger: Client Request: / { label = $5 }
        /^totals: / { total = $2 }
        END {
            if (label == "") exit
            if (label == "shown" || label == "sorted") {
                split(file, part, /[-.]/)
                print "instr", part[2] (label == "sorted" ? "_rest" : ""), part[3], total
            } else {
                split(label, part, "/")
                printf "instr %s %s %.0f\n", part[1], part[2], total / part[3]
            }
        }' "$dump" >>"$figures"
done

if grep -q '^ERROR' "$figures"; then
    grep '^ERROR' "$figures" >&2
    exit 1
fi
# Every figure and floor at every size it runs at, in wall time and in instructions.
expected_names="ListTitles ListTitles_floor ListFill ListFill_floor ReloadItemList
    ReloadItemList_floor Save Save_floor Startup Startup_floor"
expected_fixed="SelectionDisplay SelectionDisplay_floor ReadItem ReadItem_floor SaveInPlace
    SaveInPlace_floor SaveInPlace_floor_nodirsync ChangeCheck ChangeCheck_floor SaveWithRename SaveWithRename_floor
    SaveWithRename_floor_nodirsync"
missing=0
check() {
    local kind=$1 name=$2 size=$3
    if ! grep -q "^$kind $name $size " "$figures"; then
        echo "missing: $kind $name at $size items" >&2
        missing=1
    fi
}
for name in $expected_names; do
    for size in "${bench_sizes[@]}"; do check wall "$name" "$size"; done
    for size in "${count_sizes[@]}" "${count_listing[@]}"; do check instr "$name" "$size"; done
done
for name in Startup Startup_floor; do
    for size in "${startup_only_sizes[@]}"; do
        check wall "$name" "$size"
        check instr "$name" "$size"
    done
done
for name in $expected_fixed; do
    for size in "${sizes[@]}"; do check wall "$name" "$size"; done
    for size in "${count_sizes[@]}"; do check instr "$name" "$size"; done
done
if [ "$missing" -ne 0 ]; then
    cp "$figures" "${TMPDIR:-/tmp}/torvela-bench-figures.txt"
    echo "(all figures in ${TMPDIR:-/tmp}/torvela-bench-figures.txt)" >&2
    exit 1
fi

echo
if [ "$mode" = smoke ]; then
    echo "SMOKE RUN: one run on tiny folders. The ratios below prove that every figure runs;"
    echo "they measure nothing, and no target is judged."
fi
echo "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg). Wall: median and minimum"
echo "of $startup_runs paired runs; the ratio is the median of the pairs' ratios. Instructions:"
echo "callgrind's count per step, the same on any machine."
awk -v mode="$mode" -v small=1000 -v large=100000 -v memsize=32767 -v memtarget=300000 '
    function sortv(a, n,    i, j, x) {
        for (i = 2; i <= n; i++) {
            x = a[i]
            for (j = i - 1; j >= 1 && a[j] > x; j--) a[j + 1] = a[j]
            a[j + 1] = x
        }
    }
    function median(a, n) { sortv(a, n); return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
    # The median of the values of name at size, of one kind of figure.
    function med(kind, name, size,    n, i, v) {
        n = count[kind, name, size]
        for (i = 1; i <= n; i++) v[i] = val[kind, name, size, i]
        return n ? median(v, n) : ""
    }
    function least(kind, name, size,    n, i, m) {
        n = count[kind, name, size]
        m = val[kind, name, size, 1]
        for (i = 2; i <= n; i++) if (val[kind, name, size, i] < m) m = val[kind, name, size, i]
        return m
    }
    # The median of the ratios of the paired wall runs.
    function pairRatio(name, floor, size,    n, i, r) {
        n = count["wall", name, size]
        if (count["wall", floor, size] < n) n = count["wall", floor, size]
        for (i = 1; i <= n; i++) r[i] = val["wall", name, size, i] / val["wall", floor, size, i]
        return median(r, n)
    }
    function us(x) {
        if (x == "") return "-"
        return x >= 10000 ? sprintf("%.1fms", x / 1000) : x >= 1000 ? sprintf("%.2fms", x / 1000) : sprintf("%.1fus", x)
    }
    function ins(x) {
        if (x == "") return "-"
        return x >= 1e9 ? sprintf("%.2fG", x / 1e9) : x >= 1e6 ? sprintf("%.1fM", x / 1e6) : x >= 1e3 ? sprintf("%.1fk", x / 1e3) : sprintf("%d", x)
    }
    function ratio(x) { return x == "" ? "-" : sprintf("%.2fx", x) }
    function judge(ok) {
        if (mode != "full") return "-"
        if (!ok) over++
        return ok ? "PASS" : "OVER TARGET"
    }
    # The instruction target of a figure at a size, or "" where none is set.
    function itarget(name, size) {
        if (name == "Startup") return 1.05
        if (name == "Save") return size >= memsize ? 1.10 : ""
        return size <= memsize ? 1.10 : ""
    }
    function row(label, name, floor, size,    wm, wf, wr, mm, mf, mr, im, iff, ir, it, mark) {
        wm = med("wall", name, size); wf = med("wall", floor, size)
        wr = pairRatio(name, floor, size)
        mm = least("wall", name, size); mf = least("wall", floor, size); mr = mm / mf
        im = val["instr", name, size, 1]; iff = val["instr", floor, size, 1]
        ir = (im != "" && iff != "") ? im / iff : ""
        it = itarget(name, size)
        mark = ""
        if (it == "") mark = size == large ? "(growth below)" : ""
        else if (mode == "full" && ir == "") mark = "NOT COUNTED"
        else if (ir != "" && ir > it) mark = judge(0)
        # Wall time is judged only where the instructions meet their target.
        else mark = judge(wr <= 1.10) (mode == "full" && wr > 1.10 ? " (wall)" : "")
        printf "%-20s %6d %8s %8s %6s  %8s %8s %6s  %8s %8s %6s  %s\n", label, size, us(wm), us(wf),
               ratio(wr), us(mm), us(mf), ratio(mr), ins(im), ins(iff), ratio(ir), mark
    }
    {
        if ($1 == "wall" || $1 == "rss" || $1 == "instr") {
            n = ++count[$1, $2, $3]; val[$1, $2, $3, n] = $4
            if (!($3 in seenSize)) { seenSize[$3]; sizes[++ns] = $3 }
        }
    }
    END {
        sortv(sizes, ns)
        nf = split("ListTitles ListFill ReloadItemList Save Startup SelectionDisplay ReadItem SaveInPlace ChangeCheck SaveWithRename", fig, " ")
        floorIs["ListTitles"] = "a bare readdir into one buffer, the *.txt files, the extension cut off"
        floorIs["ListFill"] = "keys folded once, one sort of 16-byte entries, a flat model, first row current"
        floorIs["ReloadItemList"] = "the folder read, sorted so into the model, its first item shown"
        floorIs["Save"] = "button 4 whole: the check, write + fsync + rename + folder fsync, the refill, first item shown"
        floorIs["Startup"] = "the same window written apart with plain Qt calls, filled so, first item shown"
        floorIs["SelectionDisplay"] = "the file read and decoded, the seven texts and mask set, repainted"
        floorIs["ReadItem"] = "the file read and decoded in one conversion"
        floorIs["SaveInPlace"] = "write + fsync + rename + folder fsync"
        floorIs["ChangeCheck"] = "one stat of the item file (the check a save makes first)"
        floorIs["SaveWithRename"] = "write + fsync + rename, unlink old, folder fsync"
        extra["SaveInPlace"] = "SaveInPlace_floor_nodirsync"; extraIs["SaveInPlace"] = "without the folder fsync"
        extra["SaveWithRename"] = "SaveWithRename_floor_nodirsync"; extraIs["SaveWithRename"] = "without the folder fsync"
        printf "\nTargets, in instructions against the floor: start-up <= 1.05x at every size; the whole save\n"
        printf "<= 1.10x at %d and %d; every other figure <= 1.10x at 1, 1000 and %d. Wall medians\n", memsize, large, memsize
        printf "<= 1.10x wherever the instructions meet their target.\n\n"
        printf "%-20s %6s  %-24s  %-24s  %-24s\n", "", "", "--- wall, median ------", "--- wall, minimum -----", "--- instructions ------"
        printf "%-20s %6s %8s %8s %6s  %8s %8s %6s  %8s %8s %6s\n", "Figure", "Items", "figure", "floor", "ratio", "figure", "floor", "ratio", "figure", "floor", "ratio"
        for (i = 1; i <= nf; i++) {
            f = fig[i]
            printf "%s: floor is %s\n", f, floorIs[f]
            for (s = 1; s <= ns; s++) {
                z = sizes[s]
                if (!count["wall", f, z]) continue
                row("  " f, f, f "_floor", z)
            }
            if (f in extra) {
                printf "  beside it, floor %s\n", extraIs[f]
                for (s = 1; s <= ns; s++) {
                    z = sizes[s]
                    if (!count["wall", f, z]) continue
                    row("    against it", f, extra[f], z)
                }
            }
        }

        # The start-up beside itself: names from Windows against the same names in UTF-8, and on
        # X11, where the window hands the desktop its icon.
        printf "\nStart-up, instructions to the first paint, and to the fully sorted list:\n"
        for (s = 1; s <= ns; s++) {
            z = sizes[s]
            a = val["instr", "Startup", z, 1]; r = val["instr", "Startup_rest", z, 1]
            if (a != "") printf "  %-34s %6d %8s, sorted %8s\n", "program, offscreen", z, ins(a), ins(a + r)
            c = val["instr", "Startup_cp932", z, 1]; cr = val["instr", "Startup_cp932_rest", z, 1]
            if (c != "" && a != "") {
                mark = judge(c <= 1.10 * a)
                printf "  %-34s %6d %8s, sorted %8s  %5.2fx the UTF-8 names, target 1.10x  %s\n", \
                       "names in code page 932, offscreen", z, ins(c), ins(c + cr), c / a, mark
            }
            x = val["instr", "Startup_xcb", z, 1]; xf = val["instr", "Startup_xcb_floor", z, 1]
            if (x != "" && xf != "")
                printf "  %-34s %6d %8s  floor %8s  %5.2fx  wall median %s, floor %s\n", \
                       "program on X11", z, ins(x), ins(xf), x / xf, us(med("wall", "Startup_xcb", z)), \
                       us(med("wall", "Startup_xcb_floor", z))
        }

        # Per added item, so that what a figure costs whatever its size (the window, the first
        # paint) does not hide how the rest grows: the items from 32767 to 100000 against those
        # from 1000 to 32767.
        printf "\nGrowth of the cost per item from %d to %d items: each item added from %d to %d\n", small, large, memsize, large
        printf "against each one from %d to %d, target 1.2x; the floor'"'"'s own growth beside it:\n", small, memsize
        np = split("ListTitles ListFill ReloadItemList Save Startup", per, " ")
        for (i = 1; i <= np; i++) {
            f = per[i]
            if (!count["wall", f, large] || !count["wall", f, small] || !count["wall", f, memsize]) {
                printf "  %-16s not measured\n", f
                continue
            }
            for (k = 1; k <= 2; k++) {
                kind = k == 1 ? "wall" : "instr"
                for (j = 0; j <= 1; j++) {
                    n = j ? f "_floor" : f
                    b = kind == "wall" ? med(kind, n, small) : val[kind, n, small, 1]
                    c = kind == "wall" ? med(kind, n, memsize) : val[kind, n, memsize, 1]
                    d = kind == "wall" ? med(kind, n, large) : val[kind, n, large, 1]
                    low[j] = (c - b) / (memsize - small)
                    high[j] = (d - c) / (large - memsize)
                }
                g = high[0] / low[0]
                gf = high[1] / low[1]
                each = kind == "wall" ? sprintf("%.2fus -> %.2fus", low[0], high[0]) : sprintf("%s -> %s", ins(low[0]), ins(high[0]))
                printf "  %-16s %-6s %-20s %6.2fx  %-12s (floor %.2fx)\n", f, kind, each, g, judge(g <= 1.2), gf
            }
        }

        # Peak memory of the start-up, per item above the one-item folder, so that what Qt
        # takes whatever the folder does not hide what each item costs.
        base = med("rss", "Startup", sizes[1]); basef = med("rss", "Startup_floor", sizes[1])
        printf "\nPeak memory of the start-up, and per item beyond %d item(s); target at %d items:\n", sizes[1], memtarget
        printf "per item <= 1.2x the floor'"'"'s\n"
        for (s = 2; s <= ns; s++) {
            z = sizes[s]
            m = med("rss", "Startup", z); mf = med("rss", "Startup_floor", z)
            if (m == "" || mf == "") continue
            pm = (m - base) * 1024 / (z - sizes[1]); pf = (mf - basef) * 1024 / (z - sizes[1])
            mark = z == memtarget ? judge(pm <= 1.2 * pf) : ""
            printf "  %6d items: program %6.1f MiB, floor %6.1f MiB; per item %5.0f B against %5.0f B  %5.2fx  %s\n",
                   z, m / 1024, mf / 1024, pm, pf, (pf > 0 ? pm / pf : 0), mark
        }
        if (mode == "full") printf "\n%d figures over target\n", over
    }' "$figures"
