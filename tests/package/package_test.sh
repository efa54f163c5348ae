#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package that the package_build test made: what it
# installs, what it depends on, that apt can resolve that, and that the
# packaged program starts. What lintian already judges (copyright, changelog,
# manual pages, stripping, the description) is left to tests/package/validate_test.sh.
set -euo pipefail
dir=$1
recorder=${2:-without-recorder}  # with-recorder when the build made varno-record
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package: $*" >&2; exit 1; }

debs=("$dir"/varno_*.deb)
{ [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ]; } || fail "expected one varno_*.deb in $dir, found: ${debs[*]}"
deb=${debs[0]}

id=org.varno.varno
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/varno \
         ./usr/share/applications/$id.desktop \
         ./usr/share/metainfo/$id.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/$id.svg \
         ./usr/share/icons/hicolor/16x16/apps/$id.png \
         ./usr/share/icons/hicolor/48x48/apps/$id.png \
         ./usr/share/icons/hicolor/256x256/apps/$id.png \
         ./usr/share/man/man1/varno.1.gz \
         ./usr/share/doc/varno/copyright \
         ./usr/share/doc/varno/changelog.gz; do
    grep -qx "$f" <<<"$contents" || fail "missing $f"
done
# The recorder comes along whenever the build made it.
if [ "$recorder" = with-recorder ]; then
    for f in ./usr/bin/varno-record ./usr/share/man/man1/varno-record.1.gz; do
        grep -qx "$f" <<<"$contents" || fail "missing $f"
    done
fi
if grep -vE '^\./usr/(bin|share)/|^\./usr/$|^\./$' <<<"$contents" | grep -q .; then
    fail "installs outside /usr/bin and /usr/share: $(grep -vE '^\./usr/(bin|share)/|^\./usr/$|^\./$' <<<"$contents" | head -n 3)"
fi

depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 'fonts-liberation2 | fonts-dejavu-core'; do
    grep -qF "$d" <<<"$depends" || fail "Depends lacks $d: $depends"
done
if [ "$recorder" = with-recorder ]; then
    for d in libavcodec libavformat libavutil; do
        grep -qF "$d" <<<"$depends" || fail "Depends lacks $d: $depends"
    done
fi
grep -qx 'qt6-wayland' <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "does not recommend qt6-wayland"
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "section is not education"

# Every dependency is one that apt can install on this system.
out=$(apt-get install --simulate -q "$deb" 2>&1) || fail "apt cannot install it: $(tail -n 5 <<<"$out")"
grep -q '^Inst varno ' <<<"$out" || fail "apt would not install varno: $(tail -n 5 <<<"$out")"

dpkg-deb -x "$deb" "$work/root"
desktop=$work/root/usr/share/applications/$id.desktop
grep -qx 'Categories=Education;ComputerScience;' "$desktop" || fail "desktop entry not in Education"
grep -q '^Comment\[ru\]=' "$desktop" || fail "no Russian comment"
grep -qx "Icon=$id" "$desktop" || fail "desktop entry does not name the icon $id"
file "$work/root/usr/share/icons/hicolor/48x48/apps/$id.png" | grep -q 'PNG image data, 48 x 48' \
    || fail "48 px icon is not a 48 x 48 PNG"

# The packaged program starts and keeps running until stopped.
rc=0
QT_QPA_PLATFORM=offscreen timeout 3 "$work/root/usr/bin/varno" || rc=$?
[ "$rc" -eq 124 ] || fail "the packaged program ended by itself with status $rc"
# The packaged recorder makes a short video.
if [ "$recorder" = with-recorder ]; then
    "$work/root/usr/bin/varno-record" --entry bubble --speed 16 --fps 5 --quiet --out "$work/run.gif" \
        || fail "the packaged recorder failed"
    file "$work/run.gif" | grep -q 'GIF image data' || fail "the packaged recorder wrote no GIF"
fi
echo "package: $(basename "$deb") ok"
