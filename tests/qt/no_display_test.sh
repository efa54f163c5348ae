#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a reachable display the program says so in one line and exits 2.
set -uo pipefail
program=$1
fail=0
for display in "" ":97" "unix:97.0"; do
    out=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$display" "$program" 2>&1)
    rc=$?
    if [ "$rc" -ne 2 ] || [ "$(wc -l <<<"$out")" -ne 1 ] || ! grep -q 'no display found.*xvfb-run' <<<"$out"; then
        echo "DISPLAY='$display': status $rc, said: $out"
        fail=1
    fi
done
exit $fail
