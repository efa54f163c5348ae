# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run the window on a display server of their own
# under the sanitizers: the display's client libraries keep some memory
# until the process ends. Their suppressions are added to the project's own
# (tests/lsan/lsan.supp, which LSAN_OPTIONS names) for this test's runs only.
#
# Usage: lsan_also <file to write> <suppression pattern>...
lsan_also() {
    local out=$1
    shift
    [ -n "${ASAN_OPTIONS:-}${LSAN_OPTIONS:-}" ] || return 0
    # The value of the last suppressions= among the colon-separated options.
    local given='' option
    local -a options=()
    IFS=: read -ra options <<<"${LSAN_OPTIONS:-}"
    for option in "${options[@]}"; do
        case $option in suppressions=*) given=${option#suppressions=} ;; esac
    done
    if [ -n "$given" ] && [ ! -r "$given" ]; then
        echo "lsan_also: the suppressions file that LSAN_OPTIONS names is not there: $given" >&2
        return 1
    fi
    { if [ -n "$given" ]; then cat "$given"; fi; printf 'leak:%s\n' "$@"; } >"$out"
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$out"
}
