#!/usr/bin/env bash
# Builds the Debian package from a finished build tree, checks what it
# installs and what it depends on, and starts the packaged program.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/varno_*.deb)
fail() { echo "package: $*" >&2; exit 1; }

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/varno \
         ./usr/share/applications/varno.desktop \
         ./usr/share/metainfo/varno.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/varno.svg \
         ./usr/share/icons/hicolor/16x16/apps/varno.png \
         ./usr/share/icons/hicolor/48x48/apps/varno.png \
         ./usr/share/icons/hicolor/256x256/apps/varno.png; do
    grep -qx "$f" <<<"$contents" || fail "missing $f"
done
if grep -vE '^\./usr/(bin|share)/|^\./usr/$|^\./$' <<<"$contents" | grep -q .; then
    fail "installs outside /usr/bin and /usr/share: $(grep -vE '^\./usr/(bin|share)/|^\./usr/$|^\./$' <<<"$contents" | head -n 3)"
fi

depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 fonts-liberation2; do
    grep -q "$d" <<<"$depends" || fail "Depends lacks $d: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "section is not education"

dpkg-deb -x "$deb" "$work/root"
grep -q '^Categories=Education;' "$work/root/usr/share/applications/varno.desktop" || fail "desktop entry not in Education"
grep -q '^Comment\[ru\]=' "$work/root/usr/share/applications/varno.desktop" || fail "no Russian comment"
file "$work/root/usr/share/icons/hicolor/48x48/apps/varno.png" | grep -q 'PNG image data, 48 x 48' \
    || fail "48 px icon is not a 48 x 48 PNG"

# The packaged program starts and keeps running until stopped.
rc=0
QT_QPA_PLATFORM=offscreen timeout 3 "$work/root/usr/bin/varno" || rc=$?
[ "$rc" -eq 124 ] || fail "the packaged program ended by itself with status $rc"
echo "package: $(basename "$deb") ok"
