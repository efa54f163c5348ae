#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The fuzz target of the words from outside, for longer than the test command
# runs it: ten minutes unless a number of seconds is given.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
exec bash "$top/fuzz/run.sh" "$top/build/fuzz" "${1:-600}"
