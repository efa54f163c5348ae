#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window on a headless Weston compositor: two short runs of the GUI
# tests (with their fast clock), input held during a real pause, and the
# real program, all on Qt's native Wayland platform, never on XWayland or
# offscreen.
#
# Usage: wayland_test.sh <weston> <varno_qt_tests> <varno>
#
# Weston 10 (Debian 12) runs as root with the headless backend: it needs no
# seat, no logind and no DRM device. It does need XDG_RUNTIME_DIR to exist
# and be private (0700). --idle-time=0 keeps it from ever going idle, which
# would stop its repaints and so the frame callbacks Qt paints by. The
# output is made large enough for the whole window. Its own socket name
# keeps it apart from any other compositor on the machine.
set -uo pipefail
if [ $# -ne 3 ]; then
    echo "usage: $0 <weston> <varno_qt_tests> <varno>" >&2
    exit 2
fi
weston=$1 tests=$2 program=$3

runtime=$(mktemp -d /tmp/varno-wayland.XXXXXX) || exit 1
chmod 0700 "$runtime"
socket=varno-test-$$
weston_pid=
# shellcheck disable=SC2317  # called by the EXIT trap
cleanup() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null
        wait "$weston_pid" 2>/dev/null
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

export XDG_RUNTIME_DIR=$runtime
timeout 600 "$weston" --backend=headless-backend.so --width=1280 --height=1024 --socket="$socket" \
    --idle-time=0 --no-config --log="$runtime/weston.log" >/dev/null 2>&1 &
weston_pid=$!

for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "weston did not come up on $runtime/$socket:"
    cat "$runtime/weston.log" 2>/dev/null
    exit 1
fi

# Under the sanitizers: the Wayland client library keeps what Qt's plugin
# leaves to it until the process ends, and Mesa's EGL, which Qt's Wayland
# plugin sets up once for every window (the test packages install it, so
# every machine takes that path), keeps a buffer whose driver is unloaded
# before the leak check runs, so that only the Qt function that asked for it
# can name it. Leaks of our own still count.
# shellcheck source=tests/lsan/lsan.sh
. "$(dirname "${BASH_SOURCE[0]}")/../lsan/lsan.sh"
lsan_also "$runtime/lsan.supp" libwayland-client 'QWaylandEglClientBufferIntegration::initialize' ||
    exit 1
# Mesa's driver has no frame pointers: the fast unwinder stops in it, and on
# some machines its buffer's stack then ends there, short of the Qt function
# named above. The slow unwinder reads the driver's unwind tables instead.
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"

# Qt says which platform plugin it took under this logging rule; nothing is
# left to a fallback.
on_wayland() {
    env -u DISPLAY -u QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY="$socket" \
        QT_LOGGING_RULES='qt.qpa.plugin=true' "$@"
}
loaded='Successfully loaded Qt platform plugin "wayland"'
fail=0

out=$(QT_QPA_PLATFORM=wayland on_wayland timeout 400 "$tests" \
    --gtest_filter='RunTest.SelectionRunsToItsEndInsideTheClick:RunTest.CloseDuringARunWaitsForTheRunToEnd:RealClock.APauseServesPaintAndCallsButHoldsInputAndTheFadeTick' 2>&1)
rc=$?
if [ $rc -ne 0 ] || ! grep -q '\[  PASSED  \] 3 tests' <<<"$out" || ! grep -qF "$loaded" <<<"$out"; then
    echo "GUI tests on Wayland: status $rc"
    echo "$out"
    fail=1
fi

# The program itself, as a desktop would start it: no platform chosen, only
# a Wayland display. It keeps running until timeout stops it (status 124).
out=$(on_wayland env -u QT_QPA_PLATFORM timeout 3 "$program" 2>&1)
rc=$?
if [ $rc -ne 124 ] || ! grep -qF "$loaded" <<<"$out"; then
    echo "varno on Wayland: status $rc (expected 124, still running)"
    echo "$out"
    fail=1
fi

if ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "weston ended during the test:"
    cat "$runtime/weston.log"
    fail=1
fi
exit $fail
