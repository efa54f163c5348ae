#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers depend one way only: port and text (side by side) <- board and tracer (side by side) <-
# algorithms <- app <- app/qt, and app <- app/web beside it. A file that
# includes a header of a layer above its own, or of another folder on its own
# floor (board and tracer, the two screens), Qt outside app/qt or Emscripten
# outside app/web fails this test, so the tower cannot tilt unnoticed.
set -uo pipefail
top=$1
cd "$top" || exit 2
rank() {  # the layer of a path, or nothing for what is outside the tower
    case $1 in
        app/qt/*|app/web/*) echo 4 ;;
        port/*|text/*) echo 0 ;;
        board/*|tracer/*) echo 1 ;;
        algorithms/*) echo 2 ;;
        app/*) echo 3 ;;
    esac
}
room() {  # the folder that stands for a path on its floor
    case $1 in
        app/qt/*) echo app/qt ;;
        app/web/*) echo app/web ;;
        *) echo "${1%%/*}" ;;
    esac
}
screen() {  # which screen a path belongs to, if any
    case $1 in
        app/qt/*) echo qt ;;
        app/web/*) echo web ;;
    esac
}
bad=0
while IFS= read -r file; do
    own=$(rank "$file")
    while IFS= read -r included; do
        theirs=$(rank "$included")
        [ -z "$theirs" ] && continue
        if [ "$theirs" -gt "$own" ]; then
            echo "layers: $file includes $included, a layer above its own"
            bad=1
        elif [ "$theirs" -eq "$own" ] && [ "$(room "$included")" != "$(room "$file")" ]; then
            echo "layers: $file includes $included, beside it on the same floor"
            bad=1
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    if [ "$(screen "$file")" != qt ] && grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
        echo "layers: $file includes Qt outside app/qt"
        bad=1
    fi
    if [ "$(screen "$file")" != web ] && grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<emscripten' "$file"; then
        echo "layers: $file includes Emscripten outside app/web"
        bad=1
    fi
done < <(find port text board tracer algorithms app -name '*.h' -o -name '*.cpp' | sort)
[ $bad -eq 0 ] && echo "layers: one-way tower of $(find port text board tracer algorithms app -name '*.h' -o -name '*.cpp' | wc -l) files"
exit $bad
