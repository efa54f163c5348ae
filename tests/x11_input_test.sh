#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window on a real X server that this script starts, with clicks sent
# through the X server by xdotool (XTest).
# Usage: x11_input_test.sh <varno_x11_tests> [gtest arguments...]
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
start_xvfb || exit 1
tests=$1
shift
QT_QPA_PLATFORM=xcb "$tests" "$@"
rc=$?
exit $rc
