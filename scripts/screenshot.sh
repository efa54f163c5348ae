#!/usr/bin/env bash
# Takes the README's screenshot: the window in the middle of a run, on a
# virtual display.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$top/scripts/deps.sh"
ensure_packages "${RUN_PACKAGES[@]}" xvfb xauth
cmake -S "$top" -B "$top/build/release" -DCMAKE_BUILD_TYPE=Release -DVARNO_TESTS=OFF >/dev/null
cmake --build "$top/build/release" -j"$(nproc)" --target varno_screenshot >/dev/null
mkdir -p "$top/docs"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
    "$top/build/release/varno_screenshot" "$top/docs/screenshot.png"
echo "wrote docs/screenshot.png"
