#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The long soak of random user interleavings in the simulation: a million by
# default, on an optimised build. Usage: bench/soak.sh [count] [first seed]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/deps.sh
. "$top/scripts/deps.sh"
ensure_packages "${RUN_PACKAGES[@]}" libgtest-dev
build="$top/build/soak"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVARNO_GUI=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target varno_tests >/dev/null
VARNO_INTERLEAVINGS=${1:-1000000} VARNO_FIRST_SEED=${2:-1} \
    "$build/varno_tests" --gtest_filter='Interleavings.*'
