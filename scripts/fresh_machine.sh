#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the README's set-up commands as a newcomer would, on a really fresh
# Debian 12 machine: a minimal root made by debootstrap (minbase, plus git
# and ca-certificates), into which the checkout's current commit is cloned.
# Inside, as root and with nothing else installed, it runs the run command
# (no display there: it must end with status 2 and the program's own line,
# leaving build/release/varno-record behind) and the test command (it must
# pass), each in a root of its own, and prints which of them passed.
#
# Needs root, and the network access the README's commands need: Debian's
# archive and the npm registry. The root uses the host's apt sources, its
# proxy settings and the certificate authorities the host trusts beyond
# Debian's own, so a machine behind a proxy with its own authority works as
# the host does. The bare root is kept between runs (under
# ~/.cache/varno-fresh-machine, or $VARNO_FRESH_CACHE); the roots the commands
# run in are made anew each time and removed afterwards.
#
# Usage: fresh_machine.sh [run|test|both]   (both unless given; takes about
# an hour on two cores, most of it the test command)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
which=${1:-both}
case $which in
    run | test | both) ;;
    *)
        echo "usage: $0 [run|test|both]" >&2
        exit 2
        ;;
esac
[ "$(id -u)" -eq 0 ] || {
    echo "$0: needs root (debootstrap, chroot and mounts)" >&2
    exit 2
}
# shellcheck source=scripts/deps.sh
. "$top/scripts/deps.sh"
ensure_packages debootstrap git

cache=${VARNO_FRESH_CACHE:-$HOME/.cache/varno-fresh-machine}
mirror=${VARNO_MIRROR:-http://deb.debian.org/debian}
base=$cache/bookworm-minbase
roots=()

# shellcheck disable=SC2317  # called by the trap below
cleanup() {
    local root
    for root in "${roots[@]}"; do
        umount -R "$root/proc" "$root/sys" "$root/dev" "$root/tmp" 2>/dev/null || true
        # Only once nothing is mounted under it any more.
        if ! grep -q " $root/" /proc/mounts; then rm -rf "$root"; fi
    done
}
trap cleanup EXIT
trap 'exit 130' INT TERM

seconds() {  # a span in seconds, as minutes and seconds
    printf '%d min %02d s' $(($1 / 60)) $(($1 % 60))
}

if [ ! -e "$base/.complete" ]; then
    echo "Making a minimal Debian 12 root in $base (once; kept for later runs)"
    rm -rf "$base"
    mkdir -p "$cache"
    started=$SECONDS
    debootstrap --variant=minbase --include=git,ca-certificates bookworm "$base" "$mirror" >"$cache/debootstrap.log" 2>&1 || {
        tail -n 20 "$cache/debootstrap.log" >&2
        echo "debootstrap failed; its log: $cache/debootstrap.log" >&2
        exit 1
    }
    touch "$base/.complete"
    echo "  made in $(seconds $((SECONDS - started)))"
fi

# A fresh copy of the bare root in $root, set to reach the network as the
# host does.
fresh_root() {
    root=$(mktemp -d /var/tmp/varno-fresh.XXXXXX)
    roots+=("$root")
    cp -a "$base/." "$root/"
    rm -f "$root/.complete"
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"
    # The host's archive (security updates included), as a fresh install
    # has them; debootstrap's own list has the main suite only.
    if [ -e /etc/apt/sources.list.d/debian.sources ]; then
        rm -f "$root/etc/apt/sources.list"
        cp /etc/apt/sources.list.d/debian.sources "$root/etc/apt/sources.list.d/"
    elif [ -e /etc/apt/sources.list ]; then
        cp /etc/apt/sources.list "$root/etc/apt/sources.list"
    fi
    local conf
    for conf in /etc/apt/apt.conf.d/*proxy* /etc/apt/apt.conf.d/*Proxy*; do
        [ -e "$conf" ] && cp "$conf" "$root/etc/apt/apt.conf.d/"
    done
    if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
        cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
        chroot "$root" update-ca-certificates >/dev/null 2>&1
    fi
    mount -t proc proc "$root/proc"
    mount -t sysfs sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount --make-rslave "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    git clone --quiet "$top" "$root/root/varno"
}

# A command in the root as a newcomer types it, logged in as root: the
# environment of a login, plus the host's proxy settings.
inside() {  # root, log file, command
    local root=$1 log=$2
    shift 2
    local env=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb)
    local v
    for v in http_proxy https_proxy no_proxy HTTP_PROXY HTTPS_PROXY NO_PROXY; do
        [ -n "${!v:-}" ] && env+=("$v=${!v}")
    done
    chroot "$root" env -i "${env[@]}" bash -c "cd /root/varno && $*" >"$log" 2>&1
}

results=()
failed=0
logs=$cache/logs
mkdir -p "$logs"

if [ "$which" != test ]; then
    echo "Run command (bash scripts/run.sh) in a fresh root"
    fresh_root
    started=$SECONDS
    rc=0
    inside "$root" "$logs/run.log" bash scripts/run.sh || rc=$?
    took=$(seconds $((SECONDS - started)))
    said=$(tail -n 1 "$logs/run.log")
    # What it installs is named on a line before; the program's own line is the last.
    if [ "$rc" -eq 2 ] && ! grep -v -e '^Installing: ' -e '^varno: no display found' "$logs/run.log" | grep -q . &&
        grep -q '^varno: no display found' <<<"$said" &&
        [ -x "$root/root/varno/build/release/varno-record" ]; then
        results+=("run command: passed in $took (status 2, said \"$said\"; build/release/varno-record built)")
    else
        recorder=missing
        [ -x "$root/root/varno/build/release/varno-record" ] && recorder=built
        results+=("run command: FAILED in $took (status $rc, build/release/varno-record $recorder; log $logs/run.log)")
        failed=1
    fi
fi

if [ "$which" != run ]; then
    echo "Test command (bash scripts/test.sh) in a fresh root"
    fresh_root
    started=$SECONDS
    rc=0
    inside "$root" "$logs/test.log" bash scripts/test.sh || rc=$?
    took=$(seconds $((SECONDS - started)))
    summary=$(grep -E '^Summary: ' "$logs/test.log" | tail -n 1 || true)
    if [ "$rc" -eq 0 ]; then
        results+=("test command: passed in $took (${summary:-no summary}; log $logs/test.log)")
    else
        results+=("test command: FAILED in $took (status $rc, ${summary:-no summary}; log $logs/test.log)")
        failed=1
    fi
fi

printf '%s\n' "${results[@]}"
exit $failed
