#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings po/varno.pot up to the texts in the sources, and every translation
# of po/LINGUAS up to it (a new text comes in untranslated, a changed one
# marked fuzzy), as Poedit and Weblate expect. Run it after changing a text;
# the test "catalogue" fails until it has been.
# Usage: po/update.sh [--check]   (--check: write nothing, fail if out of date)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
pot=po/varno.pot
check=0
[ "${1:-}" = --check ] && check=1

# Every text is written as NC_("id", "Русский"): the id is gettext's context;
# a text with placeholders follows a comment "xgettext:c-format", so that
# msgfmt --check holds a translation to the same placeholders.
mapfile -t sources < <(find port text board tracer algorithms app tools \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)
fresh=$(mktemp)
trap 'rm -f "$fresh"' EXIT
xgettext --from-code=UTF-8 --language=C++ --keyword= --keyword=NC_:1c,2 \
    --add-comments=TRANSLATORS: --sort-by-file --no-wrap --package-name=varno --msgid-bugs-address=varno-devel@users.noreply.example.org \
    --copyright-holder="Varno developers" -o "$fresh" "${sources[@]}"
# The date of extraction is all that differs between two runs on the same texts.
same() { diff -q <(grep -v '^"POT-Creation-Date:' "$1") <(grep -v '^"POT-Creation-Date:' "$2") >/dev/null; }
if [ $check -eq 1 ]; then
    same "$fresh" "$pot" || { echo "po/varno.pot is older than the sources' texts: run po/update.sh" >&2; exit 1; }
    exit 0
fi
same "$fresh" "$pot" 2>/dev/null || cp "$fresh" "$pot"
while read -r language; do
    [ -n "$language" ] || continue
    if [ -f "po/$language.po" ]; then
        msgmerge --quiet --update --backup=none --no-wrap "po/$language.po" "$pot"
    else
        msginit --no-translator --no-wrap --locale="$language.UTF-8" -i "$pot" -o "po/$language.po"
    fi
done < <(grep -v '^#' po/LINGUAS | tr -s ' \t' '\n')
