#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The display tests add their suppressions to the project's own: the file
# they write must hold both, whatever other options LSAN_OPTIONS carries
# and wherever suppressions= stands among them.
# Each case sets LSAN_OPTIONS in a subshell of its own, on purpose.
# shellcheck disable=SC2030,SC2031
set -uo pipefail
# shellcheck source=tests/lsan/lsan.sh
. "$(dirname "${BASH_SOURCE[0]}")/lsan.sh"
work=$(mktemp -d /tmp/varno-lsan-test.XXXXXX)
trap 'rm -rf "$work"' EXIT
printf 'leak:ProjectOwnCache\n' >"$work/project.supp"
bad=0
expect() {  # what, condition...
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; bad=1; fi
}
for given in "suppressions=$work/project.supp:print_suppressions=0" \
             "print_suppressions=0:suppressions=$work/project.supp" \
             "suppressions=$work/project.supp"; do
    out=$work/out.supp
    rm -f "$out"
    (
        export LSAN_OPTIONS=$given
        lsan_also "$out" libexample.so 'Example::initialize' || exit 1
        grep -qx 'leak:ProjectOwnCache' "$out" && grep -qx 'leak:libexample.so' "$out" &&
            grep -qx 'leak:Example::initialize' "$out" && [[ $LSAN_OPTIONS == *":suppressions=$out" ]]
    )
    expect "LSAN_OPTIONS=$given: the project's suppressions and the test's, and the options name them" [ $? -eq 0 ]
done
(
    export LSAN_OPTIONS="suppressions=$work/missing.supp:print_suppressions=0"
    ! lsan_also "$work/out2.supp" libexample.so 2>/dev/null
)
expect "a suppressions file that is not there is an error, not silently dropped" [ $? -eq 0 ]
(
    unset LSAN_OPTIONS ASAN_OPTIONS
    lsan_also "$work/out3.supp" libexample.so && [ ! -e "$work/out3.supp" ] && [ -z "${LSAN_OPTIONS:-}" ]
)
expect "without the sanitizers nothing is written or set" [ $? -eq 0 ]
exit $bad
