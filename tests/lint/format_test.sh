#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on any C++ source that clang-format would change (.clang-format at
# the top). Usage: format_test.sh <clang-format> <source dir>
set -euo pipefail
clang_format=$1
top=$2
cd "$top"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
    mapfile -t files < <(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
[ ${#files[@]} -gt 0 ] || { echo "no C++ sources found in $top" >&2; exit 1; }
if ! "$clang_format" --dry-run --Werror "${files[@]}"; then
    echo "Not formatted; to format: $clang_format -i \$(git ls-files '*.cpp' '*.h')" >&2
    exit 1
fi
