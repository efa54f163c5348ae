# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the set-up scripts: installs the Debian packages named, once,
# and only those that are missing. Uses sudo when not run as root.
ensure_packages() {
    local need=()
    mapfile -t need < <(packages_to_install "$@")
    [ ${#need[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Please run as root or install sudo: missing packages ${need[*]}" >&2; return 1; }
        sudo=(sudo)
    fi
    # apt's own chatter (debconf's notes on a minimal machine among it) is
    # shown only when it fails.
    local log rc=0
    log=$(mktemp /tmp/varno-apt.XXXXXX)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq >"$log" 2>&1 || rc=$?
    if [ "$rc" -eq 0 ]; then
        # The archive may know newer versions now.
        mapfile -t need < <(packages_to_install "$@")
        if [ ${#need[@]} -gt 0 ]; then
            echo "Installing: ${need[*]}"
            "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
                "${need[@]}" >"$log" 2>&1 || rc=$?
        fi
    fi
    [ "$rc" -eq 0 ] || cat "$log" >&2
    rm -f "$log"
    return "$rc"
}

# The packages named that a fresh machine would have and this one lacks:
# missing, or older than the archive's version. A test's outcome may hang on
# a library's version (a leak in one release of a driver, say), so the tests
# see what a fresh machine sees.
packages_to_install() {
    local p status
    for p in "$@"; do
        # dpkg-query fails on a name dpkg has never seen: under set -e that
        # failure must not end the listing, since such a package is missing too.
        status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null) || status=
        [[ $status == *"install ok installed"* ]] || echo "$p"
    done
    LC_ALL=C apt-cache policy "$@" 2>/dev/null | awk '
        /^[^ ]/ { name = $1; sub(/:$/, "", name); installed = "" }
        /^  Installed:/ { installed = $2 }
        /^  Candidate:/ { if (installed != "" && installed != "(none)" && $2 != "(none)") print name, installed, $2 }' |
        while read -r p installed candidate; do
            if dpkg --compare-versions "$installed" lt "$candidate"; then echo "$p"; fi
        done
}

# What building and running the program needs; qt6-wayland lets it run
# natively on a Wayland session; FFmpeg's libraries are for the recorder, which
# drives libx264 and libvpx itself (FFmpeg's wrappers cannot tell them which
# blocks stand still) and lets FFmpeg write the containers; gettext's msgfmt
# checks and compiles the translations (po/) into the program.
# shellcheck disable=SC2034  # read by the scripts that source this file
RUN_PACKAGES=(g++ make cmake pkg-config gettext qt6-base-dev qt6-wayland fonts-dejavu-core fonts-liberation2
              libavcodec-dev libavformat-dev libswscale-dev libavutil-dev libx264-dev libvpx-dev)
# What the tests need besides: GoogleTest and Google Benchmark, valgrind,
# the package tools, and the distribution's validators for the package.
# weston runs the window on a headless Wayland compositor; Qt's private Gui
# headers let a test queue input as the window system does; groff checks the
# manual pages; Xvfb and xdotool give the tests a real X server and real
# clicks through it (libxcb sends a close request as a window manager does);
# clang-format checks that the sources keep one format, shellcheck the
# scripts; clang's libFuzzer fuzzes the words the program reads from
# outside. Qt's Wayland plugin sets up Mesa's EGL for every window when Mesa
# is there (weston brings it): named here, so every machine takes the same
# path.
# shellcheck disable=SC2034  # read by the scripts that source this file
TEST_PACKAGES=(libgtest-dev libbenchmark-dev valgrind dpkg-dev file lintian appstream desktop-file-utils
               weston libegl-mesa0 libgl1-mesa-dri qt6-base-private-dev groff xvfb xauth xdotool libxcb1-dev
               clang-format shellcheck clang libclang-rt-14-dev)

# What the page needs: Debian's Emscripten (with its own clang, lld and
# binaryen), msgfmt for the translations and a web server for web.sh; the browser tests drive Debian's
# chromium through playwright-core from npm.
# shellcheck disable=SC2034  # read by the scripts that source this file
WEB_PACKAGES=(cmake make emscripten python3 gettext)
# shellcheck disable=SC2034  # read by the scripts that source this file
WEB_TEST_PACKAGES=(chromium)

# Debian's emscripten finds its JavaScript tools (acorn, ...) in
# /usr/share/nodejs, where only Debian's own node looks by itself; a node
# from elsewhere is told. Harmless for Debian's.
web_environment() {
    case ":${NODE_PATH:-}:" in
        *:/usr/share/nodejs:*) ;;
        *) export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH} ;;
    esac
}

# node and npm, from Debian unless the machine already has them (a node of
# another origin brings its own npm, and Debian's npm would conflict with it).
ensure_node() {
    command -v node >/dev/null || ensure_packages nodejs
    command -v npm >/dev/null || ensure_packages npm
}

# Builds the page with the preset "web" (CMakePresets.json): the site (static
# files only) into build/web/ and its build tree into build/emscripten/, or
# into the two folders given; "test-hooks" after them builds the browser
# tests' site, with their hooks, and anything else the site as published.
build_web() {  # [site dir, build dir [test-hooks]]
    local top
    top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    web_environment
    if [ $# -eq 0 ]; then
        (cd "$top" && cmake --preset web >/dev/null && cmake --build --preset web -j"$(nproc)" >/dev/null)
    else
        local hooks=OFF
        [ "${3:-}" = test-hooks ] && hooks=ON
        # A build preset knows only its own folder: the given one is built directly.
        (cd "$top" && cmake --preset web -B "$2" -DVARNO_WEB_SITE="$1" -DVARNO_WEB_TEST_HOOKS="$hooks" >/dev/null)
        cmake --build "$2" -j"$(nproc)" >/dev/null
    fi
}
