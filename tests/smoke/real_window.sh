#!/usr/bin/env bash
# Starts the real program under Xvfb, waits for its 605 x 316 window and takes
# a screenshot of it.
set -euo pipefail
program=$1
artifacts=${2:-artifacts}
mkdir -p "$artifacts"

run() {
    "$program" &
    pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    win=""
    for _ in $(seq 1 100); do
        win=$(xdotool search --sync --limit 1 --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)
        [ -n "$win" ] && break
        sleep 0.1
    done
    [ -n "$win" ] || { echo "no window appeared"; exit 1; }
    geometry=$(xdotool getwindowgeometry "$win" | awk '/Geometry/ {print $2}')
    [ "$geometry" = "605x316" ] || { echo "window is $geometry, expected 605x316"; exit 1; }
    sleep 0.5
    import -window "$win" "$artifacts/window.png"
    kill -0 "$pid" || { echo "program died"; exit 1; }
    echo "window $win $geometry, screenshot $artifacts/window.png"
}

if [ -z "${LOTTO_IN_XVFB:-}" ]; then
    export LOTTO_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
run
