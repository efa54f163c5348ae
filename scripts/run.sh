#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds a release build and starts the program.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$top/scripts/deps.sh"
ensure_packages "${RUN_PACKAGES[@]}"
cmake -S "$top" -B "$top/build/release" -DCMAKE_BUILD_TYPE=Release -DVARNO_TESTS=OFF >/dev/null
cmake --build "$top/build/release" -j"$(nproc)" >/dev/null
exec "$top/build/release/varno"
