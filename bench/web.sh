#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page as scripts/web.sh does and prints its performance figures
# (bench/web.mjs) as rows of the tables in docs/performance.md, the desktop's
# and then a phone's budget. About four minutes after the build: one run is
# watched in real time for 20 s, a glide measure 9 s, the page at rest 10 s,
# then ten first visits and their repeat visits over an emulated slow
# network (half of them served as scripts/web.sh serves the site) and a run
# at 4 x slowdown.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/deps.sh
. "$top/scripts/deps.sh"
ensure_packages "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
ensure_node
(cd "$top" && npm ci --no-audit --no-fund >/dev/null)
build_web "$top/build/bench-web/site" "$top/build/bench-web/emscripten"
node "$top/bench/web.mjs" "$top/build/bench-web/site"
# Back and a link to a moment.
exec node "$top/bench/back.mjs" "$top/build/bench-web/site"
