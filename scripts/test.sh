#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the tests need, builds, and runs the whole suite twice: once
# plain and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/deps.sh
. "$top/scripts/deps.sh"
ensure_packages "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
ensure_node
# The browser tests' driver, exactly as the lockfile pins it.
(cd "$top" && npm ci --no-audit --no-fund >/dev/null)
web_environment
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$top/tests/lsan/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

passed=0
failed=0
run_suite() {  # name, preset (CMakePresets.json; it builds into build/<preset>)
    local name=$1 preset=$2 dir=$top/build/$2
    echo "== $name: building"
    (cd "$top" && cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" -j"$jobs" >/dev/null)
    echo "== $name: testing"
    local log="$dir/ctest.log" rc=0
    ctest --test-dir "$dir" -j"$jobs" --output-on-failure --timeout 600 2>&1 | tee "$log" || rc=$?
    local line total bad
    line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1 || true)
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
    bad=$(sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/' <<<"$line")
    [[ $total =~ ^[0-9]+$ && $bad =~ ^[0-9]+$ ]] || { total=0; bad=1; }
    [ "$rc" -ne 0 ] && [ "$bad" -eq 0 ] && bad=1
    passed=$((passed + total - bad))
    failed=$((failed + bad))
}

run_suite "plain build" test
run_suite "sanitizer build" asan

# The README's own commands, run as a newcomer would (this builds build/release).
echo "== run command: checking"
log="$top/build/run-command.log"
rc=0
bash "$top/tests/scripts/run_command_test.sh" 2>&1 | tee "$log" || rc=$?
line=$(grep -E '^run command: [0-9]+ passed, [0-9]+ failed$' "$log" | tail -n 1 || true)
if [[ $line =~ ([0-9]+)\ passed,\ ([0-9]+)\ failed ]]; then
    passed=$((passed + BASH_REMATCH[1]))
    failed=$((failed + BASH_REMATCH[2]))
fi
[ "$rc" -ne 0 ] && [ -z "$line" ] && failed=$((failed + 1))

echo "Summary: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
