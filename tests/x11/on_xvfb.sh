#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window on a real X server that this script starts, with clicks sent
# through the X server by xdotool (XTest).
# Usage: on_xvfb.sh <varno_x11_tests> [gtest arguments...]
set -uo pipefail
# shellcheck source=tests/x11/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
start_xvfb || exit 1

# Under the sanitizers: on X11, Qt looks for the accessibility bus through
# libdbus, which keeps a buffer it never frees when there is no session bus
# (its frames have no symbols to name a function by). Leaks of our own still
# count.
# shellcheck source=tests/lsan/lsan.sh
. "$(dirname "${BASH_SOURCE[0]}")/../lsan/lsan.sh"
supp=$(mktemp /tmp/varno-x11-lsan.XXXXXX)
trap 'rm -f "$supp"; kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null' EXIT
lsan_also "$supp" libdbus-1.so || exit 1
tests=$1
shift
QT_QPA_PLATFORM=xcb "$tests" "$@"
rc=$?
exit $rc
