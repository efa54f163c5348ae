#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the page into build/web/ and serves it on
# http://127.0.0.1:8000 until Ctrl-C. build/web/ is the whole site: copy it
# to any web server to publish the page.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/deps.sh
. "$top/scripts/deps.sh"
ensure_packages "${WEB_PACKAGES[@]}"
echo "Building the page (the first build takes a few minutes)"
# shellcheck disable=SC2119  # no folders given: the preset's own
build_web
port=${VARNO_PORT:-8000}  # another port when 8000 is taken
echo "The page is served on http://127.0.0.1:$port/ (Ctrl-C stops it)"
cd "$top/build/web"
exec python3 -m http.server "$port" --bind 127.0.0.1
