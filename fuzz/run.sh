#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz target with clang's libFuzzer into the folder given and runs
# it for the seconds given, from the seed corpus beside this script (which it
# never writes into). Any crash, hang (an input that takes over 5 s) or
# sanitizer report fails it, and the input is left in the build folder to
# replay: <build>/varno_fuzz_words <that file>.
# Usage: fuzz/run.sh <build dir> <seconds>
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 <build dir> <seconds>" >&2; exit 2; }
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$1 seconds=$2
cmake -S "$top" -B "$build" -DCMAKE_CXX_COMPILER="${VARNO_FUZZ_CXX:-clang++}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNO_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target varno_fuzz_words >/dev/null
corpus=$(mktemp -d /tmp/varno-fuzz.XXXXXX)
trap 'rm -rf "$corpus"' EXIT
# Leaks are checked too; UndefinedBehaviorSanitizer stops at its first report.
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
"$build/varno_fuzz_words" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/" "$corpus" "$top/fuzz/corpus/words"
