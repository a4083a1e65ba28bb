# shellcheck shell=bash
# Sourced by the smoke scripts, which take the program as $1 and a folder for
# screenshots as $2: runs the script under a virtual screen of its own, starts
# the program and finds its window.

program=$1
artifacts=${2:-artifacts}
mkdir -p "$artifacts"

fail() { echo "FAIL: $*"; exit 1; }

# Runs the calling script again under Xvfb, unless it already is. The program
# must take the X display whatever platform the caller's environment names.
in_xvfb() {
    if [ -z "${LOTTO_IN_XVFB:-}" ]; then
        export LOTTO_IN_XVFB=1
        unset QT_QPA_PLATFORM WAYLAND_DISPLAY
        exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
    fi
}

# Waits up to $1 seconds until the command "${@:3}" prints $2; fails with what
# it printed last.
wait_for() {
    local timeout=$1 want=$2 seen="" deadline
    shift 2
    deadline=$((SECONDS + timeout))
    while :; do
        seen=$("$@" 2>/dev/null || true)
        [ "$seen" = "$want" ] && return 0
        [ "$SECONDS" -lt "$deadline" ] || fail "waited ${timeout} s for '$*' to give '$want', last saw '$seen'"
        sleep 0.05
    done
}

# Prints "painted" once the window shows more than a blank face.
painted() {
    local colours
    import -window "$win" "$artifacts/.probe.png" 2>/dev/null || return 1
    colours=$(convert "$artifacts/.probe.png" -format %k info: 2>/dev/null || echo 0)
    rm -f "$artifacts/.probe.png"
    [ "$colours" -gt 16 ] && echo painted
}

# Starts the program, to be killed when the script ends, and waits up to ten
# seconds for its window: sets pid and win.
start_program() {
    "$program" &
    pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    win=""
    for _ in $(seq 1 100); do
        win=$(xdotool search --sync --limit 1 --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)
        [ -n "$win" ] && break
        sleep 0.1
    done
    [ -n "$win" ] || fail "no window appeared"
    wait_for 10 painted painted
}

size() { xdotool getwindowgeometry "$win" | awk '/Geometry/ {print $2}'; }
