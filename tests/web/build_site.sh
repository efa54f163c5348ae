#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page for the browser tests, as scripts/web.sh builds it (the
# preset "web") but with the tests' hooks, into the folders given.
# Usage: build_site.sh <site dir> <build dir>
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=scripts/deps.sh
. "$top/scripts/deps.sh"
build_web "$1" "$2" test-hooks
