# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the set-up scripts: installs the Debian packages named, once,
# and only those that are missing. Uses sudo when not run as root.
ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Please run as root or install sudo: missing packages ${missing[*]}" >&2; return 1; }
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# What building and running the program needs; qt6-wayland lets it run
# natively on a Wayland session; FFmpeg's libraries are for the recorder, which
# drives libx264 and libvpx itself (FFmpeg's wrappers cannot tell them which
# blocks stand still) and lets FFmpeg write the containers.
# shellcheck disable=SC2034  # read by the scripts that source this file
RUN_PACKAGES=(g++ make cmake pkg-config qt6-base-dev qt6-wayland fonts-dejavu-core fonts-liberation2
              libavcodec-dev libavformat-dev libswscale-dev libavutil-dev libx264-dev libvpx-dev)
# What the tests need besides: GoogleTest and Google Benchmark, valgrind,
# the package tools, and the distribution's validators for the package.
# weston runs the window on a headless Wayland compositor; Qt's private Gui
# headers let a test queue input as the window system does; groff checks the
# manual pages; Xvfb and xdotool give the tests a real X server and real
# clicks through it (libxcb sends a close request as a window manager does);
# clang-format checks that the sources keep one format, shellcheck the
# scripts.
# shellcheck disable=SC2034  # read by the scripts that source this file
TEST_PACKAGES=(libgtest-dev libbenchmark-dev valgrind dpkg-dev file lintian appstream desktop-file-utils
               weston qt6-base-private-dev groff xvfb xauth xdotool libxcb1-dev clang-format shellcheck)

# What the page needs: Debian's Emscripten (with its own clang, lld and
# binaryen) and a web server for web.sh; the browser tests drive Debian's
# chromium through playwright-core from npm.
# shellcheck disable=SC2034  # read by the scripts that source this file
WEB_PACKAGES=(cmake make emscripten python3)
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
# into the two folders given.
build_web() {  # [site dir, build dir]
    local top
    top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    web_environment
    if [ $# -eq 0 ]; then
        (cd "$top" && cmake --preset web >/dev/null && cmake --build --preset web -j"$(nproc)" >/dev/null)
    else
        # A build preset knows only its own folder: the given one is built directly.
        (cd "$top" && cmake --preset web -B "$2" -DVARNO_WEB_SITE="$1" >/dev/null)
        cmake --build "$2" -j"$(nproc)" >/dev/null
    fi
}
