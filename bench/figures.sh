#!/usr/bin/env bash
# Measures the program's performance figures on the offscreen platform and
# prints them as one table (medians where a figure is repeated). Takes about
# four minutes: three of the runs are whole animated runs with the real clock.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$top/scripts/deps.sh"
ensure_packages "${RUN_PACKAGES[@]}" libbenchmark-dev time
build="$top/build/bench"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVARNO_TESTS=OFF -DVARNO_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$build/bench/varno_bench" --benchmark_format=csv >"$out/window.csv" 2>/dev/null
"$build/bench/varno_runs_bench" --benchmark_format=csv >"$out/runs.csv" 2>/dev/null

# Whole-process start-up, 15 times.
for n in $(seq 15); do
    t0=$(date +%s%N)
    "$build/bench/varno_startup_probe" 2>/dev/null
    echo $(( ($(date +%s%N) - t0) / 1000 ))
done | sort -n >"$out/process.txt"
process_ms=$(awk '{ a[NR] = $1 } END { printf "%.1f", a[int((NR + 1) / 2)] / 1000 }' "$out/process.txt")

# Peak memory of the program itself, left running for three seconds.
peak_kb=$( { /usr/bin/time -f '%M' timeout 3 "$build/varno" 2>&1 >/dev/null || true; } | tail -n 1)

# field <csv> <name pattern> <column name>: the value of a column in the
# first row whose name matches.
field() {
    awk -F, -v pat="$2" -v col="$3" '
        NR == 1 { for (i = 1; i <= NF; i++) { h = $i; gsub(/"/, "", h); idx[h] = i } next }
        { n = $1; gsub(/"/, "", n) }
        n ~ pat { print $(idx[col]); exit }' "$1"
}
ms() { awk -v v="$1" -v u="$2" 'BEGIN { f = (u == "us") ? 0.001 : (u == "s") ? 1000 : (u == "ns") ? 0.000001 : 1; printf "%.2f", v * f }'; }
row() { printf '| %-52s | %14s | %-12s |\n' "$1" "$2" "$3"; }
timed() {  # csv, pattern: median time in ms
    ms "$(field "$1" "$2" real_time)" "$(field "$1" "$2" time_unit)"
}

echo "Performance figures, $(date -u +%Y-%m-%d), $(nproc) cores, $(uname -m), offscreen platform"
echo
row "figure" "measured" "target"
row "----" "----" "----"
row "start-up to first painted window, in process (median)" "$(timed "$out/window.csv" 'BM_StartUp_median') ms" "<= 150 ms"
row "start-up, whole process (median of 15)" "$process_ms ms" ""
row "glide frame: move two bars, process, paint (median)" "$(timed "$out/window.csv" 'BM_GlideFrame_median') ms" "<= 0.5 ms"
row "system sleep of 1 ms (median)" "$(timed "$out/runs.csv" 'SleepOneMs_median') ms" ""
row "glide between neighbours, 17 frames (median)" "$(timed "$out/runs.csv" 'Glide/neighbours.*_median') ms" ""
row "glide index 0 with 25, 93 frames (median)" "$(timed "$out/runs.csv" 'Glide/index0_with_25.*_median') ms" ""
for run in selection_descending shell_descending reverse_merge_descending; do
    row "overhead ratio, animated $run" \
        "$(printf '%.3f' "$(field "$out/runs.csv" "OverheadRatio/$run" ratio)")" "<= 1.05"
done
for e in bubble bubble_unbounded insertion selection shaker shell shell_temp shell_bubble floyd hoare \
         hoare_random merge natural_merge linear_selection reverse_merge; do
    row "silent completion after Finish: $e (median)" "$(timed "$out/runs.csv" "SilentCompletion/$e/.*_median") ms" "<= 20 ms"
done
row "CPU while waiting at a pause, 10 s" "$(printf '%.2f' "$(field "$out/runs.csv" CpuWhileWaiting cpu_percent)") %" "<= 1 %"
row "peak memory of the program (max RSS)" "$(( peak_kb / 1024 )) MB" "<= 60 MB"
