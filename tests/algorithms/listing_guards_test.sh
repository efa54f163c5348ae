#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The listings' compile-time guards, tried on the routines themselves. Every
# routine's unit compiles as it is; with one change made to a copy it must
# fail, naming the fault:
#   - a line dropped from its listing, or one added, without the routine's
#     names following (LinesOutOfStepWithTheirNames);
#   - the routine announcing a declaration, directly, through the lit
#     announcement or through the neighbour step (AnnouncedLineIsNotExecutable);
#   - the routine announcing a bare number.
# A change that does not apply fails the test, so it cannot pass by
# compiling the unchanged file.
# Usage: listing_guards_test.sh <C++ compiler> <source dir>
set -uo pipefail
cxx=$1
top=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each listing: the file holding its table, the unit that builds the table,
# and the unit that announces its lines.
listings=(
    "algorithms/bubble.cpp algorithms/bubble.cpp algorithms/bubble.cpp"
    "algorithms/bubble_unbounded.cpp algorithms/bubble_unbounded.cpp algorithms/bubble_unbounded.cpp"
    "algorithms/insertion.cpp algorithms/insertion.cpp algorithms/insertion.cpp"
    "algorithms/selection.cpp algorithms/selection.cpp algorithms/selection.cpp"
    "algorithms/shaker.cpp algorithms/shaker.cpp algorithms/shaker.cpp"
    "algorithms/shell.cpp algorithms/shell.cpp algorithms/shell.cpp"
    "algorithms/shell_temp.cpp algorithms/shell_temp.cpp algorithms/shell_temp.cpp"
    "algorithms/shell_bubble.cpp algorithms/shell_bubble.cpp algorithms/shell_bubble.cpp"
    "algorithms/floyd.cpp algorithms/floyd.cpp algorithms/floyd.cpp"
    "algorithms/hoare_sort.h algorithms/hoare.cpp algorithms/hoare_sort.cpp"
    "algorithms/natural_merge.cpp algorithms/natural_merge.cpp algorithms/natural_merge.cpp"
    "algorithms/linear_selection.cpp algorithms/linear_selection.cpp algorithms/linear_selection.cpp"
)

passed=0
failed=0
fail() {
    echo "FAIL: $*"
    failed=$((failed + 1))
}

# A listing that no line above names would go unguarded.
while IFS= read -r file; do
    printf '%s\n' "${listings[@]}" | grep -q "^$file " || fail "$file has a listing this test does not try"
done < <(cd "$top" && grep -l 'consteval int LineOf' algorithms/*.cpp algorithms/*.h | sort)

# Compiles `unit` with `changed` (a path under the top) replaced by the file
# `copy`, when given; the diagnostics go to $work/err.
compile() {
    local unit=$1 changed=${2:-} copy=${3:-}
    rm -rf "$work/over" "$work/unit"
    mkdir -p "$work/over/algorithms" "$work/unit/algorithms"
    local source=$top/$unit
    if [ -n "$changed" ]; then
        if [ "$changed" = "$unit" ]; then
            # Its own directory comes first for its quoted includes: a copy
            # elsewhere still finds the others through -I.
            source=$work/unit/$unit
            cp "$copy" "$source"
        else
            cp "$copy" "$work/over/$changed"
        fi
    fi
    "$cxx" -std=c++20 -fsyntax-only -I"$work/over" -I"$top" "$source" 2>"$work/err"
}

# Applies the sed script to `file` into $work/copy; fails when it changed nothing.
change() {
    local file=$1 script=$2
    sed "$script" "$top/$file" >"$work/copy"
    ! cmp -s "$top/$file" "$work/copy"
}

# One case: the change, the file and unit, and the diagnostic expected.
expect_failure() {
    local what=$1 file=$2 unit=$3 script=$4 pattern=$5
    if ! change "$file" "$script"; then
        fail "$what: the change does not apply to $file"
        return
    fi
    if compile "$unit" "$file" "$work/copy"; then
        fail "$what: $unit still compiles"
    elif ! grep -q "$pattern" "$work/err"; then
        fail "$what: $unit fails, but not with $pattern:"
        sed 's/^/    /' "$work/err" | head -20
    else
        passed=$((passed + 1))
    fi
}

drop_first_line='0,/^ *Statement(/{/^ *Statement(/d}'
repeat_first_line='0,/^ *Statement(/{/^ *Statement(/p}'
announce_declaration='0,/atLine(k[A-Za-z]*)/s//atLine(kProcedure)/'

for row in "${listings[@]}"; do
    read -r table builder announcer <<<"$row"
    for unit in $(printf '%s\n' "$builder" "$announcer" | sort -u); do
        if compile "$unit"; then
            passed=$((passed + 1))
        else
            fail "$unit does not compile as it is:"
            sed 's/^/    /' "$work/err" | head -20
        fi
    done
    expect_failure "a line dropped" "$table" "$builder" "$drop_first_line" LinesOutOfStepWithTheirNames
    expect_failure "a line added" "$table" "$builder" "$repeat_first_line" LinesOutOfStepWithTheirNames
    expect_failure "a declaration announced" "$announcer" "$announcer" "$announce_declaration" \
        AnnouncedLineIsNotExecutable
done

expect_failure "a declaration lit and announced" algorithms/insertion.cpp algorithms/insertion.cpp \
    's/HighlightAtLine(run, kWhile,/HighlightAtLine(run, kVar,/' AnnouncedLineIsNotExecutable
expect_failure "a declaration in the neighbour step" algorithms/bubble.cpp algorithms/bubble.cpp \
    's/{kFor, kIf,/{kVarE, kIf,/' AnnouncedLineIsNotExecutable
expect_failure "a bare number announced" algorithms/bubble.cpp algorithms/bubble.cpp \
    's/atLine(kEnd)/atLine(15)/' "int.*LineNumber"

echo "listing guards: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
