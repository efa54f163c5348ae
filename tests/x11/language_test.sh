#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program chooses its language from the environment as a user sets it:
# started on a real X server with each LANG (and LANGUAGE) below, its window
# must carry that language's title.
# Usage: language_test.sh <varno binary>
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$1
# shellcheck source=tests/x11/xvfb.sh
. "$here/xvfb.sh"
start_xvfb || exit 1
unset LC_ALL LC_MESSAGES LANGUAGE QT_QPA_PLATFORM
log=$(mktemp /tmp/varno-language.XXXXXX)
trap 'rm -f "$log"; kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null' EXIT
failed=0
# The title of the window the program shows with this LANG and LANGUAGE, or
# nothing if it ended first; its output is left in $log.
title() {
    local pid found='' i
    LANG=$1 LANGUAGE=$2 "$program" >"$log" 2>&1 &
    pid=$!
    # Until the window shows or the program ends: only a hang takes 120 s.
    for ((i = 0; i < 1200; i++)); do
        found=$(xdotool search --onlyvisible --pid "$pid" --name '.' getwindowname %@ 2>/dev/null | head -n 1)
        [ -n "$found" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    printf '%s' "$found"
}
check() {  # LANG, LANGUAGE, the title wanted
    local lang=$1 language=$2 want=$3 found
    found=$(title "$lang" "$language")
    if [ -z "$found" ]; then
        # Once on a loaded machine the program ended before its window
        # showed; say what it said, and try it once more.
        echo "LANG=$lang LANGUAGE=$language: no window; the program said:" >&2
        sed 's/^/    /' "$log" >&2
        found=$(title "$lang" "$language")
    fi
    if [ "$found" = "$want" ]; then
        echo "ok: LANG=$lang LANGUAGE=$language: '$found'"
    else
        echo "FAILED: LANG=$lang LANGUAGE=$language: the window is titled '$found', not '$want'" >&2
        sed 's/^/    /' "$log" >&2
        failed=1
    fi
}
check en_US.UTF-8 "" "Sorting algorithms"
check en_GB.UTF-8 "" "Sorting algorithms"
check C.UTF-8 "" "Программы сортировок"
# zxx, ISO 639's code for no language, which po/LINGUAS cannot name: a
# language the program does not speak, whatever translations it gains.
check zxx_ZZ.UTF-8 "" "Программы сортировок"
check ru_RU.UTF-8 "" "Программы сортировок"
check zxx_ZZ.UTF-8 "zxx:en" "Sorting algorithms"
check C.UTF-8 "en" "Программы сортировок"
exit $failed
