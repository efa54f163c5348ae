#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on any file that breaks what .editorconfig says of it: a tab where it
# says spaces, a line ending in CR where it says lf, trailing whitespace, a
# missing final newline, text that is not UTF-8 or starts with a BOM.
# indent_size and max_line_length are not checked: continuation lines align
# as they please, and clang-format keeps the C++ to its columns.
# Understands the globs the file uses (*, ?, [..], {a,b}, literal paths with
# a slash) and refuses any other, so a new section cannot be misread.
# Usage: editorconfig_test.sh <source dir>
set -uo pipefail
shopt -s extglob
top=$1
cd "$top" || exit 2
[ -f .editorconfig ] || { echo "no .editorconfig in $top" >&2; exit 2; }

globs=() props=() anchored=()
nested='\{[^}]*\{' range='\{[^}]*\.\.' wild='[*?{[]'
n=-1
while IFS= read -r line || [ -n "$line" ]; do
    line=${line%$'\r'}
    line=${line##+([[:space:]])}
    line=${line%%+([[:space:]])}
    case $line in '' | '#'* | ';'*) continue ;; esac
    if [[ $line =~ ^\[(.*)\]$ ]]; then
        glob=${BASH_REMATCH[1]}
        if [[ $glob == *'**'* || $glob =~ $nested || $glob =~ $range || ($glob == */* && $glob =~ $wild) ]]; then
            echo ".editorconfig: the test cannot read the section [$glob]" >&2
            exit 2
        fi
        n=$((n + 1))
        # A glob with a slash is a path from the top; one without matches a
        # file's name at any depth.
        if [[ $glob == */* ]]; then anchored[n]=1; glob=${glob#/}; else anchored[n]=0; fi
        while [[ $glob =~ ^(.*)\{([^{}]*)\}(.*)$ ]]; do
            glob="${BASH_REMATCH[1]}@(${BASH_REMATCH[2]//,/|})${BASH_REMATCH[3]}"
        done
        globs[n]=$glob
        props[n]=
    elif [[ $line =~ ^([A-Za-z_]+)[[:space:]]*=[[:space:]]*(.*)$ ]]; then
        [ "$n" -ge 0 ] && props[n]+="${BASH_REMATCH[1],,}=${BASH_REMATCH[2],,}"$'\n'
    else
        echo ".editorconfig: the test cannot read the line: $line" >&2
        exit 2
    fi
done <.editorconfig

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files)
else
    mapfile -t files < <(find . \( -name .git -o -path ./build -o -path ./node_modules \) -prune -o -type f -print |
        sed 's|^\./||' | sort)
fi

# Each file gets the properties of the sections that match it, the last
# match winning; the checks then run over all the files each property
# covers at once.
spaces=() lf=() trim=() final=() utf8=()
covered=0
for f in "${files[@]}"; do
    [ -f "$f" ] || continue
    declare -A set=()
    for ((i = 0; i <= n; i++)); do
        if [ "${anchored[i]}" -eq 1 ]; then
            # shellcheck disable=SC2053  # the right side is a glob
            [[ $f == ${globs[i]} ]] || continue
        else
            # shellcheck disable=SC2053  # the right side is a glob
            [[ ${f##*/} == ${globs[i]} ]] || continue
        fi
        while IFS='=' read -r key value; do
            [ -n "$key" ] || continue
            if [ "$value" = unset ]; then unset "set[$key]"; else set[$key]=$value; fi
        done <<<"${props[i]}"
    done
    [ ${#set[@]} -gt 0 ] && covered=$((covered + 1))
    [ "${set[indent_style]:-}" = space ] && spaces+=("$f")
    [ "${set[end_of_line]:-}" = lf ] && lf+=("$f")
    [ "${set[trim_trailing_whitespace]:-}" = true ] && trim+=("$f")
    [ "${set[insert_final_newline]:-}" = true ] && [ -s "$f" ] && final+=("$f")
    [ "${set[charset]:-}" = utf-8 ] && utf8+=("$f")
    unset set
done
[ "$covered" -gt 0 ] || { echo "no file is covered by .editorconfig" >&2; exit 1; }

faults=0
lines_with() {  # what, pattern, files...: every line of the files that has the pattern
    local what=$1 pattern=$2 found
    shift 2
    [ $# -gt 0 ] || return 0
    if found=$(LC_ALL=C grep -nH -e "$pattern" -- "$@"); then
        faults=$((faults + $(wc -l <<<"$found")))
        echo "$what:"
        mapfile -t found <<<"$found"
        printf '    %s\n' "${found[@]}"
    fi
}
lines_with "a tab where .editorconfig says spaces" $'\t' "${spaces[@]}"
lines_with "a CR line end where .editorconfig says lf" $'\r' "${lf[@]}"
lines_with "trailing whitespace" '[[:blank:]]$' "${trim[@]}"
lines_with "a byte order mark (.editorconfig says utf-8, not utf-8-bom)" $'^\xef\xbb\xbf' "${utf8[@]}"
# The last byte of each file, in the files' order.
if [ ${#final[@]} -gt 0 ]; then
    mapfile -t last < <(tail -qc 1 -- "${final[@]}" | od -An -v -tx1 | tr -s ' ' '\n' | grep .)
    for i in "${!final[@]}"; do
        if [ "${last[i]:-}" != 0a ]; then
            echo "no newline at the end: ${final[i]}"
            faults=$((faults + 1))
        fi
    done
fi
# iconv stops at the first fault without naming the file: then each is tried.
if [ ${#utf8[@]} -gt 0 ] && ! iconv -f UTF-8 -t UTF-8 -- "${utf8[@]}" >/dev/null 2>&1; then
    for f in "${utf8[@]}"; do
        if ! iconv -f UTF-8 -t UTF-8 -- "$f" >/dev/null 2>&1; then
            echo "not UTF-8: $f"
            faults=$((faults + 1))
        fi
    done
fi
[ "$faults" -eq 0 ] || { echo "$faults faults in the files .editorconfig covers" >&2; exit 1; }
echo "$covered files keep what .editorconfig says"
