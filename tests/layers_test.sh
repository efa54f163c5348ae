#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers depend one way only: toolkit <- board <- tracer <- algorithms
# <- app <- app/qt, and app <- app/web beside it. A file that includes a
# header of a layer above its own, one of the two screens that includes the
# other, Qt outside app/qt or Emscripten outside app/web fails this test, so
# the tower cannot tilt unnoticed.
set -uo pipefail
top=$1
cd "$top" || exit 2
rank() {  # the layer of a path, or nothing for what is outside the tower
    case $1 in
        app/qt/*|app/web/*) echo 5 ;;
        toolkit/*) echo 0 ;;
        board/*) echo 1 ;;
        tracer/*) echo 2 ;;
        algorithms/*) echo 3 ;;
        app/*) echo 4 ;;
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
        elif [ "$theirs" -eq 5 ] && [ "$(screen "$included")" != "$(screen "$file")" ]; then
            echo "layers: $file includes $included, the other screen's"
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
done < <(find toolkit board tracer algorithms app -name '*.h' -o -name '*.cpp' | sort)
[ $bad -eq 0 ] && echo "layers: one-way tower of $(find toolkit board tracer algorithms app -name '*.h' -o -name '*.cpp' | wc -l) files"
exit $bad
