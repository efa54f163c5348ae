#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on anything shellcheck finds, at its default severity, in the tree's
# shell scripts: every *.sh and every file without an extension whose #!
# line names a shell. Sourced files are followed (-x) through their
# "# shellcheck source=" lines, which name paths from the top.
# Usage: shellcheck_test.sh <shellcheck> <source dir>
set -euo pipefail
shellcheck=$1
top=$2
cd "$top"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t all < <(git ls-files)
else
    mapfile -t all < <(find . \( -name .git -o -path ./build -o -path ./node_modules \) -prune -o -type f -print |
        sed 's|^\./||' | sort)
fi
files=()
for f in "${all[@]}"; do
    [ -f "$f" ] || continue
    case ${f##*/} in
        *.sh) files+=("$f") ;;
        *.*) ;;
        *) head -n 1 "$f" | grep -qE '^#!.*[/ ](ba|da)?sh( |$)' && files+=("$f") ;;
    esac
done
[ ${#files[@]} -gt 0 ] || { echo "no shell scripts found in $top" >&2; exit 1; }
# --norc: the default severity and checks, whatever the machine's own
# ~/.shellcheckrc says.
if ! "$shellcheck" --norc -x "${files[@]}"; then
    echo "shellcheck found the faults above; to see them again: $shellcheck -x <the script>, from $top" >&2
    exit 1
fi
echo "${#files[@]} scripts pass shellcheck"
