#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers depend one way only: toolkit <- board <- tracer <- algorithms
# <- app <- app/qt. A file that includes a header of a layer above its own,
# or Qt below app/qt, fails this test, so the tower cannot tilt unnoticed.
set -uo pipefail
top=$1
cd "$top" || exit 2
rank() {  # the layer of a path, or nothing for what is outside the tower
    case $1 in
        app/qt/*) echo 5 ;;
        toolkit/*) echo 0 ;;
        board/*) echo 1 ;;
        tracer/*) echo 2 ;;
        algorithms/*) echo 3 ;;
        app/*) echo 4 ;;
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
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    if [ "$own" -lt 5 ] && grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
        echo "layers: $file includes Qt below app/qt"
        bad=1
    fi
done < <(find toolkit board tracer algorithms app -name '*.h' -o -name '*.cpp' | sort)
[ $bad -eq 0 ] && echo "layers: one-way tower of $(find toolkit board tracer algorithms app -name '*.h' -o -name '*.cpp' | wc -l) files"
exit $bad
