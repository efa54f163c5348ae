#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's commands as a newcomer runs them, and every path that the
# README, the documents in docs/ and the scripts name. Called by the test
# command after the suites (it builds build/release as the run command does).
set -uo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=tests/x11/xvfb.sh
. "$top/tests/x11/xvfb.sh"
work=$(mktemp -d /tmp/varno-run-command.XXXXXX)
passed=0 failed=0
check() {  # what, then the command that must succeed
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "ok: $what"
    else
        failed=$((failed + 1))
        echo "FAILED: $what"
    fi
}
run_command() { bash "$top/scripts/run.sh"; }

# Without a display: the program's own line and status 2, nothing else.
no_display() {
    local out rc=0
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash "$top/scripts/run.sh" 2>&1) || rc=$?
    [ "$rc" -eq 2 ] && [ "$(wc -l <<<"$out")" -eq 1 ] && grep -q '^varno: no display found' <<<"$out" && return 0
    echo "  status $rc, said: $out"
    return 1
}
check "run command without a display ends with the program's message and status 2" no_display

# Once the run command has handed over to the program (it execs it), the
# program must still be running 3 s later.
offscreen() {
    QT_QPA_PLATFORM=offscreen timeout 600 bash "$top/scripts/run.sh" >"$work/offscreen.log" 2>&1 &
    local pid=$! started='' rc=0
    while [ -z "$started" ] && kill -0 "$pid" 2>/dev/null; do
        started=$(pgrep -P "$pid" -x varno)
        [ -n "$started" ] || sleep 0.2
    done
    [ -n "$started" ] && sleep 3
    if [ -n "$started" ] && kill -0 "$started" 2>/dev/null; then
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        return 0
    fi
    wait "$pid" 2>/dev/null || rc=$?
    echo "  ${started:+the program ended within 3 s; }status $rc, said:"
    sed 's/^/  /' "$work/offscreen.log"
    return 1
}
check "run command on the offscreen platform stays up" offscreen

# On a real X server the window is mapped under its title.
# The run command first configures and checks the build, which a loaded
# machine may take long over: the test waits for the window or for the
# command to end, and the bound is one that only a hang reaches.
on_x() {
    start_xvfb || return 1
    env -u QT_QPA_PLATFORM timeout 600 bash "$top/scripts/run.sh" >"$work/x.log" 2>&1 &
    local pid=$! found='' window name=''
    while [ -z "$found" ] && kill -0 "$pid" 2>/dev/null; do
        # Found by its class, as a search by a UTF-8 name misses the window
        # of a program started in the plain C locale a fresh machine has;
        # its title, read as UTF-8, must then be the program's own.
        window=$(xdotool search --onlyvisible --class '^varno$' 2>/dev/null | head -n 1)
        if [ -n "$window" ]; then
            name=$(LC_ALL=C.UTF-8 xdotool getwindowname "$window" 2>/dev/null || true)
            [ "$name" = 'Программы сортировок' ] && found=$window
        fi
        [ -n "$found" ] || sleep 0.2
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    [ -n "$found" ] && return 0
    echo "  no window titled 'Программы сортировок' on $DISPLAY before the command ended; the program said:"
    [ -z "$name" ] || echo "  (its window was titled: $name)"
    sed 's/^/  /' "$work/x.log"
    return 1
}
check "run command on an X server shows the window" on_x

# The screenshot tool, as scripts/screenshot.sh builds and runs it.
screenshots() {
    bash "$top/scripts/screenshot.sh" "$work/shots" >"$work/shots.log" 2>&1 &&
        [ -s "$work/shots/screenshot-light.png" ] && [ -s "$work/shots/screenshot-dark.png" ] &&
        [ -s "$work/shots/screenshot-en-light.png" ] && return 0
    sed 's/^/  /' "$work/shots.log"
    return 1
}
check "screenshot script writes its three pictures" screenshots

# Every build/release path in the README, docs/ and the scripts exists.
named_paths() {
    local p missing=0
    while read -r p; do
        if [ ! -e "$top/$p" ]; then
            echo "  named but missing: $p"
            missing=1
        fi
    done < <(grep -ohE 'build/release(/[A-Za-z0-9_.-]+)?' "$top/README.md" "$top"/docs/*.md "$top"/scripts/*.sh | sort -u)
    return $missing
}
check "every build/release path named in the README, docs/ and the scripts exists" named_paths

recorder() {
    "$top/build/release/varno-record" --entry bubble --speed 16 --fps 5 --quiet --out "$work/run.gif" &&
        [ -s "$work/run.gif" ]
}
if grep -q 'varno-record' "$top/README.md"; then
    check "the recorder runs from where the README names it" recorder
fi

# The README's package command, as written.
package() {
    rm -f "$top/build/release/varno_1.0.0_amd64.deb"
    (cd "$top/build/release" && cpack -G DEB >"$work/cpack.log" 2>&1) &&
        [ -s "$top/build/release/varno_1.0.0_amd64.deb" ] && return 0
    sed 's/^/  /' "$work/cpack.log"
    return 1
}
check "cpack in build/release writes varno_1.0.0_amd64.deb" package

# The web command: builds build/web/, prints the address and serves the page
# there until stopped (on a free port, given as the script allows).
web_command() {
    local port pid body rc=1
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    VARNO_PORT=$port setsid bash "$top/scripts/web.sh" >"$work/web.log" 2>&1 &
    pid=$!
    # The first build takes minutes on two cores.
    for _ in $(seq 1200); do
        grep -q "http://127.0.0.1:$port/" "$work/web.log" && python3 - "$port" <<'PY' >"$work/web-fetch.log" 2>&1 && { rc=0; break; }
import sys, urllib.request
base = f"http://127.0.0.1:{sys.argv[1]}/"
page = urllib.request.urlopen(base).read().decode()
assert "varno.js" in page and "style.css" in page, "not the page"
wasm = urllib.request.urlopen(base + "varno.wasm")
assert wasm.headers["Content-Type"] == "application/wasm", wasm.headers["Content-Type"]
assert wasm.read(4) == b"\0asm"
PY
        kill -0 "$pid" 2>/dev/null || break
        sleep 1
    done
    kill -- -"$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    # The site is static files only, and every file the page names is there.
    while read -r body; do
        [ -s "$top/build/web/$body" ] || { echo "  the page names $body, missing from build/web/"; rc=1; }
    done < <(grep -oE '(src|href)="[^"]+"' "$top/build/web/index.html" | sed -E 's/.*="([^"]+)"/\1/')
    # The browser tests' interface and wait hook are built into their own
    # site only, never into the published one.
    if grep -qE 'VarnoTest|varnoWaitHook' "$top/build/web/page.js" || grep -q varno_test_hold "$top/build/web/varno.js"; then
        echo "  build/web/ carries the browser tests' hooks"
        rc=1
    fi
    [ "$rc" -eq 0 ] && return 0
    sed 's/^/  /' "$work/web.log" "$work/web-fetch.log"
    return 1
}
check "web command builds build/web/ and serves the page at the address it prints" web_command

rm -rf "$work"
echo "run command: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
