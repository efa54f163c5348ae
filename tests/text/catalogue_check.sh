#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogue is whole: po/varno.pot holds every text the sources write
# (po/update.sh was run after the last change), and every language of
# po/LINGUAS translates each of them, none left fuzzy, with the placeholders
# of its Russian, as msgfmt and msgcmp judge it.
# Usage: catalogue_check.sh <source dir>
set -uo pipefail
top=$1
cd "$top" || exit 2
bad=0
bash po/update.sh --check || bad=1
while read -r language; do
    [ -n "$language" ] || continue
    po=po/$language.po
    # Every text of the template is in the translation, translated.
    msgcmp "$po" po/varno.pot || { echo "$po lacks texts of po/varno.pot" >&2; bad=1; }
    stats=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1) || { echo "$stats" >&2; bad=1; continue; }
    case $stats in
        *fuzzy* | *untranslated*) echo "$po: $stats" >&2; bad=1 ;;
    esac
    # A text no longer in the sources is dropped, not kept as obsolete.
    if grep -q '^#~' "$po"; then echo "$po keeps texts the sources no longer have (#~): run po/update.sh and drop them" >&2; bad=1; fi
    [ $bad -eq 0 ] && echo "$po: $stats"
done < <(grep -v '^#' po/LINGUAS | tr -s ' \t' '\n')
exit $bad
