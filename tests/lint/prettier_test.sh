#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on any of the page's scripts, browser tests or benchmarks that
# Prettier (pinned in package.json, .prettierrc.json at the top) would
# change. Skipped (status 77) when npm ci has not installed it.
# Usage: prettier_test.sh <source dir>
set -euo pipefail
top=$1
cd "$top"
prettier=node_modules/.bin/prettier
if [ ! -x "$prettier" ]; then
    echo "Prettier is not installed (npm ci in $top): skipped"
    exit 77
fi
files=(app/web/site/page/*.js tests/web/*.mjs bench/*.mjs scripts/*.mjs)
if ! "$prettier" --check "${files[@]}"; then
    echo "Not formatted; to format: $prettier --write ${files[*]}" >&2
    exit 1
fi
