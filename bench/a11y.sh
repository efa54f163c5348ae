#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long the window takes to answer a screen reader while a run waits at a
# stop and while it sleeps in a routine's 1 s pauses: the median of 50 reads
# of the Start button's name over the AT-SPI accessibility bus, sent at
# random moments about half a second apart, and one walk over the window's
# whole accessible tree, each request sent when the one before is answered.
# Prints rows of the figures table.
#
# The sleeping run is Hoare's sort from a descending row, started over as it
# ends: about 70 % of its sleeping time is its 1 s pause per partition, the
# rest mostly 100 ms pauses per scanned bar.
#
# Everything runs in a private world that ends with the script: a session
# bus of its own (dbus-run-session), on which at-spi-bus-launcher starts the
# accessibility bus and its registry (at-spi2-registryd), a private
# XDG_RUNTIME_DIR for the accessibility bus's socket, and a virtual X display
# (xvfb-run): Qt's offscreen platform has no accessibility bridge, xcb has.
#
# Environment: A11Y_READS (50) reads per state, A11Y_WALK_SECONDS (120)
# where a walk stops unfinished, VARNO_BENCH_BUILD (build/bench) the build.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
reads=${A11Y_READS:-50}
walk_seconds=${A11Y_WALK_SECONDS:-120}
row() { printf '| %-60s | %14s | %-13s |\n' "$1" "$2" "$3"; }

if [ "${1:-}" != --inside ]; then
    # shellcheck source=scripts/deps.sh
    . "$top/scripts/deps.sh"
    ensure_packages "${RUN_PACKAGES[@]}" libbenchmark-dev dbus at-spi2-core xvfb xauth
    build=${VARNO_BENCH_BUILD:-$top/build/bench}
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVARNO_TESTS=OFF -DVARNO_BENCH=ON >/dev/null
    cmake --build "$build" --target varno_a11y_target varno_a11y_latency -j"$(nproc)" >/dev/null
    runtime=$(mktemp -d /tmp/varno-a11y.XXXXXX)
    chmod 0700 "$runtime"
    trap 'rm -rf "$runtime"' EXIT
    # timeout signals its whole process group: Xvfb, the buses, the window.
    # What the buses and the window say goes to a log, shown on failure; the
    # rows come through on descriptor 4, the script's own messages on 3.
    status=0
    XDG_RUNTIME_DIR=$runtime timeout -k 10 1200 \
        xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
        dbus-run-session -- bash "${BASH_SOURCE[0]}" --inside "$build" "$runtime" \
        3>&2 4>&1 >"$runtime/session.log" 2>&1 || status=$?
    if [ $status -ne 0 ]; then
        echo "a11y.sh: failed (status $status); the session said:" >&2
        cat "$runtime/session.log" >&2
    fi
    exit $status
fi

# Inside the private session and display.
bin=$2
work=$3
say() { echo "$@" >&3; }
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset WAYLAND_DISPLAY QT_ACCESSIBILITY QT_QPA_PLATFORMTHEME
target_pid=
stop_target() {
    [ -n "$target_pid" ] || return 0
    kill "$target_pid" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$target_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$target_pid" 2>/dev/null || true
    wait "$target_pid" 2>/dev/null || true
    target_pid=
}
trap stop_target EXIT

# Start the accessibility bus now, so the window finds it as it starts.
if ! timeout 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null; then
    say "a11y.sh: the accessibility bus (at-spi-bus-launcher) did not start"
    exit 1
fi

# measure <state> <label>: starts the window in the state, waits for it to
# say the state is reached, reads it, prints the rows.
measure() {
    local state=$1 label=$2 out="$work/$1.out" result="$work/$1.result"
    "$bin/varno_a11y_target" "$state" 1100 >"$out" 2>"$work/$state.err" &
    target_pid=$!
    for _ in $(seq 600); do
        [ -s "$out" ] && break
        kill -0 "$target_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$out" ]; then
        say "a11y.sh: the window did not reach the state '$state':"
        cat "$work/$state.err" >&3
        stop_target
        return 1
    fi
    if ! timeout 900 "$bin/varno_a11y_latency" --count "$reads" --walk-seconds "$walk_seconds" \
            --find-seconds 60 >"$result"; then
        stop_target
        return 1
    fi
    stop_target
    # get median_ms=.. min_ms=.. max_ms=.. count=..
    # walk objects=.. ms=.. complete=yes|no
    local median min max objects ms complete
    median=$(awk '$1 == "get" { sub("median_ms=", "", $2); print $2 }' "$result")
    min=$(awk '$1 == "get" { sub("min_ms=", "", $3); print $3 }' "$result")
    max=$(awk '$1 == "get" { sub("max_ms=", "", $4); print $4 }' "$result")
    objects=$(awk '$1 == "walk" { sub("objects=", "", $2); print $2 }' "$result")
    ms=$(awk '$1 == "walk" { sub("ms=", "", $3); print $3 }' "$result")
    complete=$(awk '$1 == "walk" { sub("complete=", "", $4); print $4 }' "$result")
    say "$state: $reads reads, median $median ms, min $min ms, max $max ms"
    latency_rows+=("$(row "accessibility request $label (median of $reads)" "$median ms" "<= 10 ms")")
    if [ "$complete" = yes ]; then
        walk_rows+=("$(row "walk of the accessible tree ($objects objects) $label" \
            "$(awk -v v="$ms" 'BEGIN { printf "%.1f", v / 1000 }') s" "")")
    else
        walk_rows+=("$(row "walk of the accessible tree (stopped at $objects objects) $label" "> $walk_seconds s" "")")
    fi
}

latency_rows=()
walk_rows=()
status=0
measure wait "while waiting at a stop" || status=1
measure sleep "while sleeping in 1 s pauses" || status=1
for r in "${latency_rows[@]}" "${walk_rows[@]}"; do echo "$r" >&4; done
exit $status
