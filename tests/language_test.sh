#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program chooses its language from the environment as a user sets it:
# started on a real X server with each LANG (and LANGUAGE) below, its window
# must carry that language's title.
# Usage: language_test.sh <varno binary>
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$1
# shellcheck source=tests/xvfb.sh
. "$here/xvfb.sh"
start_xvfb || exit 1
unset LC_ALL LC_MESSAGES LANGUAGE QT_QPA_PLATFORM
failed=0
check() {  # LANG, LANGUAGE, the title wanted
    local lang=$1 language=$2 want=$3 pid found='' i
    LANG=$lang LANGUAGE=$language "$program" >/dev/null 2>&1 &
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
    if [ "$found" = "$want" ]; then
        echo "ok: LANG=$lang LANGUAGE=$language: '$found'"
    else
        echo "FAILED: LANG=$lang LANGUAGE=$language: the window is titled '$found', not '$want'" >&2
        failed=1
    fi
}
check en_US.UTF-8 "" "Sorting algorithms"
check en_GB.UTF-8 "" "Sorting algorithms"
check C.UTF-8 "" "Программы сортировок"
check de_DE.UTF-8 "" "Программы сортировок"
check ru_RU.UTF-8 "" "Программы сортировок"
check de_DE.UTF-8 "de:en" "Sorting algorithms"
check C.UTF-8 "en" "Программы сортировок"
exit $failed
