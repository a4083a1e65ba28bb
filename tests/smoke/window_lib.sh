# shellcheck shell=bash
# Sourced by the smoke scripts, which take the program as $1 and a folder for
# screenshots as $2: runs the script under a virtual screen of its own, starts
# the program and finds its window.

program=$1
artifacts=${2:-artifacts}
mkdir -p "$artifacts"

fail() { echo "FAIL: $*"; exit 1; }

# Runs the calling script again under Xvfb, unless it already is.
in_xvfb() {
    if [ -z "${LOTTO_IN_XVFB:-}" ]; then
        export LOTTO_IN_XVFB=1
        exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
    fi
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
}

size() { xdotool getwindowgeometry "$win" | awk '/Geometry/ {print $2}'; }
