#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Many seeds of the random real-input test: random clicks through an X server
# of its own on the real clock at its own pace, as a new user makes them.
# Usage: bench/random_clicks.sh [seeds, as "1-100"] [clicks per seed] [pace]
# A failing seed is printed with its clicks and replays with
# VARNO_CLICK_SEEDS=<seed> (where clicks land in the pauses varies from run
# to run, so rerun it a few times).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seeds=${1:-1-100}
clicks=${2:-40}
pace=${3:-1}
# shellcheck source=scripts/deps.sh
. "$top/scripts/deps.sh"
ensure_packages "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset test -S "$top" >/dev/null
cmake --build "$top/build/test" -j2 --target varno_x11_tests >/dev/null
log=$(mktemp /tmp/varno-random-clicks.XXXXXX)
trap 'rm -f "$log"' EXIT
rc=0
VARNO_CLICK_SEEDS=$seeds VARNO_CLICKS=$clicks VARNO_CLICK_SPEED=$pace \
    bash "$top/tests/x11/on_xvfb.sh" "$top/build/test/varno_x11_tests" \
    --gtest_filter='Seeds/RandomClicks.*' >"$log" 2>&1 || rc=$?
grep -v '^\[ *\(RUN\|OK\) *\]' "$log" | grep -v '^seed [0-9]*: ' || true
awk '/^seed [0-9]+: [0-9]+ clicks/ { n++; c += $3; f += $5 }
     END { printf "%d seeds, %d clicks (%d on Finish), pace %s\n", n, c, f, pace }' pace="$pace" "$log"
exit "$rc"
