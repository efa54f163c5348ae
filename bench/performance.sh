#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the program's performance on the offscreen platform and
# prints the measures as one table (medians where one is repeated). Takes about
# twenty minutes: three of the runs are whole animated runs with the real
# clock, the idle window is watched for a minute, the recorder renders a
# long run nine times, and bench/a11y.sh runs over a real accessibility bus.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/deps.sh
. "$top/scripts/deps.sh"
ensure_packages "${RUN_PACKAGES[@]}" libbenchmark-dev time
build="$top/build/bench"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVARNO_TESTS=OFF -DVARNO_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$build/varno_bench" --benchmark_format=json >"$out/window.json" 2>/dev/null
"$build/varno_runs_bench" --benchmark_format=json >"$out/runs.json" 2>/dev/null

# Whole-process start-up, 15 times.
for _ in $(seq 15); do
    t0=$(date +%s%N)
    "$build/varno_startup_probe" 2>/dev/null
    echo $(( ($(date +%s%N) - t0) / 1000 ))
done | sort -n >"$out/process.txt"
process_ms=$(awk '{ a[NR] = $1 } END { printf "%.1f", a[int((NR + 1) / 2)] / 1000 }' "$out/process.txt")

# Peak memory of the program itself, left running for three seconds.
peak_kb=$( { /usr/bin/time -f '%M' timeout 3 "$build/varno" 2>&1 >/dev/null || true; } | tail -n 1)

# field <json> <name pattern> <key>: the value of a key in the first
# benchmark whose name matches (the reporter writes one key a line).
field() {
    awk -v pat="$2" -v key="\"$3\":" '
        $1 == "\"name\":" { n = $0; sub(/.*"name": "/, "", n); sub(/",?$/, "", n); hit = (n ~ pat) }
        hit && $1 == key { v = $2; gsub(/[",]/, "", v); print v; exit }' "$1"
}
ms() { awk -v v="$1" -v u="$2" 'BEGIN { f = (u == "us") ? 0.001 : (u == "s") ? 1000 : (u == "ns") ? 0.000001 : 1; printf "%.2f", v * f }'; }
row() { printf '| %-60s | %14s | %-13s |\n' "$1" "$2" "$3"; }
timed() {  # csv, pattern: median time in ms
    ms "$(field "$1" "$2" real_time)" "$(field "$1" "$2" time_unit)"
}

echo "Performance, $(date -u +%Y-%m-%d), $(nproc) cores, $(uname -m), offscreen platform"
echo
row "figure" "measured" "target"
row "----" "----" "----"
row "start-up to first painted window, in process (median)" "$(timed "$out/window.json" 'BM_StartUp.*_median') ms" "<= 10 ms"
row "start-up, whole process (median of 15)" "$process_ms ms" ""
row "glide frame: move two bars, process, paint (median)" "$(timed "$out/window.json" 'BM_GlideFrame.*_median') ms" "<= 0.5 ms"
for g in "neighbours:neighbours, 17 ticks" "index0_with_25:index 0 with 25, 93 ticks" "straight_down:straight down, 52 ticks"; do
    name=${g%%:*}
    row "glide $name: wall time over its ticks (median of 20)" \
        "$(printf '%.3f' "$(field "$out/runs.json" "Glide/$name.*_median" wall_over_ticks)")" "1 +- 0.03"
    row "glide $name: paints of each bar per frame that moves it (min-max)" \
        "$(printf '%.0f-%.0f' "$(field "$out/runs.json" "Glide/$name.*_median" min_paints_per_frame)" \
                              "$(field "$out/runs.json" "Glide/$name.*_median" max_paints_per_frame)")" "1-1"
done
for run in selection_descending shell_descending reverse_merge_descending; do
    row "overhead ratio, animated $run" \
        "$(printf '%.3f' "$(field "$out/runs.json" "OverheadRatio/$run" ratio)")" "<= 1.02"
done
for e in bubble bubble_unbounded insertion selection shaker shell shell_temp shell_bubble floyd hoare \
         hoare_random merge natural_merge linear_selection reverse_merge; do
    case $e in selection | floyd | hoare | hoare_random) target="<= 20 ms" ;; *) target="" ;; esac
    row "silent completion after Finish: $e (median)" "$(timed "$out/runs.json" "SilentCompletion/$e/.*_median") ms" "$target"
done
row "CPU while waiting at a pause, 10 s" "$(printf '%.2f' "$(field "$out/runs.json" CpuWhileWaiting cpu_percent)") %" "<= 0.2 %"
row "CPU idle, no run and nothing lit, 60 s" "$(printf '%.2f' "$(field "$out/runs.json" CpuWhileIdle cpu_percent)") %" "0.00 %"
# The recorder on the longest run the issue of lessons is about: natural
# merge on a shuffled row, at speed 1, as a multiple of real time.
if [ -x "$build/varno-record" ]; then
    length=$("$build/varno_run_length" natural_merge random)
    for fmt in mp4 webm gif; do
        case $fmt in mp4) target=">= 10x" ;; webm) target=">= 5x" ;; gif) target=">= 12x" ;; esac
        for _ in 1 2 3; do
            t0=$(date +%s%N)
            "$build/varno-record" --entry natural_merge --input random --quiet --out "$out/run.$fmt"
            echo $(( ($(date +%s%N) - t0) / 1000000 ))
        done | sort -n >"$out/record.txt"
        wall_ms=$(sed -n 2p "$out/record.txt")
        row "recorder, natural merge shuffled ($length s of run), $fmt (median of 3)" \
            "$(awk -v l="$length" -v w="$wall_ms" 'BEGIN { printf "%.1fx", l * 1000 / w }') real time" "$target"
    done
fi
row "peak memory of the program (max RSS)" "$(( peak_kb / 1024 )) MB" "<= 35 MB"
# Back at stops spread over the longest run: from the key taken in to the
# stop before painted.
read -r back_median back_max back_samples back_stops < <("$build/varno_back_latency" |
    sed -E 's/back_ms median=([0-9.]+) max=([0-9.]+) samples=([0-9]+) stops=([0-9]+)/\1 \2 \3 \4/')
row "Back at $back_samples of the $back_stops stops of natural merge shuffled (median)" "$back_median ms" "<= 16 ms"
row "Back at those stops, the slowest" "$back_max ms" "<= 50 ms"
# Accessibility latency over a real AT-SPI bus (needs a virtual X display).
bash "$top/bench/a11y.sh"
