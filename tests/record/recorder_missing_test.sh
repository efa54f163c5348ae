#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A build asked for the recorder on a machine without some of its libraries
# stops at configure time with one line naming the Debian packages missing,
# and only those; never a build that quietly leaves the recorder out. A
# pkg-config stand-in hides libx264 and libvpx.
# Usage: recorder_missing_test.sh <source dir>
set -uo pipefail
top=$1
work=$(mktemp -d /tmp/varno-recorder-missing.XXXXXX)
trap 'rm -rf "$work"' EXIT
real=$(command -v pkg-config) || { echo "pkg-config is not installed"; exit 1; }
cat >"$work/pkg-config" <<STANDIN
#!/bin/sh
for a in "\$@"; do case \$a in x264* | vpx*) exit 1 ;; esac; done
exec "$real" "\$@"
STANDIN
chmod +x "$work/pkg-config"
rc=0
cmake -S "$top" -B "$work/build" -DVARNO_TESTS=OFF -DPKG_CONFIG_EXECUTABLE="$work/pkg-config" \
    >"$work/out" 2>"$work/err" || rc=$?
line=$(grep 'varno-record cannot be built' "$work/err")
if [ "$rc" -ne 0 ] && [ "$(grep -c . <<<"$line")" -eq 1 ] && grep -q 'install libx264-dev libvpx-dev (Debian)' <<<"$line" &&
    ! grep -q 'libavcodec-dev' <<<"$line" && grep -q -- '-DVARNO_RECORDER=OFF' <<<"$line"; then
    echo "ok:$line"
    exit 0
fi
echo "configure ended with status $rc; it said:"
cat "$work/err"
exit 1
