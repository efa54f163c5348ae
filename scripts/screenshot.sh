#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots: the window in the middle of a run, on a
# virtual display, under a light and under a dark desktop theme, and in
# English under the light one (GTK's
# Adwaita, which Qt follows through its GTK platform theme).
# Usage: screenshot.sh [directory]   (docs/ unless given)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dest=${1:-$top/docs}
# shellcheck source=scripts/deps.sh
. "$top/scripts/deps.sh"
ensure_packages "${RUN_PACKAGES[@]}" xvfb xauth qt6-gtk-platformtheme gnome-themes-extra
(cd "$top" && cmake --preset release >/dev/null &&
    cmake --build --preset release -j"$(nproc)" --target varno_screenshot >/dev/null)
mkdir -p "$dest"
# Each picture is written aside and moved into place only when complete.
tmp=$(mktemp "$dest/.screenshot.XXXXXX")
trap 'rm -f "$tmp"' EXIT
shoot() {  # file name, GTK theme, language
    QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=$2 xvfb-run -a -s "-screen 0 1280x800x24" \
        "$top/build/release/varno_screenshot" --lang "$3" "$tmp"
    chmod 644 "$tmp"
    mv "$tmp" "$dest/$1"
    echo "wrote $dest/$1"
}
shoot screenshot-light.png Adwaita ru
shoot screenshot-dark.png Adwaita:dark ru
shoot screenshot-en-light.png Adwaita en
