#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a pseudo-translation: every text of po/varno.pot in its English
# words (po/en.po), wrapped in Unicode's invisible marks for inserted text,
# U+2068 FIRST STRONG ISOLATE ... U+2069 POP DIRECTIONAL ISOLATE. A build
# that ships it (cmake -DVARNO_PSEUDO_LANGUAGE=ON, the default of a build
# with tests) tries everything a new language goes through, and in it any
# words the program shows without the marks went around the catalogue or
# are missing from it (tests/qt/pseudo_test.cpp); they show in Russian,
# too. The marks take no room: the fixed window holds the English texts
# with a few pixels to spare at most, so a visible wrapping such as
# [!…!] could not fit, and the fit checks run on this language as on any.
# A list ending in ';' (the desktop's search words) keeps its ';' last; the
# placeholders %s and %d stay as they are.
# Usage: po/pseudo.sh <language> <out.po>
#   po/pseudo.sh qps po/qps.po, and qps in po/LINGUAS, adds it as a language.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: po/pseudo.sh <language> <out.po>" >&2; exit 2; }
language=$1
out=$2
po=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
open=$'\xe2\x81\xa8'
close=$'\xe2\x81\xa9'
{
    printf '%s\n' '# Pseudo-translation of varno, written by po/pseudo.sh.' \
        'msgid ""' 'msgstr ""' \
        '"Project-Id-Version: varno\n"' \
        '"PO-Revision-Date: 2026-12-18 00:00+0000\n"' \
        '"Last-Translator: po/pseudo.sh\n"' \
        '"Language-Team: none\n"' \
        "\"Language: $language\\n\"" \
        '"MIME-Version: 1.0\n"' \
        '"Content-Type: text/plain; charset=UTF-8\n"' \
        '"Content-Transfer-Encoding: 8bit\n"' ''
    # The template's texts with their English words (an English translation
    # made for other Russian words is none), the header left out.
    msgmerge --quiet --no-fuzzy-matching --no-wrap "$po/en.po" "$po/varno.pot" -o - | sed '1,/^$/d'
} | LC_ALL=C.UTF-8 msgfilter --keep-header --no-wrap -i - -o "$out" \
    sed -e "s/^\(..*\);$/$open\1$close;/" -e t -e "s/^..*$/$open&$close/"
