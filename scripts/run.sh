#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds a release build and starts the program.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/deps.sh
. "$top/scripts/deps.sh"
ensure_packages "${RUN_PACKAGES[@]}"
# The preset "release" (CMakePresets.json) builds into build/release; cmake
# reads presets from the source tree.
(cd "$top" && cmake --preset release >/dev/null && cmake --build --preset release -j"$(nproc)" >/dev/null)
exec "$top/build/release/varno"
