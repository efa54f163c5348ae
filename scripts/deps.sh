# SPDX-License-Identifier: GPL-3.0-or-later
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
# natively on a Wayland session; FFmpeg's libraries are for the recorder.
RUN_PACKAGES=(g++ make cmake pkg-config qt6-base-dev qt6-wayland fonts-dejavu-core fonts-liberation2
              libavcodec-dev libavformat-dev libswscale-dev libavutil-dev)
# What the tests need besides: GoogleTest and Google Benchmark, valgrind,
# the package tools, and the distribution's validators for the package.
# weston runs the window on a headless Wayland compositor; Qt's private Gui
# headers let a test queue input as the window system does; groff checks the
# manual pages; Xvfb and xdotool give the tests a real X server and real
# clicks through it; clang-format checks that the sources keep one format.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev valgrind dpkg-dev file lintian appstream desktop-file-utils
               weston qt6-base-private-dev groff xvfb xauth xdotool clang-format)
