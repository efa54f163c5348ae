#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The set-up scripts' list of packages to install, run as they run it:
# sourced under set -euo pipefail, with dpkg-query and apt-cache answering as
# on a fresh machine (stand-ins first on PATH). A name dpkg has never seen
# must be listed like any missing one: a fresh machine knows none of them.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
fake=$(mktemp -d /tmp/varno-deps-test.XXXXXX)
trap 'rm -rf "$fake"' EXIT

# What the stand-ins know. dpkg-query answers as dpkg does: a status for a
# package it has a record of (installed, or removed and so "not-installed"),
# and status 1 with a message for any other name.
cat >"$fake/dpkg-query" <<'EOF'
#!/usr/bin/env bash
p=${!#}
case $p in
    g++ | old-lib) printf 'install ok installed' ;;
    once-removed) printf 'unknown ok not-installed' ;;
    *) echo "dpkg-query: no packages found matching $p" >&2; exit 1 ;;
esac
EOF
# apt-cache policy prints nothing for a name the archive lacks, and
# "Installed: (none)" for one known but not installed.
cat >"$fake/apt-cache" <<'EOF'
#!/usr/bin/env bash
shift  # policy
for p in "$@"; do
    case $p in
        g++) printf '%s:\n  Installed: 4:12.2.0-3\n  Candidate: 4:12.2.0-3\n' "$p" ;;
        old-lib) printf '%s:\n  Installed: 1.0-1\n  Candidate: 1.0-2\n' "$p" ;;
        never-seen | once-removed) printf '%s:\n  Installed: (none)\n  Candidate: 2.0-1\n' "$p" ;;
    esac
done
EOF
chmod +x "$fake/dpkg-query" "$fake/apt-cache"

listed() {  # the packages named → what packages_to_install lists, one line
    PATH="$fake:$PATH" bash -c 'set -euo pipefail; . "$1/scripts/deps.sh"; shift
        mapfile -t need < <(packages_to_install "$@"); echo "${need[*]:-none}"' _ "$top" "$@"
}

failed=0
expect() {  # what, packages..., then "--" and the list expected
    local what=$1 args=() want got
    shift
    while [ "$1" != "--" ]; do
        args+=("$1")
        shift
    done
    shift
    want=$*
    got=$(listed "${args[@]}")
    if [ "$got" = "$want" ]; then
        echo "ok: $what"
    else
        echo "FAILED: $what: listed '$got', expected '$want'"
        failed=1
    fi
}

expect "an installed package is not listed" g++ -- none
expect "a name dpkg has never seen is listed" never-seen -- never-seen
expect "a package once removed is listed" once-removed -- once-removed
expect "a package older than the archive's is listed" old-lib -- old-lib
expect "a name never seen does not hide the ones after it" \
    never-seen g++ once-removed old-lib -- never-seen once-removed old-lib
exit $failed
