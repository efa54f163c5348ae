#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the distribution's own checks say of the package that the
# package_build test made: lintian on the .deb, appstreamcli on the installed
# tree (the metadata, and that its desktop entry is there) and
# desktop-file-validate on the menu entry. Any error or warning fails.
set -uo pipefail
dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
bad() { echo "validate: $*" >&2; status=1; }

debs=("$dir"/varno_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "validate: expected one varno_*.deb in $dir, found: ${debs[*]}" >&2
    exit 1
fi
deb=${debs[0]}
dpkg-deb -x "$deb" "$work/root" || exit 1

# Errors and warnings fail. Information (I:) and pedantic (P:) tags are shown
# but do not: lintian itself calls them possibly wrong or a matter of taste,
# and the ones it gives now (hardening-no-bindnow,
# hardening-no-fortify-functions, binary-has-unneeded-section .comment)
# follow from the compiler and linker flags of whoever builds, which Debian's
# own packaging sets with dpkg-buildflags and dh_strip.
out=$(lintian --fail-on error,warning --display-info --pedantic --tag-display-limit 0 "$deb" 2>&1)
rc=$?
out=$(grep -v '^running with root privileges' <<<"$out")
[ -n "$out" ] && echo "$out"
[ "$rc" -eq 0 ] || bad "lintian: status $rc"
grep -qE '^[EW]: ' <<<"$out" && bad "lintian reports errors or warnings"

out=$(appstreamcli validate-tree --no-net --pedantic "$work/root" 2>&1)
rc=$?
if [ "$rc" -ne 0 ] || grep -qE '^[[:space:]]*[EWIP]: ' <<<"$out"; then
    echo "$out"
    bad "appstreamcli validate-tree reports issues (status $rc)"
fi

out=$(desktop-file-validate "$work"/root/usr/share/applications/*.desktop 2>&1)
rc=$?
if [ "$rc" -ne 0 ] || [ -n "$out" ]; then
    echo "$out"
    bad "desktop-file-validate reports issues (status $rc)"
fi

[ "$status" -eq 0 ] && echo "validate: $(basename "$deb") ok"
exit "$status"
